#pragma once
// The options of turning drawn pads into flashes: the aperture of the new flashes (an existing
// D-code, or a new one of a shape and size), their layer, the detection tolerance, an
// over/under size and whether the old objects go. Auto-detect mode lets the engine find the
// pads; selective mode offers the size of the selected pad. The engine reads the options from
// [Draw2Flash] (and in selective mode [Draw2FlashSel]) of the settings file.
#include "camdata/ApertureList.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>

namespace dialogs {

inline constexpr int32_t kDraw2FlashAuto = 0, kDraw2FlashSelective = 1;

class TDraw2FlashDlg : public TDorvelDialog {
public:
    explicit TDraw2FlashDlg(int32_t Mode);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t mode;
    int32_t document = 0;
    int32_t unitsCode = 0;
    double factor = 10000;
    int32_t useExisting = 0, dcode = 0;
    std::array<double, 4> bounds{};
    std::array<bool, 2> invalid{};
    TCAMApertureList apertures{kApertureUpperBound};

    ui::packs::TTeThemeGroupBox* ShapeGrp = add<ui::packs::TTeThemeGroupBox>("ShapeGrp", {8, 8, 300, 130});
    ui::packs::TTeRadioButton* UseDCodeRB =
        ShapeGrp->add<ui::packs::TTeRadioButton>("UseDCodeRB", {8, 18, 120, 17});
    ui::packs::TTeRadioButton* NewDCodeRB =
        ShapeGrp->add<ui::packs::TTeRadioButton>("NewDCodeRB", {140, 18, 150, 17});
    ui::TLabel* DCodeLbl = ShapeGrp->add<ui::TLabel>("DCodeLbl", {8, 44, 40, 13});
    TXPComboBox* DCodeCbx = ShapeGrp->add<TXPComboBox>("DCodeCbx", {56, 40, 236, 21});
    ui::TLabel* ShapeLbl = ShapeGrp->add<ui::TLabel>("ShapeLbl", {8, 72, 40, 13});
    TXPComboBox* ShapeCbx = ShapeGrp->add<TXPComboBox>("ShapeCbx", {56, 68, 236, 21});
    ui::TLabel* SizeLbl = ShapeGrp->add<ui::TLabel>("SizeLbl", {8, 100, 40, 13});
    ui::packs::TTeEdit* ShapeSizeEdt = ShapeGrp->add<ui::packs::TTeEdit>("ShapeSizeEdt", {56, 96, 120, 21});
    ui::packs::TTeThemeCheckBox* UseDCodeChk =
        ShapeGrp->add<ui::packs::TTeThemeCheckBox>("UseDCodeChk", {190, 98, 100, 17});

    ui::packs::TTeThemeGroupBox* LayerGrp = add<ui::packs::TTeThemeGroupBox>("LayerGrp", {8, 142, 300, 48});
    TXPComboBox* LayerCbx = LayerGrp->add<TXPComboBox>("LayerCbx", {8, 18, 284, 21});

    ui::packs::TTeThemeGroupBox* OtherGrp = add<ui::packs::TTeThemeGroupBox>("OtherGrp", {8, 194, 300, 96});
    ui::TLabel* ToleranceLbl = OtherGrp->add<ui::TLabel>("ToleranceLbl", {8, 22, 110, 13});
    ui::packs::TTeEdit* ToleranceEdt = OtherGrp->add<ui::packs::TTeEdit>("ToleranceEdt", {124, 18, 80, 21});
    ui::TLabel* OverUnderSizeLbl = OtherGrp->add<ui::TLabel>("OverUnderSizeLbl", {8, 48, 110, 13});
    ui::packs::TTeEdit* OverUnderSizeEdt =
        OtherGrp->add<ui::packs::TTeEdit>("OverUnderSizeEdt", {124, 44, 80, 21});
    ui::packs::TTeThemeCheckBox* DeleteChk =
        OtherGrp->add<ui::packs::TTeThemeCheckBox>("DeleteChk", {8, 72, 200, 17});

    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, 298, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {233, 298, 75, 25}, ui::mrCancel);

    void ApplyEnabling();
    void NumberChanged(size_t Which);
    void SizeExited();
};

} // namespace dialogs
