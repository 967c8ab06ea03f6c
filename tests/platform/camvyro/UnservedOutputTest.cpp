// Output commands whose files the engine stand-in does not write say so in the error box, so
// that a session step fails instead of reporting a file that was never written.
#include "PluginRecorder.h"
#include "fixtures/EngineStandIn.h"
#include "platform/camvyro/UnservedOutput.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The commands need a window, and their messages are read from the recorded plug-in calls, so the
// fixture supplies both.
class UnservedOutput : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Binding comes before CreateServerWindow so that what the creation sends to the plug-in
        // is recorded too, not sent to an unbound side.
        BindPluginFakes(Control());
        DllApi::CreateServerWindow(0);
        int32_t view = 0;
        // The call fills view through its reference parameter, and the window is then found from
        // that view.
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = DllApi::GetWindowForView(view);
    }
    // Filters the recording down to error box texts, leaving out whatever else a command reports
    // to the plug-in.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const TPluginCall& call : PluginCalls())
            if (call.Name == "SERVERAPI_ShowError") texts.push_back(call.Text);
        return texts;
    }

    int32_t window = 0;
    char folder[260] = "/tmp", file[260] = "out.txt", empty[260] = "";
};

TEST_F(UnservedOutput, EveryOutputCommandWithoutAWriterSaysNothingWasWritten) {
    // Wrapping each call in a lambda gives entries with different parameter lists one common type,
    // so a single loop can run them.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"My_ID_FILE_EXPORT_IPCD350", [&] { DllApi::My_ID_FILE_EXPORT_IPCD350(window, folder, file); }},
        {"My_ID_FILE_EXPORT_IPCD356", [&] { DllApi::My_ID_FILE_EXPORT_IPCD356(window, folder, file); }},
        {"My_ID_FILE_EXPORT_NETLIST", [&] { DllApi::My_ID_FILE_EXPORT_NETLIST(window, 1, 1, 0, folder, file); }},
        {"My_ID_FILE_EXPORT_ODB", [&] { DllApi::My_ID_FILE_EXPORT_ODB(window, folder, file); }},
        {"My_ID_FILE_SAVE_BITMAP", [&] { DllApi::My_ID_FILE_SAVE_BITMAP(window, 100, 0, file); }},
        {"My_ID_FILE_SAVE_DXF", [&] { DllApi::My_ID_FILE_SAVE_DXF(window, folder, file, empty, empty, 0, 0); }},
        {"My_ID_INSPECT_REPORTS_APERTURE", [&] { DllApi::My_ID_INSPECT_REPORTS_APERTURE(window, folder, file); }},
        {"My_ID_INSPECT_REPORTS_LIBRARY", [&] { DllApi::My_ID_INSPECT_REPORTS_LIBRARY(window, folder, file); }},
    };
    // Checks the eight cases against the table's length. A row added to the table without a case
    // here fails before any command runs.
    ASSERT_EQ(calls.size(), std::size(camvyro::kUnservedOutputs)) << "a listed entry has no case here";
    for (const auto& [entry, call] : calls) {
        SCOPED_TRACE(entry);
        const int row = camvyro::UnservedOutputRow(entry);
        // The lookup gives a negative number for an unlisted name, which must not reach the array
        // index in the next line.
        ASSERT_GE(row, 0);
        const camvyro::TUnservedOutput* unserved = &camvyro::kUnservedOutputs[row];
        // The recording builds up across calls, so without this the second command would also show
        // the first one's message.
        PluginCalls().clear();
        call();
        // Exactly one box is expected. Only the description of the output varies by row; the
        // closing words are fixed, since these entries all produce files.
        EXPECT_EQ(Errors(), (std::vector<std::string>{"This engine stand-in does not write " +
                                                      std::string(unserved->What) + ": nothing was written."}));
    }
}

TEST_F(UnservedOutput, OtherEntriesWithoutABehaviourStaySilent) {
    // Clears what SetUp recorded, so the check covers just these two commands.
    PluginCalls().clear();
    DllApi::My_ID_FILE_PRINT_PREVIEW(window);
    DllApi::My_ID_INSPECT_REPORTS_DRILL(window);
    EXPECT_TRUE(Errors().empty());
}

} // namespace
