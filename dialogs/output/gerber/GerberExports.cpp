#include "dialogs/output/gerber/GerberExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/core/library/ProgressBarDlg.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "platform/win/Buffer.h"
#include "platform/win/LastError.h"
#include "platform/win/WinTypes.h"

#include <exception>
#include <string>

using namespace dialogs;

namespace {
// The writer holds a name of this many characters at most; a longer one would be cut, and the
// layer written to another file.
constexpr size_t kLongestFileName = 255;
constexpr const char* kFileNameTooLong =
    ": too long a path (more than 255 characters), so no file was written";
} // namespace

MODULE_EXPORT void QUILLON_RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines,
                                           int32_t FireRes, uint8_t Mode) {
    // The write that fails sets the code; a layer refused for its contents sets none.
    win::SetLastError(win::ERROR_SUCCESS);
    std::string failure;
    const bool ran = Guarded(
        [&] {
            const std::string name(win::BufferText(FileName, win::MAX_PATH));
            if (name.size() > kLongestFileName) {
                failure = name + kFileNameTooLong;
                return true;
            }
            try {
                TGerberExportLogic writer(Layer, name, ArcsAsLines, FireRes, Mode);
                writer.Run();
                failure = writer.Failure;
            } catch (const std::exception& error) {
                failure = name + ": " + error.what();
            } catch (...) {
                failure = name + ": the export failed";
            }
            return true;
        },
        false);
    if (ran && failure.empty()) {
        win::SetLastError(win::ERROR_SUCCESS);
        return;
    }
    // Taken before the box, set after it: the caller reads it once the export returns.
    const win::DWORD code = win::GetLastError();
    if (ran) ShowExportError(failure.c_str()); // else the guard has shown why
    win::SetLastError(code == win::ERROR_SUCCESS ? win::ERROR_WRITE_FAULT : code);
}

// Here rather than beside the window: only this library knows the writer the window names.
MODULE_EXPORT int32_t QUILLON_RunProgressBarDialog(uint8_t Kind, int32_t Total, int32_t* Result,
                                                   void* Writer) {
    return Guarded(
        [&]() -> int32_t {
            auto* writer = static_cast<TGerberExportLogic*>(Writer);
            auto window = CreateDorvelDialog<TProgressBarDlg>(Kind, Total, writer,
                                                              writer ? writer->FileName : std::string());
            window->RunDialog();
            if (Result) *Result = window->GetResult();
            return 1;
        },
        0);
}
