/*
 * Runs the wrappers around the host's exported functions against a made-up host module. Each test
 * registers a module under a path that need not exist, binds the wrappers to it by symbol name and
 * calls them. Names the module lacks leave a wrapper with its default answer; names it has lead to
 * the fakes below. The bindings and the current client are shared by the whole process, so the
 * fixture undoes them after each test.
 */
#include "host/ClientApi.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <gtest/gtest.h>

#include <string>

using namespace host;
using host::testing::TFakeClient;

namespace {

constexpr const char* kHostPath = "/nonexistent/host-sdk/vyro";

// The fakes are bound as plain function addresses and cannot carry state, so the fixture's client
// and the last search record pass through these globals.
TFakeClient* HostClient = nullptr;
TVfsSearchRec* LastSearch = nullptr;

void FakeGetClientInterface(IClient** client) {
    *client = win::TInterfacePtr<IClient>(HostClient).Detach();
}
uint8_t FakeExistSpecific(const char* fileName) {
    return std::string(fileName) == "there.txt" ? 1 : 0;
}
// Fills the whole buffer, so a wrapper that handed a smaller one would be overrun.
void FakeExtractDir(const char*, char* buffer) {
    // One less than the buffer size, which leaves room for the closing zero.
    std::string full(kClientPathBufferSize - 1, 'd');
    win::CopyToBuffer(buffer, kClientPathBufferSize, full);
}
void FakeExtractName(const char* path, char* buffer) {
    win::CopyToBuffer(buffer, kClientPathBufferSize, std::string("name of ") + path);
}
void FakeExtractExt(const char*, char* buffer) {
    win::CopyToBuffer(buffer, kClientPathBufferSize, ".gbr");
}
int32_t FakeFindFirst(const char* path, int32_t mask, TVfsSearchRec* record) {
    LastSearch = record;
    // 0 reports a match. The 18 for a miss differs from the -1 of an unbound wrapper, so a test
    // can tell which of them answered.
    return std::string(path) == "taken" && mask == kVfsAnyFile ? 0 : 18;
}

// Earlier modules are cleared first, so the handle returned stands for a host with exactly these
// symbols.
win::HMODULE RegisterHost(win::testing::SymbolTable symbols) {
    win::testing::ClearModules();
    win::testing::RegisterModule(kHostPath, std::move(symbols));
    return win::LoadLibrary(kHostPath);
}

class ClientApi : public ::testing::Test {
protected:
    void SetUp() override { HostClient = Client.get(); }
    void TearDown() override {
        // Binding to a module without symbols puts the wrappers back to their defaults. This comes
        // before the modules are cleared, so no wrapper keeps the address of a fake.
        BindClientApi(RegisterHost({}));
        UnbindVFSAPI();
        SetClient(nullptr);
        win::testing::ClearModules();
    }
    win::TInterfacePtr<TFakeClient> Client = win::CreateInterfaced<TFakeClient>();
};

} // namespace

TEST_F(ClientApi, UnboundFunctionsAnswerTheirDefaults) {
    win::HMODULE bare = RegisterHost({});
    ASSERT_NE(bare, 0);
    BindClientApi(bare);
    BindVFSAPI(bare);

    win::TInterfacePtr<IClient> client;
    ClientAPI_GetClientInterface(client);
    EXPECT_FALSE(client);
    EXPECT_FALSE(ClientAPI_ExistSpecific("there.txt"));
    // The old text shows that an unbound wrapper empties its result and does not leave it as it
    // was.
    std::string text = "stale";
    ClientAPI_ExtractFileDirFromPath("/a/b.txt", text);
    EXPECT_EQ(text, "");
    text = "stale";
    ClientAPI_ExtractFileNameFromPath("/a/b.txt", text);
    EXPECT_EQ(text, "");
    text = "stale";
    ClientAPI_ExtractFileExtFromPath("/a/b.txt", text);
    EXPECT_EQ(text, "");
    TVfsSearchRec record;
    EXPECT_EQ(VFSAPI_VFS_FindFirst("taken", kVfsAnyFile, record), -1);
}

TEST_F(ClientApi, StartUpInAProcessWithoutHostFunctionsLeavesNoClient) {
    // A client is set beforehand to show that start-up replaces it with none, and does not merely
    // leave an empty one empty.
    SetClient(Client.get());
    StartClientBinding();
    EXPECT_FALSE(GetClient());
    FinishClientBinding();
}

TEST_F(ClientApi, BoundFunctionsReachTheHost) {
    win::HMODULE host = RegisterHost({
        {"ClientAPI_GetClientInterface", reinterpret_cast<void*>(&FakeGetClientInterface)},
        {"ClientAPI_ExistSpecific", reinterpret_cast<void*>(&FakeExistSpecific)},
        {"ClientAPI_ExtractFileDirFromPath", reinterpret_cast<void*>(&FakeExtractDir)},
        {"ClientAPI_ExtractFileNameFromPath", reinterpret_cast<void*>(&FakeExtractName)},
        {"ClientAPI_ExtractFileExtFromPath", reinterpret_cast<void*>(&FakeExtractExt)},
        {"VFSAPI_VFS_FindFirst", reinterpret_cast<void*>(&FakeFindFirst)},
    });
    BindClientApi(host);
    BindVFSAPI(host);

    win::TInterfacePtr<IClient> client;
    ClientAPI_GetClientInterface(client);
    EXPECT_EQ(client.get(), static_cast<IClient*>(Client.get()));
    EXPECT_TRUE(ClientAPI_ExistSpecific("there.txt"));
    EXPECT_FALSE(ClientAPI_ExistSpecific("gone.txt"));
    std::string text;
    ClientAPI_ExtractFileDirFromPath("/a/b.txt", text);
    // The full length arrives, so the wrapper offers the whole buffer and cuts nothing off.
    EXPECT_EQ(text.size(), size_t(kClientPathBufferSize - 1));
    ClientAPI_ExtractFileNameFromPath("/a/b.txt", text);
    EXPECT_EQ(text, "name of /a/b.txt");
    ClientAPI_ExtractFileExtFromPath("/a/b.txt", text);
    EXPECT_EQ(text, ".gbr");
    TVfsSearchRec record;
    EXPECT_EQ(VFSAPI_VFS_FindFirst("taken", kVfsAnyFile, record), 0);
    // The host gets the caller's own record, not a copy, so what it fills in reaches the caller.
    EXPECT_EQ(LastSearch, &record);
    EXPECT_EQ(VFSAPI_VFS_FindFirst("free", kVfsAnyFile, record), 18);

    UnbindVFSAPI();
    // The same call answered 0 while bound, so the -1 comes from unbinding.
    EXPECT_EQ(VFSAPI_VFS_FindFirst("taken", kVfsAnyFile, record), -1);
}
