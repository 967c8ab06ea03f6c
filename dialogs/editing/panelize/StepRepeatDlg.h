/*
 * Declares the dialog that lays copies of a board image out on a panel, and the plain structs that
 * carry its answer. The dialog keeps its working numbers as pairs of values in members of its own,
 * apart from the result object that a caller reads through Result(), so an edit in progress stays
 * out of the answer until it is copied across. Each editable number has a TField value, which
 * indexes a table of edit controls and their flags. The controls are created by the member
 * initialisers, so the order of declaration is also the order of creation.
 */
#pragma once
// Step and repeat: copies of the board image laid out on a production panel. The image size
// comes from the engine; the user gives the sheet, the minimum border and the spacing (as a
// gap, or as an offset from copy to copy) and either lets the dialog count the copies that fit
// or gives the counts and lets it size the sheet. Offset = image + gap on each axis always.
// Lengths are in the document's display unit until OK hands them to the engine in millionths
// of an inch; the settings of [Panelize] are kept in the display unit.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/panelize/VentingDlg.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>

namespace dialogs {

struct TVentingValues {
    int32_t Type = 0, Image = 0, DCode = 0;
    double XStep = 0, YStep = 0;
    // Indexed directly by layer number: layer 500 uses Flags[500], the last of the 501 entries,
    // and no offset is subtracted.
    std::array<int32_t, kLayerFlagCount> Flags{};
};

// What OK hands to the engine.
struct TStepRepeatResult {
    // Unlike the lengths below, these stay in the display unit and must be converted before they
    // are compared with them. With a millimetre display, an image of 25.4 is as wide as a sheet of
    // 1000000.
    double ImageX = 0, ImageY = 0;    // display unit
    double SheetX = 0, SheetY = 0;    // inch x 1e6
    double BorderX = 0, BorderY = 0;  // inch x 1e6
    // Truncation drops less than a millionth per step: 1.2345678 inch becomes 1234567. The loss
    // adds up along a row, so the tenth copy can sit almost 9 millionths short. An int32_t holds
    // offsets up to about 2147 inches.
    int32_t OffsetX = 0, OffsetY = 0; // inch x 1e6, truncated
    int32_t Columns = 0, Rows = 0;
    std::string StepText;
    int32_t UseStepRepeat = 0, CreateOdbStep = 0, UseVenting = 0;
    TVentingValues Venting;
};

class TStepRepeatDlg : public TDorvelDialog {
public:
    TStepRepeatDlg(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // Refers to a member, so the caller must copy what it needs before the dialog is destroyed.
    // Until something fills it, every number in it is zero.
    const TStepRepeatResult& Result() const { return result; }

private:
    // The values index fields, so kFieldCount must stay last and a new field goes in front of it.
    // X and Y alternate throughout: kSheetX is 4 and kSheetY is 5.
    enum TField {
        kImageX,
        kImageY,
        kBorderX,
        kBorderY,
        kSheetX,
        kSheetY,
        kOffsetX,
        kOffsetY,
        kGapX,
        kGapY,
        kColumns,
        kRows,
        kFieldCount
    };
    struct TFieldState {
        // Null until it is assigned; the struct does not free the control it points to.
        ui::TCustomEdit* Edit = nullptr;
        bool Invalid = false;
        bool Modified = false;
    };

    // Has no default value, unlike the members below, so the constructor has to fill all four
    // entries before they are read.
    std::array<int32_t, 4> extents;
    int32_t document = 0;
    int32_t unitsCode = 0;
    double factor = 0.001;
    // Gap and offset describe the same spacing, so a change to the image size or to either of them
    // must update the other. With an image of 4 and a gap of 0.1 the offset is 4.1, and three
    // copies span 2 x 4.1 + 4 = 12.2.
    std::array<double, 2> image{}, sheet{}, border{}, gap{}, offset{};
    std::array<int32_t, 2> counts{};
    int32_t spacingMode = 1, calculate = 1, centre = 1;
    bool ventingSet = false, previewOpen = false, showing = false;
    // A separate object from result.Venting: a change here reaches the caller only when it is
    // copied there.
    TVentingValues venting;
    std::array<TFieldState, kFieldCount> fields{};
    TStepRepeatResult result;

    // The groups below are added to the dialog, not to this tab control, so their positions are
    // measured from the dialog.
    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 240, 420});

    // Initialisers run in order of declaration, so a group must be declared before the controls
    // added through its pointer. Rectangles are left, top, width and height, measured from the
    // parent. The groups stack 4 apart: this one ends at 8 + 72 = 80 and the next starts at 84, so
    // a taller group means moving everything beneath it.
    ui::packs::TTeThemeGroupBox* SizeGrp = add<ui::packs::TTeThemeGroupBox>("SizeGrp", {8, 8, 232, 72});
    ui::TLabel* ImageSizeLbl = SizeGrp->add<ui::TLabel>("ImageSizeLbl", {8, 20, 70, 13});
    ui::packs::TTeEdit* XImgSizeEdt = SizeGrp->add<ui::packs::TTeEdit>("XImgSizeEdt", {84, 16, 70, 21});
    ui::packs::TTeEdit* YImgSizeEdt = SizeGrp->add<ui::packs::TTeEdit>("YImgSizeEdt", {156, 16, 70, 21});
    ui::TLabel* SheetSizeLbl = SizeGrp->add<ui::TLabel>("SheetSizeLbl", {8, 46, 70, 13});
    ui::packs::TTeEdit* XSheetSizeEdt = SizeGrp->add<ui::packs::TTeEdit>("XSheetSizeEdt", {84, 42, 70, 21});
    ui::packs::TTeEdit* YSheetSizeEdt = SizeGrp->add<ui::packs::TTeEdit>("YSheetSizeEdt", {156, 42, 70, 21});

    ui::packs::TTeThemeGroupBox* SpacingGrp =
        add<ui::packs::TTeThemeGroupBox>("SpacingGrp", {8, 84, 232, 98});
    ui::packs::TTeRadioButton* OffsetRB =
        SpacingGrp->add<ui::packs::TTeRadioButton>("OffsetRB", {8, 20, 70, 17});
    ui::packs::TTeEdit* XOffsetEdt = SpacingGrp->add<ui::packs::TTeEdit>("XOffsetEdt", {84, 16, 70, 21});
    ui::packs::TTeEdit* YOffsetEdt = SpacingGrp->add<ui::packs::TTeEdit>("YOffsetEdt", {156, 16, 70, 21});
    ui::packs::TTeRadioButton* GapRB = SpacingGrp->add<ui::packs::TTeRadioButton>("GapRB", {8, 46, 70, 17});
    ui::packs::TTeEdit* XGapEdt = SpacingGrp->add<ui::packs::TTeEdit>("XGapEdt", {84, 42, 70, 21});
    ui::packs::TTeEdit* YGapEdt = SpacingGrp->add<ui::packs::TTeEdit>("YGapEdt", {156, 42, 70, 21});
    ui::TLabel* BorderLbl = SpacingGrp->add<ui::TLabel>("BorderLbl", {8, 72, 70, 13});
    ui::packs::TTeEdit* XBorderEdt = SpacingGrp->add<ui::packs::TTeEdit>("XBorderEdt", {84, 68, 70, 21});
    ui::packs::TTeEdit* YBorderEdt = SpacingGrp->add<ui::packs::TTeEdit>("YBorderEdt", {156, 68, 70, 21});

    ui::packs::TTeThemeGroupBox* CountGrp = add<ui::packs::TTeThemeGroupBox>("CountGrp", {8, 186, 232, 72});
    ui::TLabel* ColumnsLbl = CountGrp->add<ui::TLabel>("ColumnsLbl", {8, 20, 50, 13});
    ui::packs::TTeEdit* XCountEdt = CountGrp->add<ui::packs::TTeEdit>("XCountEdt", {60, 16, 50, 21});
    ui::TLabel* RowsLbl = CountGrp->add<ui::TLabel>("RowsLbl", {120, 20, 40, 13});
    ui::packs::TTeEdit* YCountEdt = CountGrp->add<ui::packs::TTeEdit>("YCountEdt", {166, 16, 50, 21});
    ui::TLabel* TotalLbl = CountGrp->add<ui::TLabel>("TotalLbl", {8, 46, 50, 13});
    // No TField stands for the total, so it has no entry in fields and no Invalid or Modified
    // flag.
    ui::packs::TTeEdit* TotalEdt = CountGrp->add<ui::packs::TTeEdit>("TotalEdt", {60, 42, 50, 21});

    ui::packs::TTeThemeGroupBox* OptionsGrp =
        add<ui::packs::TTeThemeGroupBox>("OptionsGrp", {8, 262, 232, 120});
    ui::packs::TTeThemeCheckBox* CalculateChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("CalculateChk", {8, 18, 200, 17});
    ui::packs::TTeThemeCheckBox* CenterChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("CenterChk", {8, 38, 200, 17});
    ui::packs::TTeThemeCheckBox* StepRepeatChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("StepRepeatChk", {8, 58, 200, 17});
    ui::packs::TTeThemeCheckBox* OdbStepChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("OdbStepChk", {8, 78, 200, 17});
    ui::packs::TTeThemeCheckBox* VentingChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("VentingChk", {8, 98, 200, 17});

    ui::packs::TTeButton* PreviewBtn = add<ui::packs::TTeButton>("PreviewBtn", {8, 390, 110, 25});
    ui::packs::TTeButton* VentingBtn = add<ui::packs::TTeButton>("VentingBtn", {124, 390, 110, 25});
    ui::TImage* PreviewImg = add<ui::TImage>("PreviewImg", {256, 8, 343, 398});
    // OK and Cancel both start at left 0 and cover each other until their positions are set after
    // creation.
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {0, 424, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {0, 424, 75, 25}, ui::mrCancel);

    void SetLayout(int32_t BoxWidth);
    void WireFields();
    // The result cannot point at the value behind kColumns or kRows, because counts stores int32_t
    // and not double.
    double* LengthOf(TField Field);
    void Show(ui::TCustomEdit* Edit, const std::string& Text);
    void ShowLengths(std::initializer_list<TField> Which, int Precision);
    void SetSpacingMode(int32_t Mode);
    void FieldChanged(TField Field);
    void FieldExited(TField Field);
    bool AnyInvalid() const;
    void Recalculate();
    void Centre();
    void TogglePreview();
    void DrawPreview();
    void RunVenting();
    void DefaultVenting();
    bool Refused(const char* Message) const;
};

} // namespace dialogs
