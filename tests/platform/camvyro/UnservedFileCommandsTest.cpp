// File commands whose files the engine stand-in neither writes nor reads say so in the error
// box, so that a session step fails instead of reporting a file written or read that was not.
#include "PluginRecorder.h"
#include "fixtures/EngineStandIn.h"
#include "platform/camvyro/UnservedFileCommands.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Prepares a window handle for the commands and records the calls that reach the plug-in side,
// where the error box can be observed.
class UnservedFileCommands : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fakes are bound before the window is created, so calls made during creation already
        // go to them. The window handle is then looked up from the current view.
        BindPluginFakes(Control());
        DllApi::CreateServerWindow(0);
        int32_t view = 0;
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = DllApi::GetWindowForView(view);
    }
    // Keeps only the error box texts, in call order, so other plug-in calls made by a command do
    // not disturb the comparison.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const TPluginCall& call : PluginCalls())
            if (call.Name == "SERVERAPI_ShowError") texts.push_back(call.Text);
        return texts;
    }

    int32_t window = 0;
    char folder[260] = "/tmp", file[260] = "out.txt", empty[260] = "";
};

TEST_F(UnservedFileCommands, EveryFileCommandWithoutABehaviourSaysNothingWasWrittenOrRead) {
    // The entries take different arguments, so each is wrapped in a lambda without parameters. The
    // name beside it is the key for the table lookup and the label in a failure.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"My_ID_FILE_EXPORT_IPCD350", [&] { DllApi::My_ID_FILE_EXPORT_IPCD350(window, folder, file); }},
        {"My_ID_FILE_EXPORT_IPCD356", [&] { DllApi::My_ID_FILE_EXPORT_IPCD356(window, folder, file); }},
        {"My_ID_FILE_EXPORT_NETLIST", [&] { DllApi::My_ID_FILE_EXPORT_NETLIST(window, 1, 1, 0, folder, file); }},
        {"My_ID_FILE_EXPORT_ODB", [&] { DllApi::My_ID_FILE_EXPORT_ODB(window, folder, file); }},
        {"My_ID_FILE_SAVE_BITMAP", [&] { DllApi::My_ID_FILE_SAVE_BITMAP(window, 100, 0, file); }},
        {"My_ID_FILE_SAVE_DXF", [&] { DllApi::My_ID_FILE_SAVE_DXF(window, folder, file, empty, empty, 0, 0); }},
        {"My_ID_INSPECT_REPORTS_APERTURE", [&] { DllApi::My_ID_INSPECT_REPORTS_APERTURE(window, folder, file); }},
        {"My_ID_INSPECT_REPORTS_LIBRARY", [&] { DllApi::My_ID_INSPECT_REPORTS_LIBRARY(window, folder, file); }},
        {"My_ID_FILE_IMPORT_HPGL", [&] { DllApi::My_ID_FILE_IMPORT_HPGL(window, folder, file, 0, empty); }},
        {"My_ID_FILE_IMPORT_NETLIST", [&] { DllApi::My_ID_FILE_IMPORT_NETLIST(window, file); }},
        {"My_ID_FILE_IMPORT_ODB", [&] { DllApi::My_ID_FILE_IMPORT_ODB(window, folder); }},
        {"My_ID_FILE_OPENLIB", [&] { DllApi::My_ID_FILE_OPENLIB(window, file); }},
    };
    // Each name must also be found in the table below. With equal counts and no name listed twice,
    // the cases and the table therefore cover each other, and a new row without a case stops the
    // test here.
    ASSERT_EQ(calls.size(), std::size(camvyro::kUnservedFileCommands)) << "a listed entry has no case here";
    for (const auto& [entry, call] : calls) {
        SCOPED_TRACE(entry);
        const int row = camvyro::UnservedFileCommandRow(entry);
        // A negative row means that the name is not listed, so this has to stop the test before
        // the row is used as an index.
        ASSERT_GE(row, 0);
        const camvyro::TUnservedFileCommand& unserved = camvyro::kUnservedFileCommands[row];
        // Drops the calls left by SetUp and by the previous command, so that the errors read below
        // belong to this entry alone.
        PluginCalls().clear();
        call();
        // Comparing the whole list demands exactly one message: a second box or a missing one
        // fails as well. Both the work and the closing word come from the table row.
        EXPECT_EQ(Errors(), (std::vector<std::string>{"This engine stand-in does not " + std::string(unserved.Work) +
                                                      ": nothing was " + std::string(unserved.Done) + "."}));
    }
}

TEST_F(UnservedFileCommands, OtherEntriesWithoutABehaviourStaySilent) {
    PluginCalls().clear();
    DllApi::My_ID_FILE_PRINT_PREVIEW(window);
    DllApi::My_ID_INSPECT_REPORTS_DRILL(window);
    // Only error boxes are ruled out here; other recorded calls would not fail the test.
    EXPECT_TRUE(Errors().empty());
}

} // namespace
