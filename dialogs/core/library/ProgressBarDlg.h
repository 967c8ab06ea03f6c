#pragma once
// The progress window of long tasks: modeless, it shows itself, runs the task its number
// chooses synchronously and offers Cancel, which the task sees while it lets window messages
// through. A step repaints only when the percentage shown changes, and lets messages through at
// most every few milliseconds (by a monotonic clock), so a task of millions of items is not
// slowed by its window while Cancel is still seen at once.
#include "dialogs/core/ExportProgress.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/ProgressTasks.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <chrono>
#include <string>

namespace dialogs {

class TGerberExportLogic;

class TProgressBarDlg : public TDorvelDialog, public IExportProgress {
public:
    // Writer: the Gerber writer of tasks 6 and 7, nil for the others; WriterFileName the file
    // it writes, named in the remark.
    TProgressBarDlg(uint8_t Kind, int32_t Total, TGerberExportLogic* Writer = nullptr,
                    std::string WriterFileName = {});

    // Caption, remark and task by the task number.
    bool SetState_AllControls() override;
    // Shows the window, runs the task and answers true; no modal loop.
    bool RunDialog() override;

    bool Continue() const override { return ContinueFlag; }
    // Moves the bar to Done of Total and lets pending window messages through (see above).
    void Step(int32_t Done, int32_t Total) override;
    int32_t GetDocument() const { return Document; }
    int32_t GetResult() const { return ResultCount; }

    int32_t Document = 0;
    bool ContinueFlag = true;
    int32_t Total;
    int32_t ResultCount = 0;
    uint8_t Kind;
    TGerberExportLogic* Writer;
    TProgressTask Task;

private:
    std::string writerFileName;
    int32_t shownPosition = -1;
    std::chrono::steady_clock::time_point lastMessages{};

    void ShowPosition(int32_t position);

    ui::packs::TKsCustomTabControl* PageControl =
        add<ui::packs::TKsCustomTabControl>("PageControl", {4, 4, 312, 118});
    ui::TTabSheet* ProgressSheet = PageControl->AddPage("ProgressSheet", "Progress...");
    ui::TImage* Image1 = ProgressSheet->add<ui::TImage>("Image1", {8, 8, 32, 32});
    ui::TLabel* RemarkLbl = ProgressSheet->add<ui::TLabel>("RemarkLbl", {48, 8, 248, 20});
    ui::packs::TTeProgressBar* ProgressBar =
        ProgressSheet->add<ui::packs::TTeProgressBar>("ProgressBar", {48, 32, 248, 18});
    ui::TLabel* PercentLbl = ProgressSheet->add<ui::TLabel>("PercentLbl", {32, 56, 240, 20});
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {122, 126, 75, 25});
};

} // namespace dialogs
