/*
 * Regions are built through the handle calls, then checked by the kind a call returns, the
 * bounding box and the number of pixels covered. The pixel count is summed from the region's own
 * rectangles, so it catches a wrong shape that still has the right box. Most tests pass their
 * handles through a local `Regions`, which deletes them when the test ends, even after a fatal
 * assertion. Rectangles are half-open throughout: the left and top edges belong to a region, the
 * right and bottom ones don't.
 */
#include "platform/gdi/Region.h"
#include "platform/gdi/GdiObjects.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using gdi::HRGN;
using gdi::Region;
using win::TPoint;
using win::TRect;

// The sum is the covered area only while the region's rectangles don't overlap, since a pixel in
// two of them would count twice.
int32_t PixelCount(const Region& r) {
    int32_t count = 0;
    for (const TRect& rect : r.Rects()) count += rect.Width() * rect.Height();
    return count;
}

// The handle must name a live region, because the looked-up pointer is dereferenced unchecked.
int32_t PixelCount(HRGN handle) {
    return PixelCount(*gdi::RegionOf(handle));
}

// Deletes the regions a test made.
struct Regions {
    std::vector<HRGN> made;
    // Hands the same handle back, so a creation call can be wrapped where it stands, even inside a
    // table of cases. A handle kept here is deleted by the destructor and shouldn't be deleted by
    // hand as well.
    HRGN operator()(HRGN r) {
        made.push_back(r);
        return r;
    }
    ~Regions() {
        for (HRGN r : made) gdi::DeleteObject(r);
    }
};

TEST(Region, ShapesCoverThePixelsWhoseCentresLieInside) {
    Regions keep;
    struct Case {
        const char* name;
        HRGN region;
        TRect box;
        int32_t kind;
        int32_t pixels;
    };
    // Row 0 has 9 pixels and row 8 has 1, which adds up to 45. Row 9 has none, so the box ends at
    // 9 both ways although the corners reach 10.
    const TPoint triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    // Swapped corners are put in order, and a rectangle without width is an empty region with an
    // all-zero box, not a failed creation. The ellipse's 80 is twice 4 + 8 + 8 + 10 + 10.
    const Case cases[] = {
        {"rectangle", keep(gdi::CreateRectRgn(0, 0, 10, 10)), {0, 0, 10, 10}, gdi::SIMPLEREGION, 100},
        {"reversed corners", keep(gdi::CreateRectRgn(10, 10, 0, 0)), {0, 0, 10, 10}, gdi::SIMPLEREGION, 100},
        {"no width", keep(gdi::CreateRectRgn(5, 5, 5, 10)), {0, 0, 0, 0}, gdi::NULLREGION, 0},
        // rows of 4, 8, 8, 10, 10 pixels, mirrored
        {"ellipse", keep(gdi::CreateEllipticRgn(0, 0, 10, 10)), {0, 0, 10, 10}, gdi::COMPLEXREGION, 80},
        // the hypotenuse is a right edge: centres on it stay out, so row y has 9 - y pixels
        {"triangle",
         keep(gdi::CreatePolygonRgn(triangle, 3, gdi::ALTERNATE)),
         {0, 0, 9, 9},
         gdi::COMPLEXREGION,
         45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at values no case expects, so the zeros of the empty region must have been
        // written by the call.
        TRect box{-1, -1, -1, -1};
        EXPECT_EQ(gdi::GetRgnBox(c.region, &box), c.kind);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(PixelCount(c.region), c.pixels);
    }
}

TEST(Region, PointTestLeavesOutTheRightAndBottomEdges) {
    Regions keep;
    HRGN rect = keep(gdi::CreateRectRgn(0, 0, 10, 10));
    HRGN ellipse = keep(gdi::CreateEllipticRgn(0, 0, 10, 10));
    struct Case {
        HRGN region;
        TPoint p;
        bool inside;
    };
    // The ellipse's row 0 is 4 pixels wide and centred, columns 3 to 6, so 2 and 7 fall outside.
    // Rows 4 and 5 span the full width, which puts columns 0 and 9 inside.
    const Case cases[] = {
        {rect, {0, 0}, true},     {rect, {9, 9}, true},    {rect, {10, 9}, false},   {rect, {9, 10}, false},
        {rect, {-1, 0}, false},   {ellipse, {5, 5}, true}, {ellipse, {0, 0}, false}, {ellipse, {3, 0}, true},
        {ellipse, {2, 0}, false}, {ellipse, {6, 0}, true}, {ellipse, {7, 0}, false}, {ellipse, {0, 4}, true},
        {ellipse, {9, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X << "," << c.p.Y);
        EXPECT_EQ(gdi::PtInRegion(c.region, c.p.X, c.p.Y) != 0, c.inside);
    }
}

TEST(Region, CombinesByEveryMode) {
    Regions keep;
    HRGN a = keep(gdi::CreateRectRgn(0, 0, 10, 10));
    HRGN b = keep(gdi::CreateRectRgn(5, 5, 15, 15));
    HRGN apart = keep(gdi::CreateRectRgn(10, 10, 20, 20));
    HRGN left = keep(gdi::CreateRectRgn(0, 0, 5, 10));
    HRGN right = keep(gdi::CreateRectRgn(5, 0, 10, 10));
    HRGN top = keep(gdi::CreateRectRgn(0, 0, 10, 5));
    HRGN bottom = keep(gdi::CreateRectRgn(0, 5, 10, 10));
    struct Case {
        const char* name;
        HRGN src1;
        HRGN src2;
        int32_t mode;
        int32_t kind;
        TRect box;
        int32_t pixels;
    };
    // The two squares of 100 pixels share 5 x 5 = 25: "or" has 100 + 100 - 25 = 175, "xor" drops
    // the shared part once more for 150, and "diff" keeps 100 - 25 = 75. The joins expect
    // SIMPLEREGION, so halves that meet must merge into one rectangle, whether they meet sideways
    // or vertically.
    const Case cases[] = {
        {"and", a, b, gdi::RGN_AND, gdi::SIMPLEREGION, {5, 5, 10, 10}, 25},
        {"or", a, b, gdi::RGN_OR, gdi::COMPLEXREGION, {0, 0, 15, 15}, 175},
        {"xor", a, b, gdi::RGN_XOR, gdi::COMPLEXREGION, {0, 0, 15, 15}, 150},
        {"diff", a, b, gdi::RGN_DIFF, gdi::COMPLEXREGION, {0, 0, 10, 10}, 75},
        {"copy", a, b, gdi::RGN_COPY, gdi::SIMPLEREGION, {0, 0, 10, 10}, 100},
        {"touching corners only", a, apart, gdi::RGN_AND, gdi::NULLREGION, {0, 0, 0, 0}, 0},
        {"itself removed", a, a, gdi::RGN_DIFF, gdi::NULLREGION, {0, 0, 0, 0}, 0},
        {"side by side join", left, right, gdi::RGN_OR, gdi::SIMPLEREGION, {0, 0, 10, 10}, 100},
        {"stacked join", top, bottom, gdi::RGN_OR, gdi::SIMPLEREGION, {0, 0, 10, 10}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The destination has to be an existing region, whose content is replaced. A new one for
        // each case keeps results apart.
        HRGN dest = keep(gdi::CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(gdi::CombineRgn(dest, c.src1, c.src2, c.mode), c.kind);
        TRect box;
        EXPECT_EQ(gdi::GetRgnBox(dest, &box), c.kind);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(PixelCount(dest), c.pixels);
    }
}

TEST(Region, DonutIsTheOuterEllipseLessTheInner) {
    Regions keep;
    HRGN donut = keep(gdi::CreateEllipticRgn(0, 0, 10, 10));
    HRGN hole = keep(gdi::CreateEllipticRgn(3, 3, 7, 7)); // rows of 2, 4, 4, 2
    EXPECT_EQ(PixelCount(hole), 12);
    // The destination is also the first source, so the combination must not lose the source's
    // pixels before it has used them. 80 - 12 leaves 68.
    EXPECT_EQ(gdi::CombineRgn(donut, donut, hole, gdi::RGN_DIFF), gdi::COMPLEXREGION);
    EXPECT_EQ(PixelCount(donut), 68);
    EXPECT_FALSE(gdi::PtInRegion(donut, 5, 5));
    EXPECT_TRUE(gdi::PtInRegion(donut, 1, 5));
}

TEST(Region, FillModesDecideNestedPolygons) {
    Regions keep;
    // Two squares drawn the same way round: even-odd leaves the inner one empty, winding fills it.
    const TPoint points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}};
    // Splits the flat point list: the first four points are the outer square, the next four the
    // inner one.
    const int32_t counts[] = {4, 4};
    HRGN alternate = keep(gdi::CreatePolyPolygonRgn(points, counts, 2, gdi::ALTERNATE));
    HRGN winding = keep(gdi::CreatePolyPolygonRgn(points, counts, 2, gdi::WINDING));
    // The inner square is 4 x 4, so even-odd leaves 100 - 16 = 84.
    EXPECT_EQ(PixelCount(alternate), 84);
    EXPECT_FALSE(gdi::PtInRegion(alternate, 5, 5));
    EXPECT_EQ(PixelCount(winding), 100);
    EXPECT_TRUE(gdi::PtInRegion(winding, 5, 5));
}

TEST(Region, BadInputCreatesNothingAndStaleHandlesFindNothing) {
    const TPoint two[] = {{0, 0}, {5, 5}};
    EXPECT_EQ(gdi::CreatePolygonRgn(two, 2, gdi::ALTERNATE), 0);
    EXPECT_EQ(gdi::CreatePolygonRgn(nullptr, 3, gdi::ALTERNATE), 0);
    EXPECT_EQ(gdi::CreatePolygonRgn(two, 2, 7), 0);

    // Kept out of a `Regions` because this handle is deleted midway and then used stale, as a
    // source and as a destination.
    HRGN r = gdi::CreateRectRgn(0, 0, 4, 4);
    HRGN dest = gdi::CreateRectRgn(0, 0, 0, 0);
    ASSERT_TRUE(gdi::DeleteObject(r));
    TRect box;
    EXPECT_EQ(gdi::GetRgnBox(r, &box), gdi::RGN_ERROR);
    EXPECT_EQ(gdi::CombineRgn(dest, r, r, gdi::RGN_OR), gdi::RGN_ERROR);
    EXPECT_EQ(gdi::CombineRgn(r, dest, dest, gdi::RGN_OR), gdi::RGN_ERROR);
    // Both sources and the destination are live here, so only the unknown mode can cause the
    // error.
    EXPECT_EQ(gdi::CombineRgn(dest, dest, dest, 9), gdi::RGN_ERROR);
    EXPECT_FALSE(gdi::PtInRegion(r, 1, 1));
    // A live handle of another kind is refused as a destination just like a stale one.
    HRGN pen = gdi::CreatePen(gdi::PS_SOLID, 1, 0);
    EXPECT_EQ(gdi::CombineRgn(pen, dest, dest, gdi::RGN_OR), gdi::RGN_ERROR);
    gdi::DeleteObject(pen);
    gdi::DeleteObject(dest);
}

TEST(Region, OffsetAndEqualityFollowThePixels) {
    Regions keep;
    HRGN a = keep(gdi::CreateRectRgn(0, 0, 4, 4));
    HRGN b = keep(gdi::CreateRectRgn(2, 3, 6, 7));
    EXPECT_FALSE(gdi::EqualRgn(a, b));
    EXPECT_EQ(gdi::OffsetRgn(a, 2, 3), gdi::SIMPLEREGION);
    EXPECT_TRUE(gdi::EqualRgn(a, b));
    // The left edge is already at 2, so adding INT32_MAX would overflow. The move fails as a whole
    // and leaves the region where it was, as the next check shows.
    EXPECT_EQ(gdi::OffsetRgn(a, INT32_MAX, 0), gdi::RGN_ERROR);
    EXPECT_TRUE(gdi::EqualRgn(a, b));
    // The same set built two ways has one representation.
    Region joined =
        Region::Combine(Region::FromRect({0, 0, 2, 4}), Region::FromRect({2, 0, 4, 4}), gdi::RGN_OR);
    EXPECT_EQ(joined, Region::FromRect({0, 0, 4, 4}));
}

} // namespace
