/*
 * Declares a dialog whose controls are built by its member initializers, before the constructor
 * body runs. Those initializers run in declaration order: the page control first, then its sheets,
 * then the controls on each sheet, and last the number checks tied to the OK button. The
 * constructor adds captions, lists and the click handler, and the two overrides carry values from
 * and to the settings.
 */
#pragma once
// The general preferences of [PrefGeneral]: load placement, editing and snapping habits,
// translucent viewing, drawing the current layer last, the default board size, the arc
// resolution, the sorting of the layer tree, the language of drawn text and the netlist
// extraction flags (always on). Written on OK only; the board size must be 1 to 65 inches.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

// Each control is created through the pointer of its parent, so a parent must be declared above
// its children; moving one below them would use an uninitialized pointer.
class TPrefGeneralDlg : public TDorvelDialog {
public:
    // Reads no settings: captions, choices and the handler are set here, while stored values
    // arrive in SetState_AllControls.
    TPrefGeneralDlg();

    // Expects the choice lists to be filled already, because it selects the language by item
    // index. It also registers the two board size edits with boardSize, so it is meant to run once
    // per dialog.
    bool SetState_AllControls() override;
    // Stores the texts as they stand without checking them again; the range check belongs to
    // boardSize while the user types.
    bool GetState_AllControls() override;

private:
    ui::packs::TKsCustomTabControl* Pages = add<ui::packs::TKsCustomTabControl>("Pages", {8, 8, 360, 230});
    ui::TTabSheet* LoadSheet = Pages->AddPage("LoadSheet", "Load / Aperture Info");
    ui::TTabSheet* ViewSheet = Pages->AddPage("ViewSheet", "View / Language");
    ui::TTabSheet* NetlistSheet = Pages->AddPage("NetlistSheet", "Netlist Extraction");

    ui::packs::TTeThemeCheckBox* CenterLoadChk =
        LoadSheet->add<ui::packs::TTeThemeCheckBox>("CenterLoadChk", {10, 10, 300, 17});
    ui::TLabel* WidthLbl = LoadSheet->add<ui::TLabel>("WidthLbl", {10, 40, 150, 13});
    ui::packs::TTeEdit* WidthEdt = LoadSheet->add<ui::packs::TTeEdit>("WidthEdt", {170, 36, 80, 21});
    ui::TLabel* HeightLbl = LoadSheet->add<ui::TLabel>("HeightLbl", {10, 68, 150, 13});
    ui::packs::TTeEdit* HeightEdt = LoadSheet->add<ui::packs::TTeEdit>("HeightEdt", {170, 64, 80, 21});
    ui::packs::TTeThemeCheckBox* RepeatChk =
        LoadSheet->add<ui::packs::TTeThemeCheckBox>("RepeatChk", {10, 96, 300, 17});
    ui::packs::TTeThemeCheckBox* AptChk =
        LoadSheet->add<ui::packs::TTeThemeCheckBox>("AptChk", {10, 120, 330, 17});
    ui::packs::TTeThemeCheckBox* SnapChk =
        LoadSheet->add<ui::packs::TTeThemeCheckBox>("SnapChk", {10, 144, 330, 17});

    ui::packs::TTeThemeCheckBox* TransChk =
        ViewSheet->add<ui::packs::TTeThemeCheckBox>("TransChk", {10, 10, 300, 17});
    ui::packs::TTeThemeCheckBox* CurrentChk =
        ViewSheet->add<ui::packs::TTeThemeCheckBox>("CurrentChk", {10, 34, 300, 17});
    ui::TLabel* ArcLbl = ViewSheet->add<ui::TLabel>("ArcLbl", {10, 64, 170, 13});
    TXPComboBox* ArcCbx = ViewSheet->add<TXPComboBox>("ArcCbx", {190, 60, 80, 21});
    ui::TLabel* SortLbl = ViewSheet->add<ui::TLabel>("SortLbl", {10, 92, 170, 13});
    TXPComboBox* SortLayersCbx = ViewSheet->add<TXPComboBox>("SortLayersCbx", {190, 88, 100, 21});
    ui::TLabel* LanguageLbl = ViewSheet->add<ui::TLabel>("LanguageLbl", {10, 120, 170, 13});
    TXPComboBox* LanguageCbx = ViewSheet->add<TXPComboBox>("LanguageCbx", {190, 116, 120, 21});
    ui::packs::TTeButton* ColorsBtn = ViewSheet->add<ui::packs::TTeButton>("ColorsBtn", {10, 150, 75, 25});

    // This box and the next are display only: they are disabled on loading and are not read when
    // the settings are written.
    ui::packs::TTeThemeCheckBox* SingleNetsChk =
        NetlistSheet->add<ui::packs::TTeThemeCheckBox>("SingleNetsChk", {10, 10, 200, 17});
    ui::packs::TTeThemeCheckBox* ValidNetsChk =
        NetlistSheet->add<ui::packs::TTeThemeCheckBox>("ValidNetsChk", {10, 34, 200, 17});

    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {212, 246, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {293, 246, 75, 25}, ui::mrCancel);
    // Declared after OKBtn because it takes that pointer when constructed. It starts without
    // fields; SetState_AllControls adds the width and height edits.
    TNumberEditFields boardSize{OKBtn};
};

} // namespace dialogs
