// The plug-in's own readings of a primitive's vertices and its small text helpers.
#include "panel/BeamDataReaders.h"
#include "server/TextHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plotwise;

namespace {

using dialogs::TFloatPoint;

// Code 0 is a plain vertex, 1 lies inside an arc and 2 ends one. Bulge comes last so that tests
// without curves can leave it out.
struct TVertex {
    double X, Y;
    int32_t Code;
    double Bulge = 0;
};

// A primitive holding just these vertices.
struct TBeam {
    // The count and the list are filled from the same vertices and so agree. A reader that goes by
    // either one sees the same path.
    explicit TBeam(const std::vector<TVertex>& vertices) {
        Data.PathCount = int32_t(vertices.size());
        // Bulge comes before the code in the list item, the reverse of TVertex, so the fields must
        // be passed in this order.
        for (const TVertex& v : vertices) Data.GCodes.List.Items.push_back({v.X, v.Y, v.Bulge, v.Code});
    }
    // Lets a TBeam stand directly where a reader takes the data, even as a temporary. The
    // reference points into the object and ends with it.
    operator const dialogs::TBeamData&() const { return Data; }
    dialogs::TBeamData Data{0, 0};
};

void ExpectPoint(TFloatPoint actual, TFloatPoint expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-9);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-9);
}

// From index 2 the search goes back over the code 1 vertices to {1, 1}. Index 3 has code 2, is not
// an inner vertex, and so answers itself. A negative index answers the first vertex, and a missing
// arc end answers {0, 0}.
TEST(BeamDataReaders, FindTheStartAndEndOfTheArcAVertexBelongsTo) {
    const TBeam beam({{1, 1, 0}, {2, 2, 1}, {3, 3, 1}, {4, 4, 2}});
    ExpectPoint(ArcStartPoint(beam, 2), {1, 1});
    ExpectPoint(ArcStartPoint(beam, 3), {4, 4});
    ExpectPoint(ArcStartPoint(beam, 0), {1, 1});
    ExpectPoint(ArcStartPoint(beam, -3), {1, 1});
    ExpectPoint(ArcEndPoint(beam, 1), {4, 4});
    // An index past the vertices reads no further than the last one.
    ExpectPoint(ArcStartPoint(beam, 9), {4, 4});
    ExpectPoint(ArcEndPoint(beam, 9), {0, 0});
    // No arc end after the vertex.
    ExpectPoint(ArcEndPoint(TBeam({{1, 1, 0}, {2, 2, 1}, {3, 3, 1}}), 1), {0, 0});
}

// The chord is 2 long, so half of it is 1. A bulge of 0.5 rises 0.5 * 1 = 0.5, the radius is (1 +
// 0.25) / (2 * 0.5) = 1.25, and the centre lies 1.25 - 0.5 = 0.75 from the chord. The sign picks
// the side, a bulge above 1 moves the centre across, and 1 or -1 puts it on the chord's middle.
TEST(BeamDataReaders, PlaceTheArcCentreByTheBulge) {
    struct Case {
        double Bulge;
        TFloatPoint Centre;
        double Radius;
    };
    const Case cases[] = {
        {1, {1, 0}, 1},        {-1, {1, 0}, 1},          {0.5, {1, 0.75}, 1.25},
        {2, {1, -0.75}, 1.25}, {-0.5, {1, -0.75}, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bulge);
        TFloatPoint centre;
        ArcCenterFromBulge({0, 0}, {2, 0}, centre, c.Bulge);
        ExpectPoint(centre, c.Centre);
        EXPECT_NEAR(dialogs::PointDistance(centre, {0, 0}), c.Radius, 1e-9);
    }
}

// The steps are 5 and 4, which gives 9. The bulge of 0.4 on the last vertex adds nothing, and
// fewer than two vertices measure 0.
TEST(BeamDataReaders, MeasureThePathAsStraightSteps) {
    EXPECT_DOUBLE_EQ(PolylineLength(TBeam({{0, 0, 0}, {3, 4, 0}, {3, 0, 2, 0.4}})), 9);
    EXPECT_DOUBLE_EQ(PolylineLength(TBeam({{5, 5, 0}})), 0);
    EXPECT_DOUBLE_EQ(PolylineLength(TBeam({})), 0);
}

// A missing opening mark takes the text from its start, while a missing closing mark gives an
// empty text. A closing mark that stands before the opening one does not count.
TEST(TextHelpers, ConvertStepNamesAndMarkedTexts) {
    EXPECT_EQ(BlanksToUnderscores("new step two"), "new_step_two");
    struct Case {
        const char* Text;
        const char* Between;
    };
    const Case cases[] = {
        {"insert [12] at 0,0", "12"},
        {"insert 12] at", "insert 12"},
        {"insert [12 at", ""},
        {"[]", ""},
        {"a ] b [ c", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextBetween(c.Text, "[", "]"), c.Between) << c.Text;
}

// Matching respects case. An unknown justification answers -1, an unknown colour value is called
// "Red" and an unknown colour name gives 255, so "teal" turns into red where "Teal" gives 8421376.
TEST(TextHelpers, NameJustificationsAndColoursExactly) {
    EXPECT_EQ(JustifyIndex("Top-Left"), 0);
    EXPECT_EQ(JustifyIndex("Middle-Center"), 4);
    EXPECT_EQ(JustifyIndex("Bottom-Right"), 8);
    EXPECT_EQ(JustifyIndex("middle-center"), -1);
    EXPECT_EQ(ColorToColorName(12632256), "Light Gray");
    EXPECT_EQ(ColorToColorName(8421504), "Gray");
    EXPECT_EQ(ColorToColorName(12345), "Red");
    EXPECT_EQ(ColorNameToColor("Teal"), 8421376);
    EXPECT_EQ(ColorNameToColor("teal"), 255);
    EXPECT_EQ(ColorNameToColor("Light Gray"), 12632256);
    // A colour missing from the table would fall back to red and come back as 255, so each value
    // here other than 255 itself proves its own entry.
    for (int32_t colour :
         {255, 65280, 16776960, 16711680, 16711935, 65535, 128, 32768, 8388608, 8388736, 32896})
        EXPECT_EQ(ColorNameToColor(ColorToColorName(colour)), colour);
}

} // namespace
