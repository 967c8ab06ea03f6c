#pragma once
// "Animate Viewing": the redraw speed of the engine's animated viewing (a larger value is
// slower), kept in [Animate] "Speed" of "CAMVyro.INI" and handed to the caller on OK.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

inline constexpr const char* kAnimateSection = "Animate";

class TAnimateSpeedDlg : public TDorvelDialog {
public:
    TAnimateSpeedDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // The chosen speed, after OK.
    int32_t Speed() const { return speed; }

private:
    int32_t speed = 0;

    ui::packs::TTeThemeGroupBox* RedrawGrp = add<ui::packs::TTeThemeGroupBox>("RedrawGrp", {8, 8, 200, 80});
    ui::packs::TTeComboBox* teRdrawSpeedCbx =
        RedrawGrp->add<ui::packs::TTeComboBox>("teRdrawSpeedCbx", {12, 20, 80, 21});
    ui::TLabel* LargerLbl = RedrawGrp->add<ui::TLabel>("LargerLbl", {100, 20, 90, 13});
    ui::TLabel* SlowerLbl = RedrawGrp->add<ui::TLabel>("SlowerLbl", {100, 36, 90, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {52, 96, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {133, 96, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
