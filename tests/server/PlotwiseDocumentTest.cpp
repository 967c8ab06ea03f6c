// The CAM document core: loading and saving through the engine, the engine handles of its
// editor view, focus and transparency.
#include "server/PlotwiseDocument.h"
#include "panel/PLOTWISEPanel.h"

#include "fixtures/FakeCamDocument.h"
#include "fixtures/ScriptedEngine.h"
#include "host/ClientApi.h"
#include "platform/win/Modules.h"
#include <algorithm>

#include <set>

using namespace plotwise;

namespace {

// The files the fake host says exist. The document asks the host, not the disk, so names can be
// added here without creating anything.
std::set<std::string> existingFiles;
uint8_t ExistSpecific(const char* fileName) {
    return existingFiles.count(fileName) ? 1 : 0;
}
// Only a key for the module registry; no file of this name is needed.
constexpr const char* kHostPath = "/host-of-the-tests/vyro";

class PlotwiseDocument : public ScriptedEngineTest {
protected:
    // The module has to be registered before it can be loaded, and loaded before the host's
    // functions are bound to it. Assigning the whole set drops the names an earlier test added.
    void SetUp() override {
        ScriptedEngineTest::SetUp();
        existingFiles = {"board.gbr"};
        win::testing::RegisterModule(kHostPath,
                                     {{"ClientAPI_ExistSpecific", reinterpret_cast<void*>(&ExistSpecific)}});
        host::BindClientApi(win::LoadLibrary(kHostPath));
        RegisterPlotwisePanel();
    }
    // Undoes SetUp from the end. The panel registration and the host binding outlive the fixture,
    // and the binding is taken off before its module is cleared.
    void TearDown() override {
        RegisterWorkspacePanel(nullptr);
        host::BindClientApi(0);
        win::testing::ClearModules();
        ScriptedEngineTest::TearDown();
    }
    // The returned pointer holds the reference that keeps the document alive, so the document ends
    // with its last pointer.
    static win::TInterfacePtr<TPlotwiseDocument> NewDocument(const std::string& fileName = "board.gbr") {
        return win::CreateInterfaced<TPlotwiseDocument>(nullptr, "PLOTWISE", fileName);
    }
};

TEST_F(PlotwiseDocument, LoadsThroughTheEngineAndMarksDataTheEngineChanged) {
    // Missing names the engine functions that are left unbound for the case, Answer is what the
    // scripted load returns, and EngineCalled tells whether the load is reached at all.
    struct TLoadCase {
        const char* FileName;
        std::set<std::string> Missing;
        int32_t Answer;
        win::BOOL Loaded;
        bool Modified;
        bool EngineCalled;
    };
    // Any positive answer means loaded, and 2 alone also marks the document as modified; 0 and -1
    // are failures. The last two cases stop before the engine, one for want of the load function,
    // one because the host does not know the file.
    const TLoadCase cases[] = {
        {"board.gbr", {}, 1, win::True, false, true},
        {"board.gbr", {}, 2, win::True, true, true},
        {"board.gbr", {}, 3, win::True, false, true},
        {"board.gbr", {}, 0, win::False, false, true},
        {"board.gbr", {}, -1, win::False, false, true},
        {"board.gbr", {"FileLoad"}, 1, win::False, false, false},
        {"gone.gbr", {}, 1, win::False, false, false},
    };
    for (const TLoadCase& c : cases) {
        SCOPED_TRACE(std::string(c.FileName) + " answering " + std::to_string(c.Answer));
        Bind(c.Missing);
        Script().Answers = {{"FileLoad", c.Answer}};
        auto document = NewDocument(c.FileName);
        // Making the document can call the engine too. The log is emptied so that it holds the
        // calls of the load alone.
        Script().Calls.clear();
        Script().FileNames.clear();
        EXPECT_EQ(document->DoFileLoad(), c.Loaded);
        EXPECT_EQ(document->GetModified() != 0, c.Modified);
        if (c.EngineCalled) {
            EXPECT_EQ(Script().Calls, (std::vector<TScriptedCall>{{"FileLoad", 1}}));
            EXPECT_EQ(Script().FileNames, std::vector<std::string>{c.FileName});
        } else {
            EXPECT_TRUE(Script().Calls.empty());
        }
    }
}

TEST_F(PlotwiseDocument, ALoadThatFailsLeavesTheModifiedFlagAsItWas) {
    Script().Answers = {{"FileLoad", 0}};
    auto document = NewDocument();
    // Set beforehand, so that a failed load which cleared the flag would be noticed.
    document->SetModified(win::True);
    EXPECT_EQ(document->DoFileLoad(), win::False);
    EXPECT_NE(document->GetModified(), 0);
}

TEST_F(PlotwiseDocument, ClearsTheModifiedFlagOnlyWhenTheEngineSaved) {
    struct TSaveCase {
        std::set<std::string> Missing;
        int32_t Answer;
        win::BOOL Saved;
        bool ModifiedAfter;
    };
    // Saving reads the answer differently from loading: everything but 0 counts as saved, so -5
    // clears the flag here while -1 fails a load. Without the save function the document stays
    // modified.
    const TSaveCase cases[] = {{{}, 1, win::True, false},
                               {{}, -5, win::True, false},
                               {{}, 0, win::False, true},
                               {{"FileSave"}, 1, win::False, true}};
    for (const TSaveCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        Bind(c.Missing);
        Script().Answers = {{"FileSave", c.Answer}};
        auto document = NewDocument();
        document->SetModified(win::True);
        EXPECT_EQ(document->DoFileSave(7), c.Saved);
        EXPECT_EQ(document->GetModified() != 0, c.ModifiedAfter);
    }
}

TEST_F(PlotwiseDocument, SavesUnderItsNameWithTheEditorsWindow) {
    Script().Answers = {{"FileSave", 1}, {"CAMAPI_GetCurrentViewHandle", 33}, {"GetWindowForView", 31}};
    auto document = NewDocument("board.gbr");
    // Renamed after it was made, so the name the engine receives has to be read at the time of
    // saving.
    document->SetFileName("renamed.gbr");
    Script().Calls.clear();
    document->DoFileSave(0);
    EXPECT_EQ(Script().FileNames, std::vector<std::string>{"renamed.gbr"});
    std::vector<TScriptedCall> saves;
    // Keeps only the entries of the save, as the engine may be asked for handles on the way. What
    // remains has the window, 31, and the number given to DoFileSave, 0.
    std::copy_if(Script().Calls.begin(), Script().Calls.end(), std::back_inserter(saves),
                 [](const TScriptedCall& call) { return call.Name.starts_with("FileSave"); });
    EXPECT_EQ(saves, (std::vector<TScriptedCall>{{"FileSave window", 31}, {"FileSave", 0}}));
}

TEST_F(PlotwiseDocument, ANameTooLongForTheEnginesBufferIsNeitherLoadedNorSaved) {
    const std::string longName = std::string(256, 'n') + ".gbr"; // 260 characters
    // The host is made to know the long name, so that a missing file cannot be the reason for the
    // refusal.
    existingFiles.insert(longName);
    Script().Answers = {{"FileLoad", 1}, {"FileSave", 1}};
    auto document = NewDocument(longName);
    Script().Calls.clear();
    document->SetModified(win::True);
    EXPECT_EQ(document->DoFileLoad(), win::False);
    EXPECT_EQ(document->DoFileSave(0), win::False);
    // The save was refused, so the changes are still unsaved and the flag has to stay.
    EXPECT_NE(document->GetModified(), 0);
    EXPECT_TRUE(Script().Calls.empty());

    // One character less than the refused name: 259 characters and the closing zero fill 260
    // places exactly.
    auto fits = NewDocument(std::string(259, 'n'));
    existingFiles.insert(fits->GetFileName());
    EXPECT_EQ(fits->DoFileLoad(), win::True);
}

TEST_F(PlotwiseDocument, CreatesItsEditorAndPanelViewsAndTellsTheEngineItsHandle) {
    // Three different numbers, so that a mix-up of window, document and view would show in the
    // handles below.
    Script().Answers = {
        {"CAMAPI_GetCurrentViewHandle", 13}, {"CAMAPI_GetCurrentDocHandle", 12}, {"GetWindowForView", 11}};
    auto document = NewDocument();
    ASSERT_EQ(document->GetViewCount(), 2);
    win::TInterfacePtr<host::IServerDocumentView> editor, panel;
    // The editor is view 0 and the panel view 1. Only the editor answers to the editor interface,
    // which is how the two can be told apart without their names.
    document->GetView(0, editor.OutParam());
    document->GetView(1, panel.OutParam());
    EXPECT_TRUE(editor.Query<IPlotwiseEditorView>());
    EXPECT_STREQ(editor->GetViewName(), "Plotwise");
    EXPECT_EQ(editor->GetIsPanel(), win::False);
    EXPECT_STREQ(panel->GetViewName(), "PlotwisePanel");
    EXPECT_NE(panel->GetIsPanel(), win::False);
    EXPECT_FALSE(panel.Query<IPlotwiseEditorView>());

    EXPECT_EQ(document->EngineWindowHandle(), 11);
    EXPECT_EQ(document->EngineDocumentHandle(), 12);
    EXPECT_EQ(document->EngineViewHandle(), 13);
    // The engine is told its own handle, 12, and directly after it the plug-in's handle for the
    // document. The search asks for the two as neighbours in this order, wherever they stand in
    // the log.
    const std::vector<TScriptedCall> assigned = {{"CAMAPI_AssignDocumentHandle", 12},
                                                 {"plug-in document", document->DocumentHandle()}};
    EXPECT_NE(std::search(Script().Calls.begin(), Script().Calls.end(), assigned.begin(), assigned.end()),
              Script().Calls.end());
}

TEST_F(PlotwiseDocument, WithoutARegisteredPanelMakesItsEditorViewAlone) {
    // Takes back the registration SetUp made. It has to come before the document is created, since
    // the views are made along with it.
    RegisterWorkspacePanel(nullptr);
    auto document = NewDocument();
    ASSERT_EQ(document->GetViewCount(), 1);
    win::TInterfacePtr<host::IServerDocumentView> editor;
    document->GetView(0, editor.OutParam());
    EXPECT_TRUE(editor.Query<IPlotwiseEditorView>());
    EXPECT_EQ(document->GetPanel(), nullptr);
}

TEST_F(PlotwiseDocument, WithoutAnEngineViewItsHandlesAreZeroAndTheEngineIsNotTold) {
    // No answers are scripted, so the engine has no view to offer. Both views are made all the
    // same, but without a handle there is nothing to assign.
    auto document = NewDocument();
    EXPECT_EQ(document->GetViewCount(), 2);
    EXPECT_EQ(document->EngineWindowHandle(), 0);
    EXPECT_EQ(document->EngineDocumentHandle(), 0);
    EXPECT_EQ(document->EngineViewHandle(), 0);
    EXPECT_EQ(
        std::count_if(Script().Calls.begin(), Script().Calls.end(),
                      [](const TScriptedCall& call) { return call.Name == "CAMAPI_AssignDocumentHandle"; }),
        0);
}

TEST_F(PlotwiseDocument, RelaysTransparencyToEveryViewInOrder) {
    auto document = NewDocument();
    std::vector<std::string> log;
    auto editor = win::CreateInterfaced<TFakeEditorView>(1, 2, 3);
    auto panel = win::CreateInterfaced<TFakeDocumentView>(nullptr);
    // Both fakes write into one log, which is what makes the order between them visible. The
    // document's own two views are still there but leave no trace in it.
    editor->Log = panel->Log = &log;
    editor->Name = "editor";
    panel->Name = "panel";
    document->AddView(editor.get());
    document->AddView(panel.get());
    document->SendGoTransparent();
    document->SendStopTransparent();
    // Going transparent is notification 0 and stopping is 1. The first reaches all the views
    // before the second begins.
    const std::vector<std::string> expected = {"editor notification 0", "panel notification 0",
                                               "editor notification 1", "panel notification 1"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlotwiseDocument, AnswersItsInterfacesAndItsFixedFacts) {
    auto document = NewDocument();
    // Starts from the plain document interface and asks for the others from there, as a host
    // would. A name set through one is read through another, and the way back from the commands
    // ends at the same pointer, so all of them belong to one object.
    win::TInterfacePtr<host::IServerDocument> asDocument(document->AsDocument());
    auto info = asDocument.Query<IPlotwiseDocumentInterface>();
    auto commands = asDocument.Query<IPlotwiseCommands>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(commands);
    EXPECT_FALSE(info->InfoFlag());
    ASSERT_NE(info->GetPanel(), nullptr);
    // The panel has to lead back to the document that owns it.
    EXPECT_EQ(info->GetPanel()->GetDocumentInfo(), info.get());
    asDocument->SetFileName("second.gbr");
    EXPECT_STREQ(info->GetFileName(), "second.gbr");
    EXPECT_EQ(commands.Query<host::IServerDocument>().get(), asDocument.get());
}

TEST_F(PlotwiseDocument, ItsHandleNamesItOnlyWhileItLives) {
    auto first = NewDocument();
    auto second = NewDocument();
    const int32_t firstHandle = first->DocumentHandle(), secondHandle = second->DocumentHandle();
    EXPECT_GT(firstHandle, 0);
    EXPECT_NE(firstHandle, secondHandle);
    EXPECT_EQ(TPlotwiseDocument::FromHandle(firstHandle), first.get());
    // Lets go of the only reference, which ends the document. Its handle then finds nothing, while
    // the second document is still found under its own.
    first.Reset();
    EXPECT_EQ(TPlotwiseDocument::FromHandle(firstHandle), nullptr);
    EXPECT_EQ(TPlotwiseDocument::FromHandle(secondHandle), second.get());
    // Made after the first is gone, so it may well get the same memory. The handle must differ
    // even then, or an old handle would find the wrong document.
    auto third = NewDocument();
    EXPECT_NE(third->DocumentHandle(), firstHandle);
}

} // namespace
