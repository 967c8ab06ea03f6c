// The device context: lines, shapes, rectangles, edges and regions.
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/DeviceContextState.h"
#include "platform/gdi/EllipseOutline.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/win/SystemColors.h"

#include <algorithm>

namespace gdi {

namespace {

DrawOp Op(DrawKind kind) {
    DrawOp op;
    op.Kind = kind;
    return op;
}

} // namespace

bool DeviceContext::Recording() const {
    return path_->Open;
}

// Maps with the mapping in force now, so later mapping changes do not move points already recorded
// in a path. The count must not be negative, as it sizes the reservation; the callers check it.
std::vector<TPoint> DeviceContext::ToDevice(const TPoint* points, int32_t count) const {
    std::vector<TPoint> device;
    device.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) device.push_back(state_->Map.ToDevice(points[i]));
    return device;
}

TLogPen DeviceContext::DevicePen() const {
    TLogPen pen = state_->PenMade;
    // The width is scaled like any length but never falls below one pixel, so a pen of width 0
    // still draws a line.
    pen.lopnWidth = std::max(1, state_->Map.LengthToDevice(pen.lopnWidth));
    return pen;
}

// Shared end of the outlined shapes: the pen is always set, the brush only for filled ones, so an
// unfilled operation keeps its default brush. Callers must have handled recording already, since
// this emits at once.
void DeviceContext::EmitShape(DrawOp op, bool filled) const {
    op.Pen = DevicePen();
    if (filled) op.Brush = state_->BrushMade;
    op.FillMode = state_->PolyFillMode;
    Emit(std::move(op));
}

BOOL DeviceContext::MoveToEx(int32_t x, int32_t y, TPoint* previous) {
    if (previous != nullptr) *previous = state_->Position;
    // The position is stored in logical units, while the path gets the mapped point.
    state_->Position = {x, y};
    if (Recording()) path_->StartFigure(state_->Map.ToDevice(TPoint{x, y}));
    return win::True;
}

BOOL DeviceContext::LineTo(int32_t x, int32_t y) {
    // Both ends are mapped with the current mapping. If it changed since the last move, the line
    // starts where the old logical position falls now, not where the earlier line ended.
    TPoint from = state_->Map.ToDevice(state_->Position), to = state_->Map.ToDevice(TPoint{x, y});
    state_->Position = {x, y};
    if (Recording()) {
        // No figure is open after BeginPath or CloseFigure, so one is begun at the current
        // position; otherwise the line just extends the last figure.
        if (!path_->FigureOpen) path_->StartFigure(from);
        path_->Figures.back().push_back(to);
        return win::True;
    }
    DrawOp op = Op(DrawKind::Line);
    op.Points = {from, to};
    EmitShape(std::move(op), false);
    return win::True;
}

BOOL DeviceContext::GetCurrentPositionEx(TPoint* position) const {
    if (position == nullptr) return win::False;
    *position = state_->Position;
    return win::True;
}

// Neither reads nor moves the current position, unlike LineTo. Fewer than two points make no line
// and are refused.
BOOL DeviceContext::Polyline(const TPoint* points, int32_t count) {
    if (points == nullptr || count < 2) return win::False;
    std::vector<TPoint> device = ToDevice(points, count);
    if (Recording()) {
        path_->AddOpen(std::move(device));
        return win::True;
    }
    DrawOp op = Op(DrawKind::Polyline);
    op.Points = std::move(device);
    EmitShape(std::move(op), false);
    return win::True;
}

BOOL DeviceContext::Polygon(const TPoint* points, int32_t count) {
    return PolyPolygon(points, &count, 1);
}

// The points of all polygons lie one after another: counts of 3 and 4 take points 0 to 2, then 3
// to 6. The caller must supply as many points as the counts add up to.
BOOL DeviceContext::PolyPolygon(const TPoint* points, const int32_t* counts, int32_t polygons) {
    if (points == nullptr || counts == nullptr || polygons < 1) return win::False;
    std::vector<std::vector<TPoint>> device;
    for (int32_t i = 0; i < polygons; ++i) {
        // Everything is gathered before anything is recorded or drawn, so one bad count refuses
        // the whole call without leaving part of it behind.
        if (counts[i] < 2) return win::False;
        device.push_back(ToDevice(points, counts[i]));
        points += counts[i];
    }
    if (Recording()) {
        for (std::vector<TPoint>& polygon : device) path_->AddClosed(std::move(polygon));
        return win::True;
    }
    DrawOp op = Op(DrawKind::Polygon);
    op.Polygons = std::move(device);
    EmitShape(std::move(op), true);
    return win::True;
}

BOOL DeviceContext::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    TRect box = state_->Map.ToDevice(TRect{left, top, right, bottom});
    if (Recording()) {
        // The path gets the four mapped corners, and the closing side is implied by the closed
        // flag.
        path_->AddClosed(
            {{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}});
        return win::True;
    }
    DrawOp op = Op(DrawKind::Rectangle);
    op.Rect = box;
    EmitShape(std::move(op), true);
    return win::True;
}

BOOL DeviceContext::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    TRect box = state_->Map.ToDevice(TRect{left, top, right, bottom});
    if (Recording()) {
        // A path holds only points, so the ellipse is added as its outline; when drawn directly it
        // goes to the surface as a box.
        path_->AddClosed(EllipseOutline(box));
        return win::True;
    }
    DrawOp op = Op(DrawKind::Ellipse);
    op.Rect = box;
    EmitShape(std::move(op), true);
    return win::True;
}

// Serves Arc, Pie and Chord, which differ in how the same outline is finished: an arc stays open,
// a chord closes straight from end to start, and a pie closes through the centre. The box and both
// radial points are mapped before the outline is made, so it is already in device pixels.
BOOL DeviceContext::ArcShape(DrawKind kind, const TRect& box, TPoint start, TPoint end) {
    TRect device = state_->Map.ToDevice(box);
    std::vector<TPoint> points = ArcOutline(device, state_->Map.ToDevice(start), state_->Map.ToDevice(end));
    // The centre goes in front, so closing the figure yields both straight sides. It is halved in
    // whole numbers: edges 0 and 11 give 5.
    if (kind == DrawKind::Pie)
        points.insert(points.begin(),
                      TPoint{(device.Left + device.Right) / 2, (device.Top + device.Bottom) / 2});
    if (Recording()) {
        if (kind == DrawKind::Arc)
            path_->AddOpen(std::move(points));
        else
            path_->AddClosed(std::move(points));
        return win::True;
    }
    DrawOp op = Op(kind);
    op.Rect = device;
    // The open outline travels in Points and the closed ones in Polygons; the device box is set
    // for all three.
    if (kind == DrawKind::Arc)
        op.Points = std::move(points);
    else
        op.Polygons = {std::move(points)};
    EmitShape(std::move(op), kind != DrawKind::Arc);
    return win::True;
}

BOOL DeviceContext::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                        int32_t yStart, int32_t xEnd, int32_t yEnd) {
    return ArcShape(DrawKind::Arc, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd});
}

BOOL DeviceContext::Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                        int32_t yStart, int32_t xEnd, int32_t yEnd) {
    return ArcShape(DrawKind::Pie, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd});
}

BOOL DeviceContext::Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                          int32_t yStart, int32_t xEnd, int32_t yEnd) {
    return ArcShape(DrawKind::Chord, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd});
}

// Uses the brush passed in and leaves the selected one alone. It goes straight to Emit, so the
// rectangle is drawn and not added to a path even while one is being recorded.
int32_t DeviceContext::BrushRect(DrawKind kind, const TRect& rect, HBRUSH brush) {
    std::optional<TLogBrush> made = BrushOf(brush);
    if (!made) return 0;
    DrawOp op = Op(kind);
    op.Rect = state_->Map.ToDevice(rect);
    op.Brush = *made;
    Emit(std::move(op));
    return 1;
}

int32_t DeviceContext::FillRect(const TRect& rect, HBRUSH brush) {
    return BrushRect(DrawKind::FillRect, rect, brush);
}
int32_t DeviceContext::FrameRect(const TRect& rect, HBRUSH brush) {
    return BrushRect(DrawKind::FrameRect, rect, brush);
}

// Takes neither pen nor brush from the context; only the mapped box is passed on.
BOOL DeviceContext::DrawFocusRect(const TRect& rect) {
    DrawOp op = Op(DrawKind::FocusRect);
    op.Rect = state_->Map.ToDevice(rect);
    Emit(std::move(op));
    return win::True;
}

// One ring of an edge: a one-pixel line on each side asked for; the rectangle shrinks on those sides.
void DeviceContext::EdgeRing(TRect& r, EdgeColour colours, UINT flags) const {
    auto line = [&](const TRect& side, COLORREF colour) {
        DrawOp op = Op(DrawKind::FillRect);
        op.Rect = side;
        op.Brush = {BS_SOLID, colour};
        Emit(std::move(op));
    };
    // The rectangle is already in device pixels, so each line is one pixel wide whatever the
    // mapping. Order decides the shared corners: right and bottom come later and cover the
    // top-right and bottom-left ones with their own colour.
    if (flags & BF_LEFT) line({r.Left, r.Top, r.Left + 1, r.Bottom}, colours.TopLeft);
    if (flags & BF_TOP) line({r.Left, r.Top, r.Right, r.Top + 1}, colours.TopLeft);
    // The right edge is not part of the rectangle, so the last column is Right - 1; the bottom
    // line follows the same rule.
    if (flags & BF_RIGHT) line({r.Right - 1, r.Top, r.Right, r.Bottom}, colours.BottomRight);
    if (flags & BF_BOTTOM) line({r.Left, r.Bottom - 1, r.Right, r.Bottom}, colours.BottomRight);
    // Shrinking waits until all lines are drawn, so that each spans the full side. With all four
    // flags, 0,0,10,10 becomes 1,1,9,9, ready for the next ring; a side not asked for stays where
    // it is.
    if (flags & BF_LEFT) ++r.Left;
    if (flags & BF_TOP) ++r.Top;
    if (flags & BF_RIGHT) --r.Right;
    if (flags & BF_BOTTOM) --r.Bottom;
}

BOOL DeviceContext::DrawEdge(TRect* rect, UINT edge, UINT flags) {
    if (rect == nullptr) return win::False;
    // Work is done on a device copy; the caller's rectangle changes only with BF_ADJUST.
    TRect r = state_->Map.ToDevice(*rect);
    EdgeColour outer{0, 0}, inner{0, 0};
    bool hasOuter = (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) != 0;
    bool hasInner = (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) != 0;
    using win::GetSysColor;
    // BF_MONO is tested first and so wins when BF_FLAT is set too.
    if (flags & BF_MONO) {
        outer = {GetSysColor(win::COLOR_WINDOWFRAME), GetSysColor(win::COLOR_WINDOWFRAME)};
        inner = {GetSysColor(win::COLOR_WINDOW), GetSysColor(win::COLOR_WINDOW)};
    } else if (flags & BF_FLAT) {
        outer = {GetSysColor(win::COLOR_3DSHADOW), GetSysColor(win::COLOR_3DSHADOW)};
        inner = {GetSysColor(win::COLOR_3DFACE), GetSysColor(win::COLOR_3DFACE)};
    } else {
        // With both the raised and sunken bits given, the raised colours are used. The sunken
        // branch also runs when neither bit is set, but then the ring is not drawn.
        outer = (edge & BDR_RAISEDOUTER)
                    ? EdgeColour{GetSysColor(win::COLOR_3DLIGHT), GetSysColor(win::COLOR_3DDKSHADOW)}
                    : EdgeColour{GetSysColor(win::COLOR_3DSHADOW), GetSysColor(win::COLOR_3DHIGHLIGHT)};
        inner = (edge & BDR_RAISEDINNER)
                    ? EdgeColour{GetSysColor(win::COLOR_3DHIGHLIGHT), GetSysColor(win::COLOR_3DSHADOW)}
                    : EdgeColour{GetSysColor(win::COLOR_3DDKSHADOW), GetSysColor(win::COLOR_3DLIGHT)};
    }
    // The outer ring shrinks the rectangle and so must come first. A ring not asked for takes no
    // space: the inner one alone lies on the very edge.
    if (hasOuter) EdgeRing(r, outer, flags);
    if (hasInner) EdgeRing(r, inner, flags);
    // The fill takes what the rings left: 10 by 10 with two full rings leaves 2,2,8,8. A small
    // rectangle may have nothing left, and then no fill is emitted.
    if ((flags & BF_MIDDLE) && !r.IsEmpty()) {
        DrawOp op = Op(DrawKind::FillRect);
        op.Rect = r;
        op.Brush = {BS_SOLID, win::GetSysColor(win::COLOR_3DFACE)};
        Emit(std::move(op));
    }
    if (flags & BF_ADJUST) *rect = state_->Map.ToLogical(r);
    return win::True;
}

// A logical region in device coordinates: every rectangle mapped.
Region DeviceContext::ToDevice(const Region& logical) const {
    // With an identity mapping the region is already in device units, which saves rebuilding it.
    if (state_->Map.IsIdentity()) return logical;
    std::vector<TRect> rects = logical.Rects();
    for (TRect& r : rects) r = state_->Map.ToDevice(r);
    return Region::FromRects(rects);
}

// Both region fills end here. A handle that is not a live region answers False before anything is
// emitted.
BOOL DeviceContext::FillRegionWith(HRGN region, const TLogBrush& brush) {
    std::optional<Region> area = RegionOf(region);
    if (!area) return win::False;
    DrawOp op = Op(DrawKind::Region);
    op.Area = ToDevice(*area);
    op.Brush = brush;
    Emit(std::move(op));
    return win::True;
}

BOOL DeviceContext::FillRgn(HRGN region, HBRUSH brush) {
    std::optional<TLogBrush> made = BrushOf(brush);
    // The brush is looked up first, so with a dead brush the region is not even read.
    return made ? FillRegionWith(region, *made) : win::False;
}

// The selected brush as it was made, even when its handle has been deleted since.
BOOL DeviceContext::PaintRgn(HRGN region) {
    return FillRegionWith(region, state_->BrushMade);
}

} // namespace gdi
