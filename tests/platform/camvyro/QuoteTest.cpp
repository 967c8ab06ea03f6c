// The sales quote entries: the border and trace selections the quote window reads and the
// report built from the [PcbQuote] keys.
#include "fixtures/EngineStandIn.h"
#include "fixtures/ScratchFolders.h"
#include "platform/win/PrivateProfile.h"

using namespace CAMApi;

namespace {

// Each test gets one bound engine with a new document and the current view. The members hold
// handles, so tests reach the document's data through Document(), which looks it up again on each
// call.
class EngineQuote : public ScratchFolders {
protected:
    // ASSERT_TRUE ends SetUp early when the engine did not load. GoogleTest then skips the test
    // body but still runs TearDown, so Unbind() is also reached without a Bind().
    void SetUp() override {
        ScratchFolders::SetUp();
        ASSERT_TRUE(engine.Loaded());
        engine.Bind();
        document = Control().CreateDocument();
        view = Control().CurrentView();
    }
    void TearDown() override {
        TEngineStandIn::Unbind();
        ScratchFolders::TearDown();
    }
    camvyro::ITestControl& Control() { return engine.Control(); }
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }
    int32_t Add(int32_t kind, int32_t dcode, std::vector<camvyro::TEngineVertex> path = {}) {
        camvyro::TEnginePrimitive p;
        p.Kind = kind, p.DCode = dcode, p.Path = std::move(path);
        return Control().AddPrimitive(document, p);
    }
    // The aperture table starts at D10, so D12 is entry 2. A code below 10 would wrap around in
    // the size_t cast and index far outside the table.
    void Round(int32_t dcode, double size) {
        camvyro::TEngineAperture& a = Document().Apertures[size_t(dcode - 10)];
        a.Shape = 7, a.XExtent = a.YExtent = a.Diameter = size;
    }

    TEngineStandIn engine;
    int32_t document = 0, view = 0;
};

TEST_F(EngineQuote, BorderAndTracesAreTheListsFiveAndSix) {
    double width = -1, height = -1;
    int32_t dcode = -1;
    double minimum = -1;
    // With no outline and no selection both queries return 0 and still write their outputs: the -1
    // start values show that width and dcode were really set to 0.
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_AssignBorder(view, &width, &height), 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_GetMinDcode(view, &dcode, &minimum), 0);
    EXPECT_EQ(dcode, 0);

    // X runs from -500000 to 1500000, so the 2000 expected below is the full extent of 2000000
    // units divided by 1000. The negative start tells an extent apart from a mere maximum.
    Document().OutlineHead =
        Add(camvyro::kKindPolygon, 0, {{-500000, 0}, {1500000, 0}, {1500000, 750000}, {-500000, 750000}});
    Round(12, 80);
    Round(13, 50);
    // The third draw uses D5, which lies below the table's first code. It counts among the three
    // entries of list 6 but does not become the minimum.
    Document().TraceSelection = {Add(camvyro::kKindDraw, 12), Add(camvyro::kKindDraw, 13),
                                 Add(camvyro::kKindDraw, 5)};
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetBeamCount(document, 5, 0), 1);
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetBeamCount(document, 6, 0), 3);
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_AssignBorder(view, &width, &height), 1);
    EXPECT_DOUBLE_EQ(width, 2000);
    EXPECT_DOUBLE_EQ(height, 750);
    // D13 with size 50 beats D12 with 80, and 50 is reported as 0.005, so aperture sizes are ten
    // thousand to the reported unit.
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_GetMinDcode(view, &dcode, &minimum), 1);
    EXPECT_EQ(dcode, 13);
    EXPECT_DOUBLE_EQ(minimum, 0.005);

    // A deleted trace leaves the selection; emptying the selection deletes no trace.
    const int32_t narrowest = Document().TraceSelection[1];
    // Entry 1 is the D13 draw, the narrowest, so its removal must move the minimum to D12. The
    // handle was copied out first because the selection shrinks with the removal.
    CAMAPI_QueryDocumentData_BeamRemoveAt(document,
                                          CAMAPI_QueryDocumentData_FindBeam(document, narrowest, 0, 0), 0, 0);
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetBeamCount(document, 6, 0), 2);
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_GetMinDcode(view, &dcode, &minimum), 1);
    EXPECT_EQ(dcode, 12);
    CAMAPI_QueryDocumentData_BeamRemoveAll(document, 6, 0);
    EXPECT_EQ(CAMAPI_QueryDocumentData_GetBeamCount(document, 6, 0), 0);
    // Four primitives were added, the polygon and three draws. BeamRemoveAt deleted one, and
    // BeamRemoveAll on list 6 only cleared the selection, which leaves three.
    EXPECT_EQ(Document().Primitives.size(), 3u);
}

TEST_F(EngineQuote, TheReportHoldsWhatTheKeysAskFor) {
    Document().Layers[1].Name = "TOP";
    Document().Layers[7].Name = "DRILL";
    Add(camvyro::kKindDrillHit, 9500);
    Add(camvyro::kKindDrillHit, 9500);
    // Two opposite corners are enough for the size line: 1000000 by 500000 units give 1.000 x
    // 0.500 inch. No trace is selected, hence the width line with D0.
    Document().OutlineHead = Add(camvyro::kKindPolygon, 0, {{0, 0}, {1000000, 500000}});
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_RunPCBQuoteReport(view), 1);
    EXPECT_EQ(Document().QuoteReport, (std::vector<std::string>{"Units: Inch", "Size (X, Y): 1.000 x 0.500",
                                                                "Min. Trace Width: 0.0000 (D0)",
                                                                "Total Hole Count: 2", "Layer Count: 2"}));
    // Units 1 turns the same outline into 1000.000 x 500.000 mils, and the three keys set to 0
    // drop the trace, hole and layer lines. The second run replaces the earlier report instead of
    // adding to it.
    win::WriteProfileString("CAMVyro.INI", "PcbQuote", "Units", "1");
    for (const char* key : {"Dim5", "Drill1", "Opt1"})
        win::WriteProfileString("CAMVyro.INI", "PcbQuote", key, "0");
    CAMAPI_QueryViewData_PCBQuote_RunPCBQuoteReport(view);
    EXPECT_EQ(Document().QuoteReport,
              (std::vector<std::string>{"Units: Mils", "Size (X, Y): 1000.000 x 500.000"}));
    EXPECT_EQ(CAMAPI_QueryViewData_PCBQuote_RunPCBQuoteReport(0), 0);
}

} // namespace
