#include "host/ServerModule.h"
#include "FakeClient.h"
#include "FakeServerModule.h"
#include "host/HostClient.h"
#include "host/ServerDocument.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ScratchFolders.h"

#include <string>
#include <vector>

using namespace host;

namespace {

std::vector<std::string> Steps;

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
        if (kind != "TESTKIND") return nullptr;
        return win::CreateInterfaced<TEmptyDocument>(AsServerModule(), kind, fileName);
    }
    std::unique_ptr<TCommandLauncher> CreateCommandLauncher() override {
        Steps.push_back(std::string("launcher, slot ") +
                        (GetServerModule().get() == AsServerModule() ? "set" : "empty"));
        return TServerModule::CreateCommandLauncher();
    }
    void RegisterCommands() override {
        Steps.push_back(std::string("register, launcher ") + (CommandLauncher() ? "made" : "missing"));
        CommandLauncher()->RegisterCommand("Run", &NoCommand, nullptr);
        Steps.push_back(std::string("recent list ") + (GetRecentExpressionList() ? "made" : "missing"));
    }
};

class ServerModule : public ScratchFolders {
protected:
    void TearDown() override {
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
    EXPECT_EQ(launcher->LaunchCommand("RUN", parameters, 0, nullptr), 1);
    win::TInterfacePtr<IProcessControl> control;
    module->GetProcessControl(control.OutParam());
    EXPECT_EQ(control->GetProcessDepth(), 0);
    launcher.Reset();
    control.Reset();

    module.Reset();
    EXPECT_FALSE(GetServerModule());
    EXPECT_EQ(GetRecentExpressionList(), nullptr);
    EXPECT_EQ(win::ReadProfileString(Path("appdata") + "/Corvane/TESTMODRecentFilters.Txt",
                                     "Recent TESTMOD Filter Expressions", "RecentExpression2", ""),
              "x>1");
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
    module->GetDocument(1, listed.OutParam());
    EXPECT_FALSE(listed);

    module->DestroyDocument(document.get());
    EXPECT_EQ(module->GetDocumentCount(), 0);
    EXPECT_STREQ(module->GetModuleName(), "TESTMOD");
    EXPECT_EQ(module->GetCapabilityFlag(), win::False);
    EXPECT_EQ(module->GetModuleViewCount(), 0);
}
