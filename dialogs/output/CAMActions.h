#pragma once
// The task object of the progress window: loading HPGL files, converting selected polygons to
// vector fill, and the two Gerber writing tasks. One instance lives from the library's load to
// its unload.
#include "dialogs/core/library/ProgressTasks.h"

namespace dialogs {

class TCAMActions final : public IProgressTasks {
public:
    void LoadHpglFiles(TProgressBarDlg& Sender, int32_t& Result) override;
    void ConvertToVectorFill(TProgressBarDlg& Sender, int32_t& Result) override;
    void WriteGerberComposites(TProgressBarDlg& Sender, int32_t& Result) override;
    void WriteGerberFile(TProgressBarDlg& Sender, int32_t& Result) override;
};

// Makes the instance and hands it to the progress window; frees it again.
void StartCAMActions();
void FinishCAMActions();

} // namespace dialogs
