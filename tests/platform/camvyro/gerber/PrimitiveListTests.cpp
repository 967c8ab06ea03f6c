/*
 * Writes small Gerber and drill texts to temporary files, reads them back as layers and compares
 * the resulting primitives with hand-worked records. A helper wraps Gerber statements in a common
 * header and end mark, while the drill tests and the transformation test bring their own headers.
 * Expected coordinates are in inches whatever the file's unit, and arcs are vertices with a bulge.
 * The count of primitives is asserted before one is indexed, so a wrong count ends a test instead
 * of reading past the list.
 */
#include "GerberTextFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace camvyro {
namespace {

using testing::GerberTextFile;

// In inches. It absorbs the rounding of scaling, rotation and arc geometry, and is far below the
// 0.0001 inch step of the coordinates used here.
constexpr double kTolerance = 1e-9;

// Compares paths point by point. The size check returns from this helper alone, so it protects the
// indexing below, but the calling test goes on after a failure.
void ExpectVerticesNear(const std::vector<Vertex>& actual, const std::vector<Vertex>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(actual[i].X, expected[i].X, kTolerance);
        EXPECT_NEAR(actual[i].Y, expected[i].Y, kTolerance);
        EXPECT_NEAR(actual[i].Bulge, expected[i].Bulge, kTolerance);
        // The code names the kind of segment that ends at this vertex and is compared exactly: the
        // sign of a small bulge alone would not tell an arc from a straight edge.
        EXPECT_EQ(actual[i].Code, expected[i].Code);
    }
}

std::vector<PrimitiveKind> KindsOf(const LayerRecord& layer) {
    std::vector<PrimitiveKind> kinds;
    for (const PrimitiveRecord& primitive : layer.Primitives) kinds.push_back(primitive.Kind);
    return kinds;
}

// Coordinates have two integer and four decimal digits with leading zeros omitted, so X10000 is
// 1.0 in the chosen unit. The header also defines and selects D10, a 0.010 circle, which lets a
// body draw at once. M02 is added here, so a body must not end the file itself.
std::string Gerber(const std::string& units, const std::string& body) {
    return "%FSLAX24Y24*%\n%MO" + units + "*%\n%ADD10C,0.010*%\nD10*\n" + body + "M02*\n";
}

// Compares the whole record, not just its path: fields left unset in the expected record must come
// out of the reader with their defaults. The D02 move makes no primitive of its own and only
// supplies the start vertex.
TEST(GerberPrimitives, DrawIsAStartAndAStraightVertex) {
    const LayerRecord layer =
        GerberTextFile("draw.gbr", Gerber("IN", "X10000Y20000D02*\nG01X30000Y5000D01*\n")).Read();
    ASSERT_EQ(layer.Primitives.size(), 1u);
    PrimitiveRecord draw;
    draw.Kind = PrimitiveKind::Draw;
    draw.DCode = 10;
    draw.X = 1;
    draw.Y = 2;
    draw.Vertices = {{1, 2, 0, VertexCode::Start}, {3, 0.5, 0, VertexCode::Straight}};
    EXPECT_EQ(layer.Primitives[0], draw);
}

TEST(GerberPrimitives, ArcsAreVerticesWithBulge) {
    // The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise. A half
    // turn gives tan(45 degrees) = 1, and a full turn has no finite value, which is why longer
    // arcs need a vertex in between.
    const double quarter = std::tan(std::numbers::pi / 8); // a quarter turn: tan(90 degrees / 4)
    struct Case {
        const char* name;
        const char* body;
        std::vector<Vertex> vertices;
    };
    const Case cases[] = {
        {"counter-clockwise quarter",
         "G75*\nX10000Y0D02*\nG03X0Y10000I-10000J0D01*\n",
         {{1, 0, 0, VertexCode::Start}, {0, 1, quarter, VertexCode::CounterClockwiseArc}}},
        {"clockwise quarter",
         "G75*\nX0Y10000D02*\nG02X10000Y0I0J-10000D01*\n",
         {{0, 1, 0, VertexCode::Start}, {1, 0, -quarter, VertexCode::ClockwiseArc}}},
        {"counter-clockwise full circle in two halves",
         "G75*\nX10000Y0D02*\nG03X10000Y0I-5000J0D01*\n",
         {{1, 0, 0, VertexCode::Start},
          {0, 0, 1, VertexCode::CounterClockwiseArc},
          {1, 0, 1, VertexCode::CounterClockwiseArc}}},
        {"clockwise three quarters in two halves",
         "G75*\nX10000Y0D02*\nG02X0Y10000I-10000J0D01*\n",
         {{1, 0, 0, VertexCode::Start},
          {-std::sqrt(0.5), -std::sqrt(0.5), -std::tan(3 * std::numbers::pi / 16), VertexCode::ClockwiseArc},
          {0, 1, -std::tan(3 * std::numbers::pi / 16), VertexCode::ClockwiseArc}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LayerRecord layer = GerberTextFile("arc.gbr", Gerber("IN", c.body)).Read();
        // An arc split into two halves is still one primitive with a longer path.
        ASSERT_EQ(layer.Primitives.size(), 1u);
        const PrimitiveRecord& arc = layer.Primitives[0];
        EXPECT_EQ(arc.Kind, PrimitiveKind::Arc);
        EXPECT_EQ(arc.DCode, 10);
        // The record's own position repeats the start vertex. It is compared without tolerance,
        // since these starts are whole inches and no arc calculation touches them.
        EXPECT_EQ(arc.X, c.vertices[0].X);
        EXPECT_EQ(arc.Y, c.vertices[0].Y);
        ExpectVerticesNear(arc.Vertices, c.vertices);
    }
}

// With four decimals X254000 is 25.4 mm, thus 1 inch; 508000 and 127000 give 2 and 0.5 inch. The
// aperture's 0.010 is in millimetres too and must be divided by 25.4 like the coordinates.
TEST(GerberPrimitives, MillimetreCoordinatesComeInInches) {
    const LayerRecord layer =
        GerberTextFile("mm.gbr", Gerber("MM", "X254000Y0D02*\nG01X508000Y127000D01*\n")).Read();
    // The layer still tells the unit the file was written in, although its values are already
    // converted.
    EXPECT_EQ(layer.Units, FileUnits::Millimetre);
    ASSERT_EQ(layer.Apertures.size(), 1u);
    EXPECT_NEAR(layer.Apertures[0].Diameter, 0.01 / 25.4, 1e-15);
    ASSERT_EQ(layer.Primitives.size(), 1u);
    ExpectVerticesNear(layer.Primitives[0].Vertices,
                       {{1, 0, 0, VertexCode::Start}, {2, 0.5, 0, VertexCode::Straight}});
}

// One G36 block: a square, a square inside it, a triangle beside it; then a second block lying
// inside the first square. Every contour is filled: the inner square is no hole.
constexpr const char* kRegions = R"(G36*
X0Y0D02*
G01X10000Y0D01*
X10000Y10000D01*
X0Y10000D01*
X0Y0D01*
X2000Y2000D02*
X2000Y4000D01*
X4000Y4000D01*
X4000Y2000D01*
X2000Y2000D01*
X20000Y0D02*
X30000Y0D01*
X30000Y10000D01*
X20000Y0D01*
G37*
G36*
X6000Y6000D02*
X8000Y6000D01*
X8000Y8000D01*
X6000Y6000D01*
G37*
)";

// A D02 inside a block begins a new contour, so the first block yields three polygons and the
// second yields one. They keep the order of the file.
TEST(GerberPrimitives, EveryContourOfARegionIsAPolygon) {
    const LayerRecord layer = GerberTextFile("region.gbr", Gerber("IN", kRegions)).Read();
    EXPECT_EQ(KindsOf(layer), (std::vector<PrimitiveKind>(4, PrimitiveKind::Polygon)));
    ASSERT_EQ(layer.Primitives.size(), 4u);
    const auto straight = VertexCode::Straight;
    PrimitiveRecord outline;
    // The expected record leaves the DCode at its default although D10 is selected: a filled
    // region is not drawn with an aperture.
    outline.Kind = PrimitiveKind::Polygon;
    outline.Vertices = {{0, 0, 0, VertexCode::Start},
                        {1, 0, 0, straight},
                        {1, 1, 0, straight},
                        {0, 1, 0, straight},
                        {0, 0, 0, straight}};
    EXPECT_EQ(layer.Primitives[0], outline);
    PrimitiveRecord inner;
    inner.Kind = PrimitiveKind::Polygon;
    inner.X = 0.2;
    inner.Y = 0.2;
    inner.Vertices = {{0.2, 0.2, 0, VertexCode::Start},
                      {0.2, 0.4, 0, straight},
                      {0.4, 0.4, 0, straight},
                      {0.4, 0.2, 0, straight},
                      {0.2, 0.2, 0, straight}};
    EXPECT_EQ(layer.Primitives[1], inner);
    // A triangle has four vertices because the closing point repeats the start.
    EXPECT_EQ(layer.Primitives[2].Vertices.size(), 4u);
    EXPECT_EQ(layer.Primitives[3].X, 0.6);
}

// The end equals the start, so in multi-quadrant mode the arc is a full circle about (0, 0). It is
// split at (-1, 0) into two half turns of bulge 1, the same way as a drawn arc.
TEST(GerberPrimitives, RegionEdgesKeepTheirArcs) {
    const LayerRecord layer = GerberTextFile("round.gbr", Gerber("IN", "G75*\nG36*\nX10000Y0D02*\n"
                                                                       "G03X10000Y0I-10000J0D01*\nG37*\n"))
                                  .Read();
    ASSERT_EQ(layer.Primitives.size(), 1u);
    EXPECT_EQ(layer.Primitives[0].Kind, PrimitiveKind::Polygon);
    ExpectVerticesNear(layer.Primitives[0].Vertices, {{1, 0, 0, VertexCode::Start},
                                                      {-1, 0, 1, VertexCode::CounterClockwiseArc},
                                                      {1, 0, 1, VertexCode::CounterClockwiseArc}});
}

// Polarity is a state of the file that lasts until it is changed: LPC covers both the flash and
// the draw after it, and LPD returns to dark for the last flash.
TEST(GerberPrimitives, ClearPolarityFollowsTheLayerPolarity) {
    const LayerRecord layer =
        GerberTextFile("polarity.gbr", Gerber("IN", "X0Y0D03*\n%LPC*%\nX10000Y0D03*\nG01X20000Y0D01*\n"
                                                    "%LPD*%\nX30000Y0D03*\n"))
            .Read();
    std::vector<PrimitivePolarity> polarities;
    for (const PrimitiveRecord& primitive : layer.Primitives) polarities.push_back(primitive.Polarity);
    using enum PrimitivePolarity;
    EXPECT_EQ(polarities, (std::vector<PrimitivePolarity>{Dark, Clear, Clear, Dark}));
}

// The two flashes in the block stay two primitives; copies would make 2 * 2 * 3 = 12. Each refers
// to the table entry that holds the counts and the distances.
TEST(GerberPrimitives, StepAndRepeatIsAReferenceNotCopies) {
    const LayerRecord layer =
        GerberTextFile("repeat.gbr",
                       Gerber("IN", "%SRX2Y3I1.5J0.5*%\nX0Y0D03*\nX1000Y0D03*\n%SR*%\nX0Y0D03*\n"))
            .Read();
    EXPECT_EQ(layer.StepRepeats, (std::vector<StepRepeatRecord>{{2, 3, 1.5, 0.5}}));
    std::vector<int32_t> references;
    for (const PrimitiveRecord& primitive : layer.Primitives) references.push_back(primitive.StepRepeatRef);
    // References count from 1, and 0 stands for a primitive outside any repeat.
    EXPECT_EQ(references, (std::vector<int32_t>{1, 1, 0}));
}

// TZ keeps trailing zeros, and inch coordinates have four decimals, so X01000 is 0.1 inch. The G85
// line joins two points into one slot, from (0.3, 0.3) to (0.4, 0.3).
constexpr const char* kDrill = R"(M48
INCH,TZ
T1C0.0300
T2C0.0400
%
G90
T1
X01000Y02000
X01500Y02000
T2
X03000Y03000G85X04000Y03000
M30
)";

TEST(GerberPrimitives, DrillFileGivesToolsHitsAndSlots) {
    const LayerRecord layer = GerberTextFile("holes.drl", kDrill).Read();
    EXPECT_EQ(layer.Kind, LayerFileKind::Drill);
    EXPECT_EQ(layer.Units, FileUnits::Inch);
    // Drill sizes go into the tool table, so a drill layer leaves the aperture table empty.
    EXPECT_TRUE(layer.Apertures.empty());
    EXPECT_EQ(layer.Tools, (std::vector<ToolRecord>{{1, 0.03, true}, {2, 0.04, true}}));
    ASSERT_EQ(layer.Primitives.size(), 3u);
    PrimitiveRecord hit;
    hit.Kind = PrimitiveKind::DrillHit;
    hit.Tool = 1;
    hit.DrawCode = kDrawCodeDrillHit;
    hit.X = 0.1;
    hit.Y = 0.2;
    EXPECT_EQ(layer.Primitives[0], hit);
    // The same record serves for the second hit: the tool and Y carry over, and X01500 is 0.15.
    hit.X = 0.15;
    EXPECT_EQ(layer.Primitives[1], hit);
    PrimitiveRecord slot;
    slot.Kind = PrimitiveKind::DrillSlot;
    slot.Tool = 2;
    slot.DrawCode = kDrawCodeDrillSlot;
    slot.X = 0.3;
    slot.Y = 0.3;
    // A hit has no path, whereas a slot carries its two ends as vertices and repeats the first as
    // its position.
    slot.Vertices = {{0.3, 0.3, 0, VertexCode::Start}, {0.4, 0.3, 0, VertexCode::Straight}};
    EXPECT_EQ(layer.Primitives[2], slot);
}

// With three decimals X025400 is 25.4 mm and Y050800 is 50.8 mm, giving 1 and 2 inches. The tool's
// 0.800 mm is divided by 25.4 as well.
TEST(GerberPrimitives, MetricDrillFileComesInInches) {
    const LayerRecord layer =
        GerberTextFile("metric.drl", "M48\nMETRIC,TZ\nT1C0.800\n%\nG90\nT1\nX025400Y050800\nM30\n").Read();
    EXPECT_EQ(layer.Units, FileUnits::Millimetre);
    // TZ says which zeros are present, while this field says which are omitted, hence the opposite
    // word.
    EXPECT_EQ(layer.Format.Zeros, ZeroOmission::Leading);
    EXPECT_EQ(layer.Format.DecimalDigitsX, 3);
    ASSERT_EQ(layer.Tools.size(), 1u);
    EXPECT_NEAR(layer.Tools[0].Diameter, 0.8 / 25.4, 1e-12);
    ASSERT_EQ(layer.Primitives.size(), 1u);
    EXPECT_NEAR(layer.Primitives[0].X, 1.0, 1e-12);
    EXPECT_NEAR(layer.Primitives[0].Y, 2.0, 1e-12);
}

// A 0.2 x 0.1 inch rectangle flashed at (1, 0.5): where it lands and how it turns. Axis select
// exchanges the axes as the format defines (gerbv draws it turned by a further half turn).
TEST(GerberPrimitives, TransformationsMoveCoordinatesAndTurnApertures) {
    struct Case {
        // Placed after the unit and before the aperture definition, so the offsets are read in
        // inches and the statements apply to the flash that follows.
        const char* statements;
        double x, y, width, height;
    };
    // A rotation by 90 degrees takes (x, y) to (-y, x), so (1, 0.5) lands at (-0.5, 1) and the
    // rectangle's width and height change places. Mirroring comes before the offset: -1 + 0.5 =
    // -0.5. The offset comes before the image rotation: (1.5, 0.75) turns into (-0.75, 1.5).
    const Case cases[] = {
        {"", 1, 0.5, 0.2, 0.1},
        {"%OFA0.5B0.25*%", 1.5, 0.75, 0.2, 0.1},
        {"%SFA2B2*%", 2, 1, 0.4, 0.2},
        {"%MIA1B0*%", -1, 0.5, 0.2, 0.1},
        {"%MIA1B1*%", -1, -0.5, 0.2, 0.1},
        {"%IR90*%", -0.5, 1, 0.1, 0.2},
        {"%IR180*%", -1, -0.5, 0.2, 0.1},
        {"%ASAYBX*%", 0.5, 1, 0.1, 0.2},
        {"%OFA0.5B0.25*%\n%MIA1B0*%", -0.5, 0.75, 0.2, 0.1},
        {"%IR90*%\n%OFA0.5B0.25*%", -0.75, 1.5, 0.1, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statements);
        const LayerRecord layer =
            GerberTextFile("moved.gbr", std::string("%FSLAX24Y24*%\n%MOIN*%\n") + c.statements +
                                            "\n%ADD10R,0.2X0.1*%\nD10*\nX10000Y5000D03*\nM02*\n")
                .Read();
        ASSERT_EQ(layer.Primitives.size(), 1u);
        const PrimitiveRecord& flash = layer.Primitives[0];
        EXPECT_NEAR(flash.X, c.x, kTolerance);
        EXPECT_NEAR(flash.Y, c.y, kTolerance);
        // Looked up through the flash's own DCode, so the check follows the reference a user of
        // the layer would follow and does not depend on the position in the table.
        const auto aperture = std::ranges::find(layer.Apertures, flash.DCode, &ApertureRecord::DCode);
        ASSERT_NE(aperture, layer.Apertures.end());
        EXPECT_EQ(aperture->ShapeType, ApertureShapeType::Rectangle);
        EXPECT_NEAR(aperture->Width, c.width, kTolerance);
        EXPECT_NEAR(aperture->Height, c.height, kTolerance);
    }
}

// A mirror turns the sense of an arc; the arc keeps its sweep.
TEST(GerberPrimitives, AMirroredArcTurnsTheOtherWay) {
    // The start (1, 0) goes to (-1, 0), while the centre and the end lie on the mirror axis and
    // stay. The quarter turn keeps its size, so just the sign of the bulge and the vertex code
    // change.
    const LayerRecord layer = GerberTextFile("mirrored.gbr", Gerber("IN", "%MIA1B0*%\nG75*\nX10000Y0D02*\n"
                                                                          "G03X0Y10000I-10000J0D01*\n"))
                                  .Read();
    ASSERT_EQ(layer.Primitives.size(), 1u);
    ExpectVerticesNear(
        layer.Primitives[0].Vertices,
        {{-1, 0, 0, VertexCode::Start}, {0, 1, -std::tan(std::numbers::pi / 8), VertexCode::ClockwiseArc}});
}

} // namespace
} // namespace camvyro
