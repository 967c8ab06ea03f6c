// The engine's calls back into Plotwise.so reaching the host: status text and progress in its
// status bar and terminal, error boxes through the user driver, popup menus by name and report
// files opened as text documents.
#include "fixtures/PlotwiseSession.h"

namespace {

using TStatusExport = void (*)(int32_t code, const char* text);
using TPercentInit = void (*)(const char* caption, int32_t total);
using TCountExport = void (*)(int32_t count);
using TNoArguments = void (*)();
using TTextExport = void (*)(const char* text);
using TFileOutput = void (*)(const char* fileName, uint8_t show);

// Adds one helper to the session fixture, so that the tests can write a progress sequence as a
// list of short words.
class EngineCallbacks : public PlotwiseSession {
protected:
    // Each word picks one progress export. The total passed with "init" is 4, so a single update
    // is worth 25 percent and "by 2" is worth 50. A word that matches none of the four calls
    // nothing.
    void CallProgress(const std::string& step) {
        if (step == "init")
            Export<TPercentInit>("SERVERAPI_Percent_Init")("Loading layers", 4);
        else if (step == "update")
            Export<TNoArguments>("SERVERAPI_Percent_Update")();
        else if (step == "by 2")
            Export<TCountExport>("SERVERAPI_Percent_UpdateByNumber")(2);
        else if (step == "finish")
            Export<TNoArguments>("SERVERAPI_Percent_Finish")();
    }
};

TEST_F(EngineCallbacks, StatusTextSetsTheHostsFieldsAndNegativeCodesDriveItsProgress) {
    auto updateStatusBar = Export<TStatusExport>("SERVERAPI_UpdateStatusBar");
    ASSERT_NE(updateStatusBar, nullptr);
    updateStatusBar(0, "X 1.000 Y 2.000");
    updateStatusBar(3, "Layer 2");
    EXPECT_EQ(Host->StatusBar().Field(0), "X 1.000 Y 2.000");
    EXPECT_EQ(Host->StatusBar().Field(3), "Layer 2");
    // Codes from 0 up name a field to write, while negative ones are commands: -3 starts the
    // progress, -4 ends it and -1 empties the text, seen here on field 0.
    updateStatusBar(-3, "");
    EXPECT_TRUE(Host->StatusBar().InProgress());
    updateStatusBar(-4, "");
    EXPECT_FALSE(Host->StatusBar().InProgress());
    updateStatusBar(-1, "");
    EXPECT_EQ(Host->StatusBar().Field(0), "");
}

TEST_F(EngineCallbacks, PercentageProgressShowsInTheStatusBarOnlyWhileItRuns) {
    struct TCase {
        std::vector<std::string> Steps;
        bool InProgress;
        size_t PercentSteps; // one-percent steps the host was sent
    };
    // With a total of 4, "by 2" and "update" make 3 of 4, hence 75 steps. Three times "by 2" asks
    // for 6 of 4 and stops at 100. Updates before an "init" or after a "finish" send no step.
    const TCase cases[] = {
        {{"update"}, false, 0},
        {{"by 2"}, false, 0},
        {{"init"}, true, 0},
        {{"init", "update"}, true, 25},
        {{"init", "by 2", "update"}, true, 75},
        {{"init", "by 2", "by 2", "by 2"}, true, 100},
        {{"init", "finish"}, false, 0},
        {{"init", "finish", "update", "by 2"}, false, 0},
    };
    for (const TCase& c : cases) {
        std::string trace;
        for (const std::string& step : c.Steps) trace += step + "; ";
        SCOPED_TRACE(trace);
        // The old host is destroyed before the new one is built; assigning the new one directly
        // would let both exist at once. A fresh host also starts with a fresh log, which the step
        // count below relies on.
        Host.reset();
        Host = std::make_unique<vyro::TVyroHost>(&Terminal);
        ASSERT_TRUE(Host->StartServer("PLOTWISE"));
        // The module handle is looked up again once the new host has started the server, before
        // CallProgress needs the exports.
        Plotwise = win::GetModuleHandle(PROJECT_BIN_DIR "/Plotwise.dll");
        for (const std::string& step : c.Steps) CallProgress(step);
        EXPECT_EQ(Host->StatusBar().InProgress(), c.InProgress);
        const auto& lines = Host->Log().Lines();
        // The host logs every status call it gets, and code -7 with an empty text is one percent
        // step, so counting these equal lines gives the percentage that was sent.
        EXPECT_EQ(size_t(std::count(lines.begin(), lines.end(), "UpdateStatusBar -7 \"\"")), c.PercentSteps);
        // Percentage and caption are compared only while progress runs. The caption goes to field
        // 2, and the percentage has to equal the number of steps received.
        if (c.InProgress) {
            EXPECT_EQ(Host->StatusBar().Percent(), int32_t(c.PercentSteps));
            EXPECT_EQ(Host->StatusBar().Field(2), "Loading layers");
        }
        // Ends the progress that some cases leave running before their host is replaced. For the
        // cases that have none running, it is a finish with nothing to end.
        CallProgress("finish");
    }
}

TEST_F(EngineCallbacks, ProgressIsDrawnOnTheHostsTerminal) {
    CallProgress("init");
    // Two of the four units are half of the total, which is why "50" is looked for in the drawn
    // text.
    CallProgress("by 2");
    CallProgress("finish");
    const std::string drawn = Terminal.str();
    EXPECT_NE(drawn.find("Loading layers"), std::string::npos);
    EXPECT_NE(drawn.find("50"), std::string::npos);
    EXPECT_EQ(drawn.back(), '\n');
}

TEST_F(EngineCallbacks, TheEnginesErrorTextShowsInThePlatformsErrorBox) {
    auto showError = Export<TTextExport>("SERVERAPI_ShowError");
    ASSERT_NE(showError, nullptr);
    // The answer is queued first because the box opens and is answered inside the showError call.
    Driver.answerMessage("Aperture table is full", "OK");
    showError("Aperture table is full");
    EXPECT_TRUE(Driver.transcript().Contains("message 'Kaldera Error' \"Aperture table is full\""))
        << Driver.transcript().Text();
    // No answer left over means that the box really asked for this one.
    EXPECT_TRUE(Driver.unusedAnswers().empty());
}

TEST_F(EngineCallbacks, PopupMenusAreAskedOfTheHostByName) {
    const std::pair<const char*, const char*> menus[] = {{"CallRightClickPopup", "\"CAMRCLICK\""},
                                                         {"CallPolylinePopup", "\"CAMPOLYLINE\""}};
    for (const auto& [exportName, menu] : menus) {
        SCOPED_TRACE(exportName);
        auto popup = Export<TNoArguments>(exportName);
        ASSERT_NE(popup, nullptr);
        popup();
        const auto& lines = Host->Log().Lines();
        ASSERT_FALSE(lines.empty());
        // Compares only the start of the line, since rfind with position 0 matches nowhere else.
        // What follows " at " is left open.
        EXPECT_EQ(lines.back().rfind(std::string("ShowPopupMenu ") + menu + " at ", 0), 0u) << lines.back();
    }
}

TEST_F(EngineCallbacks, AReportFileOpensAsATextDocumentOfTheHostFromACamDocumentOnly) {
    auto loadFileOutput = Export<TFileOutput>("SERVERAPI_LoadFileOutput");
    ASSERT_NE(loadFileOutput, nullptr);
    const std::string report = Path("drc.rpt");
    WriteText(report, "2 errors\n");
    // The log line of a successful opening. The path goes through the host's own quoting, so that
    // it reads as it does in the log.
    const std::string opened = "OpenDocument \"TEXT\" " + vyro::Quoted(report) + " -> opened";

    loadFileOutput(report.c_str(), 1); // no view in use
    EXPECT_FALSE(Logged(opened));

    ASSERT_TRUE(OpenAndShowCamDocument());
    // A CAM document is in view now, so the zero show flag alone keeps the file from being opened.
    // The next call differs only in that flag.
    loadFileOutput(report.c_str(), 0);
    EXPECT_FALSE(Logged(opened));
    loadFileOutput(report.c_str(), 1);
    EXPECT_TRUE(Logged(opened));
    EXPECT_NE(Host->Documents().FindByKind("TEXT"), nullptr);
}

TEST_F(EngineCallbacks, AReportFileTheHostCannotOpenShowsAnErrorBox) {
    // Without a CAM document in view the export returns before it tries to open anything, and no
    // error box would appear. The missing file is one this test never writes.
    ASSERT_TRUE(OpenAndShowCamDocument());
    Driver.answerMessage("Could not open file.", "OK");
    Export<TFileOutput>("SERVERAPI_LoadFileOutput")(Path("missing.rpt").c_str(), 1);
    EXPECT_TRUE(Driver.transcript().Contains("message 'Kaldera Error' \"Could not open file.\""))
        << Driver.transcript().Text();
}

TEST_F(EngineCallbacks, TheExportsWithoutAnEffectAnswerTheirFixedValues) {
    using TFolderOutput = void (*)(const char*, const char*, uint8_t);
    using TManagerFolder = int32_t (*)(int32_t);
    // The length of the log before the calls. Finding it unchanged at the end shows that none of
    // these exports made the host log anything.
    const size_t lines = Host->Log().Lines().size();
    Export<TFolderOutput>("SERVERAPI_LoadFolderOutput")("in", "out", 1);
    Export<TNoArguments>("SERVERAPI_Percent_UpdateEx")();
    for (int32_t value : {0, 1, -1})
        EXPECT_EQ(Export<TManagerFolder>("SERVERAPI_GetCAMManagerFolder")(value), 0);
    EXPECT_EQ(Host->Log().Lines().size(), lines);
}

TEST_F(EngineCallbacks, TheEngineReportsProgressWhileItRunsACommandTheHostLaunched) {
    ASSERT_TRUE(OpenAndShowCamDocument());
    auto init = Export<TPercentInit>("SERVERAPI_Percent_Init");
    auto updateByNumber = Export<TCountExport>("SERVERAPI_Percent_UpdateByNumber");
    auto finish = Export<TNoArguments>("SERVERAPI_Percent_Finish");
    bool inProgressDuringCommand = false;
    // The reaction runs inside the engine's redraw entry, while LaunchProcess is still waiting for
    // the command. Two updates of 1 from a total of 2 reach 100 percent. The state is read before
    // finish, because the progress has ended by the time LaunchProcess returns.
    engine.Control().React("My_ID_REDRAW", [&] {
        init("Redrawing", 2);
        updateByNumber(1);
        updateByNumber(1);
        inProgressDuringCommand = Host->StatusBar().InProgress() && Host->StatusBar().Percent() == 100;
        finish();
    });
    char parameters[vyro::kLaunchParametersSize] = "";
    EXPECT_TRUE(Host->LaunchProcess("PLOTWISE:Redraw", parameters, vyro::kLaunchParametersSize,
                                    Host->Documents().CurrentView()));
    EXPECT_TRUE(inProgressDuringCommand);
    EXPECT_FALSE(Host->StatusBar().InProgress());
    const auto& lines = Host->Log().Lines();
    const auto caption = std::find(lines.begin(), lines.end(), "UpdateStatusBar -5 \"Redrawing\"");
    const auto launched = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("LaunchProcess");
    });
    // The host logs LaunchProcess after the command has returned, so the caption sent during the
    // command stands earlier in the log. A caption that was never logged would give the end of the
    // list and fail here.
    EXPECT_LT(caption, launched);
    EXPECT_NE(Terminal.str().find("Redrawing"), std::string::npos);
}

} // namespace
