// The exports of the ODB++ step dialogs.
#include "dialogs/editing/steps/ModifyStepDlg.h"
#include "dialogs/editing/steps/ODBStepsInsertModifyDlg.h"
#include "dialogs/editing/steps/StepTableDlg.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"
#include "platform/win/WinTypes.h"

#include <cstdint>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunStepTableDialog(int32_t CurrentStep, uint8_t CountInOwnList) {
    auto dialog = CreateDorvelDialog<TStepTableDlg>(CurrentStep, CountInOwnList);
    return ExportResult(dialog->RunDialog());
}

// NewStep is written on a result of 1 only.
MODULE_EXPORT int32_t QUILLON_RunModifyStepDialog(int32_t CurrentStep, int32_t* NewStep) {
    if (!NewStep) return 0;
    auto dialog = CreateDorvelDialog<TModifyStepDlg>(CurrentStep);
    if (!dialog->RunDialog()) return 0;
    *NewStep = dialog->NewStep;
    return 1;
}

// Text (256 bytes) receives the insert text on a result of 1 only.
MODULE_EXPORT int32_t QUILLON_RunODBStepsDialog(int32_t Modify, int32_t ParentStep, int32_t InsertIndex,
                                                char* Text) {
    if (!Text) return 0;
    auto dialog = CreateDorvelDialog<TODBStepsInsertModifyDlg>(Modify != 0, ParentStep, InsertIndex);
    if (!dialog->RunDialog()) return 0;
    win::CopyToBuffer(Text, win::kTextBufferSize, dialog->Result);
    return 1;
}
