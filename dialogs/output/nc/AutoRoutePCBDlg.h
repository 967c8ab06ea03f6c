#pragma once
// "Auto Route PCB": the NC tool of the board outline rout path and how far the path runs on
// before its plunge and after its retract point. The extensions are typed in document units
// and remembered as typed in [MillAuto]; the caller gets them in millionths of an inch, each
// with the tool's radius added. OK makes the tool's D-code the current aperture and may give
// a tool without compensation its size as compensation.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/nc/NCToolEntries.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TAutoRoutePCBDlg : public TDorvelDialog {
public:
    TAutoRoutePCBDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    int32_t ToolNumber = 0;
    double ToolRadius = 0; // millionths of an inch, as the extensions
    double PlungeExtension = 0;
    double RetractExtension = 0;

private:
    TDocumentTools tools;
    uint8_t plungeInvalid = 0;
    uint8_t retractInvalid = 0;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 312, 192});
    ui::packs::TTeThemeGroupBox* ToolGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("ToolGrpBox", {8, 24, 294, 52});
    TXPComboBox* ToolCbx = ToolGrpBox->add<TXPComboBox>("ToolCbx", {10, 20, 274, 21});
    ui::packs::TTeThemeGroupBox* PathGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("PathGrpBox", {8, 84, 294, 96});
    ui::TLabel* PlungeLbl = PathGrpBox->add<ui::TLabel>("PlungeLbl", {10, 24, 130, 13});
    ui::TImage* PlungePicture = PathGrpBox->add<ui::TImage>("PlungePicture", {144, 16, 32, 32});
    ui::packs::TTeEdit* PlungeEdt = PathGrpBox->add<ui::packs::TTeEdit>("PlungeEdt", {184, 20, 100, 21});
    ui::TLabel* RetractLbl = PathGrpBox->add<ui::TLabel>("RetractLbl", {10, 64, 130, 13});
    ui::TImage* RetractPicture = PathGrpBox->add<ui::TImage>("RetractPicture", {144, 56, 32, 32});
    ui::packs::TTeEdit* RetractEdt = PathGrpBox->add<ui::packs::TTeEdit>("RetractEdt", {184, 60, 100, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {160, 202, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {241, 202, 75, 25}, ui::mrCancel);

    int32_t ReadTool();
    double Extension(const std::string& text) const;
    void ComputeExtensions();
    void ToolCbxChange();
    void ExtensionEdtChange(ui::TCustomEdit* edit);
};

} // namespace dialogs
