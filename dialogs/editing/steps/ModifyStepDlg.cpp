/*
 * Lets the user pick a target step from the document's list and refuses the one the objects are
 * already in. The list opens on the current step, the confirmed entry is turned back into a step
 * number, and the result is set only once it differs.
 */
#include "dialogs/editing/steps/ModifyStepDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/editing/steps/StepEntries.h"
#include "platform/ui/MessageDialog.h"

namespace dialogs {
namespace {
constexpr const char* kIdenticalStep = "Identical Step Selected!\n\nPlease Try Again.";
} // namespace

TModifyStepDlg::TModifyStepDlg(int32_t CurrentStep) : currentStep(CurrentStep) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption("New Step for Objects");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(256);
    SetClientHeight(101);
    StepGrp->SetCaption(" Move Objects to Step ");
    // Without a chosen step OK would move the objects to no step at all.
    StepCbx->OnChange = [this](ui::TObject*) { OKBtn->SetEnabled(StepCbx->ItemIndex() >= 0); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TModifyStepDlg::SetState_AllControls() {
    int32_t current = -1;
    for (const TListedStep& step : ListedSteps(document)) {
        // The count before adding is the index this entry is about to get; it stays -1 if the
        // current step is not listed.
        if (step.Number == currentStep) current = StepCbx->Items().Count();
        StepCbx->Items().Add(StepEntry(step));
    }
    StepCbx->SetItemIndex(current);
    OKBtn->SetEnabled(current >= 0);
    return true;
}

bool TModifyStepDlg::GetState_AllControls() {
    const int32_t chosen = StepOfEntry(StepCbx->Text());
    // OK is enabled while the current step is still selected, so this check is what stops a move
    // to the same step.
    if (chosen == currentStep) {
        ui::MessageDlg(kIdenticalStep, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    NewStep = chosen;
    return true;
}

} // namespace dialogs
