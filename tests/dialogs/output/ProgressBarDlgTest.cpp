// The progress window: caption and remark by task number, the bar and its percentage, an
// empty task, and Cancel as the task sees it.
#include "dialogs/core/library/ProgressBarDlg.h"
#include "ExportEngine.h"

using namespace dialogs;

namespace {

class ProgressBarDlg : public ExportEngineTest {
protected:
    // The cast is unchecked and the result is dereferenced at once, so the name must exist in the
    // window and T must be its real type.
    template <class T> static T& Find(TProgressBarDlg& window, const char* name) {
        return *static_cast<T*>(window.FindComponent(name));
    }
};

} // namespace

// Numbers 4 and 9 show the same texts as 0. For 6 and 7 the remark carries the file name without
// its folder, so C:\out\top.gbr appears as top.gbr.
TEST_F(ProgressBarDlg, TaskNumberChoosesCaptionAndRemark) {
    struct Case {
        uint8_t kind;
        const char* caption;
        const char* remark;
    };
    const Case cases[] = {
        {0, "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
        {2, "Task: Converting Polygons...", "Converting Polygons -> Vector Fill..."},
        {4, "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
        {6, "Task: Export Gerber(s)", "Writing Gerber File: top.gbr"},
        {7, "Task: Export Gerber(s)", "Writing Gerber File: top.gbr"},
        {9, "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        bool ran = false;
        auto window = CreateDorvelDialog<TProgressBarDlg>(
            c.kind, 4, "C:\\out\\top.gbr", [&](TProgressBarDlg& Sender, int32_t& Result) {
                ran = true;
                EXPECT_EQ(Sender.Caption(), c.caption);
                EXPECT_EQ(Find<ui::TLabel>(Sender, "RemarkLbl").Caption(), c.remark);
                Result = 3;
            });
        EXPECT_TRUE(window->RunDialog());
        // The texts are checked inside the task, so a task that did not run would pass unnoticed
        // without this flag.
        EXPECT_TRUE(ran);
        EXPECT_EQ(window->GetResult(), 3);
    }
}

// An empty task lets RunDialog return without any steps, after which the test makes them by hand.
// One of three is 33.3 percent, cut to 33; a total of 0 leaves the bar where it was.
TEST_F(ProgressBarDlg, StepsMoveTheBarAndItsPercentage) {
    auto window = CreateDorvelDialog<TProgressBarDlg>(7, 3, "top.gbr", TProgressBarDlg::TTask());
    window->RunDialog();
    auto& bar = Find<ui::TProgressBar>(*window, "ProgressBar");
    auto& percent = Find<ui::TLabel>(*window, "PercentLbl");
    EXPECT_EQ(percent.Caption(), "0 %");
    window->Step(1, 3);
    EXPECT_EQ(bar.Position(), 33);
    EXPECT_EQ(percent.Caption(), "33%");
    window->Step(2, 0); // nothing to divide by
    EXPECT_EQ(bar.Position(), 33);
}

TEST_F(ProgressBarDlg, CancelStopsTheTask) {
    auto window = CreateDorvelDialog<TProgressBarDlg>(6, 10, "top.gbr", TProgressBarDlg::TTask());
    window->RunDialog();
    EXPECT_TRUE(window->Continue());
    // The click changes what Continue answers and also hides the window. It does not interrupt
    // anything by itself: a running task has to ask Continue between its steps.
    Find<ui::packs::TTeButton>(*window, "CancelBtn").Click();
    EXPECT_FALSE(window->Continue());
    EXPECT_FALSE(window->Visible());
}
