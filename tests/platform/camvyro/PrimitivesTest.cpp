// Walks over the primitive lists and the exchange of one primitive's record.
#include "fixtures/EngineStandIn.h"

using namespace CAMApi;

namespace {

// Starts each test with a new, empty document, so the walks see just the primitives the test adds.
class EnginePrimitives : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        document = Control().CreateDocument();
    }
    // Returns the handle by which the walks name the primitive. A block of -1 leaves it in the
    // main list; with a block index it shows up in that block's list instead.
    int32_t Add(int32_t layer, int32_t block = -1, bool selected = false) {
        camvyro::TEnginePrimitive p;
        p.Layer = layer;
        p.BlockIndex = block;
        p.Selected = selected;
        return Control().AddPrimitive(document, p);
    }
    // The walk as the system's callers make it: stop at a continuation of 0.
    std::vector<int32_t> Walk(int32_t list, int32_t index) {
        std::vector<int32_t> seen;
        // Also puts the engine's position at the start of the list; without it the steps below
        // would not begin at the first primitive.
        if (CAMAPI_QueryDocumentData_GetFirstBeamEx(document, list, index) <= 0) return seen;
        for (;;) {
            // A fresh buffer every round: the position is kept by the engine, not carried in this
            // text.
            char cursor[256] = {};
            CAMAPI_QueryDocumentData_GetNextBeamEx(document, list, index, cursor);
            const std::string text = cursor;
            const size_t bar = text.find('|');
            // The cursor reads as handle, bar, continuation. The test comes before the push, so a
            // handle that arrives with continuation 0 is lost. The engine therefore has to send
            // the last primitive with a positive number and end with 0|0 one step later.
            if (bar == std::string::npos || std::stoi(text.substr(bar + 1)) <= 0) break;
            seen.push_back(std::stoi(text.substr(0, bar)));
        }
        return seen;
    }
    int32_t document = 0;
};

TEST_F(EnginePrimitives, AWalkThatStopsAtContinuationZeroSeesEveryPrimitive) {
    const int32_t a = Add(1), b = Add(2, -1, true), c = Add(1), d = Add(1, 4);
    struct Case {
        int32_t list, index;
        std::vector<int32_t> expected;
    };
    // List 0 is the main list, 1 the selected primitives, 4 those of the layer given as index, and
    // 7 those of the block given as index. Primitive d is on layer 1 but belongs to block 4, so it
    // is missing from lists 0 and 4 and found in list 7.
    const Case cases[] = {
        {0, 0, {a, b, c}}, {1, 0, {b}}, {4, 1, {a, c}}, {4, 2, {b}}, {4, 3, {}}, {7, 4, {d}}, {7, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " index " << c.index);
        EXPECT_EQ(Walk(c.list, c.index), c.expected);
        // The count must agree with the walk, also for the empty lists.
        EXPECT_EQ(CAMAPI_QueryDocumentData_GetBeamCount(document, c.list, c.index),
                  int32_t(c.expected.size()));
    }
    char cursor[256] = {};
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetNextBeamEx(document, 4, 1, cursor), 0);
    EXPECT_STREQ(cursor, "0|0");
}

TEST_F(EnginePrimitives, TheMainListWalksWithGetNextBeamExUnderscoreAndBackwards) {
    const int32_t a = Add(1), b = Add(1), c = Add(2);
    // Only sets the position: the first step below still returns a.
    ASSERT_GT(CAMAPI_QueryDocumentData_GetFirstBeamEx(document, 0, 0), 0);
    std::vector<int32_t> seen;
    while (int32_t p = CAMAPI_QueryDocumentData_GetNextBeamEx_(document, 0)) seen.push_back(p);
    EXPECT_EQ(seen, (std::vector<int32_t>{a, b, c}));

    EXPECT_EQ(CAMAPI_QueryDocumentData_GetLastBeamEx(document, 0, 0), c);
    char cursor[256];
    // The backward walk does take its position from the text. Starting at c it returns b and
    // rewrites the cursor, so the same buffer then leads to a and finally to 0|0.
    std::snprintf(cursor, sizeof cursor, "%d|1", c);
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetPrevBeamEx(document, 0, 0, cursor), b);
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetPrevBeamEx(document, 0, 0, cursor), a);
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetPrevBeamEx(document, 0, 0, cursor), 0);
    EXPECT_STREQ(cursor, "0|0");
}

TEST_F(EnginePrimitives, ARecordReadsWithItsPathAndPointsAndWritesBack) {
    camvyro::TEnginePrimitive p;
    p.Kind = camvyro::kKindPolygon;
    p.DCode = 12;
    p.Layer = 3;
    p.X = 1000000;
    p.Y = 2000000;
    p.Net = 4;
    p.RefDes = "U1";
    // Each point is x, y, bulge and code. The last point repeats the first, which makes the path
    // closed.
    p.Path = {{0, 0, 0, 0}, {1000, 0, 0.5, 2}, {0, 0, 0, 0}};
    p.PadstackNo = 6;
    p.DrcSizes = {8, 9};
    const int32_t handle = Control().AddPrimitive(document, p);

    uint8_t block[16];
    int32_t value1, kind, dcode, layer, listItem, step, skip, pathCount, drawCode, holeSpan, value2, net;
    char text[513], notes[256], part[256], refDes[256];
    double x, y;
    ASSERT_EQ(CAMAPI_QueryBeamData(1, document, handle, block, &value1, &kind, &dcode, &layer, &listItem,
                                   &step, &skip, text, &x, &y, &pathCount, &drawCode, &holeSpan, &value2,
                                   notes, part, refDes, &net),
              1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(dcode, 12);
    EXPECT_EQ(layer, 3);
    EXPECT_EQ(x, 1000000);
    EXPECT_EQ(pathCount, 3);
    EXPECT_EQ(net, 4);
    EXPECT_STREQ(refDes, "U1");
    double vx, vy, bulge;
    int32_t code;
    // Points are counted from 0, so index 1 is the second one, and index 3 below is just past the
    // end and refused.
    EXPECT_EQ(CAMAPI_QueryBeamData_GCodeList(1, document, handle, 1, &vx, &vy, &bulge, &code), 1);
    EXPECT_EQ(vx, 1000);
    EXPECT_EQ(bulge, 0.5);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(CAMAPI_QueryBeamData_GCodeList(1, document, handle, 3, &vx, &vy, &bulge, &code), 0);
    int32_t px = 0, py = 0;
    EXPECT_EQ(CAMAPI_QueryBeamData_PointsList(1, document, handle, 1, &px, &py), 1);
    EXPECT_EQ(px, 1000);
    EXPECT_EQ(CAMAPI_QueryBeamData_PadstackNo(document, handle), 6);
    // This call answers with the number of sizes, and the next one with the size at an index
    // counted from 0, so index 1 gives 9.
    EXPECT_EQ(CAMAPI_QueryBeamData_DRCSize(1, document, handle), 2);
    EXPECT_EQ(CAMAPI_QueryBeamData_ADRC(1, document, handle, 1), 9);
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_IsBeamClosed(document, handle), 1);
    int32_t data[4] = {};
    CAMAPI_QueryDocumentData_GetBeamData(handle, data);
    EXPECT_EQ(data[0], 12);

    // The write sends the whole record back, so the variables filled by the read are reused and
    // only the layer differs.
    layer = 8;
    CAMAPI_QueryBeamData(0, document, handle, block, &value1, &kind, &dcode, &layer, &listItem, &step, &skip,
                         text, &x, &y, &pathCount, &drawCode, &holeSpan, &value2, notes, part, refDes, &net);
    EXPECT_EQ(Control().Document(document)->Primitives[0].Layer, 8);
}

} // namespace
