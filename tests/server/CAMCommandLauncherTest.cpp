// The CommandMode rule of the state query, and errors kept from the platform.
#include "server/CAMCommandLauncher.h"
#include "fixtures/FakeCamDocument.h"
#include "fixtures/ScriptedEngine.h"
#include "server/CommandTable.h"
#include "server/ErrorReport.h"

using namespace plotwise;

namespace {

// RecordError is a free function without access to the fixture, so its list lives at namespace
// scope. It outlasts a single test, which is why SetUp empties it.
std::vector<std::string> shownErrors;
void RecordError(const std::string& message) {
    shownErrors.push_back(message);
}

class CAMCommandLauncher : public ScriptedEngineTest {
protected:
    void SetUp() override {
        ScriptedEngineTest::SetUp();
        RegisterPlotwiseCommands(launcher);
        // A nonzero engine document is needed for the CommandMode rule to apply at all; the case
        // with 0 in the first test shows the rule being skipped.
        document->EngineDocument = 11;
        shownErrors.clear();
        SetErrorSink(&RecordError);
    }
    // The sink is reset before the base fixture is torn down, so errors reported later no longer
    // land in this test's list.
    void TearDown() override {
        SetErrorSink(nullptr);
        ScriptedEngineTest::TearDown();
    }

    TCAMCommandLauncher launcher;
    // Must stay declared above the view, whose initialiser uses document.get(); members are
    // initialised in declaration order.
    win::TInterfacePtr<TFakeCamDocument> document = win::CreateInterfaced<TFakeCamDocument>();
    win::TInterfacePtr<TFakeDocumentView> view =
        win::CreateInterfaced<TFakeDocumentView>(static_cast<host::IServerDocument*>(document.get()));
};

TEST_F(CAMCommandLauncher, CommandModeEnablesACommandOnlyInItsEditorMode) {
    // Differs from both True and False, so an output that still holds 7 was left alone and not set
    // to a Boolean.
    constexpr win::BOOL kPassed = 7; // what the platform passed in
    struct TModeCase {
        const char* Parameters;
        int32_t EditorMode;
        int32_t EngineDocument;
        bool Enabled;
    };
    // Mode 0 answers to CAM, modes 1 and 2 to NC. Key and value ignore case, and blanks around the
    // value are dropped, but the value must match whole: "CAMERA" and an empty value disable the
    // command. "CommandMode" without an equals sign does not count as the parameter, so the
    // command stays enabled.
    const TModeCase cases[] = {
        {"", 1, 11, true},
        {"Layer=3", 1, 11, true},
        {"CommandMode=CAM", 0, 11, true},
        {"commandmode= cam ", 0, 11, true},
        {"CommandMode=CAM", 1, 11, false},
        {"CommandMode=NC", 2, 11, true},
        {"CommandMode=nc", 1, 11, true},
        {"CommandMode=NC", 0, 11, false},
        {"CommandMode=", 0, 11, false},
        {"CommandMode=CAMERA", 0, 11, false},
        {"CommandMode=NC", 0, 0, true}, // no engine document: the rule does not apply
        {"CommandMode|Layer=1", 0, 11, true},
    };
    for (const TModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.Parameters) + " in mode " + std::to_string(c.EditorMode));
        Script().Answers = {{"CAMAPI_QueryDocumentData_EditorMode", c.EditorMode}};
        document->EngineDocument = c.EngineDocument;
        // The fake document collects operations across passes; without clearing, the exact
        // comparison below would also see those of earlier cases.
        document->Operations.clear();
        win::BOOL enabled = kPassed, checked = kPassed, visible = kPassed;
        char caption[8] = "cap", image[8] = "img";
        launcher.GetCommandState("DrawNegative", c.Parameters, view->AsContext(), enabled, checked, visible,
                                 caption, image);
        EXPECT_EQ(enabled, c.Enabled ? win::True : win::False);
        // An enabled command goes on to its state operation after checked and visible are set to
        // True and both texts are emptied. A disabled one ends earlier: only the enabled output is
        // written, and the document is not asked.
        if (c.Enabled) {
            EXPECT_EQ(document->Operations, std::vector<std::string>{"CommandState_DrawNegative"});
            EXPECT_EQ(checked, win::True);
            EXPECT_EQ(visible, win::True);
            EXPECT_STREQ(caption, "");
            EXPECT_STREQ(image, "");
        } else {
            EXPECT_TRUE(document->Operations.empty());
            EXPECT_EQ(checked, kPassed);
            EXPECT_EQ(visible, kPassed);
            EXPECT_STREQ(caption, "cap");
            EXPECT_STREQ(image, "img");
        }
    }
}

TEST_F(CAMCommandLauncher, CommandModeOutsideACamDocumentLeavesTheCommandEnabled) {
    auto textDocument = win::CreateInterfaced<TFakeServerDocument>();
    auto textView =
        win::CreateInterfaced<TFakeDocumentView>(static_cast<host::IServerDocument*>(textDocument.get()));
    // In a CAM document this answer would disable an NC command. Getting True here therefore shows
    // that the mode was not consulted, which the empty call list at the end confirms.
    Script().Answers = {{"CAMAPI_QueryDocumentData_EditorMode", 0}};
    for (win::IUnknown* context : {static_cast<win::IUnknown*>(nullptr), textView->AsContext()}) {
        win::BOOL enabled = 0, checked = 0, visible = 0;
        char caption[4] = "", image[4] = "";
        launcher.GetCommandState("DrawArc", "CommandMode=NC", context, enabled, checked, visible, caption,
                                 image);
        EXPECT_EQ(enabled, win::True);
    }
    EXPECT_TRUE(Script().Calls.empty());
}

TEST_F(CAMCommandLauncher, AnUnboundEditorModeReadsAsTheCamEditor) {
    // The named entry is left out of the binding. The mode then counts as 0, so the CAM command is
    // enabled and the NC one is not.
    Bind({"CAMAPI_QueryDocumentData_EditorMode"});
    const std::pair<const char*, win::BOOL> cases[] = {{"CommandMode=CAM", win::True},
                                                       {"CommandMode=NC", win::False}};
    for (const auto& [parameters, expected] : cases) {
        win::BOOL enabled = 0, checked = 0, visible = 0;
        char caption[4] = "", image[4] = "";
        launcher.GetCommandState("DrawArc", parameters, view->AsContext(), enabled, checked, visible, caption,
                                 image);
        EXPECT_EQ(enabled, expected) << parameters;
    }
}

TEST_F(CAMCommandLauncher, AFailingCommandIsShownAndAnswersZero) {
    document->FailingOperation = "DrawArc";
    // LaunchCommand takes a writable buffer, which a string literal could not supply; for an empty
    // string, data() still points to a terminator.
    std::string parameters;
    EXPECT_EQ(launcher.LaunchCommand("DrawArc", parameters.data(), 0, view->AsContext()), 0);
    EXPECT_EQ(shownErrors, std::vector<std::string>{"operation failed: DrawArc"});

    // The state query gives its caller no result to check here, so the second message is the sign
    // that the failure was caught and shown instead of passed on.
    document->FailingOperation = "CommandState_EditUndo";
    win::BOOL enabled = 0, checked = 0, visible = 0;
    char caption[4] = "", image[4] = "";
    launcher.GetCommandState("EditUndo", "", view->AsContext(), enabled, checked, visible, caption, image);
    EXPECT_EQ(shownErrors.size(), 2u);
    // A launch after two failures still works and answers nonzero, so a failure leaves the
    // launcher usable.
    EXPECT_NE(launcher.LaunchCommand("DrawLine", parameters.data(), 0, view->AsContext()), 0);
}

} // namespace
