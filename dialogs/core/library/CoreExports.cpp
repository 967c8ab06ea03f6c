// The exports of the dialog library core.
#include "dialogs/core/library/ColorSelectDlg.h"
#include "dialogs/core/library/DocumentHandleSlot.h"
#include "dialogs/core/library/EditAskBoxDlg.h"
#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/core/library/GetDirectoryDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"

#include <cstdint>
#include <memory>

using namespace dialogs;

// Uses the void form of Guarded, so a caught error is shown but the caller gets no failure value.
MODULE_EXPORT void QUILLON_AssignDocumentHandle(int32_t handle) {
    Guarded([&] { AssignDocumentHandle(handle); });
}

// Value is both input and output: it supplies the starting text and is overwritten only after OK.
// It needs room for kTextBufferSize characters, the size given to CopyToBuffer. Cancel and a
// caught exception both answer 0.
MODULE_EXPORT int32_t QUILLON_RunEditAskBoxDialog(const char* Prompt, char* Value, int32_t Kind) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TEditAskBoxDlg>(
                std::string(win::BufferText(Prompt, win::kTextBufferSize)),
                std::string(win::BufferText(Value, win::kTextBufferSize)), Kind);
            if (!dialog->RunDialog()) return 0;
            win::CopyToBuffer(Value, win::kTextBufferSize, dialog->Value());
            return 1;
        },
        0);
}

// The answer tells only whether a colour was stored; the colour itself has to be read from the
// settings file.
MODULE_EXPORT int32_t QUILLON_RunColorSelectDialog(int32_t Left, int32_t Top) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TColorSelectDlg>(Left, Top);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// Buffer carries the starting folder in and the chosen one out, under the same size rule as Value
// above.
MODULE_EXPORT int32_t QUILLON_GetDirectoryPath(char* Buffer) {
    return Guarded(
        [&]() -> int32_t {
            std::string folder(win::BufferText(Buffer, win::kTextBufferSize));
            if (RunGetDirectoryDialog(folder) == 0) return 0;
            win::CopyToBuffer(Buffer, win::kTextBufferSize, folder);
            return 1;
        },
        0);
}
