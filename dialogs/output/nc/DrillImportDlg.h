#pragma once
// "Import Drill Data" / "Import Mill/Route Data": the number format of an NC drill or mill/rout
// file about to be read and the size the engine gives to tools the file does not size. Drill
// files take a hole size "X:Y", mill/rout files one tool diameter, both in document units; a
// text of the other form, or a size of 0 or below, hands the engine the default size of the
// file kind. Nothing is written to the settings file.
#include "camdata/DrillMillInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <memory>

namespace dialogs {

class TDrillMillImportDlg : public TDorvelDialog {
public:
    TDrillMillImportDlg(int32_t Document, uint8_t IsDrill);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    std::unique_ptr<TDrillMillImportInfo> info;
    uint8_t IsDrill;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 263, 184});
    ui::packs::TTeThemeGroupBox* SettingsGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("SettingsGrpBox", {8, 24, 245, 72});
    ui::TLabel* UnitsLbl = SettingsGrpBox->add<ui::TLabel>("UnitsLbl", {12, 20, 220, 13});
    ui::packs::TTeButton* SettingsBtn =
        SettingsGrpBox->add<ui::packs::TTeButton>("SettingsBtn", {12, 42, 75, 25});
    ui::packs::TTeThemeGroupBox* ShapeHoleGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("ShapeHoleGrpBox", {8, 102, 245, 78});
    ui::packs::TTeEdit* SizeEdt = ShapeHoleGrpBox->add<ui::packs::TTeEdit>("SizeEdt", {12, 20, 120, 21});
    ui::packs::TTeButton* ToolTableBtn =
        ShapeHoleGrpBox->add<ui::packs::TTeButton>("ToolTableBtn", {12, 48, 90, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {111, 194, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {192, 194, 75, 25}, ui::mrCancel);

    bool Metric() const { return info->DocumentData.UnitsCode != 0; }
    double DefaultSize() const;
    void SettingsBtnClick();
    void SizeEdtExit();
};

} // namespace dialogs
