#pragma once
// "Export Drill Data" / "Export Mill/Route Data": the layer to write, the number format, the
// step-and-repeat and (drill only) report flags, and the NC header the file will start with,
// generated from the format and the tool table and editable before "Save...". The format and
// the flags are remembered in [DrillExport] or [MillExport]; Cancel writes nothing anywhere.
#include "camdata/DrillMillInfo.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/packs/ThemedControls.h"

#include <memory>

namespace dialogs {

class TDrillMillExportDlg : public TDorvelDialog {
public:
    TDrillMillExportDlg(int32_t Document, uint8_t IsDrill);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    std::unique_ptr<TDrillMillExportInfo> info;
    uint8_t IsDrill;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 279, 376});
    ui::TLabel* SelLayerLbl = TabControl->add<ui::TLabel>("SelLayerLbl", {8, 24, 80, 13});
    TXPComboBox* SelLayerCbx = TabControl->add<TXPComboBox>("SelLayerCbx", {8, 40, 261, 21});
    ui::packs::TTeThemeGroupBox* HeaderGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("HeaderGrpBox", {8, 68, 261, 166});
    ui::TMemo* dxHeaderMemo = HeaderGrpBox->add<ui::TMemo>("dxHeaderMemo", {8, 18, 245, 140});
    ui::packs::TTeThemeGroupBox* SettingsGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("SettingsGrpBox", {8, 240, 261, 128});
    ui::TLabel* UnitsLbl = SettingsGrpBox->add<ui::TLabel>("UnitsLbl", {12, 20, 237, 13});
    ui::packs::TTeButton* UnitsBtn = SettingsGrpBox->add<ui::packs::TTeButton>("UnitsBtn", {12, 40, 75, 25});
    ui::packs::TTeButton* ToolTableBtn =
        SettingsGrpBox->add<ui::packs::TTeButton>("ToolTableBtn", {96, 40, 90, 25});
    ui::packs::TTeThemeCheckBox* StepChckBox =
        SettingsGrpBox->add<ui::packs::TTeThemeCheckBox>("StepChckBox", {12, 76, 237, 17});
    ui::packs::TTeThemeCheckBox* ReportChckBox =
        SettingsGrpBox->add<ui::packs::TTeThemeCheckBox>("ReportChckBox", {12, 100, 237, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {127, 386, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {208, 386, 75, 25}, ui::mrCancel);

    const char* Section() const { return IsDrill ? "DrillExport" : "MillExport"; }
    void BuildHeader();
    void UnitsBtnClick();
    void ToolTableBtnClick();
};

} // namespace dialogs
