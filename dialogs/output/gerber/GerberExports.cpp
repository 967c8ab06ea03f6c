#include "dialogs/output/gerber/GerberExports.h"

#include "dialogs/core/library/ProgressBarDlg.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberExportTasks.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

using namespace dialogs;

namespace {

constexpr uint8_t kCompositesTask = 6;
constexpr uint8_t kSingleFileTask = 7;

// The window's task by number; the HPGL and vector-fill tasks are not part of this library yet.
TProgressBarDlg::TTask TaskOfKind(uint8_t Kind, TGerberExportLogic* writer) {
    if (!writer || (Kind != kCompositesTask && Kind != kSingleFileTask)) return {};
    const TGerberTask run =
        Kind == kCompositesTask ? TCAMActions::WriteGerberComposites : TCAMActions::WriteGerberFile;
    return [run, writer](TProgressBarDlg& Sender, int32_t& Result) {
        Result = 0;
        run(*writer, Sender);
    };
}

} // namespace

MODULE_EXPORT void QUILLON_RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines,
                                           int32_t FireRes, uint8_t Mode) {
    TGerberExportLogic writer(Layer, win::BufferText(FileName, win::MAX_PATH), ArcsAsLines, FireRes, Mode);
    writer.Run();
}

MODULE_EXPORT int32_t QUILLON_RunProgressBarDialog(uint8_t Kind, int32_t Total, int32_t* Result,
                                                   void* Writer) {
    auto* writer = static_cast<TGerberExportLogic*>(Writer);
    auto window = CreateDorvelDialog<TProgressBarDlg>(Kind, Total, writer ? writer->FileName : std::string(),
                                                      TaskOfKind(Kind, writer));
    window->RunDialog();
    if (Result) *Result = window->GetResult();
    return 1;
}
