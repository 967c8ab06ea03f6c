// The reports of the Info tab: the object and grouped queries of the engine's query list, the net
// query, the measurements and the annular ring, with the rows shown and the lines the engine
// keeps.
#include "panel/InfoReports.h"
#include "fixtures/PanelTest.h"
#include "panel/InfoList.h"

#include <map>

using namespace plotwise;

namespace {

using camvyro::TEnginePrimitive;
using camvyro::TEngineVertex;

// Every test starts with one named layer (3), one round aperture reached as D11, and one net.
// Primitives become visible to the reports only through Query, which puts them in the engine's
// query list.
class InfoReports : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        NameLayers({{3, "top"}});
        Engine().Layers[3].TypeName = "Top";
        Engine().Apertures[1].Shape = 7; // D11 round
        Engine().Apertures[1].Diameter = 100;
        // Sizes count in ten-thousandths, so 100 is shown as 0.0100.
        Engine().Apertures[1].XExtent = Engine().Apertures[1].YExtent = 100;
        // Net numbers start at 1, so a primitive with Net = 1 belongs to this first name.
        Engine().Nets = {"GND"};
        MakePanel();
    }
    // Creates the primitive in the document and appends its handle to the query list. The order of
    // the calls is the order in which the reports meet the objects.
    int32_t Query(TEnginePrimitive primitive) {
        const int32_t handle = Control().AddPrimitive(EngineDocument, primitive);
        Engine().QueryObjects.push_back(handle);
        return handle;
    }
    // Coordinates count in millionths: 1000000 is shown as 1.00000.
    static TEnginePrimitive Flash() {
        TEnginePrimitive p;
        p.Kind = camvyro::kKindFlash;
        p.DCode = 11;
        p.Layer = 3;
        p.X = 1000000;
        p.Y = 2000000;
        return p;
    }
    // Leaves the kind at its default. A polygon has to set it afterwards.
    static TEnginePrimitive Drawn(std::vector<TEngineVertex> path) {
        TEnginePrimitive p;
        p.DCode = 11;
        p.Layer = 3;
        p.Path = std::move(path);
        return p;
    }
    // The flat rows as "name=value".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int32_t i = 0; i < Panel->dxInfoTList->Count(); ++i) {
            const auto* row = Panel->dxInfoTList->Items(i);
            rows.push_back(row->Strings(0) + "=" + row->Strings(1));
        }
        return rows;
    }
    std::map<std::string, std::string> RowsByName() {
        std::map<std::string, std::string> rows;
        // Walks from the last row to the first, so that where a name occurs more than once the
        // first row wins. Rows without a name, such as the aperture's dimension, share the empty
        // key.
        for (int32_t i = Panel->dxInfoTList->Count() - 1; i >= 0; --i) {
            const auto* row = Panel->dxInfoTList->Items(i);
            rows[row->Strings(0)] = row->Strings(1);
        }
        return rows;
    }
    TInfoReports& Reports() { return Panel->Reports(); }
};

// Only the piece before the first bar of the part is shown, so "U1|top|90" gives U1. The dimension
// takes two rows, a title without a value and a value without a name, and the second is kept by
// the engine as "|Diameter: 0.0100". Each of the 13 rows has its own kept line.
TEST_F(InfoReports, DescribeAFlashRowByRowAndKeepEachLineWithTheEngine) {
    TEnginePrimitive flash = Flash();
    flash.Part = "U1|top|90";
    flash.RefDes = "R7";
    flash.Net = 1;
    flash.DrcSizes = {5, 7, 9};
    flash.Notes = "checked";
    Query(flash);
    Reports().ShowObjectQuery(0);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"Layer:=3 - top", "Layer Type:=Top", "Dcode No:=11",
                                        "Dcode Shape:=Round", "Dcode Dimension(s)=", "=Diameter: 0.0100",
                                        "Type:=Flash", "Cen Pt:=1.00000 : 2.00000", "Part:=U1", "RefDes:=R7",
                                        "Net:=GND", "DRC Errors:=5,7,9", "Notes:=checked"}));
    ASSERT_EQ(Engine().Info.size(), 13u);
    EXPECT_EQ(Engine().Info[5].Text, "|Diameter: 0.0100");
    EXPECT_EQ(Engine().Info[0].Level, kInfoRowLevel);
    EXPECT_EQ(Panel->ThemeTabControl->ActivePageIndex(), kTabInfo);
}

// With units 1 the values are multiplied by 25.4 and shown with three decimals instead of five: 1
// becomes 25.400 and 2 becomes 50.800.
TEST_F(InfoReports, ShowPointsInTheDocumentsUnits) {
    Engine().Units = 1;
    Query(Flash());
    Reports().ShowObjectQuery(0);
    EXPECT_EQ(RowsByName()["Cen Pt:"], "25.400 : 50.800");
}

// The vertex index passed in counts from 0 and the one shown from 1, so 2 reads "3 of 3". The line
// from 0,0 to 3000,4000 is 5000 millionths long, shown as 0.0050. In the clockwise case the chord
// is 2 and the bulge -0.5, which gives a radius of 1.25 and a centre 0.75 below the chord. The
// nearly flat arc gets neither centre nor radius.
TEST_F(InfoReports, NameTheShapeOfADrawnPrimitiveAtTheQueriedVertex) {
    struct Case {
        const char* Name;
        TEnginePrimitive Primitive;
        int32_t Vertex;
        std::map<std::string, std::string> Expected;
        std::vector<std::string> Absent;
    };
    // The path comes back to its first point, but the polygon kind is what sets it apart from a
    // polyline.
    TEnginePrimitive polygon = Drawn({{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}});
    polygon.Kind = camvyro::kKindPolygon;
    // Both points are the same, so there is no path to measure. The draw code 32 makes it a circle
    // with its centre at that point.
    TEnginePrimitive g32 = Drawn({{5000, 0}, {5000, 0}});
    g32.DrawCode = 32;
    const Case cases[] = {
        {"line",
         Drawn({{0, 0}, {3000, 4000}}),
         0,
         {{"Type:", "Line"}, {"Vertex (#):", "1 of 2"}, {"Length:", "0.0050"}},
         {"Cen:"}},
        {"open polyline",
         Drawn({{0, 0}, {3000, 4000}, {3000, 0}}),
         2,
         {{"Type:", "Open Polyline"}, {"Vertex:", "0.00300 : 0.00000"}, {"Vertex (#):", "3 of 3"}},
         {}},
        {"polygon", polygon, 1, {{"Type:", "Polygon"}}, {}},
        // An arc runs from the vertex before its inner vertices (code 1) to its end (code 2).
        {"shallow arc",
         Drawn({{0, 0}, {1000000, 100, 0.03, 1}, {2000000, 0, 0, 2}}),
         1,
         {{"Type:", "Arc (C-Clockwise)"}, {"Start:", "0.00000 : 0.00000"}, {"End:", "2.00000 : 0.00000"}},
         {"Cen:", "Rad:"}},
        {"clockwise arc",
         Drawn({{0, 0}, {1000000, -500000, -0.5, 1}, {2000000, 0, 0, 2}}),
         1,
         {{"Type:", "Arc (Clockwise)"}, {"Cen:", "1.00000 : -0.75000"}, {"Rad:", "1.25000"}},
         {}},
        {"circle",
         Drawn(
             {{0, 0}, {1000000, 1000000, 1, 1}, {2000000, 0, 1, 2}, {1000000, -1000000, 1, 1}, {0, 0, 1, 2}}),
         1,
         {{"Type:", "Circle (C-Clockwise)"}, {"Cen:", "1.00000 : 0.00000"}, {"Rad:", "1.00000"}},
         {"Start:", "End:"}},
        {"G32 circle", g32, 0, {{"Type:", "Circle (G32)"}, {"Cen:", "0.00500 : 0.00000"}}, {"Vertex:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine().QueryObjects.clear();
        // RowsByName keeps the first row of a name, so rows left over from the case before would
        // hide the new ones.
        Panel->Info().ClearInfoList();
        Query(c.Primitive);
        Reports().ShowObjectQuery(c.Vertex);
        auto rows = RowsByName();
        for (const auto& [name, value] : c.Expected) EXPECT_EQ(rows[name], value) << name;
        for (const std::string& name : c.Absent) EXPECT_EQ(rows.count(name), 0u) << name;
    }
}

// The tool is found through its Dcode, 11, and not by its place 2 in the table, which is shown as
// the tool number. A flash gets the hole type, made from the plate flag and the hole span, while a
// drawn primitive gets a compensation row.
TEST_F(InfoReports, ShowTheToolOfTheDcodeWithItsHoleOrCompensation) {
    Engine().Tools[2].DCode = 11;
    Engine().Tools[2].Size = 350;
    Engine().Tools[2].Comp = 20;
    Engine().Tools[2].Plate = 1;
    TEnginePrimitive hit = Flash();
    hit.HoleSpan = 2;
    Query(hit);
    Reports().ShowObjectQuery(0);
    auto rows = RowsByName();
    EXPECT_EQ(rows["Tool #:"], "2  (Dcode#: 11)");
    EXPECT_EQ(rows["Tool Size:"], "0.0350");
    EXPECT_EQ(rows["Hole Type:"], "Plated - Blind Via");

    Panel->Info().ClearInfoList();
    // The flash must leave the query list too, or the next report would describe it again beside
    // the drawn primitive.
    Engine().QueryObjects.clear();
    Query(Drawn({{0, 0}, {1000, 0}}));
    Reports().ShowObjectQuery(0);
    EXPECT_EQ(RowsByName()["Compensation:"], "0.0000");
}

// The first object carries both a step and repeat entry and a text record, the second only the
// text record. Each type row appears exactly once, so the entry takes precedence and the first
// object's text is not described.
TEST_F(InfoReports, DescribeAStepAndRepeatInsteadOfItsText) {
    // ListItem is the index into this list, so the 1 below picks the second entry. Its fields give
    // 3 by 2 steps at distances of 0.5 and 0.25.
    Engine().StepRepeat = {"", "0,3,2,0.5,0.25"};
    TEnginePrimitive repeated = Flash();
    repeated.ListItem = 1;
    repeated.SkipOutline = 1;
    repeated.TextRecord = "Arial,1,2,3,4,0.1,7,8,9,10,11,~12";
    Query(repeated);
    TEnginePrimitive text = Flash();
    text.SkipOutline = 1;
    text.TextRecord = repeated.TextRecord;
    Query(text);
    Reports().ShowObjectQuery(0);
    const std::vector<std::string> rows = Rows();
    // Counts whole rows because both objects have a Type row. A map by name would keep only one of
    // them and hide a double.
    auto has = [&](const std::string& row) { return std::count(rows.begin(), rows.end(), row); };
    EXPECT_EQ(has("Type:=Step/Repeat"), 1);
    EXPECT_EQ(has("Step:=3 : 2"), 1);
    EXPECT_EQ(has("Distance:=0.5000 : 0.2500"), 1);
    EXPECT_EQ(has("Text Type:=Text Merge"), 1);
    EXPECT_EQ(has("Text Font:=Arial  (0.1 in.)"), 1);
}

// The header's number is the object's place in the query list, starting at 1. The rows sit one
// level lower, as its children, and the layer is written "3: top" here but "3 - top" in the single
// object query.
TEST_F(InfoReports, GroupEachQueriedObjectUnderAHeader) {
    Query(Flash());
    Query(Drawn({{0, 0}, {3000, 4000}, {3000, 0}}));
    Reports().ShowQueryGroup();
    auto& list = *Panel->dxInfoTList;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0)->Strings(0) + list.Items(0)->Strings(1), "Object:1");
    EXPECT_EQ(list.Items(1)->Strings(1), "2");
    std::map<std::string, std::string> second;
    for (int32_t i = 0; i < list.Items(1)->Count(); ++i)
        second[list.Items(1)->Items(i)->Strings(0)] = list.Items(1)->Items(i)->Strings(1);
    EXPECT_EQ(second["Trace Type:"], "Open Polyline");
    EXPECT_EQ(second["Trace Vertices:"], "3");
    EXPECT_EQ(second["Layer:"], "3: top");
    EXPECT_EQ(second["Dcode Size:"], "0.0100 : 0.0100");
    size_t headers = 0;
    // The comparison adds 1 for a header line and 0 for any other.
    for (const auto& line : Engine().Info) headers += line.Level == kInfoHeaderLevel;
    EXPECT_EQ(headers, 2u);
    EXPECT_FALSE(list.Updating());
}

// Measured points count in thousandths, so 1000,1000 is one unit each way: the distance is the
// root of 2, 1.414214, and the angle 45. An empty list gets six new rows, while a filled one is
// written over from the top and does not grow.
TEST_F(InfoReports, MeasureBetweenTwoPoints) {
    Reports().ShowMeasurePoints({0, 0}, {1000, 1000});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Distance:=1.414214", "Angle:=45.000",
                                                "Start Pt:=0.00000 : 0.00000", "End Pt:=1.00000 : 1.00000",
                                                "X Distance:=1.00000", "Y Distance:=1.00000"}));
    // A second measurement writes over the rows; with fewer rows the rest is dropped.
    Reports().ShowMeasurePoints({1000, 0}, {0, 0});
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_EQ(Rows()[1], "Angle:=180.000");
    Panel->Info().ClearInfoList();
    // Three rows leave room for only the first three of the six values. The engine's copy is cut
    // at the same place, so the list and the copy still match.
    for (int i = 0; i < 3; ++i) Panel->Info().AddInfoRow(nullptr, "old", kInfoFlat, "");
    Engine().Info.clear();
    Reports().ShowMeasurePoints({0, 0}, {1000, 1000});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Distance:=1.414214", "Angle:=45.000",
                                                "Start Pt:=0.00000 : 0.00000"}));
    EXPECT_EQ(Engine().Info.size(), 3u);
}

// A distance of zero puts one extra row in front, which makes 7 rows. The net measurement is added
// below instead of written over them, and its 6 rows bring the list to 13. It gets no extra row
// because its points lie apart.
TEST_F(InfoReports, TouchingObjectsAreSaidSoBeforeTheMeasurement) {
    Reports().ShowMeasureObjects({0, 0}, {0, 0});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "Objects Touch!=");
    EXPECT_EQ(rows[1], "Distance:=0.000000");
    EXPECT_EQ(rows[2], "Angle:=0.000");
    EXPECT_EQ(Engine().Info[0].Text, "Objects Touch!");
    Reports().ShowMeasureNets({0, 0}, {1000, 0});
    EXPECT_EQ(Rows().size(), 13u);
}

// The values are only rounded: 12.3456 to three decimals and the ring sizes to five. Neither
// report clears the list, so the ring's rows follow those of the net.
TEST_F(InfoReports, ShowTheNetQueryAndTheAnnularRingUnconverted) {
    TEnginePrimitive flash = Flash();
    flash.Net = 1;
    Query(flash);
    Reports().ShowNetQuery(12.3456);
    Reports().ShowAnnularRing(0.123456, 2);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"Net:=GND", "Length:=12.346", "Layer:=3: top", "Layer Type:=Top",
                                        "Annular Ring X:=0.12346", "Annular Ring Y:=2.00000"}));
}

TEST_F(InfoReports, WithoutAnEngineDocumentNothingIsAdded) {
    // Queued before the reset, so that the empty list is due to the missing document and not to a
    // test that never asked for anything.
    Query(Flash());
    Control().Reset();
    Reports().ShowObjectQuery(0);
    Reports().ShowQueryGroup();
    Reports().ShowMeasurePoints({0, 0}, {1, 1});
    EXPECT_EQ(Panel->dxInfoTList->Count(), 0);
}

} // namespace
