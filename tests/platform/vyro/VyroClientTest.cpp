/*
 * Tests the host in its own process: calls go in through the fixture's client interface, and the
 * outcome is checked in return values, the session log and the status bar fields. The small
 * helpers turn calls with out-parameters into returned smart pointers, null when the host gave
 * nothing. Where a server is needed it is the test server, started by name or by opening a
 * document of its kind.
 */
#include "HostFixture.h"

#include "platform/vyro/TextDocument.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Modules.h"
#include "platform/win/Window.h"
#include "sdk/Notifications.h"

#include <vector>

namespace vyro {
namespace {

using win::TInterfacePtr;

TInterfacePtr<host::IServerModule> ServerModule(host::IClient* client, const char* name) {
    TInterfacePtr<host::IServerModule> module;
    client->GetServerModuleByName(name, module.OutParam());
    return module;
}

TInterfacePtr<host::IServerDocument> Open(host::IClient* client, const char* kind, const std::string& file) {
    TInterfacePtr<host::IServerDocument> document;
    client->OpenDocument(kind, file.c_str(), document.OutParam());
    return document;
}

TInterfacePtr<host::IServerDocumentView> CurrentView(host::IClient* client) {
    TInterfacePtr<host::IServerDocumentView> view;
    client->GetCurrentView(view.OutParam());
    return view;
}

// Copies the parameters into a writable, zero-filled buffer, since LaunchProcess takes a plain
// char pointer and a size. The text has to be shorter than kLaunchParametersSize so that a
// terminating zero remains after the resize.
int32_t Launch(host::IClient* client, const char* process, std::string parameters = "",
               host::IServerDocumentView* view = nullptr) {
    auto launcher = TInterfacePtr<host::IClient>(client).Query<host::IProcessLauncher>();
    std::vector<char> buffer(parameters.begin(), parameters.end());
    buffer.resize(kLaunchParametersSize, '\0');
    return launcher->LaunchProcess(process, buffer.data(), kLaunchParametersSize, view);
}

TEST_F(HostTest, ServersRunOnlyOnceStartedByName) {
    EXPECT_FALSE(ServerModule(Client, "VYROTEST"));
    EXPECT_STREQ(Client->GetProcessServerFileName("VYROTEST:Probe"), "");
    EXPECT_EQ(Client->StartServer("NOSUCHSERVER"), win::False);
    EXPECT_EQ(Client->StartServer("vyrotest"), win::True);
    // Server names are matched without regard to case: started as "vyrotest" and found as
    // "VyroTest", while the module answers with its own spelling.
    auto module = ServerModule(Client, "VyroTest");
    ASSERT_TRUE(module);
    EXPECT_STREQ(module->GetModuleName(), "VYROTEST");
    EXPECT_EQ(Client->StartServer("VYROTEST"), win::True); // already running: the same module
    EXPECT_EQ(ServerModule(Client, "VYROTEST"), module);
    EXPECT_EQ(std::string(Client->GetProcessServerFileName("VYROTEST:Probe")),
              std::string(PROJECT_BIN_DIR) + "/VyroTestServer.so");
    EXPECT_STREQ(Client->GetProcessServerFileName("OTHER:Probe"), "");
}

TEST_F(HostTest, ServerThatCannotStartIsNotKeptLoaded) {
    const std::string noFactory = std::string(PROJECT_BIN_DIR) + "/NoFactory.so";
    // An empty export table makes a module that loads but has no factory to call. "MISSING" gets
    // no module at all, so its start fails one step earlier.
    win::testing::RegisterModule(noFactory, {});
    ASSERT_TRUE(Host->Servers().Register("NOFACTORY", "NoFactory.dll"));
    ASSERT_TRUE(Host->Servers().Register("MISSING", "Missing.dll"));
    EXPECT_EQ(Client->StartServer("NOFACTORY"), win::False);
    EXPECT_EQ(Client->StartServer("MISSING"), win::False);
    // The count proves that the module really was loaded; together with IsLoaded being false it
    // shows that the host let go of it after the failure.
    EXPECT_EQ(win::testing::LoadCount(noFactory), 1);
    EXPECT_FALSE(win::testing::IsLoaded(noFactory));
    EXPECT_FALSE(ServerModule(Client, "NOFACTORY"));
    EXPECT_TRUE(Logged("StartServer \"NOFACTORY\" -> failed"));
    win::testing::ClearModules();
}

TEST_F(HostTest, ServerModulesAreFilesBesideTheHost) {
    for (const char* file :
         {"../VyroTestServer.dll", "/tmp/VyroTestServer.dll", "sub\\VyroTestServer.dll", ""})
        EXPECT_FALSE(Host->Servers().Register("ELSEWHERE", file)) << file;
}

TEST_F(HostTest, MainWindowBelongsToTheApplicationWindow) {
    win::HWND main = Client->GetMainWindowHandle();
    win::HWND application = Client->GetApplicationHandle();
    ASSERT_TRUE(win::IsWindow(main));
    ASSERT_TRUE(win::IsWindow(application));
    EXPECT_EQ(win::GetWindow(main, win::GW_OWNER), application);
    EXPECT_TRUE(win::IsWindowVisible(main));
    EXPECT_FALSE(win::IsWindowVisible(application));
}

TEST_F(HostTest, TextDocumentsHoldTheFileText) {
    const std::string file = File("notes.txt", "line one\nline two\n");
    auto document = Open(Client, "TEXT", file);
    ASSERT_TRUE(document);
    EXPECT_STREQ(document->GetKind(), "TEXT");
    EXPECT_STREQ(document->GetFileName(), file.c_str());
    // The cast relies on the host making its own TTextDocument for the kind "TEXT". No server
    // takes part, which is why GetServerModule leaves the pointer null below.
    EXPECT_EQ(static_cast<TTextDocument*>(document.get())->Text(), "line one\nline two\n");
    TInterfacePtr<host::IServerModule> module;
    document->GetServerModule(module.OutParam());
    EXPECT_FALSE(module);

    Client->ShowDocument(document.get());
    Client->CloseDocument(document.get());
    EXPECT_TRUE(Logged("ShowDocument \"TEXT\" " + Quoted(file) + " views 0"));
    EXPECT_TRUE(Logged("CloseDocument \"TEXT\" " + Quoted(file)));
    EXPECT_FALSE(Open(Client, "TEXT", Path("missing.txt")));
    EXPECT_FALSE(Open(Client, "", file));
}

TEST_F(HostTest, ShownServerDocumentGivesTheCurrentView) {
    const std::string file = File("board.tst");
    auto document = Open(Client, "VYROTEST", file); // starts the server on demand
    ASSERT_TRUE(document);
    auto module = ServerModule(Client, "VYROTEST");
    ASSERT_TRUE(module);
    EXPECT_EQ(module->GetDocumentCount(), 1);
    EXPECT_FALSE(CurrentView(Client)); // open, not shown

    Client->ShowDocument(document.get());
    auto view = CurrentView(Client);
    ASSERT_TRUE(view);
    EXPECT_STREQ(view->GetViewName(), "TestView");
    EXPECT_TRUE(win::IsChild(Client->GetMainWindowHandle(), view->GetWindowHandle()));
    EXPECT_TRUE(win::IsWindowVisible(view->GetWindowHandle()));

    Client->CloseDocument(document.get());
    EXPECT_FALSE(CurrentView(Client));
    EXPECT_EQ(module->GetDocumentCount(), 0);
    // The document and the view are still held here, so the window has not gone with its view. It
    // is the close that must take it out of the main window.
    EXPECT_FALSE(win::IsChild(Client->GetMainWindowHandle(), view->GetWindowHandle()));
}

TEST_F(HostTest, DocumentMadeByAServerItselfIsShownAndClosed) {
    ASSERT_EQ(Client->StartServer("VYROTEST"), win::True);
    auto module = ServerModule(Client, "VYROTEST");
    TInterfacePtr<host::IServerDocument> document;
    module->CreateDocument("VYROTEST", File("board.tst").c_str(), document.OutParam());
    ASSERT_TRUE(document);
    Client->ShowDocument(document.get());
    ASSERT_TRUE(CurrentView(Client));
    EXPECT_STREQ(CurrentView(Client)->GetViewName(), "TestView");
    Client->CloseDocument(document.get());
    EXPECT_FALSE(CurrentView(Client));
    EXPECT_EQ(module->GetDocumentCount(), 0);

    module->CreateDocument("VYROTEST", File("never-shown.tst").c_str(), document.OutParam());
    Client->CloseDocument(document.get()); // closing needs no showing first
    EXPECT_EQ(module->GetDocumentCount(), 0);
    Client->CloseDocument(nullptr);
    Client->ShowDocument(nullptr);
}

TEST_F(HostTest, ServerDocumentThatDoesNotLoadIsGivenBack) {
    // The file exists, but DoFileLoad refuses names ending in ".bad". A count of 0 means that the
    // host handed the document back to the module, while the server itself keeps running.
    EXPECT_FALSE(Open(Client, "VYROTEST", File("board.bad")));
    EXPECT_EQ(ServerModule(Client, "VYROTEST")->GetDocumentCount(), 0);
    EXPECT_FALSE(Open(Client, "NOSUCHKIND", File("any.txt")));
}

TEST_F(HostTest, LaunchedProcessesRunInTheirServer) {
    struct Case {
        const char* process;
        bool launched;
    };
    // Both halves of a name ignore case, so "vyrotest:context" reaches the same entry as
    // "VYROTEST:Context". A process name without a server launches nothing, nor does "VYROTEST:",
    // whose empty process name matches no entry of the server.
    const Case cases[] = {
        {"VYROTEST:Context", true}, {"vyrotest:context", true}, {"VYROTEST:NoSuchProcess", false},
        {"Context", false},         {"VYROTEST:", false},       {"Client:HelpAbout", true},
        {"Macro:RunMacro", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        EXPECT_EQ(Launch(Client, c.process) != 0, c.launched);
    }
    EXPECT_TRUE(Logged("LaunchProcess \"Macro:RunMacro\" \"\" -> 0"));
}

TEST_F(HostTest, LaunchPassesTheViewAndTheParameters) {
    auto document = Open(Client, "VYROTEST", File("board.tst"));
    Client->ShowDocument(document.get());
    // The temporary pointer from CurrentView lives until the call has returned, so the raw view
    // stays valid while the Context process asks for its name.
    EXPECT_NE(Launch(Client, "VYROTEST:Context", "", CurrentView(Client).get()), 0);
    EXPECT_EQ(Host->StatusBar().Field(0), "TestView");
    EXPECT_NE(Launch(Client, "VYROTEST:Progress", "Caption=Reading|Steps=2"), 0);
    EXPECT_TRUE(Logged("UpdateStatusBar -5 \"Reading\""));
    EXPECT_TRUE(Logged("LaunchProcess \"VYROTEST:Progress\" \"Caption=Reading|Steps=2\" -> 1"));
}

TEST_F(HostTest, CompletedShortcutLaunchesItsProcess) {
    TInterfacePtr<host::IClientGUI> gui;
    Client->GetClientGUI(gui.OutParam());
    ASSERT_TRUE(gui);
    // Z only begins a sequence, so it answers False; A completes it and answers True, leaving a
    // process name for LaunchCurrentHotkey to use up.
    EXPECT_EQ(gui->AddKeyStroke('Z', win::False, win::False, win::False), win::False);
    EXPECT_EQ(gui->AddKeyStroke('A', win::False, win::False, win::False), win::True);
    gui->LaunchCurrentHotkey();
    EXPECT_TRUE(Logged("LaunchCurrentHotkey \"PLOTWISE:ZoomAll\""));
    gui->LaunchCurrentHotkey(); // nothing left to launch
    EXPECT_TRUE(Logged("LaunchCurrentHotkey \"\""));
}

TEST_F(HostTest, BroadcastReachesTheRunningServers) {
    ASSERT_EQ(Client->StartServer("VYROTEST"), win::True);
    auto notification = win::CreateInterfaced<host::TDocumentNotification>(4, nullptr, "old.cam");
    Client->BroadcastNotification(notification.get());
    EXPECT_TRUE(Logged("BroadcastNotification document 4 \"old.cam\""));
    // The one reference is the test's own pointer, so neither the host nor a server has kept the
    // notification.
    EXPECT_EQ(notification->RefCount(), 1);
}

TEST_F(HostTest, IdleHandlesQueuedMessagesThenLetsServersIdle) {
    int received = 0;
    // Passes every message on, so that window creation still gets its default handling. The
    // procedure refers to the local counter and has to outlive the window, which is destroyed at
    // the end of the test.
    win::TWindowProcedure procedure([&](win::HWND hwnd, win::UINT message, win::WPARAM w, win::LPARAM l) {
        if (message == win::WM_USER) ++received;
        return win::DefWindowProc(hwnd, message, w, l);
    });
    win::TCreateParams params;
    params.ClassName = "TQueueProbe";
    params.WndProc = procedure.Proc();
    win::HWND window = win::CreateWindowEx(params);
    win::PostMessage(window, win::WM_USER, 0, 0);
    win::PostMessage(window, win::WM_USER, 0, 0);
    // The server has to run before RunIdle for that pass to reach it: one pass gives the "idles 1"
    // read below. Launching Idles only reads the counter.
    ASSERT_EQ(Client->StartServer("VYROTEST"), win::True);
    Host->RunIdle();
    EXPECT_EQ(received, 2);
    EXPECT_EQ(win::GetQueuedMessageCount(), 0);
    EXPECT_NE(Launch(Client, "VYROTEST:Idles"), 0);
    EXPECT_EQ(Host->StatusBar().Field(0), "idles 1");
    win::DestroyWindow(window);
}

TEST_F(HostTest, UncalledPositionsAndAnEndedSessionAnswerNothing) {
    EXPECT_EQ(Client->Reserved_3(), 0);
    EXPECT_EQ(Client->Reserved_41(), 0);
    // This reference keeps the client object alive once the host is gone. Calls made through it
    // after the session answer zero, False or null.
    TInterfacePtr<host::IClient> kept(Client);
    TInterfacePtr<host::IClientGUI> gui;
    kept->GetClientGUI(gui.OutParam());
    Host.reset();
    EXPECT_EQ(kept->GetMainWindowHandle(), 0);
    EXPECT_EQ(kept->StartServer("VYROTEST"), win::False);
    EXPECT_FALSE(CurrentView(kept.get()));
    EXPECT_FALSE(Open(kept.get(), "TEXT", File("notes.txt")));
    EXPECT_EQ(gui->AddKeyStroke('Z', win::False, win::False, win::True), win::False);
    gui->UpdateStatusBar(0, "after the session");
}

} // namespace
} // namespace vyro
