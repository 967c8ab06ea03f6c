#pragma once
// "Modify / Change": the D-code and the layer the selected objects get, 0 meaning no change.
// A new D-code of a chosen shape and size and a new layer are created in the engine during OK;
// OK writes the choice to [Modify] even when nothing is to be done.
#include "camdata/ApertureList.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/modify/ModifyTexts.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TModifyDlg : public TDorvelDialog {
public:
    TModifyDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    int32_t DCode = 0;
    int32_t Layer = 0;

private:
    TCAMApertureList apertures;
    int32_t document = 0;
    int32_t unitsCode = 0;
    bool useDCode = true;
    TModifySize size;

    ui::packs::TTeThemeCheckBox* UseDcodeChckBox =
        add<ui::packs::TTeThemeCheckBox>("UseDcodeChckBox", {8, 8, 100, 17});
    TXPComboBox* DCodeCbx = add<TXPComboBox>("DCodeCbx", {8, 30, 300, 21});
    ui::packs::TTeThemeGroupBox* ShapeGrpBox =
        add<ui::packs::TTeThemeGroupBox>("ShapeGrpBox", {8, 60, 300, 52});
    TXPComboBox* ShapeCbx = ShapeGrpBox->add<TXPComboBox>("ShapeCbx", {10, 20, 150, 21});
    ui::packs::TTeEdit* SizeEdt = ShapeGrpBox->add<ui::packs::TTeEdit>("SizeEdt", {170, 20, 120, 21});
    ui::packs::TTeThemeGroupBox* LayerGrpBox =
        add<ui::packs::TTeThemeGroupBox>("LayerGrpBox", {8, 120, 300, 52});
    TXPComboBox* LayerCbx = LayerGrpBox->add<TXPComboBox>("LayerCbx", {10, 20, 280, 21});
    ui::TLabel* NoteLbl = add<ui::TLabel>("NoteLbl", {8, 186, 140, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, 180, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {233, 180, 75, 25}, ui::mrCancel);

    bool Metric() const { return unitsCode != 0; }
    void FillLayers();
    void FillDCodes();
    void SwitchControls();
    void SizeEdtExit();
    int32_t NewDCode();
    int32_t ChosenLayer();
    int32_t NewLayer();
};

} // namespace dialogs
