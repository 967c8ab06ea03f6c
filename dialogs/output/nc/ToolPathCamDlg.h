#pragma once
// The route path window: a modeless window that stays while the user draws or edits a rout
// path in the engine's view. The tool, the offset side, the path direction and the lead-in
// and lead-out chosen in it go to the engine at once through its argument-less entries; OK
// and Cancel only hide it. The library keeps at most one (ToolPathWindow), made, configured,
// shown, queried and freed by the engine through the route-path exports.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/nc/NCToolEntries.h"
#include "platform/ui/packs/ThemedControls.h"

#include <memory>
#include <string>

namespace dialogs {

enum TToolSide : int32_t { kSideLeft = 0, kSideRight = 1, kSideNone = 2 };

class TToolPathCamDlg : public TDorvelDialog {
public:
    TToolPathCamDlg();

    // Reads the tools from the engine again and lists them anew.
    void Refresh();
    bool SetState_AllControls() override;

    void SetMode(int32_t Value);
    void SetModify(int32_t Value);
    void SetSide(int32_t Value);
    void SetTool(int32_t Value);
    void SetCompensation(std::string Value);
    int32_t Side() const { return side; }
    int32_t ToolNumber() const { return toolNumber; }
    const std::string& Compensation() const { return compensation; }

private:
    uint8_t Filling = 0;
    int32_t mode = 0;
    int32_t modify = 0;
    int32_t toolNumber = 0;
    int32_t side = kSideLeft;
    std::string compensation;
    std::unique_ptr<TDocumentTools> tools = std::make_unique<TDocumentTools>();

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 292, 216});
    ui::packs::TTeThemeGroupBox* ToolGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("ToolGrpBox", {8, 24, 274, 52});
    TXPComboBox* ToolCbx = ToolGrpBox->add<TXPComboBox>("ToolCbx", {10, 20, 254, 21});
    ui::packs::TTeThemeGroupBox* OffsetGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("OffsetGrpBox", {8, 84, 120, 96});
    ui::packs::TTeRadioButton* LeftRadioBtn =
        OffsetGrpBox->add<ui::packs::TTeRadioButton>("LeftRadioBtn", {10, 20, 100, 17});
    ui::packs::TTeRadioButton* RightRadioBtn =
        OffsetGrpBox->add<ui::packs::TTeRadioButton>("RightRadioBtn", {10, 44, 100, 17});
    ui::packs::TTeRadioButton* NoneRadioBtn =
        OffsetGrpBox->add<ui::packs::TTeRadioButton>("NoneRadioBtn", {10, 68, 100, 17});
    ui::packs::TTeButton* ToggleDirBtn =
        TabControl->add<ui::packs::TTeButton>("ToggleDirBtn", {140, 88, 140, 25});
    ui::packs::TTeButton* PlungeBtn = TabControl->add<ui::packs::TTeButton>("PlungeBtn", {140, 120, 140, 25});
    ui::packs::TTeButton* RetractBtn =
        TabControl->add<ui::packs::TTeButton>("RetractBtn", {140, 152, 140, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {140, 226, 75, 25});
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {221, 226, 75, 25});

    void ToolCbxChange();
    void SideClick(int32_t Value);
    void CheckSideButton();
    void ToggleDirBtnClick();
};

// The one route path window of the process, or nullptr.
TToolPathCamDlg* ToolPathWindow();
// Makes the window when there is none (else refreshes it); true when it exists afterwards.
bool CreateToolPathWindow();
void DestroyToolPathWindow();

} // namespace dialogs
