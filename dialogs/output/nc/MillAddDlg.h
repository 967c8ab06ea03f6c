#pragma once
// "Select Mill / Drill Tool": one NC tool of the document's table for the engine's
// tool-adding commands. The list opens on the position of the engine's selected tool (a
// position among the listed tools, not a tool number); OK hands the chosen tool number back,
// -1 for a tool without a size. A table without tools that refer to a D-code is refused
// before the dialog shows.
#include "camdata/DrillMillInfo.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

#include <memory>

namespace dialogs {

class TMillAddDlg : public TDorvelDialog {
public:
    explicit TMillAddDlg(int32_t DocHandle);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    std::unique_ptr<TMillAddInfo> info;
    double factor;

    ui::packs::TTeThemeGroupBox* SelectionGrp =
        add<ui::packs::TTeThemeGroupBox>("SelectionGrp", {8, 8, 296, 56});
    TXPComboBox* SelectToolCbx = SelectionGrp->add<TXPComboBox>("SelectToolCbx", {12, 22, 272, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {148, 72, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {229, 72, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
