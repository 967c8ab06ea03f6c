// The editor's object store as the binding reaches it: boards by file name, the stack, iterators
// and the server module that makes PCB documents.
#include "fixtures/BoardmillStandIn.h"
#include "fixtures/FakeClient.h"
#include "platform/win/InterfacePtr.h"
#include "sdk/ServerInterfaces.h"

#include <filesystem>
#include <fstream>

using namespace host;

namespace {

// Works the editor through its PcbApi_ calls, with Control() making boards and objects whose
// handles those calls then take. The fixture's own tests cover the layer stack, iterators and
// lookup by file name. The server fixture built on it gets a module from the Boardmill library's
// factory and, through the module's documents, creates, saves, closes and reopens a board.
class EditorTest : public BoardmillTest {};

// Follows the next layer reported by each query, from layer 1 until it is 0, and so lists the
// stack from top to bottom. On a new board the walk is 1, 32, 0 and gives {1, 32}.
std::vector<uint8_t> StackOf(int32_t board) {
    std::vector<uint8_t> stack;
    uint8_t layer = 1, previous = 0, next = 0, used = 0, flag = 0, enabled = 0;
    int32_t copper = 0;
    TPcbShortString name;
    // The size limit stops the walk at 83 entries should the links form a ring, so a damaged stack
    // fails a comparison instead of hanging the test.
    while (layer != 0 && stack.size() <= 82) {
        stack.push_back(layer);
        PcbApi_QueryLayer(1, layer, board, &name, &copper, &flag, &used, &previous, &next, &enabled);
        layer = next;
    }
    return stack;
}

TEST_F(EditorTest, InsertsLayersAboveTheReferenceAndKeepsThoseInTheStack) {
    const int32_t board = Control().CreateBoard("a.BoardDoc");
    EXPECT_EQ(StackOf(board), (std::vector<uint8_t>{1, 32}));
    // Each layer goes directly above 32, so later ones land below earlier ones: 1,2,32, then
    // 1,2,3,32, then 1,2,3,39,32. Layers 1 and 32 are already in the stack and stay where they
    // are, yet the call still returns 0.
    for (uint8_t layer : {1, 2, 3, 32, 39}) EXPECT_EQ(PcbApi_InsertLayerInStack(board, layer, 32), 0);
    EXPECT_EQ(StackOf(board), (std::vector<uint8_t>{1, 2, 3, 39, 32}));
    EXPECT_EQ(PcbApi_InsertLayerInStack(board, 4, 5), 1); // the reference is not in the stack
    EXPECT_EQ(PcbApi_InsertLayerInStack(board + 1000, 4, 32), 1);
}

TEST_F(EditorTest, IteratesTheKindOnTheLayerOrOnAnyLayerForLayerZero) {
    const int32_t board = Control().CreateBoard("a.BoardDoc");
    const int32_t top = Control().CreateObject(4, board), bottom = Control().CreateObject(4, board);
    Control().CreateObject(2, board);
    Control().Object(top)->Fields.Set("Layer", int64_t{1});
    Control().Object(bottom)->Fields.Set("Layer", int64_t{32});
    // Collects handles until the iterator returns 0, which marks its end and is never an object's
    // handle.
    auto visit = [&](uint8_t kind, uint8_t layer) {
        std::vector<int32_t> seen;
        const int32_t iterator = PcbApi_CreateIterator(board, kind, 0, layer);
        for (int32_t o = PcbApi_GetFirstObject(iterator); o != 0; o = PcbApi_GetNextObject(iterator))
            seen.push_back(o);
        PcbApi_DestroyIterator(iterator);
        return seen;
    };
    EXPECT_EQ(visit(4, 0), (std::vector<int32_t>{top, bottom}));
    EXPECT_EQ(visit(4, 32), (std::vector<int32_t>{bottom}));
    // 0x84 is kind 4 with the top bit set, and it finds the same object as kind 4 would on layer
    // 1.
    EXPECT_EQ(visit(0x84, 1), (std::vector<int32_t>{top}));
    EXPECT_EQ(visit(6, 0), (std::vector<int32_t>{}));
    EXPECT_EQ(PcbApi_GetFirstObject(0), 0);
}

TEST_F(EditorTest, FindsABoardByItsFileNameWithoutRegardToCase) {
    const int32_t board = Control().CreateBoard("C:\\Work\\Board.BoardDoc");
    EXPECT_EQ(PcbApi_GetBoardHandleFromFullFileName("c:\\work\\BOARD.boarddoc"), board);
    EXPECT_EQ(PcbApi_GetBoardHandleFromFullFileName("C:\\Work\\Other.BoardDoc"), 0);
}

// Holds one server module and the client it was made with, and a folder named after the process id
// so that test processes running at once do not share files.
class BoardmillServerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // RTLD_NOLOAD gives a handle only to a library that is already in the process, so the
        // factory comes from the copy in use and not from a fresh load; the library must therefore
        // be loaded before this point.
        auto factory = reinterpret_cast<void (*)(IServerModule**, IClient*)>(
            dlsym(dlopen(PROJECT_BIN_DIR "/Boardmill.so", RTLD_NOW | RTLD_NOLOAD), "ServerFactory"));
        ASSERT_NE(factory, nullptr);
        factory(module.OutParam(), client.get());
        ASSERT_TRUE(module);
        folder = std::filesystem::temp_directory_path() / ("boardmill-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // Left to the member's destructor, the module would be released only after the base
        // TearDown had run.
        module.Reset();
        std::filesystem::remove_all(folder);
        EditorTest::TearDown();
    }
    // Gives an empty pointer when the module makes no document, as for the kind "TEXT".
    win::TInterfacePtr<IServerDocument> Create(const std::string& kind, const std::string& file) {
        win::TInterfacePtr<IServerDocument> document;
        module->CreateDocument(kind.c_str(), file.c_str(), document.OutParam());
        return document;
    }

    // Declared before the module so that it is destroyed after it: members go in reverse order.
    win::TInterfacePtr<host::testing::TFakeClient> client =
        win::CreateInterfaced<host::testing::TFakeClient>();
    win::TInterfacePtr<IServerModule> module;
    std::filesystem::path folder;
};

TEST_F(BoardmillServerTest, APcbDocumentSavesAndLoadsItsBoard) {
    const std::string file = (folder / "board.BoardDoc").string();
    EXPECT_FALSE(Create("TEXT", file));
    auto document = Create("PCB", file);
    ASSERT_TRUE(document);
    EXPECT_STREQ(document->GetKind(), "PCB");
    EXPECT_FALSE(document->DoFileLoad()); // no file yet: the board stays empty
    const int32_t board = PcbApi_GetBoardHandleFromFullFileName(file);
    ASSERT_NE(board, 0);
    EXPECT_EQ(PcbApi_AddObjectToContainer(board, PcbApi_CreateObject(4)), 0);
    EXPECT_TRUE(document->DoFileSave(0));
    const std::string saved = Control().SaveBoard(board);
    // The module lets go of the document first, then the test drops its own reference. The file
    // name must then find no board, which proves that the reopened document gets its content from
    // disk.
    module->DestroyDocument(document.get());
    document.Reset();
    EXPECT_EQ(PcbApi_GetBoardHandleFromFullFileName(file), 0);

    auto reopened = Create("PCB", file);
    ASSERT_TRUE(reopened->DoFileLoad());
    EXPECT_EQ(Control().SaveBoard(PcbApi_GetBoardHandleFromFullFileName(file)), saved);
    EXPECT_EQ(module->GetDocumentCount(), 1);
}

} // namespace
