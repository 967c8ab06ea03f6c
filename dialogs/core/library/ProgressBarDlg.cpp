/*
 * Runs a long task behind a progress window that is shown without a modal loop. Kind selects a row
 * of kTaskRows, which gives the texts and the task method; RunDialog then calls that method
 * directly and passes it this dialog. Step turns finished items into a percentage and lets window
 * messages through, which is how a click on Cancel gets handled while the task is running.
 */
#include "dialogs/core/library/ProgressBarDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "platform/ui/Application.h"

#include <chrono>
#include <cmath>
#include <iterator>

namespace dialogs {

namespace {

constexpr const char* kHpglCaption = "Task: Load HPGL File(s)";
constexpr const char* kHpglRemark = "Loading HPGL/2 Files...";
constexpr const char* kConvertCaption = "Task: Converting Polygons...";
constexpr const char* kConvertRemark = "Converting Polygons -> Vector Fill...";
constexpr const char* kGerberCaption = "Task: Export Gerber(s)";
constexpr const char* kGerberRemark = "Writing Gerber File: ";
constexpr int32_t kPercentWidth = 240;
constexpr int32_t kPercentHeight = 20;
// Window messages (Cancel among them) are let through at most this often, not per item.
constexpr std::chrono::milliseconds kMessageInterval{4};

// One row per task number; a row without a caption keeps the design caption and remark.
struct TTaskRow {
    const char* Caption;
    const char* Remark;
    // When set, part of the writer's file name is appended to the remark.
    bool NamesFile;
    TTaskMethod Method;
};

// The row order is the task number, so inserting or moving a row changes which task a Kind runs.
constexpr TTaskRow kTaskRows[] = {
    {kHpglCaption, kHpglRemark, false, &IProgressTasks::LoadHpglFiles},
    {kHpglCaption, kHpglRemark, false, &IProgressTasks::LoadHpglFiles},
    {kConvertCaption, kConvertRemark, false, &IProgressTasks::ConvertToVectorFill},
    {nullptr, nullptr, false, &IProgressTasks::LoadHpglFiles},
    {nullptr, nullptr, false, &IProgressTasks::LoadHpglFiles},
    {nullptr, nullptr, false, &IProgressTasks::LoadHpglFiles},
    {kGerberCaption, kGerberRemark, true, &IProgressTasks::WriteGerberComposites},
    {kGerberCaption, kGerberRemark, true, &IProgressTasks::WriteGerberFile},
};

} // namespace

TProgressBarDlg::TProgressBarDlg(uint8_t Kind, int32_t Total, TGerberExportLogic* Writer,
                                 std::string WriterFileName)
    : Total(Total), Kind(Kind), Writer(Writer), writerFileName(std::move(WriterFileName)) {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
    SetCaption(kHpglCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(320);
    SetClientHeight(156);
    RemarkLbl->SetCaption(kHpglRemark);
    PercentLbl->SetCaption("0 %");
    PercentLbl->SetAlignment(ui::taCenter);
    CancelBtn->SetCaption("&Cancel");
    CancelBtn->SetCancel(true);
    CancelBtn->OnClick = [this](ui::TObject*) {
        // The click does not interrupt the task's call; it only clears the flag and hides the
        // window.
        ContinueFlag = false;
        Hide();
    };
}

bool TProgressBarDlg::SetState_AllControls() {
    ProgressBar->SetMax(100);
    ProgressBar->SetStep(1);
    // A Kind of 8 or more is past the table: the texts stay as designed and Task is not set.
    if (Kind >= std::size(kTaskRows)) return true;
    const TTaskRow& row = kTaskRows[Kind];
    if (row.Caption) {
        std::string remark = row.Remark;
        if (row.NamesFile) {
            std::string name;
            FileNamePart(writerFileName, 1, name);
            remark += name;
        }
        SetCaption(row.Caption);
        RemarkLbl->SetCaption(remark);
    }
    Task = {row.Method, ProgressTasks()};
    return true;
}

// Replaces the modal run of the base class. It returns true once the task has returned, after a
// cancel too, so the outcome has to be read from ContinueFlag and ResultCount.
bool TProgressBarDlg::RunDialog() {
    SetState_AllControls();
    Show();
    // Paints at once, because the task starts on this same thread before any message loop can draw
    // the window.
    Repaint();
    if (Task) (Task.Object->*Task.Method)(*this, ResultCount);
    return true;
}

// Done is scaled to the bar's maximum: 1 of 3 gives 33.3 and shows 33. Working in double keeps the
// product from overflowing for large counts.
void TProgressBarDlg::Step(int32_t Done, int32_t Total) {
    // An empty task has nothing to divide by: the bar stays.
    if (Total > 0)
        ShowPosition(static_cast<int32_t>(std::nearbyint(double(ProgressBar->Max()) * Done / Total)));
    const auto now = std::chrono::steady_clock::now();
    // Pumping messages for every item would slow down a task with many small ones.
    if (now - lastMessages < kMessageInterval) return;
    lastMessages = now;
    // The Cancel handler can run inside this call, so ContinueFlag may have changed when Step
    // returns.
    ui::ApplicationInstance().ProcessMessages();
}

void TProgressBarDlg::ShowPosition(int32_t position) {
    // With 10,000 items about 100 in a row share a percentage, and only the first of them redraws.
    if (position == shownPosition) return;
    shownPosition = position;
    ProgressBar->SetPosition(position);
    PercentLbl->SetCaption(std::to_string(ProgressBar->Position()) + "%");
    // Centres the label in its parent: a client width of 320 gives (320 - 240) / 2 = 40.
    PercentLbl->SetBounds((PercentLbl->Parent()->ClientWidth() - kPercentWidth) / 2, PercentLbl->Top(),
                          kPercentWidth, kPercentHeight);
    // Draws the new text now, as the next message pass may be held back by the interval.
    PercentLbl->Repaint();
}

} // namespace dialogs
