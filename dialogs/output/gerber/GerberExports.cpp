#include "dialogs/output/gerber/GerberExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/core/library/ProgressBarDlg.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

using namespace dialogs;

MODULE_EXPORT void QUILLON_RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines,
                                           int32_t FireRes, uint8_t Mode) {
    Guarded([&] {
        TGerberExportLogic writer(Layer, win::BufferText(FileName, win::MAX_PATH), ArcsAsLines, FireRes,
                                  Mode);
        writer.Run();
    });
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
