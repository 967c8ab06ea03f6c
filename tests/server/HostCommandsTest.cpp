// The commands that hand their work to the platform or the import library: the file dialogs
// they show, what a cancelled dialog leaves undone, the macro-playing flag around a macro run,
// and the import library loaded for one import and released however it ends.
#include "platform/ui/FileDialog.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Modules.h"
#include "server/LoadTresselPCBLib.h"
#include "fixtures/CommandCalls.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace plotwise;

namespace {

using Strings = std::vector<std::string>;
using ui::driver::FileDialog;

// The path under which SetUp registers the import module and by which the tests ask for its load
// and free counts. The counts mean something only while the command loads the library under this
// same path.
const std::string kImportPath = PROJECT_BIN_DIR "/LoadTressel2CAM.dll";

// Each import that reached the library, as the file name, a blank and the value passed in. It
// lives outside the fixture because the export is a plain function pointer and has no fixture to
// write to, so SetUp has to empty it for each test.
Strings imported;
bool importThrows = false;
// Takes the place of the library's export. It notes the call before it may throw, so a failing
// import is still recorded.
int32_t ImportFileIntoPlotwise(const char* fileName, int32_t* value) {
    imported.push_back(std::string(fileName) + " " + std::to_string(*value));
    if (importThrows) throw std::runtime_error("import failed");
    return 1;
}

class HostCommands : public CommandTest {
protected:
    // The commands here need an engine document before they show a dialog or call anything, so
    // each test starts with one. The flag and the list are reset here because they outlive the
    // fixture.
    void SetUp() override {
        CommandTest::SetUp();
        Document.Document = Control().CreateDocument();
        imported.clear();
        importThrows = false;
        win::testing::RegisterModule(
            kImportPath, {{"ImportFileIntoPlotwise", reinterpret_cast<void*>(&ImportFileIntoPlotwise)}});
    }
    // The import binding is let go while its module is still registered. Clearing the modules
    // first would leave the binding with a library the platform no longer knows.
    void TearDown() override {
        LoadTresselPCBLib::ReleaseTresselImport();
        win::testing::ClearModules();
        CommandTest::TearDown();
    }
    Strings Names() {
        Strings names;
        for (const camvyro::TLogCall& call : Control().Calls())
            names.push_back(camvyro::TCallLog::Describe(call));
        return names;
    }
    ui::driver::TUserDriver driver;
};

TEST_F(HostCommands, MacroFilesAreChosenInTheMacroDialog) {
    const TOperation operations[] = {&IPlotwiseCommands::MacroRun, &IPlotwiseCommands::MacroEdit};
    for (TOperation operation : operations) {
        // The answer is queued before the command runs, because the dialog opens and closes inside
        // Run. The expectations in the callback are checked only if the dialog really appears,
        // which the check for unused answers at the end makes sure of.
        driver.answerFile("TOpenDialog", [](FileDialog& d) {
            EXPECT_EQ(d.dialog().Title(), "Open Macro File");
            EXPECT_EQ(d.dialog().Filter(), "Macro Files (*.BAS)|*.BAS|All Files (*.*)|*.*");
            EXPECT_EQ(d.dialog().FilterIndex(), 1);
            d.cancel();
        });
        Run(operation, "");
        EXPECT_TRUE(Control().Calls().empty()); // nothing after a cancelled dialog
    }
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST_F(HostCommands, AMacroRunsWhileTheEngineKnowsItIsPlaying) {
    driver.answerFile("TOpenDialog", [](FileDialog& d) { d.choose("/tmp/steps.BAS"); });
    Run(&IPlotwiseCommands::MacroRun, "");
    // The engine numbers its documents itself, so the handle is put into the expected text instead
    // of a fixed number. The flag goes to 1 before the macro and back to 0 after it, both times
    // for the same document.
    const std::string d = std::to_string(Document.Document);
    EXPECT_EQ(Names(), (Strings{"CAMAPI_Set_MacroIsPlaying(" + d + ", 1)",
                                "CAMAPI_Set_MacroIsPlaying(" + d + ", 0)"}));
    EXPECT_EQ(Document.Events, Strings{"focus@0"});
}

TEST_F(HostCommands, AMacroFileNameThatCannotBeOneParameterIsRefused) {
    // 5 + 240 + 4 = 249 characters, with neither "|" nor "=", so that only the length can be the
    // reason for refusal.
    const std::string tooLong = "/tmp/" + std::string(240, 'm') + ".BAS";
    struct Case {
        std::string name;
        const char* message;
    };
    // In a parameter string "|" separates the parameters and "=" ends a name. Passed on as it is,
    // the first file name would fall apart into the file "/tmp/a" and a second parameter,
    // Language=VBScript.BAS.
    const Case cases[] = {
        {"/tmp/a|Language=VBScript.BAS", "A macro file name cannot hold \"|\" or \"=\""},
        {"/tmp/a=b.BAS", "A macro file name cannot hold \"|\" or \"=\""},
        {tooLong, "The macro file name is too long to be run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.answerFile("TOpenDialog", [&c](FileDialog& d) { d.choose(c.name); });
        driver.answerMessage(c.message, "OK");
        Run(&IPlotwiseCommands::MacroRun, "");
        EXPECT_TRUE(Control().Calls().empty()); // nothing played
        // Both answers are used up, so the dialog was shown and the refusal was reported with
        // exactly this text.
        EXPECT_TRUE(driver.unusedAnswers().empty());
    }
}

TEST_F(HostCommands, AMacroRunWithoutAnEngineDocumentShowsNoDialog) {
    Document.Document = 0;
    Run(&IPlotwiseCommands::MacroRun, ""); // a dialog without an answer would fail the test
    EXPECT_TRUE(Control().Calls().empty());
    EXPECT_TRUE(Document.Events.empty());
}

TEST_F(HostCommands, TheZentrixImportLoadsTheLibraryForOneImport) {
    // The first round cancels. A load count of 0 shows that the library is loaded only once a file
    // has been chosen.
    driver.answerFile("TOpenDialog", [](FileDialog& d) {
        EXPECT_EQ(d.dialog().Title(), "");
        EXPECT_EQ(d.dialog().Filter(), "Zentrix ASCII Files (*.PCB)|*.PCB");
        EXPECT_EQ(d.dialog().Options(), ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
        d.cancel();
    });
    Run(&IPlotwiseCommands::FileImportZentrixASCIIFile, "");
    EXPECT_EQ(win::testing::LoadCount(kImportPath), 0);

    // 5 + 300 + 4 = 309 characters. The library gets the first 255 of them, "/tmp/" and 250 times
    // "b", so the extension is lost; the 0 behind the name is the value the command passes in.
    const std::string longName = "/tmp/" + std::string(300, 'b') + ".PCB";
    driver.answerFile("TOpenDialog", [&](FileDialog& d) { d.choose(longName); });
    Run(&IPlotwiseCommands::FileImportZentrixASCIIFile, "");
    // An assertion, not an expectation, since the next line reads the first element.
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0], longName.substr(0, 255) + " 0");
    EXPECT_FALSE(win::testing::IsLoaded(kImportPath));
    EXPECT_EQ(win::testing::FreeCount(kImportPath), 1);
    EXPECT_TRUE(Control().Calls().empty()); // the engine hears nothing of it
}

TEST_F(HostCommands, AFailingImportStillReleasesTheLibrary) {
    importThrows = true;
    driver.answerFile("TOpenDialog", [](FileDialog& d) { d.choose("/tmp/board.PCB"); });
    // The exception passes through the command to its caller. The library has to be gone by the
    // time it arrives here: TearDown releases it as well, so a later check would prove nothing.
    EXPECT_THROW(Run(&IPlotwiseCommands::FileImportZentrixASCIIFile, ""), std::runtime_error);
    EXPECT_FALSE(win::testing::IsLoaded(kImportPath));
}

} // namespace
