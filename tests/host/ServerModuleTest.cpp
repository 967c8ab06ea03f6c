/*
 * Runs a server module through its life: start-up, making and listing documents, idling and being
 * freed. A test subclass logs each start-up hook in a shared list of steps, together with what
 * already exists at that moment, so the order can be compared as text. The client, the module and
 * the recent expression list are reached through global slots that creating a module fills. The
 * fixture therefore empties the client and module slots after each test, before its own client
 * goes.
 */
#include "host/ServerModule.h"
#include "FakeServerModule.h"
#include "fixtures/FakeClient.h"
#include "fixtures/ScratchFolders.h"
#include "host/HostClient.h"
#include "host/ServerDocument.h"
#include "platform/ui/Application.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/Window.h"
#include "platform/win/WindowProcedure.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace host;

namespace {

// Global because the hooks write to it while CreateInterfaced is still running, before a test has
// a module to ask. It outlives a test, so a test that compares it must clear it first.
std::vector<std::string> Steps;

// The 1 is what LaunchCommand hands back, which proves that this function was reached.
int32_t NoCommand(win::IUnknown*, char*) {
    return 1;
}

class TEmptyDocument : public TServerDocument {
public:
    using TServerDocument::TServerDocument;

protected:
    void CreateViews() override {}
};

class TTestModule : public TServerModule {
public:
    using TServerModule::TServerModule;

protected:
    win::TInterfacePtr<IServerDocument> NewDocument(const std::string& kind,
                                                    const std::string& fileName) override {
        // A null result makes CreateDocument leave its out parameter empty and list nothing.
        if (kind != "TESTKIND") return nullptr;
        return win::CreateInterfaced<TEmptyDocument>(AsServerModule(), kind, fileName);
    }
    std::unique_ptr<TCommandLauncher> CreateCommandLauncher() override {
        // The module's slot has to be set before the launcher is made. The logged text shows
        // whether it was.
        Steps.push_back(std::string("launcher, slot ") +
                        (GetServerModule().get() == AsServerModule() ? "set" : "empty"));
        return TServerModule::CreateCommandLauncher();
    }
    void RegisterCommands() override {
        Steps.push_back(std::string("register, launcher ") + (CommandLauncher() ? "made" : "missing"));
        CommandLauncher()->RegisterCommand("Run", &NoCommand, nullptr);
        // The recent expression list comes after command registration, so a RegisterCommands
        // override can't use it yet.
        Steps.push_back(std::string("recent list ") + (GetRecentExpressionList() ? "made" : "missing"));
    }
};

class ServerModule : public ScratchFolders {
protected:
    void TearDown() override {
        // The slots are global and would carry this test's client and module into the next one.
        SetClient(nullptr);
        SetServerModule(nullptr);
        ScratchFolders::TearDown();
    }
    win::TInterfacePtr<host::testing::TFakeClient> Client =
        win::CreateInterfaced<host::testing::TFakeClient>();
};

} // namespace

TEST_F(ServerModule, StartsUpInOrderAndEmptiesItsSlotsWhenFreed) {
    Steps.clear();
    auto module = win::CreateInterfaced<TTestModule>(Client.get(), "TESTMOD");
    EXPECT_EQ(Steps, (std::vector<std::string>{"launcher, slot set", "register, launcher made",
                                               "recent list missing"}));
    EXPECT_EQ(GetClient().get(), static_cast<IClient*>(Client.get()));
    EXPECT_EQ(GetServerModule().get(), module->AsServerModule());
    ASSERT_NE(GetRecentExpressionList(), nullptr);
    EXPECT_EQ(GetRecentExpressionList()->ModuleName(), "TESTMOD");
    GetRecentExpressionList()->Add("x>1", "kept");

    win::TInterfacePtr<ICommandLauncher> launcher;
    module->GetCommandLauncher(launcher.OutParam());
    char parameters[8] = "";
    // Registered as "Run" and launched as "RUN": command names match whatever their case.
    EXPECT_EQ(launcher->LaunchCommand("RUN", parameters, 0, nullptr), 1);
    win::TInterfacePtr<IProcessControl> control;
    module->GetProcessControl(control.OutParam());
    EXPECT_EQ(control->GetProcessDepth(), 0);
    // The interfaces obtained from the module are given back first, so the reset below tests the
    // module with none of them outstanding.
    launcher.Reset();
    control.Reset();

    module.Reset();
    EXPECT_FALSE(GetServerModule());
    EXPECT_EQ(GetRecentExpressionList(), nullptr);
    // Read only after the module is gone: by then the expression must be on disk. The file name
    // and the section are both built from the module name, TESTMOD.
    EXPECT_EQ(win::ReadProfileString(Path("appdata") + "/Corvane/TESTMODRecentFilters.Txt",
                                     "Recent TESTMOD Filter Expressions", "RecentExpression2", ""),
              "x>1");
}

// Creating the second module moves the slots to it. Freeing the first must empty a slot only if it
// still refers to that first module, or the live one would lose its registration.
TEST_F(ServerModule, AnOlderModuleFreedLaterLeavesTheNewerOnesSlots) {
    auto older = win::CreateInterfaced<TTestModule>(Client.get(), "TESTMOD");
    auto newer = win::CreateInterfaced<TTestModule>(Client.get(), "TESTMOD");
    TRecentExpressionList* newerList = GetRecentExpressionList();
    ASSERT_NE(newerList, nullptr);

    older.Reset();
    EXPECT_EQ(GetServerModule().get(), newer->AsServerModule());
    EXPECT_EQ(GetRecentExpressionList(), newerList);
    EXPECT_EQ(GetClient().get(), static_cast<IClient*>(Client.get()));

    newer.Reset();
    EXPECT_FALSE(GetServerModule());
    EXPECT_EQ(GetRecentExpressionList(), nullptr);
}

TEST_F(ServerModule, ListsTheDocumentsItMakes) {
    auto module = win::CreateInterfaced<TTestModule>(Client.get(), "TESTMOD");
    win::TInterfacePtr<IServerDocument> document;
    module->CreateDocument("OTHER", "a.txt", document.OutParam());
    EXPECT_FALSE(document);
    EXPECT_EQ(module->GetDocumentCount(), 0);

    module->CreateDocument("TESTKIND", "b.gbr", document.OutParam());
    ASSERT_TRUE(document);
    EXPECT_EQ(module->GetDocumentCount(), 1);
    win::TInterfacePtr<IServerDocument> listed;
    module->GetDocument(0, listed.OutParam());
    EXPECT_EQ(listed, document);
    // With one document listed, index 1 is just past the end. The out parameter comes back empty,
    // so the document from the call before does not linger in it.
    module->GetDocument(1, listed.OutParam());
    EXPECT_FALSE(listed);

    // This takes the document off the module's list, while the test's own pointer still holds a
    // reference to the object.
    module->DestroyDocument(document.get());
    EXPECT_EQ(module->GetDocumentCount(), 0);
    EXPECT_STREQ(module->GetModuleName(), "TESTMOD");
    EXPECT_EQ(module->GetCapabilityFlag(), win::False);
    EXPECT_EQ(module->GetModuleViewCount(), 0);
}

TEST_F(ServerModule, IdlePostsToTheApplicationWindowOnlyWhileMessagesWait) {
    auto module = win::CreateInterfaced<TTestModule>(Client.get(), "TESTMOD");
    win::HWND application = ui::Application->Handle();
    std::vector<win::UINT> seen;
    win::WNDPROC original = win::GetWindowLongPtr(application, win::GWLP_WNDPROC);
    // Notes each message and passes it on to the original procedure, so the application window
    // goes on working as before. It counts messages on arrival, so a posted WM_USER must be
    // delivered before ApplicationIdle returns to be seen.
    win::TWindowProcedure recorder([&](win::HWND hwnd, win::UINT message, win::WPARAM w, win::LPARAM l) {
        seen.push_back(message);
        return win::CallWindowProc(original, hwnd, message, w, l);
    });
    win::SetWindowLongPtr(application, win::GWLP_WNDPROC, recorder.Proc());
    int idled = 0;
    ui::Application->OnIdle = [&](ui::TObject*, bool& done) {
        ++idled;
        done = true;
    };

    module->ApplicationIdle();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), win::WM_USER), 0);
    // WM_NULL asks for nothing. It is there only to make the queue non-empty for the second idle
    // call.
    win::PostMessage(application, win::WM_NULL, 0, 0);
    module->ApplicationIdle();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), win::WM_USER), 1);
    // OnIdle ran twice over the two calls, so it does not depend on a waiting message.
    EXPECT_EQ(idled, 2);

    // The application window outlives this test, while the handler and the recorder refer to
    // locals. Both must be unhooked before those go out of scope.
    ui::Application->OnIdle = nullptr;
    win::SetWindowLongPtr(application, win::GWLP_WNDPROC, original);
}
