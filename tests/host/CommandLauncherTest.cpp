/*
 * Checks how a command launcher maps names to launch and state procedures, and that neither the
 * launcher nor process control counts references. The launch stubs append to one shared list, Ran,
 * so a test that reads it clears it first and can then tell which procedure ran and how often.
 * State queries go through QueryState, which starts from junk values, so that a default is seen to
 * be written and not merely left alone.
 */
#include "host/CommandLauncher.h"
#include "host/ProcessControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace host;

namespace {

std::vector<std::string> Ran;

// Answers 7 where Second answers 8, so the launch result alone tells which registration was used.
int32_t First(win::IUnknown*, char* parameters) {
    Ran.push_back(std::string("first ") + parameters);
    return 7;
}
int32_t Second(win::IUnknown*, char*) {
    Ran.push_back("second");
    return 8;
}
// Writes only the checked flag and the caption; the other outputs then show what the launcher
// itself supplies.
void ChecksIt(win::IUnknown*, const char*, win::BOOL&, win::BOOL& checked, win::BOOL&, char* caption, char*) {
    checked = win::True;
    std::strcpy(caption, "Checked");
}
void ChangesNothing(win::IUnknown*, const char*, win::BOOL&, win::BOOL&, win::BOOL&, char*, char*) {}

// Neither 5 nor the old texts are expected by a test, so a field the launcher fails to write makes
// the comparison fail.
struct TState {
    win::BOOL Enabled = 5, Checked = 5, Visible = 5;
    char Caption[256] = "old caption";
    char ImageFile[256] = "old image";
};

TState QueryState(TCommandLauncher& launcher, const char* name) {
    TState s;
    launcher.GetCommandState(name, "", nullptr, s.Enabled, s.Checked, s.Visible, s.Caption, s.ImageFile);
    return s;
}

} // namespace

TEST(CommandLauncher, FirstRegistrationWinsAndNamesIgnoreCase) {
    Ran.clear();
    TCommandLauncher launcher;
    launcher.RegisterCommand("DrawArc", &First, nullptr);
    launcher.RegisterCommand("drawarc", &Second, &ChecksIt);
    char parameters[256] = "Mode=1";
    for (const char* name : {"DRAWARC", "drawarc", "DrawArc"})
        EXPECT_EQ(launcher.LaunchCommand(name, parameters, 99, nullptr), 7);
    // Three launches leave three equal entries, and the parameter text arrives unchanged.
    EXPECT_EQ(Ran, (std::vector<std::string>(3, "first Mode=1")));
    // The second registration's state procedure was dropped with it.
    TState s = QueryState(launcher, "DrawArc");
    EXPECT_EQ(s.Checked, win::False);
}

TEST(CommandLauncher, UnregisteredNameRunsNothingAndKeepsTheDefaults) {
    Ran.clear();
    TCommandLauncher launcher;
    launcher.RegisterCommand("DrawArc", &First, &ChecksIt);
    char parameters[256] = "";
    // First would answer 7, so 0 can only mean that no procedure was called.
    EXPECT_EQ(launcher.LaunchCommand("DrawLine", parameters, 0, nullptr), 0);
    EXPECT_TRUE(Ran.empty());

    struct Case {
        const char* name;
        win::BOOL checked;
        const char* caption;
    };
    // The first row shows the bare defaults. The second differs from the registered name in case
    // only, and its state procedure overrides two of them.
    const Case cases[] = {{"DrawLine", win::False, ""}, {"drawARC", win::True, "Checked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TState s = QueryState(launcher, c.name);
        EXPECT_EQ(s.Enabled, win::True);
        EXPECT_EQ(s.Checked, c.checked);
        EXPECT_EQ(s.Visible, win::True);
        EXPECT_STREQ(s.Caption, c.caption);
        EXPECT_STREQ(s.ImageFile, "");
    }
}

TEST(CommandLauncher, StateProcedureThatChangesNothingLeavesTheDefaults) {
    TCommandLauncher launcher;
    launcher.RegisterCommand("Redraw", &First, &ChangesNothing);
    TState s = QueryState(launcher, "Redraw");
    EXPECT_EQ(s.Enabled, win::True);
    EXPECT_EQ(s.Checked, win::False);
    EXPECT_EQ(s.Visible, win::True);
    EXPECT_STREQ(s.Caption, "");
    EXPECT_STREQ(s.ImageFile, "");
}

TEST(CommandLauncher, CountingIsOffForLauncherAndProcessControl) {
    TCommandLauncher launcher;
    ICommandLauncher* asInterface = &launcher;
    // The launcher lives on the stack. If Release deleted it, the destructor would run a second
    // time at the end of the scope.
    EXPECT_EQ(asInterface->AddRef(), 0);
    EXPECT_EQ(asInterface->Release(), 0);
    EXPECT_EQ(asInterface->Release(), 0); // freeing stays with the owner

    TProcessControl control;
    IProcessControl* depth = &control;
    EXPECT_EQ(depth->GetProcessDepth(), 0);
    depth->PushProcess(nullptr, "x");
    depth->PushProcess(nullptr, nullptr);
    // Two pushes and one pop leave a depth of 1; null arguments count like others.
    depth->PopProcess(nullptr, nullptr);
    EXPECT_EQ(depth->GetProcessDepth(), 1);
    // The depth is stored as given, without a lower bound at zero.
    depth->SetProcessDepth(-3);
    EXPECT_EQ(depth->GetProcessDepth(), -3);
    EXPECT_EQ(depth->Release(), 0);
}
