/*
 * Declares the dialog that gathers fabrication drawing data on two tab pages and turns a chosen
 * sheet size into a rectangle in mils. The document handle and units are set at construction and
 * shared by the measuring and placing steps. The resulting rectangle goes to the settings file and
 * can also be read from the dialog object.
 */
#pragma once
// The fabrication (NC) drawing: title data, the board's overall size and one of five sheet
// sizes. On OK the sheet is placed around the centre of the image and its rectangle stored in
// [BuildFab], where the engine reads everything.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <cstdint>

namespace dialogs {

// A sheet rectangle in mils, top <= bottom.
struct TFabSheetRect {
    // All zero until a sheet has been placed.
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The control members initialise in the order they are declared, and many are created through an
// earlier one, such as a page through the tab control and an edit box through its group. Moving a
// member above its parent would use a pointer that is not yet set.
class TCreateFabDlg : public TDorvelDialog {
public:
    // Asks the engine for the current document, so the dialog stays tied to the document that was
    // current when it was created.
    TCreateFabDlg();

    bool SetState_AllControls() override;
    // Returns false when the user declines the size warning or the sheet leaves the extents; the
    // rectangle in the settings file is then left as it was.
    bool GetState_AllControls() override;

    // Meaningful once GetState_AllControls has returned true. The reference points into the dialog
    // and must not outlive it.
    const TFabSheetRect& SheetRect() const { return sheet; }

private:
    int32_t document = 0;
    // Decides only how the board size is shown; the sheet rectangle stays in mils.
    int32_t unitsCode = 0;
    TFabSheetRect sheet;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 330, 220});
    ui::TTabSheet* InfoSheet = TabControl->AddPage("InfoSheet", "PCB Information");
    ui::TTabSheet* SizeSheet = TabControl->AddPage("SizeSheet", "PCB Drawing Size");
    ui::packs::TTeThemeGroupBox* DimensionsGrp =
        InfoSheet->add<ui::packs::TTeThemeGroupBox>("DimensionsGrp", {8, 8, 306, 50});
    ui::TLabel* XDimLbl = DimensionsGrp->add<ui::TLabel>("XDimLbl", {12, 22, 10, 13});
    ui::packs::TTeEdit* XDimEdt = DimensionsGrp->add<ui::packs::TTeEdit>("XDimEdt", {26, 18, 100, 21});
    ui::TLabel* YDimLbl = DimensionsGrp->add<ui::TLabel>("YDimLbl", {150, 22, 10, 13});
    ui::packs::TTeEdit* YDimEdt = DimensionsGrp->add<ui::packs::TTeEdit>("YDimEdt", {164, 18, 100, 21});
    ui::packs::TTeThemeGroupBox* MiscGrp =
        InfoSheet->add<ui::packs::TTeThemeGroupBox>("MiscGrp", {8, 64, 306, 110});
    ui::TLabel* CompanyLbl = MiscGrp->add<ui::TLabel>("CompanyLbl", {12, 22, 60, 13});
    ui::packs::TTeEdit* CompanyEdt = MiscGrp->add<ui::packs::TTeEdit>("CompanyEdt", {80, 18, 210, 21});
    ui::TLabel* ContactLbl = MiscGrp->add<ui::TLabel>("ContactLbl", {12, 50, 60, 13});
    ui::packs::TTeEdit* ContactEdt = MiscGrp->add<ui::packs::TTeEdit>("ContactEdt", {80, 46, 210, 21});
    ui::TLabel* PhoneNoLbl = MiscGrp->add<ui::TLabel>("PhoneNoLbl", {12, 78, 60, 13});
    ui::packs::TTeEdit* PhoneNoEdt = MiscGrp->add<ui::packs::TTeEdit>("PhoneNoEdt", {80, 74, 210, 21});
    ui::packs::TTeThemeGroupBox* DrawingSizeGrp =
        SizeSheet->add<ui::packs::TTeThemeGroupBox>("DrawingSizeGrp", {8, 8, 306, 160});
    // Ordered from A to E like the size table, because a position here is used directly as an
    // index there.
    std::array<ui::packs::TTeRadioButton*, 5> SizeRadioBtns{
        DrawingSizeGrp->add<ui::packs::TTeRadioButton>("ASizeRadioBtn", {12, 20, 280, 17}),
        DrawingSizeGrp->add<ui::packs::TTeRadioButton>("BSizeRadioBtn", {12, 46, 280, 17}),
        DrawingSizeGrp->add<ui::packs::TTeRadioButton>("CSizeRadioBtn", {12, 72, 280, 17}),
        DrawingSizeGrp->add<ui::packs::TTeRadioButton>("DSizeRadioBtn", {12, 98, 280, 17}),
        DrawingSizeGrp->add<ui::packs::TTeRadioButton>("ESizeRadioBtn", {12, 124, 280, 17})};
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {178, 232, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {259, 232, 75, 25}, ui::mrCancel);

    // Fills both size boxes from the outline, replacing whatever they held.
    void ShowBoardSize();
    int32_t ChosenSize() const;
};

} // namespace dialogs
