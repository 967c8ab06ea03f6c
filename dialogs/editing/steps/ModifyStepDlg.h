#pragma once
// The step the selected objects move to: one of the listed steps, other than the current one.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

class TModifyStepDlg : public TDorvelDialog {
public:
    explicit TModifyStepDlg(int32_t CurrentStep);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    int32_t NewStep = 0;

private:
    int32_t document = 0;
    int32_t currentStep;

    ui::packs::TTeThemeGroupBox* StepGrp = add<ui::packs::TTeThemeGroupBox>("StepGrp", {8, 8, 240, 52});
    TXPComboBox* StepCbx = StepGrp->add<TXPComboBox>("StepCbx", {12, 20, 216, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {92, 68, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {173, 68, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
