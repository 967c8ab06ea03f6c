// The device context: paths.
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/DeviceContextState.h"
#include "platform/gdi/GdiObjects.h"

namespace gdi {

// Starting again throws away whatever path was there, open or ended.
BOOL DeviceContext::BeginPath() {
    *path_ = PathState{};
    path_->Open = true;
    return win::True;
}

BOOL DeviceContext::EndPath() {
    if (!path_->Open) return win::False;
    path_->Open = false;
    path_->Ended = true;
    return win::True;
}

BOOL DeviceContext::AbortPath() {
    *path_ = PathState{};
    return win::True;
}

BOOL DeviceContext::CloseFigure() {
    // Fails when no figure is open, such as straight after another CloseFigure. The next LineTo
    // then starts a new figure at the current position.
    if (!path_->Open || !path_->FigureOpen) return win::False;
    path_->Closed.back() = true;
    path_->FigureOpen = false;
    return win::True;
}

// An open path answers nothing and stays as it is. The figures are moved out before the reset, so
// a path serves one call only.
std::optional<std::vector<std::vector<TPoint>>> DeviceContext::TakePath() {
    if (!path_->Ended) return std::nullopt;
    std::vector<std::vector<TPoint>> figures = std::move(path_->Figures);
    *path_ = PathState{};
    return figures;
}

BOOL DeviceContext::FillPath() {
    auto figures = TakePath();
    if (!figures) return win::False;
    DrawOp op;
    op.Kind = DrawKind::Polygon;
    op.Polygons = std::move(*figures);
    op.Brush = state_->BrushMade;
    op.FillMode = state_->PolyFillMode;
    // The points were mapped when recorded, so they go to Emit as they are. No pen is set, as only
    // the inside is painted.
    Emit(std::move(op));
    return win::True;
}

BOOL DeviceContext::StrokePath() {
    // Copied first because TakePath clears the flags along with the figures.
    std::vector<bool> closed = path_->Closed;
    auto figures = TakePath();
    if (!figures) return win::False;
    for (size_t i = 0; i < figures->size(); ++i) {
        DrawOp op;
        op.Kind = DrawKind::Polyline;
        op.Points = std::move((*figures)[i]);
        // A polyline does not close itself, so the first point is repeated: A, B, C becomes A, B,
        // C, A.
        if (closed[i] && !op.Points.empty()) op.Points.push_back(op.Points.front());
        EmitShape(std::move(op), false);
    }
    return win::True;
}

BOOL DeviceContext::StrokeAndFillPath() {
    auto figures = TakePath();
    if (!figures) return win::False;
    DrawOp op;
    op.Kind = DrawKind::Polygon;
    op.Polygons = std::move(*figures);
    EmitShape(std::move(op), true);
    return win::True;
}

HRGN DeviceContext::PathToRegion() {
    auto figures = TakePath();
    if (!figures) return 0;
    return CreateRegionHandle(Region::FromPolygons(*figures, state_->PolyFillMode));
}

} // namespace gdi
