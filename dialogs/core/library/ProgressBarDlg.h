#pragma once
// The progress window of long tasks: modeless, it shows itself, runs its task synchronously
// and offers Cancel, which the task sees while it lets window messages through at each step.
#include "dialogs/core/ExportProgress.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/packs/ThemedControls.h"

#include <functional>
#include <string>

namespace dialogs {

class TProgressBarDlg : public TDorvelDialog, public IExportProgress {
public:
    using TTask = std::function<void(TProgressBarDlg& Sender, int32_t& Result)>;
    // WriterFileName names the file of a Gerber task in its remark; an empty Task runs nothing.
    TProgressBarDlg(uint8_t Kind, int32_t Total, std::string WriterFileName, TTask Task);

    bool SetState_AllControls() override;
    // Shows the window, runs the task and answers true; no modal loop.
    bool RunDialog() override;

    bool Continue() const override { return ContinueFlag; }
    void Step(int32_t Done, int32_t Total) override;
    int32_t GetDocument() const { return Document; }
    int32_t GetResult() const { return ResultCount; }

    int32_t Document = 0;
    bool ContinueFlag = true;
    int32_t Total;
    int32_t ResultCount = 0;
    uint8_t Kind;

private:
    std::string writerFileName;
    TTask task;

    ui::TProgressBar* ProgressBar = add<ui::TProgressBar>("ProgressBar", {12, 40, 296, 18});
    ui::TLabel* RemarkLbl = add<ui::TLabel>("RemarkLbl", {12, 12, 296, 20});
    ui::TLabel* PercentLbl = add<ui::TLabel>("PercentLbl", {40, 64, 240, 20});
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {122, 92, 75, 25});
};

} // namespace dialogs
