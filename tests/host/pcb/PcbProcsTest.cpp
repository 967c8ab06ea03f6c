// The binding of the PCB editor: defaults while unbound, the editor reached once bound, and the
// unit's number helpers.
#include "fixtures/BoardmillStandIn.h"
#include "platform/win/Modules.h"

using namespace host;

namespace {

// Handle lookups answer 0 and the other calls mostly 1, but the pad cache query also answers 0, so
// its result alone does not show whether the editor was reached. Arguments passed for output keep
// what the caller put in them.
TEST(PcbProcs, UnboundWrappersAnswerTheirDefaults) {
    TBoardmillStandIn::Unbind();
    TPcbShortString name;
    // Starts at 7 rather than 0, so that an untouched count can be told from one written as zero.
    int32_t count = 7;
    EXPECT_EQ(PcbApi_GetBoardHandleFromFullFileName("board.BoardDoc"), 0);
    EXPECT_EQ(PcbApi_GetMemberFromClassAt(5, 0, &name), 1);
    EXPECT_EQ(PcbApi_QueryBoardLayerPairsCount(5, &count), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(PcbApi_QueryManualFromTo(1, 5, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(PcbApi_AddMemberToClass(5, "x"), 1);
    EXPECT_EQ(PcbApi_GetFirstObject(5), 0);
    EXPECT_EQ(PcbApi_GetObjectIdFromObjectHandle(5), 0);
    TPcbPadCache cache;
    cache.Value(8) = 3;
    EXPECT_EQ(PcbApi_QueryPadCache(1, 5, cache), 0);
    EXPECT_EQ(cache.Value(8), 3);
}

TEST(PcbProcs, BindsFromTheLoadedEditorOnlyOnceTheModuleIsThere) {
    TBoardmillStandIn editor;
    ASSERT_TRUE(editor.Loaded());
    const int32_t board = editor.Control().CreateBoard("board.BoardDoc");
    win::testing::RegisterModule(boardmill::kEditorLibraryName, editor.Control().Exports());
    BindPcbApi(); // registered, but not loaded yet: nothing is bound
    EXPECT_EQ(PcbApi_GetBoardHandleFromFullFileName("board.BoardDoc"), 0);
    const win::HMODULE module = win::LoadLibrary(boardmill::kEditorLibraryName);
    ASSERT_NE(module, 0);
    BindPcbApi();
    EXPECT_EQ(PcbApi_GetBoardHandleFromFullFileName("board.BoardDoc"), board);
    // An entry the editor lacks answers its default.
    win::testing::RemoveSymbol(boardmill::kEditorLibraryName, "PcbApi_QueryBoardLayerPairsCount");
    // The removed symbol only counts once the entries are looked up again. The default 1 and a
    // call count of 0 together show that the pointer from the earlier binding is no longer used.
    BindPcbApi();
    int32_t count = 0;
    EXPECT_EQ(PcbApi_QueryBoardLayerPairsCount(board, &count), 1);
    EXPECT_EQ(editor.CallCount("PcbApi_QueryBoardLayerPairsCount"), 0);
    // A plain TEST has no fixture to tidy up, and modules and binding are shared by the whole
    // process. Without these three calls the next test would start with an editor registered or
    // bound.
    win::FreeLibrary(module);
    win::testing::ClearModules();
    TBoardmillStandIn::Unbind();
}

// A first argument of 0 writes the cache and 1 reads it. Index 54 - 39 = 15 is the slot of plane
// layer 54, so layers 39 to 54 take 16 slots, and one write plus one read make the 32 calls.
TEST_F(BoardmillTest, ThePadCacheAsksEveryPlaneLayerAfterTheCache) {
    const int32_t pad = Control().CreateObject(2, 0);
    TPcbPadCache cache;
    cache.Value(7) = 11;
    cache.Value(15) = 2;
    cache.PlaneConnect[54 - 39] = 5;
    EXPECT_EQ(PcbApi_QueryPadCache(0, pad, cache), 0);
    TPcbPadCache read;
    PcbApi_QueryPadCache(1, pad, read);
    EXPECT_EQ(read.Values, cache.Values);
    EXPECT_EQ(read.PlaneConnect, cache.PlaneConnect);
    EXPECT_EQ(editor.CallCount("PcbApi_QueryPadConnectToLayer"), 32);
    Control().SetUnavailable("PcbApi_QueryPadConnectToLayer", true);
    editor.Bind();
    // Cleared after the new binding, so that the log holds only the read that follows.
    Control().ClearLog();
    PcbApi_QueryPadCache(1, pad, read);
    EXPECT_EQ(editor.CallNames(), (std::vector<std::string>{"PcbApi_QueryPadCache"}));
}

// The factor is 10000: 0.00025 becomes 2.5 and rounds to 2, while 0.00035 becomes 3.5 and rounds
// to 4. Values beyond the 32-bit range stop at its ends instead of wrapping round.
TEST(PcbProcs, ToPcbCoordRoundsHalvesToEven) {
    struct Case {
        double value;
        int32_t expected;
    };
    const Case cases[] = {{2.5, 25000},
                          {0.00025, 2},
                          {0.00035, 4},
                          {-0.00025, -2},
                          {-1250, -12500000},
                          {1e12, 2147483647},
                          {-1e12, -2147483647 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToPcbCoord(c.value), c.expected);
    }
}

} // namespace
