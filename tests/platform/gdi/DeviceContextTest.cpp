/*
 * Draws through a device context onto a recorder and checks the operations that arrive there, so
 * no screen or font is needed. Calls change the context's state, such as selected objects,
 * mapping, path, clip and text alignment; drawing calls turn logical coordinates into device
 * coordinates and record them with the pen, brush and clip then in force. Tests compare either the
 * fields of an operation or its one-line description. Where a test draws several times, it clears
 * the recorder in between to look at a single operation.
 */
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Recorder.h"
#include "platform/win/SystemColors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gdi::DrawKind;
using gdi::DrawOp;
using win::COLORREF;
using win::TPoint;
using win::TRect;
using win::TSize;

// The recorder is declared before the context because the context is built on it: members are
// constructed in this order and destroyed in reverse.
struct RecordedDC : testing::Test {
    gdi::Recorder recorder;
    gdi::DeviceContext dc{recorder};

    // Checks that exactly one operation was recorded and returns it. The reference points into the
    // recorder, so it must not be used after the recorder is cleared or drawn to again.
    const DrawOp& Only() {
        EXPECT_EQ(recorder.Ops().size(), 1u);
        return recorder.Ops().back();
    }
};

TEST_F(RecordedDC, StartsWithThePlatformDefaults) {
    EXPECT_EQ(dc.GetCurrentObject(gdi::OBJ_PEN), gdi::GetStockObject(gdi::BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentObject(gdi::OBJ_BRUSH), gdi::GetStockObject(gdi::WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentObject(gdi::OBJ_FONT), gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
    EXPECT_EQ(dc.GetTextColor(), 0u);
    // White and the opaque mode together mean that text paints its background unless a caller
    // changes one of them.
    EXPECT_EQ(dc.GetBkColor(), 0xFFFFFFu);
    EXPECT_EQ(dc.GetBkMode(), gdi::OPAQUE);
    EXPECT_EQ(dc.GetPolyFillMode(), gdi::ALTERNATE);
    EXPECT_EQ(dc.GetMapMode(), gdi::MM_TEXT);
    // The handle leads back to the same object, which lets code that passes handles around reach
    // this context.
    EXPECT_EQ(gdi::FindDC(dc.Handle()), &dc);
    EXPECT_EQ(gdi::GetObjectType(dc.Handle()), gdi::OBJ_DC);
}

// Selecting red twice tells the two answers apart: first the black default, then red itself. A
// deleted handle is refused with 0 and leaves the selection as it was.
TEST_F(RecordedDC, SelectingAnswersThePreviousObjectAndKeepsACopy) {
    gdi::HPEN red = gdi::CreatePen(gdi::PS_SOLID, 2, win::RGB(255, 0, 0));
    gdi::HGDIOBJ black = gdi::GetStockObject(gdi::BLACK_PEN);
    EXPECT_EQ(dc.SelectObject(red), black);
    EXPECT_EQ(dc.SelectObject(red), red);
    // Deleting a selected pen is safe: the context draws on with what it was made of.
    EXPECT_TRUE(gdi::DeleteObject(red));
    EXPECT_EQ(dc.SelectObject(red), 0);
    dc.MoveToEx(0, 0, nullptr);
    dc.LineTo(5, 0);
    // Colours keep red in the lowest byte, so RGB(255, 0, 0) is 0x0000FF here.
    EXPECT_EQ(Only().Pen, (gdi::TLogPen{gdi::PS_SOLID, 2, 0x0000FF}));
    // Stock objects survive deletion.
    EXPECT_TRUE(gdi::DeleteObject(black));
    EXPECT_EQ(gdi::GetObjectType(black), gdi::OBJ_PEN);
}

// A positive argument names a saved level, a negative one counts back from the newest. With two
// levels saved, -1 and 2 mean the same, as do -2 and 1.
TEST_F(RecordedDC, RestoresSavedStatesByDepthOrRelativeLevel) {
    struct Case {
        int32_t restore;
        bool ok;
        COLORREF textColor;
        // Restoring level n drops n and the levels above it, so the next save answers n again. A
        // refused restore leaves both levels in place, and the next save answers 3.
        int32_t depthAfter; // shown by the level that the next save answers
    };
    const Case cases[] = {
        {-1, true, 2, 2}, {2, true, 2, 2},  {1, true, 1, 1},   {-2, true, 1, 1},
        {0, false, 3, 3}, {3, false, 3, 3}, {-3, false, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restore);
        // A context of its own for each case, as the levels must start from none.
        gdi::Recorder r;
        gdi::DeviceContext d(r);
        d.SetTextColor(1);
        EXPECT_EQ(d.SaveDC(), 1);
        d.SetTextColor(2);
        d.SetMapMode(gdi::MM_ISOTROPIC);
        EXPECT_EQ(d.SaveDC(), 2);
        d.SetTextColor(3);
        EXPECT_EQ(d.RestoreDC(c.restore) != 0, c.ok);
        EXPECT_EQ(d.GetTextColor(), c.textColor);
        EXPECT_EQ(d.SaveDC(), c.depthAfter);
    }
}

// An unknown mode answers 0 and changes nothing: the later valid call still reports OPAQUE as the
// previous mode.
TEST_F(RecordedDC, RefusesUnknownModes) {
    EXPECT_EQ(dc.SetBkMode(7), 0);
    EXPECT_EQ(dc.SetPolyFillMode(0), 0);
    EXPECT_EQ(dc.SetBkMode(gdi::TRANSPARENT), gdi::OPAQUE);
    EXPECT_EQ(dc.GetBkMode(), gdi::TRANSPARENT);
    // Only the three colour bytes remain; the high byte is dropped.
    EXPECT_EQ(dc.GetNearestColor(0x02123456), 0x123456u);
}

// The isotropic mode uses the smaller scale for both axes: 56 / 1000, not 96 / 1000. So 500 units
// become 28 pixels, and around the origin (50, 30) the ellipse spans 22 to 78 and 2 to 58. The
// rectangle's 250 units become 14 pixels. The negative extent turns the y axis upwards.
TEST_F(RecordedDC, RecordsShapesInDeviceCoordinatesUnderTheMapping) {
    dc.SetMapMode(gdi::MM_ISOTROPIC);
    // The window extent is set before the viewport extent, because the isotropic mode fits the
    // viewport to the window's proportions.
    dc.SetWindowExtEx(1000, 1000, nullptr);
    dc.SetViewportExtEx(96, -56, nullptr);
    dc.SetViewportOrgEx(50, 30, nullptr);
    dc.Ellipse(-500, 500, 500, -500);
    dc.Rectangle(-250, 250, 250, -250);
    ASSERT_EQ(recorder.Ops().size(), 2u);
    EXPECT_EQ(recorder.Ops()[0].Kind, DrawKind::Ellipse);
    EXPECT_EQ(recorder.Ops()[0].Rect, (TRect{22, 2, 78, 58}));
    EXPECT_EQ(recorder.Describe()[1], "Rectangle 36,16,64,44 pen #000000/1 brush #FFFFFF");
}

TEST_F(RecordedDC, LinesRunFromTheCurrentPosition) {
    TPoint previous{-1, -1};
    dc.MoveToEx(3, 4, &previous);
    EXPECT_EQ(previous, (TPoint{0, 0}));
    // Each line starts where the last one ended and moves the current position to its own end,
    // which the final query confirms.
    dc.LineTo(10, 4);
    dc.LineTo(10, 8);
    EXPECT_EQ(recorder.Describe(),
              (std::vector<std::string>{"Line 3,4 10,4 pen #000000/1", "Line 10,4 10,8 pen #000000/1"}));
    TPoint position;
    dc.GetCurrentPositionEx(&position);
    EXPECT_EQ(position, (TPoint{10, 8}));
}

// Between BeginPath and EndPath shapes are gathered instead of drawn. Filling needs an ended path
// and consumes it, so it fails before, during and after use.
TEST_F(RecordedDC, PathsCollectFiguresAndDrawOnlyWhenUsed) {
    const TPoint outer[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const TPoint inner[] = {{3, 3}, {7, 3}, {7, 7}, {3, 7}};
    EXPECT_FALSE(dc.FillPath()); // no path yet
    dc.BeginPath();
    dc.Polygon(outer, 4);
    dc.Polygon(inner, 4);
    dc.Ellipse(20, 0, 30, 10);
    EXPECT_TRUE(recorder.Ops().empty());
    EXPECT_FALSE(dc.FillPath()); // not ended
    dc.EndPath();
    EXPECT_TRUE(dc.FillPath());
    const DrawOp& fill = Only();
    EXPECT_EQ(fill.Kind, DrawKind::Polygon);
    // The two squares and the ellipse arrive as one operation. They have to stay together, because
    // the fill mode decides from all the outlines whether the inner square is a hole.
    EXPECT_EQ(fill.Polygons.size(), 3u);
    EXPECT_EQ(fill.FillMode, gdi::ALTERNATE);
    // Filling a path draws no outline, even though the black pen is still selected.
    EXPECT_EQ(fill.Pen.lopnStyle, gdi::PS_NULL);
    EXPECT_FALSE(dc.FillPath()); // used up
}

// CloseFigure adds the start point (0, 0) to the first figure's end. The second figure begins with
// a new move and stays open, so it is recorded as a separate polyline of two points.
TEST_F(RecordedDC, StrokingAPathClosesOnlyTheClosedFigures) {
    dc.BeginPath();
    dc.MoveToEx(0, 0, nullptr);
    dc.LineTo(10, 0);
    dc.LineTo(10, 10);
    EXPECT_TRUE(dc.CloseFigure());
    dc.MoveToEx(20, 20, nullptr);
    dc.LineTo(30, 20);
    dc.EndPath();
    EXPECT_TRUE(dc.StrokePath());
    EXPECT_EQ(recorder.Describe(), (std::vector<std::string>{"Polyline 0,0 10,0 10,10 0,0 pen #000000/1",
                                                             "Polyline 20,20 30,20 pen #000000/1"}));
}

// Both squares run in the same direction, so the point (5, 5) is wound twice and counts as inside.
// With the alternate mode two crossings would make it a hole.
TEST_F(RecordedDC, PathRegionsFollowTheFillMode) {
    const TPoint outer[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const TPoint inner[] = {{3, 3}, {7, 3}, {7, 7}, {3, 7}};
    dc.SetPolyFillMode(gdi::WINDING);
    dc.BeginPath();
    dc.Polygon(outer, 4);
    dc.Polygon(inner, 4);
    dc.EndPath();
    gdi::HRGN region = dc.PathToRegion();
    EXPECT_TRUE(gdi::PtInRegion(region, 5, 5));
    TRect box;
    // The inner square adds nothing to the outer one, so the region is a single rectangle.
    EXPECT_EQ(gdi::GetRgnBox(region, &box), gdi::SIMPLEREGION);
    EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
    // The region made from the path belongs to the caller, who has to delete it.
    gdi::DeleteObject(region);
}

TEST_F(RecordedDC, ArcsRunCounterClockwiseOnTheScreen) {
    // From the right end to the top: the upper right quarter, y never below the centre.
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    const DrawOp& arc = Only();
    ASSERT_GE(arc.Points.size(), 3u);
    EXPECT_EQ(arc.Points.front(), (TPoint{100, 50}));
    EXPECT_EQ(arc.Points.back(), (TPoint{50, 0}));
    // The bounds catch an arc that takes the long way round: the other three quarters would go
    // left of 50 or below it, y growing downwards here.
    for (TPoint p : arc.Points) {
        EXPECT_GE(p.X, 50);
        EXPECT_LE(p.Y, 50);
    }
    // Without this the arc would still be in the list and the check for a single operation would
    // fail.
    recorder.Clear();
    dc.Pie(0, 0, 100, 100, 100, 50, 50, 0);
    EXPECT_EQ(Only().Polygons.at(0).front(), (TPoint{50, 50})); // the pie starts at the centre
}

TEST_F(RecordedDC, RegionsArePaintedInLogicalCoordinates) {
    dc.SetMapMode(gdi::MM_ISOTROPIC);
    dc.SetWindowExtEx(1000, 1000, nullptr);
    dc.SetViewportExtEx(96, -56, nullptr);
    dc.SetViewportOrgEx(50, 30, nullptr);
    gdi::HRGN region = gdi::CreateRectRgn(-500, -500, 500, 500);
    gdi::HBRUSH brush = gdi::CreateSolidBrush(win::RGB(0, 0, 255));
    EXPECT_TRUE(dc.FillRgn(region, brush));
    EXPECT_EQ(recorder.Describe().back(), "Region 22,2,78,58 brush #0000FF");
    // The selection must come before the deletion, since a deleted handle can no longer be
    // selected.
    dc.SelectObject(brush);
    gdi::DeleteObject(brush);
    // Calls that take the brush by handle refuse it once it is deleted, unlike painting with the
    // selected brush.
    EXPECT_FALSE(dc.FillRgn(region, brush));
    EXPECT_EQ(dc.FillRect({0, 0, 5, 5}, brush), 0);
    // Painting uses the selected brush as it was made, though its handle is gone.
    recorder.Clear();
    EXPECT_TRUE(dc.PaintRgn(region));
    EXPECT_EQ(DescribeOp(Only()), "Region 22,2,78,58 brush #0000FF");
    gdi::DeleteObject(region);
}

TEST_F(RecordedDC, ClipsByRegionAndRectangle) {
    gdi::Recorder r;
    // A context confined to part of its target: its own coordinates begin at 0, 0, and the clip
    // starts as the whole area.
    gdi::DeviceContext area(r, {100, 100, 110, 110});
    TRect box;
    EXPECT_EQ(area.GetClipBox(&box), gdi::SIMPLEREGION);
    EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
    // The part of the rectangle beyond the area is cut off, so 5 to 20 leaves 5 to 10.
    EXPECT_EQ(area.IntersectClipRect(5, 5, 20, 20), gdi::SIMPLEREGION);
    area.GetClipBox(&box);
    EXPECT_EQ(box, (TRect{5, 5, 10, 10}));
    // Taking a corner out of the square leaves an L shape, which no single rectangle can describe.
    EXPECT_EQ(area.ExcludeClipRect(5, 5, 7, 7), gdi::COMPLEXREGION);
    area.FillRect({0, 0, 3, 3}, gdi::GetStockObject(gdi::BLACK_BRUSH));
    const DrawOp& op = r.Ops().back();
    EXPECT_EQ(op.Rect, (TRect{100, 100, 103, 103})); // moved to the area
    ASSERT_TRUE(op.ClipRegion.has_value());
    // The recorded clip is in the target's coordinates: 5 to 10 becomes 105 to 110. The box does
    // not show the missing corner, because the L shape still reaches all four sides.
    EXPECT_EQ(op.ClipRegion->Box(), (TRect{105, 105, 110, 110}));
    // Passing no region removes the clips set so far, but the limits of the area remain.
    EXPECT_EQ(area.SelectClipRgn(0), gdi::SIMPLEREGION);
    area.GetClipBox(&box);
    EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
}

// A raised edge is two rings of one pixel, each made of four filled rectangles, hence eight
// operations. With BF_ADJUST the rectangle shrinks by both rings, from 0 to 10 down to 2 to 8.
TEST_F(RecordedDC, DrawEdgeDrawsTwoRingsAndAdjusts) {
    TRect r{0, 0, 10, 10};
    EXPECT_TRUE(dc.DrawEdge(&r, gdi::EDGE_RAISED, gdi::BF_RECT | gdi::BF_ADJUST));
    EXPECT_EQ(r, (TRect{2, 2, 8, 8}));
    ASSERT_EQ(recorder.Ops().size(), 8u);
    struct Ring {
        size_t op;
        TRect rect;
        int32_t colour;
    };
    // One ring takes four successive operations, with left first, right third and bottom fourth.
    // The inner ring starts at operation 4 and lies one pixel further in.
    const Ring rings[] = {
        {0, {0, 0, 1, 10}, win::COLOR_3DLIGHT},     // outer left
        {2, {9, 0, 10, 10}, win::COLOR_3DDKSHADOW}, // outer right
        {4, {1, 1, 2, 9}, win::COLOR_3DHIGHLIGHT},  // inner left
        {7, {1, 8, 9, 9}, win::COLOR_3DSHADOW},     // inner bottom
    };
    for (const Ring& ring : rings) {
        const DrawOp& op = recorder.Ops()[ring.op];
        EXPECT_EQ(op.Kind, DrawKind::FillRect);
        EXPECT_EQ(op.Rect, ring.rect);
        EXPECT_EQ(op.Brush.lbColor, win::GetSysColor(ring.colour));
    }
}

// A count of -1 measures up to the terminator. "Hello" is 6 + 5 + 2 + 2 + 5 = 20 wide and "He" is
// 6 + 5 = 11, while the height is that of a line and does not depend on the letters.
TEST_F(RecordedDC, MeasuresTextWithTheFixedMetrics) {
    TSize size;
    EXPECT_TRUE(dc.GetTextExtentPoint32("Hello", -1, &size));
    EXPECT_EQ(size, (TSize{20, 13}));
    EXPECT_TRUE(dc.GetTextExtentPoint32("Hello", 2, &size));
    EXPECT_EQ(size, (TSize{11, 13}));
    EXPECT_FALSE(dc.GetTextExtentPoint32(nullptr, 3, &size));
    gdi::TTextMetric tm;
    EXPECT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 13);
}

TEST_F(RecordedDC, TextOutPlacesTheCellByTheAlignment) {
    struct Case {
        win::UINT align;
        TPoint origin;
    };
    // "OK" is 12 wide and 13 high. Centring moves it left by 6 to 44 and right alignment by 12 to
    // 38. The bottom lies 13 below the cell's top, so 20 becomes 7; the baseline lies 11 below it,
    // so 20 becomes 9.
    const Case cases[] = {
        {gdi::TA_LEFT | gdi::TA_TOP, {50, 20}},
        {gdi::TA_CENTER | gdi::TA_BASELINE, {44, 9}},
        {gdi::TA_RIGHT | gdi::TA_BOTTOM, {38, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        recorder.Clear();
        dc.SetTextAlign(c.align);
        dc.TextOut(50, 20, "OK");
        EXPECT_EQ(Only().Origin, c.origin);
        EXPECT_EQ(Only().Advances, (std::vector<int32_t>{6, 6}));
    }
}

TEST_F(RecordedDC, ExtTextOutClipsAndFillsTheRectangle) {
    TRect box{0, 0, 30, 15};
    dc.ExtTextOut(2, 1, gdi::ETO_OPAQUE | gdi::ETO_CLIPPED, &box, "abc", 3, nullptr);
    EXPECT_EQ(DescribeOp(Only()), "Text 2,1 \"abc\" #000000 on #FFFFFF opaque 0,0,30,15 clip 0,0,30,15");
    recorder.Clear();
    // Given distances replace the font's own widths, so both letters advance by 10 instead of 5.
    const int32_t dx[] = {10, 10};
    dc.ExtTextOut(0, 0, 0, nullptr, "ab", 2, dx);
    EXPECT_EQ(Only().Advances, (std::vector<int32_t>{10, 10}));
    EXPECT_FALSE(Only().Clip.has_value());
}

// The parts of a recorded text operation that the layout decides.
struct DrawnLine {
    std::string text;
    TPoint origin;
    // Index of the underlined letter in the text as drawn, after the "&" is removed; -1 for none.
    int32_t underline;
};

std::vector<DrawnLine> Lines(const gdi::Recorder& recorder) {
    std::vector<DrawnLine> lines;
    for (const DrawOp& op : recorder.Ops()) lines.push_back({op.Text, op.Origin, op.UnderlineIndex});
    return lines;
}

TEST_F(RecordedDC, DrawTextLaysOutLines) {
    using gdi::DT_CENTER, gdi::DT_VCENTER, gdi::DT_SINGLELINE, gdi::DT_RIGHT, gdi::DT_BOTTOM,
        gdi::DT_WORDBREAK, gdi::DT_NOPREFIX, gdi::DT_EXPANDTABS, gdi::DT_HIDEPREFIX;
    // Wrapping turns on "aaa bbb" being 15 + 4 + 15 = 34 wide: it fits into 35 but not into 33. A
    // word wider than the rectangle is broken between letters: "ab" takes 10 of 12, and the next
    // letter would make it 15.
    struct Case {
        const char* name;
        const char* text;
        TRect rect;
        win::UINT format;
        // What the call answers: from the rectangle's top to the end of the last line. Centred
        // text starts at (20 - 13) / 2 = 3 and gives 16; bottom-aligned text gives the full 20.
        int32_t height;
        // Centring "OK" gives (100 - 12) / 2 = 44. In the tab case the "b" begins at the stop at
        // 40 and ends at 45, so right alignment puts the text at 55; the tab itself is drawn as a
        // blank.
        std::vector<DrawnLine> lines;
    };
    // Widths with the default font: capitals 6, "a" "b" "c" "e" 5, "i" "l" 2, blank 4; lines 13 high.
    const Case cases[] = {
        {"centred", "OK", {0, 0, 100, 20}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 16, {{"OK", {44, 3}, -1}}},
        {"right bottom",
         "OK",
         {0, 0, 100, 20},
         DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
         20,
         {{"OK", {88, 7}, -1}}},
        {"prefix", "&File", {0, 0, 100, 20}, 0, 13, {{"File", {0, 0}, 0}}},
        {"hidden prefix", "&File", {0, 0, 100, 20}, DT_HIDEPREFIX, 13, {{"File", {0, 0}, -1}}},
        {"double ampersand", "A&&B", {0, 0, 100, 20}, 0, 13, {{"A&B", {0, 0}, -1}}},
        {"no prefix", "&File", {0, 0, 100, 20}, DT_NOPREFIX, 13, {{"&File", {0, 0}, -1}}},
        {"line breaks",
         "a\r\nb\nc",
         {0, 0, 100, 50},
         0,
         39,
         {{"a", {0, 0}, -1}, {"b", {0, 13}, -1}, {"c", {0, 26}, -1}}},
        {"single line keeps breaks", "a\nb", {0, 0, 100, 50}, DT_SINGLELINE, 13, {{"a\nb", {0, 0}, -1}}},
        {"words fit",
         "aaa bbb ccc",
         {0, 0, 35, 50},
         DT_WORDBREAK,
         26,
         {{"aaa bbb", {0, 0}, -1}, {"ccc", {0, 13}, -1}}},
        {"words break",
         "aaa bbb ccc",
         {0, 0, 33, 50},
         DT_WORDBREAK | DT_CENTER,
         39,
         {{"aaa", {9, 0}, -1}, {"bbb", {9, 13}, -1}, {"ccc", {9, 26}, -1}}},
        {"long word",
         "abcabc",
         {0, 0, 12, 60},
         DT_WORDBREAK,
         39,
         {{"ab", {0, 0}, -1}, {"ca", {0, 13}, -1}, {"bc", {0, 26}, -1}}},
        {"tabs", "a\tb", {0, 0, 100, 20}, DT_EXPANDTABS | DT_RIGHT, 13, {{"a b", {55, 0}, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        // A copy, because the call takes a pointer. Without DT_CALCRECT the rectangle has to come
        // back unchanged, which is checked at the end.
        TRect rect = c.rect;
        EXPECT_EQ(dc.DrawText(c.text, -1, &rect, c.format), c.height);
        std::vector<DrawnLine> lines = Lines(recorder);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i].text);
            EXPECT_EQ(lines[i].origin, c.lines[i].origin);
            EXPECT_EQ(lines[i].underline, c.lines[i].underline);
        }
        EXPECT_EQ(rect, c.rect);
        if (!recorder.Ops().empty()) {
            // Text is clipped to the rectangle by default, since no case asks for DT_NOCLIP.
            EXPECT_EQ(recorder.Ops().front().Clip, std::optional<TRect>(c.rect));
        }
    }
}

TEST_F(RecordedDC, DrawTextMeasuresWithoutDrawing) {
    struct Case {
        const char* text;
        TRect rect;
        win::UINT format;
        TRect measured;
    };
    const Case cases[] = {
        {"aaa bbb", {10, 10, 43, 10}, gdi::DT_WORDBREAK, {10, 10, 25, 36}},
        {"aaa bbb", {10, 10, 12, 10}, 0, {10, 10, 44, 23}},
        {"", {0, 0, 50, 0}, gdi::DT_WORDBREAK, {0, 0, 0, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TRect rect = c.rect;
        EXPECT_EQ(dc.DrawText(c.text, -1, &rect, c.format | gdi::DT_CALCRECT), c.measured.Height());
        EXPECT_EQ(rect, c.measured);
    }
    // Checked after the loop, so it covers all the cases: the recorder is never cleared in this
    // test.
    EXPECT_TRUE(recorder.Ops().empty());
}

} // namespace
