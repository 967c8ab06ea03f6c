// Plotwise.so as the platform loads it: the factory, the module, its documents and the exports
// the engine calls on a document, with the engine stand-in's call log as the observable.
#include "fixtures/PlotwiseModuleFixture.h"
#include "platform/ui/Application.h"
#include "platform/win/Window.h"

namespace {

TEST_F(PlotwiseModule, TheFactoryMakesTheModuleAndStartsTheEngineOnce) {
    MakeModule();
    EXPECT_STREQ(module->GetModuleName(), "PLOTWISE");
    EXPECT_EQ(module->GetCapabilityFlag(), win::True);
    EXPECT_EQ(EngineCalls("InitServer"), 1u);

    win::TInterfacePtr<host::ICommandLauncher> launcher;
    module->GetCommandLauncher(launcher.OutParam());
    ASSERT_TRUE(launcher);
    char parameters[16] = "";
    // Process names are found whatever their case. A known name gives a nonzero result, an unknown
    // one gives 0.
    EXPECT_NE(launcher->LaunchCommand("drawarc", parameters, 0, nullptr), 0);
    EXPECT_NE(launcher->LaunchCommand("EMULATERBUTTONDOWN", parameters, 0, nullptr), 0);
    EXPECT_EQ(launcher->LaunchCommand("NoSuchProcess", parameters, 0, nullptr), 0);
}

TEST_F(PlotwiseModule, TheFactoryHandsTheFormsToThePlatformsApplicationWindow) {
    win::TCreateParams params;
    params.ClassName = "PlatformApplication";
    const win::HWND platformWindow = win::CreateWindowEx(params);
    // Set before MakeModule, because the factory takes the window from the client while it makes
    // the module.
    client->ApplicationWindow = platformWindow;
    MakeModule();
    EXPECT_EQ(ui::ApplicationInstance().Handle(), platformWindow);
    // The platform's window stays the platform's.
    ui::ApplicationInstance().SetHandle(0);
    EXPECT_TRUE(win::IsWindow(platformWindow));
    win::DestroyWindow(platformWindow);
}

TEST_F(PlotwiseModule, TheFactoryRefusesANilClient) {
    // Neither a module nor an engine start may result, so the client has to be checked before
    // anything else is done.
    factory(module.OutParam(), nullptr);
    EXPECT_FALSE(module);
    EXPECT_EQ(EngineCalls("InitServer"), 0u);
}

TEST_F(PlotwiseModule, MakesDocumentsOfItsOwnKindOnly) {
    MakeModule();
    // The kind is compared without regard to case, so three spellings succeed. An empty or null
    // kind is refused like a foreign one.
    const std::pair<const char*, bool> kinds[] = {{"PLOTWISE", true}, {"plotwise", true}, {"Plotwise", true},
                                                  {"PCB", false},     {"TEXT", false},    {"", false},
                                                  {nullptr, false}};
    for (const auto& [kind, made] : kinds) {
        SCOPED_TRACE(kind ? kind : "(null)");
        auto document = CreateDocument(kind);
        EXPECT_EQ(static_cast<bool>(document), made);
        if (document) {
            EXPECT_TRUE(document.Query<IPlotwiseCommands>());
        }
    }
    // The three documents still count although the local pointers of the loop are gone.
    EXPECT_EQ(module->GetDocumentCount(), 3);
}

TEST_F(PlotwiseModule, TheEngineSetsTheModifiedFlagOfALiveDocumentOnly) {
    MakeModule();
    auto document = CreateDocument("PLOTWISE");
    ASSERT_TRUE(document);
    const int32_t handle = 1; // the first document of the module's registry
    auto changed = Export<TChangedExport>("SetState_DocumentHasChanged");
    ASSERT_NE(changed, nullptr);
    struct TChangeCase {
        int32_t Document;
        int32_t Changed;
        bool Modified;
    };
    // Only the low byte of the value counts: 0x100 has a low byte of 0 and clears the flag, while
    // 0x7F01 ends in 01 and sets it. The rows share one document, so their order matters. Those
    // with a handle of 0, -1 or 2 follow a row that cleared the flag, so a wrong hit would show.
    const TChangeCase cases[] = {{handle, 1, true},      {handle, 0, false},     {handle, 255, true},
                                 {handle, 0x100, false}, {0, 1, false},          {-1, 1, false},
                                 {handle + 1, 1, false}, {handle, 0x7F01, true}, {handle, 0, false}};
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Document) + " " + std::to_string(c.Changed));
        changed(c.Document, c.Changed);
        EXPECT_EQ(document->GetModified() != 0, c.Modified);
    }
}

TEST_F(PlotwiseModule, TheEngineTurnsEveryViewTransparentAndBack) {
    MakeModule();
    auto first = CreateDocument("PLOTWISE");
    auto second = CreateDocument("PLOTWISE");
    std::vector<std::string> log;
    auto editor = win::CreateInterfaced<TFakeDocumentView>(nullptr);
    auto panel = win::CreateInterfaced<TFakeDocumentView>(nullptr);
    auto otherDocumentsView = win::CreateInterfaced<TFakeDocumentView>(nullptr);
    editor->Name = "editor";
    panel->Name = "panel";
    otherDocumentsView->Name = "other";
    // One log for all three views, so that the order between them can be checked too.
    editor->Log = panel->Log = otherDocumentsView->Log = &log;
    first->AddView(editor.get());
    first->AddView(panel.get());
    second->AddView(otherDocumentsView.get());

    // Handle 1 is the first document, so its two views are told in the order they were added, with
    // 0 for going transparent and 1 for stopping. Handles 0 and 99 name no document, and the
    // second document's view hears nothing.
    Export<TDocumentExport>("CAMGoTransparent")(1);
    Export<TDocumentExport>("CAMStopTransparent")(1);
    Export<TDocumentExport>("CAMGoTransparent")(0);
    Export<TDocumentExport>("CAMStopTransparent")(99);
    const std::vector<std::string> expected = {"editor notification 0", "panel notification 0",
                                               "editor notification 1", "panel notification 1"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlotwiseModule, AFreedDocumentsHandleFindsNothing) {
    MakeModule();
    auto document = CreateDocument("PLOTWISE");
    module->DestroyDocument(document.get());
    // The fixture's references and the local one are dropped too, so that nothing keeps the
    // document alive and the handle really is stale.
    documents.clear();
    document.Reset();
    Export<TChangedExport>("SetState_DocumentHasChanged")(1, 1); // must not reach freed memory
    auto next = CreateDocument("PLOTWISE");
    // The new document does not take over handle 1. It gets 2, so a late call with the old handle
    // cannot mark the wrong document.
    Export<TChangedExport>("SetState_DocumentHasChanged")(1, 1);
    EXPECT_EQ(next->GetModified(), win::False);
    Export<TChangedExport>("SetState_DocumentHasChanged")(2, 1);
    EXPECT_NE(next->GetModified(), win::False);
}

// The engine library beside the plug-in has none of the engine's entries.
TEST(PlotwiseModuleWithoutEngine, StillMakesAWorkingModuleWhoseCommandsDoNothing) {
    const std::string enginePath = PROJECT_BIN_DIR "/CAMVyro.dll";
    // Registered with an empty list of entries before the plug-in is loaded, so that the plug-in
    // finds the library but no function in it.
    win::testing::RegisterModule(enginePath, {});
    const win::HMODULE library = win::LoadLibrary(PROJECT_BIN_DIR "/Plotwise.dll");
    ASSERT_NE(library, 0);
    auto factory = reinterpret_cast<TServerFactory>(win::GetProcAddress(library, "ServerFactory"));
    auto client = win::CreateInterfaced<host::testing::TFakeClient>();
    {
        // The module, document, launcher and view are released at the end of this block. Their
        // code lies in the plug-in, so none of them may live past FreeLibrary.
        win::TInterfacePtr<host::IServerModule> module;
        factory(module.OutParam(), client.get());
        ASSERT_TRUE(module);
        win::TInterfacePtr<host::IServerDocument> document;
        module->CreateDocument("PLOTWISE", "board.gbr", document.OutParam());
        ASSERT_TRUE(document);
        // Without the engine there is no window and no file can be loaded, but the document itself
        // is made and answers.
        EXPECT_EQ(document.Query<IPlotwiseDocumentInterface>()->EngineWindowHandle(), 0);
        EXPECT_EQ(document->DoFileLoad(), win::False);
        win::TInterfacePtr<host::ICommandLauncher> launcher;
        module->GetCommandLauncher(launcher.OutParam());
        char parameters[8] = "";
        win::TInterfacePtr<host::IServerDocumentView> editor;
        document->GetView(0, editor.OutParam());
        // The result is nonzero because the name is known, even though there is no engine entry to
        // call.
        EXPECT_NE(launcher->LaunchCommand("DrawArc", parameters, 0, editor.get()), 0);
        module->DestroyDocument(document.get());
    }
    win::FreeLibrary(library);
    EXPECT_EQ(win::testing::LoadCount(enginePath), 1);
    EXPECT_FALSE(win::testing::IsLoaded(enginePath)); // released at unload: it was loaded here
    // Removes the registration, so that a later test does not find this empty engine library.
    win::testing::ClearModules();
}

} // namespace
