/*
 * Lets the engine run the aperture dialogs through one exported function each. The work is a
 * lambda handed to Guarded with 0 as the other argument, the same answer that a cancelled dialog
 * gives. Texts cross the boundary in character buffers of a fixed size.
 */
#include "dialogs/output/apertures/AperturesExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/apertures/ApertureOpenDlg.h"
#include "dialogs/output/apertures/AperturesDlg.h"
#include "dialogs/output/apertures/AptWizardDlg.h"
#include "dialogs/output/apertures/UndefAptsDlg.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunAperturesDialog(uint8_t ImportMode, uint8_t RecordMacro) {
    return Guarded([&]() -> int32_t { return RunAperturesEditor(ImportMode, RecordMacro); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunApertureOpenDialog(char* FormatName, char* FileName) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TApertureOpenDlg>();
            if (!dialog->RunDialog()) return 0;
            // Either pointer may be null: that name is then not delivered, and the answer is still
            // 1.
            if (FormatName) win::CopyToBuffer(FormatName, win::kTextBufferSize, dialog->FormatName());
            if (FileName) win::CopyToBuffer(FileName, win::kTextBufferSize, dialog->FileName());
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunUndefAptsDialog(const char* Text) {
    return Guarded(
        [&]() -> int32_t {
            // A null text is shown as an empty message, and the buffer size limits how far the
            // text is read.
            const std::string text =
                Text ? std::string(win::BufferText(Text, win::kTextBufferSize)) : std::string();
            auto dialog = CreateDorvelDialog<TUndefAptsDlg>(text);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunApertureWizardDialog() {
    return Guarded([&]() -> int32_t { return RunApertureWizard(); }, 0);
}
