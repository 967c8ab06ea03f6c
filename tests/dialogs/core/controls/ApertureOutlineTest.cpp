/*
 * Checks the geometry built from aperture records: the outline to draw and the width and height to
 * scale it by. BuildApertureOutline answers with a kind that decides where the result lies: Path
 * and Ellipse use Figures, Region uses Parts, each a base with cuts taken out of it. Shapes are
 * centred on the origin, y grows upwards, and coordinates are truncated towards zero, so many
 * expected values sit one unit inside the exact ones. The helpers build records with only the
 * fields a shape needs, and the tests compare points, boxes or counts.
 */
#include "dialogs/core/controls/ApertureOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace win {
// Has to live in the namespace of TPoint, where the test library finds it by argument lookup.
// Without it a failed comparison would not print readable coordinates.
void PrintTo(const TPoint& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}
void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
} // namespace win

using namespace dialogs;
using win::TPoint;
using win::TRect;
using TPoints = std::vector<TPoint>;

namespace {

// Shape codes of the aperture table.
enum : int32_t {
    Custom = 0,
    Diamond = 1,
    Donut = 2,
    Oblong = 3,
    Octagon = 4,
    Poex = 5,
    Poin = 6,
    Round = 7,
    RectangleRounded = 8,
    Rectangle = 9,
    Square = 10,
    Target = 11,
    Thermal = 12,
    Triangle = 13,
    RectangleChamfered = 14,
    DonutSquare = 15,
    HexagonHorizontal = 16,
    HexagonVertical = 17,
    Butterfly = 18,
    ButterflySquare = 19,
    Bullet = 20,
    ThermalRound = 21,
    ThermalSquare = 22,
    ThermalSquareOpen = 23,
    ThermalSquareRound = 24,
    ThermalRectangle = 25,
    // The codes skip 26, so the values from here on must stay written out.
    Ellipse = 27,
    Moire = 28,
    Undefined = 29,
};

TApertureRecord Sized(int32_t shape, double width, double height) {
    TApertureRecord r;
    r.Shape = shape;
    r.Width = width;
    r.Height = height;
    return r;
}

// The two diameters also serve the square shapes, where they are the side lengths of the outer
// square and the hole.
TApertureRecord Ring(int32_t shape, double outer, double inner, double spokeWidth, int32_t spokes) {
    TApertureRecord r;
    r.Shape = shape;
    r.OuterDiameter = outer;
    r.InnerDiameter = inner;
    r.SpokeWidth = spokeWidth;
    r.SpokeCount = spokes;
    return r;
}

TApertureOutline Outline(const TApertureRecord& r) {
    return BuildApertureOutline(r, 100, 100);
}

// Reports a wrong kind or count without stopping the test, and gives an empty list when there is
// no figure, so the comparison in the caller fails instead of reading out of bounds.
TPoints OnlyPolygon(const TApertureOutline& o) {
    EXPECT_EQ(o.Kind, TOutlineKind::Path);
    EXPECT_EQ(o.Figures.size(), 1u);
    return o.Figures.empty() ? TPoints{} : o.Figures[0].Points;
}

} // namespace

TEST(ApertureOutline, StraightSidedShapes) {
    struct Case {
        const char* name;
        TApertureRecord record;
        TPoints points;
    };
    // Works on a copy of the record. The corner bits are 1 upper left, 2 upper right, 4 lower left
    // and 8 lower right. The octagon and the hexagons are cut with no bit set, so for them the
    // bits do not matter.
    auto withCorner = [](TApertureRecord r, double c, int16_t corners) {
        r.CornerWidth = c;
        r.Corners = corners;
        return r;
    };
    TApertureRecord triangle = Sized(Triangle, 0, 400);
    triangle.Base = 600;
    // 1001 halves to 500.5 and is cut to 500. A chamfered rectangle has eight points whichever
    // corners are cut: a cut corner gives two different points, such as (400, 300) and (500, 200),
    // and a square one gives the same point twice.
    const Case cases[] = {
        {"diamond halves truncated sizes",
         Sized(Diamond, 1001, 400),
         {{0, 200}, {-500, 0}, {0, -200}, {500, 0}}},
        {"octagon",
         withCorner(Sized(Octagon, 1000, 600), 100, 0),
         {{400, 300},
          {-400, 300},
          {-500, 200},
          {-500, -200},
          {-400, -300},
          {400, -300},
          {500, -200},
          {500, 200}}},
        {"triangle", triangle, {{0, 200}, {-300, -200}, {300, -200}}},
        {"hexagon horizontal",
         withCorner(Sized(HexagonHorizontal, 1000, 600), 100, 0),
         {{500, 0}, {400, 300}, {-400, 300}, {-500, 0}, {-400, -300}, {400, -300}}},
        {"hexagon vertical",
         withCorner(Sized(HexagonVertical, 1000, 600), 100, 0),
         {{0, 300}, {-500, 200}, {-500, -200}, {0, -300}, {500, -200}, {500, 200}}},
        {"chamfered upper right only",
         withCorner(Sized(RectangleChamfered, 1000, 600), 100, 2),
         {{400, 300},
          {-500, 300},
          {-500, 300},
          {-500, -300},
          {-500, -300},
          {500, -300},
          {500, -300},
          {500, 200}}},
        {"chamfered lower left only",
         withCorner(Sized(RectangleChamfered, 1000, 600), 100, 4),
         {{500, 300},
          {-500, 300},
          {-500, 300},
          {-500, -200},
          {-400, -300},
          {500, -300},
          {500, -300},
          {500, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnlyPolygon(Outline(c.record)), c.points);
    }
}

TEST(ApertureOutline, ThinRectanglesAreWidenedForTheViewport) {
    struct Case {
        double width, height;
        int32_t viewportWidth, viewportHeight;
        TPoints points;
    };
    // The thin half grows from 2 to 10 only when the long half is at least five times the viewport
    // size: 5 x 100 = 500 fits into 2000, while 5 x 500 = 2500 does not.
    const Case cases[] = {
        {4, 4000, 100, 100, {{10, 2000}, {-10, 2000}, {-10, -2000}, {10, -2000}}}, // 2 <= 5 and 500 <= 2000
        {4, 4000, 100, 500, {{2, 2000}, {-2, 2000}, {-2, -2000}, {2, -2000}}},     // 2500 > 2000
        {4000, 4, 300, 100, {{2000, 10}, {-2000, 10}, {-2000, -10}, {2000, -10}}},
        {4, 4, 1, 1, {{2, 2}, {-2, 2}, {-2, -2}, {2, -2}}}, // equal halves are left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(OnlyPolygon(BuildApertureOutline(Sized(Rectangle, c.width, c.height), c.viewportWidth,
                                                   c.viewportHeight)),
                  c.points);
        // The widening is for drawing only. The extents still report 4 where the outline is 20
        // wide.
        double w, h;
        ApertureExtents(Sized(Rectangle, c.width, c.height), w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

TEST(ApertureOutline, RotationUsesTheOldFactorAndTruncates) {
    TApertureRecord square;
    square.Shape = Square;
    square.SquareSize = 1000;
    // The factor turns slightly less than a quarter. The corner (500, 500) lands just right of x =
    // -500 and truncates to -499, while y ends a little above 500 and truncates to 500.
    square.Rotation = 90;
    const TPoints points = OnlyPolygon(Outline(square));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], (TPoint{-499, 500})); // the exact quarter turn would give (-500, 500)

    // Turned by 45 degrees, the square is scaled by its larger box.
    square.Rotation = 45;
    double w, h;
    ApertureExtents(square, w, h);
    // The diagonal of the square is 1000 x 1.41421 = 1414.2, cut to 1414.
    EXPECT_EQ(w, 1414);
    EXPECT_EQ(h, 1414);
    square.Rotation = 0;
    ApertureExtents(square, w, h);
    EXPECT_EQ(w, 1000);
}

TEST(ApertureOutline, RoundedShapes) {
    // Oblong 1000 x 1000: half circles of radius 500 meeting sides of length 0.
    const TPoints even = OnlyPolygon(Outline(Sized(Oblong, 1000, 1000)));
    // Two half circles of 51 points each, that is 50 steps of pi / 50. The first ends at index 50
    // and the second starts at 51.
    ASSERT_EQ(even.size(), 102u);
    EXPECT_EQ(even[0], (TPoint{500, 0}));
    EXPECT_EQ(even[1], (TPoint{499, 31})); // 500 (cos, sin) 0.062832
    EXPECT_EQ(even[50], (TPoint{-500, 0}));
    EXPECT_EQ(even[101], (TPoint{500, 0}));

    const TPoints wide = OnlyPolygon(Outline(Sized(Oblong, 2000, 1000)));
    ASSERT_EQ(wide.size(), 102u);
    // The arcs are centred on (500, 0) and (-500, 0). The outline starts at the top of the right
    // arc, indices 1 to 51 are the left arc, and the rest of the right arc follows. Index 2 is one
    // step into the left arc: -500 - 31.4 is cut to -531.
    EXPECT_EQ(wide[0], (TPoint{500, 500}));
    EXPECT_EQ(wide[1], (TPoint{-500, 500}));
    EXPECT_EQ(wide[2], (TPoint{-531, 499}));
    EXPECT_EQ(wide[51], (TPoint{-500, -500}));
    EXPECT_EQ(wide[53], (TPoint{531, -499}));

    const TPoints bullet = OnlyPolygon(Outline(Sized(Bullet, 1000, 400)));
    // The two square tail corners plus 51 points of the nose, so index 26 is the middle of the
    // arc. Its radius is half the height, 200, which puts the centre at 500 - 200 = 300.
    ASSERT_EQ(bullet.size(), 53u);
    EXPECT_EQ(bullet[0], (TPoint{-500, -200}));
    EXPECT_EQ(bullet[26], (TPoint{500, 0})); // the nose, on the end circle around (300, 0)
    EXPECT_EQ(bullet[52], (TPoint{-500, 200}));

    const TPoints ellipse = OnlyPolygon(Outline(Sized(Ellipse, 1000, 500)));
    // A step is 2 pi / 99 = 0.0635, so the last point stops one step short of the first instead of
    // repeating it.
    ASSERT_EQ(ellipse.size(), 99u);
    EXPECT_EQ(ellipse[0], (TPoint{500, 0}));
    EXPECT_EQ(ellipse[1], (TPoint{498, 15})); // 500 cos 0.0635, 500 sin 0.0635 x 0.5
}

TEST(ApertureOutline, RoundedRectangleCorners) {
    struct Case {
        int16_t corners;
        size_t points;
    };
    // A rounded corner replaces one point by 26, so the count is 4 plus 25 for each bit set: 2 has
    // one bit and gives 29, 5 has two and gives 54, 15 has four and gives 104.
    const Case cases[] = {{0, 4}, {2, 29}, {5, 54}, {15, 104}};
    for (const Case& c : cases) {
        TApertureRecord r = Sized(RectangleRounded, 1000, 600);
        r.CornerRadius = 100;
        r.Corners = c.corners;
        EXPECT_EQ(OnlyPolygon(Outline(r)).size(), c.points) << c.corners;
    }
    TApertureRecord r = Sized(RectangleRounded, 1000, 600);
    r.CornerRadius = 100;
    r.Corners = 5; // upper left and lower left
    const TPoints p = OnlyPolygon(Outline(r));
    // The corners follow in the order upper right, upper left, lower left, lower right. With 5,
    // indices 1 to 26 and 27 to 52 are the two arcs, between the square corners at 0 and 53.
    EXPECT_EQ(p[0], (TPoint{500, 300}));    // upper right stays square
    EXPECT_EQ(p[1], (TPoint{-399, 299}));   // (-300, 200) turned a quarter about (-400, 200), truncated
    EXPECT_EQ(p[27], (TPoint{-499, -199})); // (-300, -200) turned half a turn about (-400, -200)
    EXPECT_EQ(p[53], (TPoint{500, -300}));
}

TEST(ApertureOutline, CirclesAndRegions) {
    TApertureRecord round;
    round.Shape = Round;
    round.Diameter = 1001;
    TApertureOutline o = Outline(round);
    ASSERT_EQ(o.Kind, TOutlineKind::Ellipse);
    // This box has its top above its bottom, while the boxes of the region shapes below start from
    // the lower value. Code that takes a height from them must allow for both.
    EXPECT_EQ(o.Figures.at(0).Box, (TRect{-500, 500, 500, -500}));

    o = Outline(Ring(Donut, 1000, 400, 0, 0));
    ASSERT_EQ(o.Kind, TOutlineKind::Region);
    ASSERT_EQ(o.Parts.size(), 1u);
    EXPECT_EQ(o.Parts[0].Base.Box, (TRect{-500, -500, 500, 500}));
    ASSERT_EQ(o.Parts[0].Cuts.size(), 1u);
    EXPECT_EQ(o.Parts[0].Cuts[0].Box, (TRect{-200, -200, 200, 200}));

    o = Outline(Ring(DonutSquare, 1000, 400, 0, 0));
    ASSERT_EQ(o.Figures.size(), 2u);
    // Unlike the round donut, the square one comes as two figures. Both run the same way round, so
    // a fill that counts windings would not leave the hole open.
    EXPECT_EQ(o.Figures[0].Points, (TPoints{{500, 500}, {-500, 500}, {-500, -500}, {500, -500}}));
    EXPECT_EQ(o.Figures[1].Points, (TPoints{{200, 200}, {-200, 200}, {-200, -200}, {200, -200}}));

    TApertureRecord target;
    target.Shape = Target;
    target.Diameter = 1000;
    o = Outline(target);
    ASSERT_EQ(o.Figures.size(), 4u);
    EXPECT_EQ(o.Figures[0].Points.size(), 4u); // the bars
    EXPECT_EQ(o.Figures[1].Points.size(), 4u);
    EXPECT_EQ(o.Figures[2].Box, (TRect{-300, -300, 300, 300})); // six tenths of the diameter
    EXPECT_EQ(o.Figures[3].Box, (TRect{-240, -240, 240, 240})); // shrunk by 60

    TApertureRecord butterfly;
    butterfly.Shape = ButterflySquare;
    butterfly.SquareSize = 1000;
    o = Outline(butterfly);
    ASSERT_EQ(o.Figures.size(), 2u);
    // One wing is the upper left quarter of the square, starting from the centre where the wings
    // meet.
    EXPECT_EQ(o.Figures[0].Points, (TPoints{{0, 0}, {0, 500}, {-500, 500}, {-500, 0}}));
    butterfly.Shape = Butterfly;
    butterfly.Diameter = 1000;
    o = Outline(butterfly);
    ASSERT_EQ(o.Figures.size(), 2u);
    EXPECT_EQ(o.Figures[0].Points.size(), 27u);
    // The arc of the round wing begins at the top of the circle, 500 above the centre.
    EXPECT_EQ(o.Figures[0].Points[1], (TPoint{0, 500}));
}

TEST(ApertureOutline, ThermalsKeepToTheirRing) {
    struct Case {
        int32_t shape, spokeCount;
        size_t polygons, points;
    };
    // Four spokes give four segments. The other counts tried, 0, 2 and 3, all give two longer
    // ones. Each Thermal segment has an outer and an inner arc, 2 x 51 = 102 points for a quarter
    // and 2 x 101 = 202 for a half.
    const Case cases[] = {
        {Thermal, 4, 4, 102},      {Thermal, 3, 2, 202},      {Thermal, 2, 2, 202},
        {ThermalRound, 4, 4, 101}, {ThermalRound, 0, 2, 101},
    };
    for (const Case& c : cases) {
        // Joins shape and spoke count into one number: 124 is shape 12 with 4 spokes.
        SCOPED_TRACE(c.shape * 10 + c.spokeCount);
        TApertureOutline o = Outline(Ring(c.shape, 1000, 600, 100, c.spokeCount));
        ASSERT_EQ(o.Kind, TOutlineKind::Path);
        ASSERT_EQ(o.Figures.size(), c.polygons);
        for (const TOutlineFigure& f : o.Figures) {
            ASSERT_EQ(f.Points.size(), c.points);
            for (TPoint p : f.Points) {
                // The ring lies between the radii 300 and 500, half of the two diameters.
                double r = std::hypot(p.X, p.Y);
                EXPECT_GE(r, 300 - 5); // truncated when built, turned and copied
                EXPECT_LE(r, 500 + 5);
            }
        }
        // The gap along +x stays open: no point of any segment lies on the x axis near the ring.
        for (const TOutlineFigure& f : o.Figures)
            for (TPoint p : f.Points)
                if (p.X > 0) {
                    // Half the spoke width of 100, less 2 for truncation.
                    EXPECT_GE(std::abs(p.Y), 50 - 2);
                }
    }
}

TEST(ApertureOutline, SquareAndRectangleThermals) {
    TApertureOutline o = Outline(Ring(ThermalSquare, 1000, 600, 100, 4));
    ASSERT_EQ(o.Kind, TOutlineKind::Region);
    ASSERT_EQ(o.Parts.size(), 1u);
    // One bar runs across the whole square and opens two opposite gaps, so four spokes need two
    // bars and two spokes only one.
    EXPECT_EQ(o.Parts[0].Cuts.size(), 3u); // the hole and two gap bars
    EXPECT_EQ(Outline(Ring(ThermalSquare, 1000, 600, 100, 2)).Parts[0].Cuts.size(), 2u);

    o = Outline(Ring(ThermalSquareRound, 1000, 600, 100, 2));
    ASSERT_EQ(o.Parts.size(), 1u);
    // Square outside and round inside: the base is a polygon and the first cut is an ellipse.
    EXPECT_EQ(o.Parts[0].Base.Points, (TPoints{{500, -500}, {-500, -500}, {-500, 500}, {500, 500}}));
    EXPECT_TRUE(o.Parts[0].Cuts[0].IsEllipse);
    EXPECT_EQ(o.Parts[0].Cuts[0].Box, (TRect{-300, -300, 300, 300}));

    struct Case {
        double spokeAngle;
        int32_t spokeCount;
        size_t cuts;
    };
    // The hole is the first cut and the gap bars follow. Four spokes need two bars when they lie
    // along the axes, as at 0 degrees, but four when they are slanted, as at 135 or 300. With two
    // spokes there are two bars at each angle tried.
    const Case cases[] = {{180, 2, 3}, {0, 4, 3}, {90, 2, 3}, {135, 2, 3}, {135, 4, 5}, {300, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spokeAngle);
        TApertureRecord r = Sized(ThermalRectangle, 1000, 600);
        r.SpokeWidth = 40;
        r.AirGap = 50;
        r.SpokeAngle = c.spokeAngle;
        r.SpokeCount = c.spokeCount;
        o = Outline(r);
        ASSERT_EQ(o.Parts.size(), 1u);
        ASSERT_EQ(o.Parts[0].Cuts.size(), c.cuts);
        // The hole is the rectangle drawn in by the air gap of 50 on each side: 500 - 50 = 450 and
        // 300 - 50 = 250.
        EXPECT_EQ(o.Parts[0].Cuts[0].Points, (TPoints{{450, 250}, {-450, 250}, {-450, -250}, {450, -250}}));
        if (c.spokeAngle == 180) { // treated as 0: the gaps run along the axes
            // Half the spoke width of 40 to each side, over the full height of 600.
            EXPECT_EQ(o.Parts[0].Cuts[1].Points, (TPoints{{20, 300}, {-20, 300}, {-20, -300}, {20, -300}}));
        }
    }
}

TEST(ApertureOutline, OpenThermalsMeasureTheirFirstPolygons) {
    // Without rotation the extents are simply the outer and the inner size, 1000 and 600, although
    // the drawn shape is square. Once turned, they are measured from the points.
    TApertureRecord r = Ring(ThermalSquareOpen, 1000, 600, 0, 4);
    double w, h;
    ApertureExtents(r, w, h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(Outline(r).Figures.size(), 4u);
    r.Rotation = 90;
    ApertureExtents(r, w, h);
    // The tolerance of 2 allows for truncation at both edges.
    EXPECT_NEAR(w, 1000, 2);
    EXPECT_NEAR(h, 1000, 2);
    r.SpokeCount = 1; // drawn with two L's, measured over the first only
    ASSERT_EQ(Outline(r).Figures.size(), 2u);
    ApertureExtents(r, w, h);
    EXPECT_NEAR(w, 800, 2); // the first L alone spans -500 .. 300, not the 1000 of both
    EXPECT_NEAR(h, 800, 2);
}

TEST(ApertureOutline, MoireRings) {
    TApertureRecord r;
    r.Shape = Moire;
    r.LineWidth = 20;
    r.LineLength = 1000;
    r.RingGap = 50;
    r.RingWidth = 25;
    TApertureOutline o = Outline(r);
    // The cross is two bars and always comes first, so the rings start at Parts[2].
    ASSERT_EQ(o.Parts.size(), 2u); // no rings: only the cross
    // Half the line width of 20 and half the line length of 1000.
    EXPECT_EQ(o.Parts[0].Base.Points, (TPoints{{10, 500}, {-10, 500}, {-10, -500}, {10, -500}}));

    r.RingCount = 3;
    o = Outline(r);
    ASSERT_EQ(o.Parts.size(), 5u);
    EXPECT_EQ(o.Parts[2].Base.Box, (TRect{-75, -75, 75, 75})); // 2 x (50 + 25)
    // The cut is the gap inside the ring, with radius 50, which leaves a ring 25 wide.
    EXPECT_EQ(o.Parts[2].Cuts.at(0).Box, (TRect{-50, -50, 50, 50}));
    double w, h;
    ApertureExtents(r, w, h);
    // The larger of cross and rings counts. Three rings reach 2 x 3 x 75 = 450, less than the line
    // length of 1000; ten reach 2 x 10 x 75 = 1500 and take over.
    EXPECT_EQ(w, 1000);
    r.RingCount = 10;
    ApertureExtents(r, w, h);
    EXPECT_EQ(w, 1500);

    r.RingCount = std::numeric_limits<int32_t>::max(); // held to a bounded count
    // The two bars of the cross come on top of the bound. Without it this count would ask for
    // about two billion parts.
    EXPECT_EQ(Outline(r).Parts.size(), 2u + kMaxMoireRings);
}

TEST(ApertureOutline, DegenerateSizesGiveNoOutline) {
    // In the second case half the spoke is 400 but the hole's radius is only 300, so the inner
    // circle has no point where the spoke's edge could meet it.
    const TApertureRecord cases[] = {
        Ring(Thermal, 1000, 0, 100, 4),   // no hole
        Ring(Thermal, 1000, 600, 800, 4), // spokes wider than the hole
        Ring(Thermal, 0, 0, 0, 2),
        Ring(ThermalRound, 0, 0, 0, 4),
        Ring(ThermalRound, 1000, 600, 2000, 4),
        Sized(Ellipse, 0, 0),
    };
    for (const TApertureRecord& r : cases) {
        SCOPED_TRACE(r.Shape);
        TApertureOutline o = Outline(r);
        // The kind must be None as well, so that a caller does not take an empty path for
        // something to draw.
        EXPECT_EQ(o.Kind, TOutlineKind::None);
        EXPECT_TRUE(o.Figures.empty());
    }
    // Sizes beyond the coordinate range are held at its bounds.
    TApertureOutline huge = Outline(Sized(Rectangle, 1e300, std::nan("")));
    // Half of 1e300 is held at the largest 32-bit value, and a size that is not a number becomes
    // 0.
    EXPECT_EQ(OnlyPolygon(huge)[0], (TPoint{std::numeric_limits<int32_t>::max(), 0}));
}

TEST(ApertureOutline, ShapesWithoutOutline) {
    for (int32_t shape :
         {int32_t(Poex), int32_t(Poin), int32_t(Undefined), kNoAperture, 31, -1, int32_t(Custom)}) {
        TApertureRecord r = Sized(shape, 1000, 1000);
        r.Diameter = 1000;
        // Starts from -1 to show that the zeros are really written and not left over.
        double w = -1, h = -1;
        ApertureExtents(r, w, h);
        EXPECT_EQ(w, 0) << shape;
        EXPECT_EQ(h, 0) << shape;
        // A custom shape is left to the engine to draw. Its extents are 0 like those of the
        // unknown codes, so its size has to come from elsewhere.
        EXPECT_EQ(Outline(r).Kind, shape == Custom ? TOutlineKind::EngineRegion : TOutlineKind::None)
            << shape;
    }
}

TEST(ApertureOutline, FixedExtentsOfRoundShapesIgnoreRotation) {
    struct Case {
        TApertureRecord record;
        double width, height;
    };
    TApertureRecord round;
    round.Shape = Round;
    round.Diameter = 700;
    round.Rotation = 30;
    TApertureRecord thermal = Ring(Thermal, 1000, 600, 100, 4);
    thermal.Rotation = 45;
    TApertureRecord square = Ring(ThermalSquare, 1000, 600, 100, 4);
    // The round shapes keep their diameter at 30 and 45 degrees. The square thermal, not turned
    // here, gives its outer size as width and its hole as height.
    const Case cases[] = {{round, 700, 700}, {thermal, 1000, 1000}, {square, 1000, 600}};
    for (const Case& c : cases) {
        double w, h;
        ApertureExtents(c.record, w, h);
        EXPECT_EQ(w, c.width) << c.record.Shape;
        EXPECT_EQ(h, c.height) << c.record.Shape;
    }
}
