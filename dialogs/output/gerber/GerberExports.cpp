#include "dialogs/output/gerber/GerberExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/core/library/ProgressBarDlg.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <exception>
#include <string>

using namespace dialogs;

namespace {
// The engine's export has no result of its own; it asks for this one afterwards.
std::string lastExportFailure;
} // namespace

MODULE_EXPORT void QUILLON_RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines,
                                           int32_t FireRes, uint8_t Mode) {
    Guarded([&] {
        lastExportFailure.clear();
        const std::string name(win::BufferText(FileName, win::MAX_PATH));
        try {
            TGerberExportLogic writer(Layer, name, ArcsAsLines, FireRes, Mode);
            writer.Run();
            lastExportFailure = writer.Failure;
        } catch (const std::exception& error) {
            lastExportFailure = name + ": " + error.what();
        } catch (...) {
            lastExportFailure = name + ": the export failed";
        }
    });
}

MODULE_EXPORT int32_t QUILLON_ExportGerberResult(char* Reason, int32_t ReasonSize) {
    return Guarded(
        [&]() -> int32_t {
            win::CopyToBuffer(Reason, ReasonSize > 0 ? size_t(ReasonSize) : 0, lastExportFailure);
            return lastExportFailure.empty() ? 1 : 0;
        },
        0);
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
