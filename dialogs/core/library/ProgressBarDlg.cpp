#include "dialogs/core/library/ProgressBarDlg.h"

#include "dialogs/core/QuillonUtils.h"
#include "platform/ui/Application.h"
#include "server/CAMApi.h"

#include <cmath>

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

} // namespace

TProgressBarDlg::TProgressBarDlg(uint8_t Kind, int32_t Total, std::string WriterFileName, TTask Task)
    : Total(Total), Kind(Kind), writerFileName(std::move(WriterFileName)), task(std::move(Task)) {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
    SetCaption(kHpglCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(320);
    SetClientHeight(126);
    RemarkLbl->SetCaption(kHpglRemark);
    PercentLbl->SetCaption("0 %");
    PercentLbl->SetAlignment(ui::taCenter);
    CancelBtn->SetCaption("&Cancel");
    CancelBtn->SetCancel(true);
    CancelBtn->OnClick = [this](ui::TObject*) {
        ContinueFlag = false;
        Hide();
    };
}

bool TProgressBarDlg::SetState_AllControls() {
    ProgressBar->SetMax(100);
    ProgressBar->SetStep(1);
    if (Kind == 0 || Kind == 1) {
        SetCaption(kHpglCaption);
        RemarkLbl->SetCaption(kHpglRemark);
    } else if (Kind == 2) {
        SetCaption(kConvertCaption);
        RemarkLbl->SetCaption(kConvertRemark);
    } else if (Kind == 6 || Kind == 7) {
        std::string name;
        FileNamePart(writerFileName, 1, name);
        SetCaption(kGerberCaption);
        RemarkLbl->SetCaption(kGerberRemark + name);
    }
    return true;
}

bool TProgressBarDlg::RunDialog() {
    SetState_AllControls();
    Show();
    Repaint();
    if (task) task(*this, ResultCount);
    return true;
}

void TProgressBarDlg::Step(int32_t Done, int32_t Total) {
    // An empty task has nothing to divide by: the bar stays.
    if (Total > 0) {
        const int32_t position =
            static_cast<int32_t>(std::nearbyint(double(ProgressBar->Max()) * Done / Total));
        ProgressBar->SetPosition(position);
        PercentLbl->SetCaption(std::to_string(ProgressBar->Position()) + "%");
        PercentLbl->SetBounds((ClientWidth() - kPercentWidth) / 2, PercentLbl->Top(), kPercentWidth,
                              kPercentHeight);
        PercentLbl->Repaint();
    }
    ui::ApplicationInstance().ProcessMessages();
}

} // namespace dialogs
