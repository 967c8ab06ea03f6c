#pragma once
// "Milling": the NC tool and the target layer of the paths a milling command generates, and
// whether the old objects are deleted. [Mill] remembers the delete choice and the two fixed
// layer items ("Same Layer", "New Layer").
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/nc/NCToolEntries.h"
#include "platform/ui/Image.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TMillingDlg : public TDorvelDialog {
public:
    TMillingDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    int32_t ToolNumber = 0;
    int32_t TargetLayer = 0; // 0 same layer, -1 new layer, else the layer number
    int32_t DeleteOld = 0;

private:
    TDocumentTools tools;
    int32_t StoredLayerIndex = 0;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 312, 216});
    ui::TImage* Picture = TabControl->add<ui::TImage>("Picture", {8, 24, 80, 80});
    ui::packs::TTeThemeGroupBox* LayerGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("LayerGrpBox", {96, 24, 206, 52});
    TXPComboBox* LayerCbx = LayerGrpBox->add<TXPComboBox>("LayerCbx", {10, 20, 186, 21});
    ui::packs::TTeThemeGroupBox* ToolGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("ToolGrpBox", {8, 112, 294, 52});
    TXPComboBox* ToolCbx = ToolGrpBox->add<TXPComboBox>("ToolCbx", {10, 20, 274, 21});
    ui::packs::TTeThemeCheckBox* DeleteChckBox =
        TabControl->add<ui::packs::TTeThemeCheckBox>("DeleteChckBox", {8, 176, 200, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {160, 226, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {241, 226, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
