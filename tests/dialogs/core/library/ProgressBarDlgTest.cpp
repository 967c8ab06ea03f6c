// The progress window: the task its number chooses, with caption and remark; the bar and its
// percentage; Cancel pressed by the user while the task runs.
#include "dialogs/core/library/ProgressBarDlg.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dialogs {
namespace {

// A task object that notes which task ran and what it saw, and steps Steps times, letting the
// user act before each step.
class TRecordingTasks final : public IProgressTasks {
public:
    void LoadHpglFiles(TProgressBarDlg& Sender, int32_t& Result) override {
        Run("LoadHpglFiles", Sender, Result);
    }
    void ConvertToVectorFill(TProgressBarDlg& Sender, int32_t& Result) override {
        Run("ConvertToVectorFill", Sender, Result);
    }
    void WriteGerberComposites(TProgressBarDlg& Sender, int32_t& Result) override {
        Run("WriteGerberComposites", Sender, Result);
    }
    void WriteGerberFile(TProgressBarDlg& Sender, int32_t& Result) override {
        Run("WriteGerberFile", Sender, Result);
    }

    // What the last run saw, copied while the window was running its task. Ran stays as it was
    // when no task runs, so an empty Ran is how a test proves that nothing was started.
    std::string Ran, Caption, Remark;
    // The most steps a run makes; a cancel can end it sooner.
    int32_t Steps = 0;
    std::function<void(TProgressBarDlg&, int32_t step)> User;

private:
    // Shared body of the four tasks. The caption and remark are read here, from inside the task,
    // so the tests see what the window shows while the work goes on and not what it shows
    // afterwards.
    void Run(const char* task, TProgressBarDlg& Sender, int32_t& Result) {
        Ran = task;
        Caption = Sender.Caption();
        Remark = Sender.FindChildControl("RemarkLbl")->Caption();
        // Continue is asked once before each step and not again within it, so a step during which
        // the user cancels is still finished, counted and shown.
        for (int32_t step = 0; step < Steps && Sender.Continue(); ++step) {
            if (User) User(Sender, step);
            ++Result;
            // The number of finished steps is passed, hence step + 1: the last of 4 steps reports
            // 4 of 4, which is 100%.
            Sender.Step(step + 1, Sender.Total);
        }
    }
};

// Registers the recording object as the process-wide task object for the length of one test.
// TearDown takes it out again before the fixture and its tasks member are destroyed, so no later
// window can reach a dead object.
class ProgressBarDlg : public ::testing::Test {
protected:
    void SetUp() override { SetProgressTasks(&tasks); }
    void TearDown() override { SetProgressTasks(nullptr); }

    // The cast is unchecked: the child named ProgressBar has to be a ui::TProgressBar.
    static int32_t BarPosition(TProgressBarDlg& window) {
        return static_cast<ui::TProgressBar*>(window.FindChildControl("ProgressBar"))->Position();
    }

    TRecordingTasks tasks;
};

TEST_F(ProgressBarDlg, TaskNumberChoosesTaskCaptionAndRemark) {
    struct Case {
        uint8_t kind;
        const char* task;
        const char* caption;
        const char* remark;
    };
    // Numbers 0, 1, 3 and 5 all lead to the HPGL task. For 6 and 7 the remark ends in the file
    // name without its folder: C:\out\top.gbr gives top.gbr.
    const Case cases[] = {
        {0, "LoadHpglFiles", "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
        {1, "LoadHpglFiles", "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
        {2, "ConvertToVectorFill", "Task: Converting Polygons...", "Converting Polygons -> Vector Fill..."},
        {3, "LoadHpglFiles", "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
        {5, "LoadHpglFiles", "Task: Load HPGL File(s)", "Loading HPGL/2 Files..."},
        {6, "WriteGerberComposites", "Task: Export Gerber(s)", "Writing Gerber File: top.gbr"},
        {7, "WriteGerberFile", "Task: Export Gerber(s)", "Writing Gerber File: top.gbr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The object is shared by all cases, so a name left from the case before could hide a task
        // that did not run.
        tasks.Ran.clear();
        tasks.Steps = 2;
        auto window = CreateDorvelDialog<TProgressBarDlg>(c.kind, 4, nullptr, "C:\\out\\top.gbr");
        EXPECT_TRUE(window->RunDialog());
        EXPECT_EQ(tasks.Ran, c.task);
        EXPECT_EQ(tasks.Caption, c.caption);
        EXPECT_EQ(tasks.Remark, c.remark);
        // The result is the task's own count, 2 steps, although the window was made for a total of
        // 4.
        EXPECT_EQ(window->GetResult(), 2);
    }
}

// Two ways to have no task: a number past the known ones while an object is registered, and a
// known number with no object at all. Both runs still return true, with the result at 0.
TEST_F(ProgressBarDlg, RunsNothingWithoutATaskForItsNumber) {
    tasks.Steps = 3;
    auto beyond = CreateDorvelDialog<TProgressBarDlg>(uint8_t(8), 4);
    EXPECT_TRUE(beyond->RunDialog());
    EXPECT_TRUE(beyond->Visible());
    EXPECT_EQ(tasks.Ran, "");
    EXPECT_EQ(beyond->GetResult(), 0);
    SetProgressTasks(nullptr);
    auto noObject = CreateDorvelDialog<TProgressBarDlg>(uint8_t(1), 4);
    EXPECT_TRUE(noObject->RunDialog());
    EXPECT_EQ(noObject->GetResult(), 0);
}

TEST_F(ProgressBarDlg, StepsMoveTheBarAndItsPercentage) {
    struct Case {
        int32_t total, steps, position;
        const char* percent;
    };
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
    // 38. A total of 0 must not be divided by; the bar stays at 0 and the label reads "0 %", with
    // a blank that the computed percentages lack.
    const Case cases[] = {
        {3, 1, 33, "33%"}, {8, 1, 12, "12%"}, {8, 3, 38, "38%"}, {4, 4, 100, "100%"}, {0, 2, 0, "0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " of " + std::to_string(c.total));
        tasks.Steps = c.steps;
        auto window = CreateDorvelDialog<TProgressBarDlg>(uint8_t(1), c.total);
        window->RunDialog();
        EXPECT_EQ(BarPosition(*window), c.position);
        EXPECT_EQ(window->FindChildControl("PercentLbl")->Caption(), c.percent);
    }
}

// Both ways to cancel must act alike. The user acts in step 3, the fourth, which still counts: the
// result is 4 and the bar stands at 40 of 100, then Continue ends the loop before step 4.
TEST_F(ProgressBarDlg, CancelWhileTheTaskRunsStopsItAtItsNextStep) {
    struct Case {
        const char* name;
        std::function<void(ui::driver::Form&)> user;
    };
    const Case cases[] = {
        {"Cancel", [](ui::driver::Form& f) { f.click("CancelBtn"); }},
        {"Escape", [](ui::driver::Form& f) { f.escape(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::driver::TUserDriver driver;
        tasks.Steps = 10;
        // The function holds driver and c by reference, and both end with this pass of the loop.
        // It is replaced in the next pass and must not be run after the last.
        tasks.User = [&](TProgressBarDlg& window, int32_t step) {
            if (step != 3) return;
            ui::driver::Form f = driver.on(window);
            c.user(f);
        };
        auto window = CreateDorvelDialog<TProgressBarDlg>(uint8_t(1), 10);
        // RunDialog returns true after a cancel too, so a caller has to ask Continue to tell a
        // cancelled run from a full one.
        EXPECT_TRUE(window->RunDialog());
        EXPECT_FALSE(window->Continue());
        EXPECT_FALSE(window->Visible());
        EXPECT_EQ(window->GetResult(), 4);
        EXPECT_EQ(BarPosition(*window), 40);
    }
}

} // namespace
} // namespace dialogs
