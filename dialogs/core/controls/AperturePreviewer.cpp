/*
 * Scales one aperture shape to fit a rectangle on a canvas and paints it there. Paint asks the
 * virtual GetExtents for the shape's size, sets the device context's mapping from it and only then
 * calls the virtual DrawShape, which works in the shape's own units. The outline comes from
 * BuildApertureOutline, or from the engine as a region for custom apertures. The mapping stays
 * changed after Paint, and the destructor puts it back, so a previewer should live no longer than
 * its drawing.
 */
#include "dialogs/core/controls/AperturePreviewer.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "platform/gdi/GdiObjects.h"

#include <algorithm>
#include <cmath>

namespace dialogs {

namespace {

// A region made here, deleted when it goes out of scope.
class TOwnedRegion {
public:
    explicit TOwnedRegion(gdi::HRGN handle) : Handle_(handle) {}
    ~TOwnedRegion() {
        if (Handle_) gdi::DeleteObject(Handle_);
    }
    // A copy would delete the same handle a second time.
    TOwnedRegion(const TOwnedRegion&) = delete;
    TOwnedRegion& operator=(const TOwnedRegion&) = delete;
    gdi::HRGN Get() const { return Handle_; }

private:
    gdi::HRGN Handle_ = 0;
};

// The caller owns the new region and must delete it; 0 means the figure has no points or the
// region could not be created.
gdi::HRGN FigureRegion(const TOutlineFigure& figure) {
    if (figure.IsEllipse) return gdi::CreateEllipticRgnIndirect(figure.Box);
    if (figure.Points.empty()) return 0;
    return gdi::CreatePolygonRgn(figure.Points.data(), int32_t(figure.Points.size()), gdi::ALTERNATE);
}

// The region of the engine's custom aperture, or 0.
gdi::HRGN EngineRegion(int32_t apertureIndex) {
    // Starts at 0 so that a query that leaves it alone reads as no region. The handle stays the
    // engine's, so it must not go into a TOwnedRegion.
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    int32_t region = 0;
    CAMApi::CAMAPI_QueryDocumentData_BigRgnList(document, apertureIndex, &region);
    return gdi::HRGN(region);
}

} // namespace

// --- the mapping ---

TPreviewer::TPreviewer(ui::TCanvas& Canvas, const ui::TRect& Rect, int32_t MapMode, int32_t Margin)
    : Canvas_(Canvas), GivenRect_(Rect), MapMode_(MapMode), Margin_(Margin) {
    Canvas_.Handle(); // puts the canvas's font, pen and brush into the context
    DC_ = Canvas_.Context();
    DrawingRect_ =
        ui::TRect{Rect.Left + Margin, Rect.Top + Margin, Rect.Right - Margin, Rect.Bottom - Margin};
}

TPreviewer::~TPreviewer() {
    if (!MappingChanged_ || !DC_) return;
    // The mode goes back first, because extents are accepted only in the isotropic and anisotropic
    // modes; for a fixed mode SetMapMode sets them itself. The window extent precedes the viewport
    // extent, as isotropic mode requires.
    DC_->SetMapMode(SavedMapMode_);
    DC_->SetViewportOrgEx(SavedViewportOrigin_.X, SavedViewportOrigin_.Y, nullptr);
    DC_->SetWindowOrgEx(SavedWindowOrigin_.X, SavedWindowOrigin_.Y, nullptr);
    DC_->SetWindowExtEx(SavedWindowExtent_.cx, SavedWindowExtent_.cy, nullptr);
    DC_->SetViewportExtEx(SavedViewportExtent_.cx, SavedViewportExtent_.cy, nullptr);
}

// Zero extents make Paint stop, so a previewer that does not override this draws nothing.
void TPreviewer::GetExtents(double& Width, double& Height) {
    Width = Height = 0;
}

void TPreviewer::Paint() {
    if (!DC_) return;
    GetExtents(ExtentWidth_, ExtentHeight_);
    if (ExtentWidth_ == 0 || ExtentHeight_ == 0) return;
    // The larger side serves both axes, which keeps proportions in a square drawing rectangle: a
    // 300 by 120 shape in 60 by 60 pixels gets 5 units per pixel and covers 60 by 24. The negated
    // test below also turns away a larger that is NaN.
    const double larger = std::max(ExtentWidth_, ExtentHeight_);
    // Sizes past the coordinate range cannot be mapped either.
    if (!(std::fabs(larger) < 2147483647.0)) return;
    if (!SetMapping(int32_t(std::trunc(larger)))) return;
    DrawShape();
}

bool TPreviewer::SetMapping(int32_t Extent) {
    const int32_t previousMode = DC_->SetMapMode(MapMode_);
    // Nothing has changed yet, so MappingChanged_ stays false and the destructor leaves the
    // context alone.
    if (previousMode == 0) return false;
    SavedMapMode_ = previousMode;
    MappingChanged_ = true;
    if (!DC_->SetWindowOrgEx(0, 0, &SavedWindowOrigin_)) return false;
    // The logical origin lands on the rectangle's centre, truncated to a pixel: edges 10 and 91
    // give 50.5, so 50.
    const int32_t cx = int32_t(std::trunc((DrawingRect_.Left + DrawingRect_.Right) / 2.0));
    const int32_t cy = int32_t(std::trunc((DrawingRect_.Top + DrawingRect_.Bottom) / 2.0));
    if (!DC_->SetViewportOrgEx(cx, cy, &SavedViewportOrigin_)) return false;
    // A shape below one unit gives no extent: the platform refuses it and nothing is drawn.
    if (!DC_->SetWindowExtEx(Extent, Extent, &SavedWindowExtent_)) return false;
    ViewportWidth_ = DrawingRect_.Width();
    ViewportHeight_ = DrawingRect_.Height();
    // The negative height turns the y axis upwards, while ViewportHeight_ keeps its sign for
    // DrawShape.
    return DC_->SetViewportExtEx(ViewportWidth_, -ViewportHeight_, &SavedViewportExtent_) != 0;
}

// --- one aperture ---

TAperturePreviewer::TAperturePreviewer(ui::TCanvas& Canvas, const ui::TRect& Rect, int32_t MapMode,
                                       int32_t Margin, const TApertureRecord& Aperture, int32_t ApertureIndex)
    : TPreviewer(Canvas, Rect, MapMode, Margin), Aperture_(Aperture), ApertureIndex_(ApertureIndex) {}

void TAperturePreviewer::GetExtents(double& Width, double& Height) {
    Width = Height = 0;
    if (Aperture_.Shape != kShapeCustom) {
        ApertureExtents(Aperture_, Width, Height);
        return;
    }
    const gdi::HRGN region = EngineRegion(ApertureIndex_);
    ui::TRect box{};
    // An absent or unreadable region leaves both extents 0, so Paint draws nothing.
    if (!region || gdi::GetRgnBox(region, &box) == gdi::RGN_ERROR) return;
    Width = std::abs(box.Right - box.Left);
    Height = std::abs(box.Bottom - box.Top);
}

void TAperturePreviewer::DrawShape() {
    // The viewport size is known only once SetMapping has run, so this relies on Paint's order of
    // calls.
    const TApertureOutline outline = BuildApertureOutline(Aperture_, ViewportWidth(), ViewportHeight());
    switch (outline.Kind) {
    case TOutlineKind::Path:
        FillPath(outline);
        break;
    case TOutlineKind::Region:
        PaintRegion(outline);
        break;
    case TOutlineKind::Ellipse:
        for (const TOutlineFigure& f : outline.Figures)
            DC().Ellipse(f.Box.Left, f.Box.Top, f.Box.Right, f.Box.Bottom);
        break;
    case TOutlineKind::EngineRegion:
        FillEngineRegion();
        break;
    case TOutlineKind::None:
        break;
    }
}

void TAperturePreviewer::FillPath(const TApertureOutline& outline) {
    gdi::DeviceContext& dc = DC();
    // All figures must join one path to cut each other: filled even-odd, a circle inside a larger
    // one leaves a ring. Filling them one by one would cover the hole.
    dc.BeginPath();
    for (const TOutlineFigure& f : outline.Figures) {
        if (f.IsEllipse)
            dc.Ellipse(f.Box.Left, f.Box.Top, f.Box.Right, f.Box.Bottom);
        else if (!f.Points.empty())
            dc.Polygon(f.Points.data(), int32_t(f.Points.size()));
    }
    dc.CloseFigure();
    dc.EndPath();
    dc.FillPath();
}

void TAperturePreviewer::PaintRegion(const TApertureOutline& outline) {
    // CombineRgn needs an existing region as its destination, so the union starts from an empty
    // one.
    TOwnedRegion shape(gdi::CreateRectRgn(0, 0, 0, 0));
    if (!shape.Get()) return;
    // A part that cannot be made ends the shape; what came before is still painted.
    for (const TRegionPart& part : outline.Parts) {
        TOwnedRegion base(FigureRegion(part.Base));
        if (!base.Get()) break;
        bool complete = true;
        // Cuts are taken from their own base before it joins the union, so a hole in one part
        // cannot remove area that another part covers.
        for (const TOutlineFigure& cut : part.Cuts) {
            TOwnedRegion hole(FigureRegion(cut));
            if (!hole.Get() ||
                gdi::CombineRgn(base.Get(), base.Get(), hole.Get(), gdi::RGN_DIFF) == gdi::RGN_ERROR) {
                complete = false;
                break;
            }
        }
        if (!complete) break;
        gdi::CombineRgn(shape.Get(), shape.Get(), base.Get(), gdi::RGN_OR);
    }
    DC().PaintRgn(shape.Get());
}

void TAperturePreviewer::FillEngineRegion() {
    const gdi::HRGN engineRegion = EngineRegion(ApertureIndex_);
    if (!engineRegion) return;
    // The engine keeps its region; the previewer fills a copy of its own.
    TOwnedRegion copy(gdi::CreateRectRgn(0, 0, 0, 0));
    if (!copy.Get() || gdi::CombineRgn(copy.Get(), engineRegion, 0, gdi::RGN_COPY) == gdi::RGN_ERROR) return;
    // FillRgn takes its brush as an argument, so the one selected in the context is passed; it is
    // borrowed and not deleted here.
    DC().FillRgn(copy.Get(), gdi::HBRUSH(DC().GetCurrentObject(gdi::OBJ_BRUSH)));
}

// --- fixed extents ---

TApertureExPreviewer::TApertureExPreviewer(ui::TCanvas& Canvas, const ui::TRect& Rect, int32_t MapMode,
                                           int32_t Margin, const TApertureRecord& Aperture,
                                           int32_t ApertureIndex, double ExtentWidth, double ExtentHeight)
    : TAperturePreviewer(Canvas, Rect, MapMode, Margin, Aperture, ApertureIndex), FixedWidth_(ExtentWidth),
      FixedHeight_(ExtentHeight) {}

// Replaces the measured size, even for custom apertures: with fixed extents of 200 by 200, a shape
// 50 units wide takes a quarter of the drawing width. A fixed extent of 0 draws nothing.
void TApertureExPreviewer::GetExtents(double& Width, double& Height) {
    Width = FixedWidth_;
    Height = FixedHeight_;
}

} // namespace dialogs
