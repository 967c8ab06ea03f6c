/*
 * Shows the document's steps in a sortable table and lets the user delete one or make one current.
 * Focusing a row sets chosenStep from the row's text; the Delete key and OK both act on that
 * number. A deletion goes to the engine at once and refills the table, while the switch of step
 * waits for OK.
 */
#include "dialogs/editing/steps/StepTableDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/editing/steps/StepEntries.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/VirtualKeys.h"

namespace dialogs {
namespace {

using ui::packs::TdxTreeListNode;

constexpr int32_t kWorkingList = 0;
constexpr int32_t kStepList = 7;
constexpr int32_t kSelectionList = 3;
constexpr int32_t kHighlightList = 2;

} // namespace

TStepTableDlg::TStepTableDlg(int32_t CurrentStep, uint8_t CountInOwnList)
    : currentStep(CurrentStep), countInOwnList(CountInOwnList) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    SetCaption("Steps Table");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0); // OK or Cancel end it
    SetPosition(ui::poScreenCenter);
    SetClientWidth(296);
    SetClientHeight(289);
    StepsTList->CreateColumn();
    StepsTList->CreateColumn();
    StepsTList->SetColumnCaption(0, "Step Name");
    StepsTList->SetColumnCaption(1, "Object Count");
    StepsTList->SetColumnWidth(0, 180);
    StepsTList->SetOptions(ui::packs::toRowSelect | ui::packs::toColumnSizing | ui::packs::toAutoSort |
                           ui::packs::toHeaderSort);
    // The number comes from the row's text, not its position, because sorting moves the rows. A
    // change to no row gives 0.
    StepsTList->OnChangeNode = [this](TdxTreeListNode*, TdxTreeListNode* node) {
        chosenStep = node ? StepOfEntry(node->Strings(0)) : 0;
    };
    StepsTList->OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { StepsTListKeyDown(key); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

int32_t TStepTableDlg::ObjectCount(int32_t step) const {
    // With currentStep 3 and countInOwnList 0, step 3 is counted in list 0 and step 2 in list 7;
    // with any other countInOwnList both are counted in list 7.
    if (step == currentStep && countInOwnList == 0)
        return CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(document, kWorkingList, 0);
    return CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(document, kStepList, step);
}

void TStepTableDlg::FillList() {
    StepsTList->BeginUpdate();
    StepsTList->ClearNodes();
    TdxTreeListNode* current = nullptr;
    for (const TListedStep& step : ListedSteps(document)) {
        TdxTreeListNode* node = StepsTList->Add();
        node->SetStrings(0, StepEntry(step));
        node->SetStrings(1, std::to_string(ObjectCount(step.Number)));
        if (step.Number == currentStep) current = node;
    }
    StepsTList->ApplySort();
    StepsTList->EndUpdate();
    // Drops a choice made among the old rows, which may be the step just deleted.
    chosenStep = 0;
    if (current) {
        StepsTList->SetFocusedNode(current);
        StepsTList->SetSelected(current, true);
        StepsTList->MakeVisible(current);
    }
}

bool TStepTableDlg::SetState_AllControls() {
    FillList();
    // False when no row was added.
    return StepsTList->Count() > 0;
}

void TStepTableDlg::StepsTListKeyDown(ui::WORD& key) {
    if (key != win::VK_DELETE) return;
    // Zeroing the key marks it as handled, so the table does not act on it too.
    key = 0;
    DeleteChosenStep();
}

void TStepTableDlg::DeleteChosenStep() {
    if (chosenStep <= 0) return;
    // Cancel cannot bring a deleted step back, so the user confirms first.
    const std::string question = "Delete step S" + std::to_string(chosenStep) + "?";
    if (ui::MessageDlg(question, ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0) != ui::mrYes) return;
    // A copy, since chosenStep follows the focused row and the rows are cleared before the engine
    // is called.
    const int32_t step = chosenStep;
    StepsTList->ClearNodes();
    CAMApi::CAMAPI_ExecDocumentMethod_DeleteStep(document, step);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    CAMApi::CAMAPI_Redraw();
    // The names and counts are asked again, so the table shows the document as it is after the
    // deletion.
    FillList();
}

bool TStepTableDlg::GetState_AllControls() {
    // OK without a chosen step succeeds and leaves the document as it is.
    if (chosenStep <= 0) return true;
    // The selection and highlight lists and the view's running function are dealt with while the
    // old step is still current; the extents and the zoom follow the switch, so they are those of
    // the new step.
    CAMApi::CAMAPI_QueryDocumentData_BeamRemoveAll(document, kSelectionList, 0);
    CAMApi::CAMAPI_QueryDocumentData_DeleteList(document, kHighlightList, 0);
    CAMApi::CAMAPI_ExecViewMethod_OnCancelFunction(view);
    CAMApi::CAMAPI_ExecDocumentMethod_AssignCurrentStep(document, chosenStep);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    CAMApi::CAMAPI_ZoomAll();
    return true;
}

} // namespace dialogs
