// The device context: construction, objects, colours and modes, saving, mapping and clipping.
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/DeviceContextState.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ObjectTable.h"

#include <utility>

namespace gdi {

namespace {

constexpr int32_t kPixelsPerInch = 96;
// Stands for "everything" where a rectangle is needed and the context has no area.
constexpr TRect kUnbounded{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};

// Lets the Get...Ex calls take a null pointer: nothing is written, and the caller then answers
// False.
template <typename T> void Report(T* out, T value) {
    if (out != nullptr) *out = value;
}

TRect AreaOf(const Surface& surface) {
    TSize extent = surface.Extent();
    return {0, 0, extent.cx, extent.cy};
}

} // namespace

// A surface whose extent is empty gives an empty area, which the other constructor takes as
// unbounded.
DeviceContext::DeviceContext(Surface& surface) : DeviceContext(surface, AreaOf(surface)) {}

// An empty area means unbounded: operations are then cut only by a selected clip, and the size
// capabilities answer 0. The stock objects are stored both as handles and as descriptions, the
// same pairing SelectObject keeps up. The handle is registered last, once the state it leads to is
// complete.
DeviceContext::DeviceContext(Surface& surface, const TRect& area)
    : surface_(surface), area_(area), bounded_(!area.IsEmpty()), state_(std::make_unique<State>()),
      path_(std::make_unique<PathState>()) {
    state_->Pen = GetStockObject(BLACK_PEN);
    state_->PenMade = PenOf(state_->Pen).value_or(TLogPen{});
    state_->Brush = GetStockObject(WHITE_BRUSH);
    state_->BrushMade = BrushOf(state_->Brush).value_or(TLogBrush{BS_SOLID, 0xFFFFFF});
    state_->Font = GetStockObject(DEFAULT_GUI_FONT);
    state_->FontMade = FontOf(state_->Font).value_or(TLogFont{});
    handle_ = RegisterDC(this);
}

DeviceContext::~DeviceContext() {
    UnregisterDC(handle_);
}

int32_t DeviceContext::GetDeviceCaps(int32_t index) const {
    TRect area = bounded_ ? area_ : TRect{};
    switch (index) {
    case HORZRES:
        return area.Width();
    case VERTRES:
        return area.Height();
    case HORZSIZE:
        // Pixels to millimetres at 25.4 per inch in whole numbers, rounding down: 96 pixels give
        // 96 * 254 / 960 = 25, and 1920 give 508. Multiplying before dividing keeps the fraction
        // from being lost early.
        return area.Width() * 254 / (kPixelsPerInch * 10);
    case VERTSIZE:
        return area.Height() * 254 / (kPixelsPerInch * 10);
    case BITSPIXEL:
        return 32;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kPixelsPerInch;
    default:
        return 0;
    }
}

// The handle's type is established first, which is why the optional descriptions can be
// dereferenced without a test. Handle and description must change together: drawing uses the
// description, while GetCurrentObject and the returned previous object use the handle.
HGDIOBJ DeviceContext::SelectObject(HGDIOBJ object) {
    switch (GetObjectType(object)) {
    case OBJ_PEN:
        state_->PenMade = *PenOf(object);
        return std::exchange(state_->Pen, object);
    case OBJ_BRUSH:
        state_->BrushMade = *BrushOf(object);
        return std::exchange(state_->Brush, object);
    case OBJ_FONT:
        state_->FontMade = *FontOf(object);
        return std::exchange(state_->Font, object);
    case OBJ_REGION:
        // The answer here is a region kind, not a handle, so it must not be selected back as a
        // previous object.
        return SelectClipRgn(object);
    default:
        return 0;
    }
}

HGDIOBJ DeviceContext::GetCurrentObject(int32_t objectType) const {
    switch (objectType) {
    case OBJ_PEN:
        return state_->Pen;
    case OBJ_BRUSH:
        return state_->Brush;
    case OBJ_FONT:
        return state_->Font;
    default:
        return 0;
    }
}

// The reference is into the live state: a later SelectObject or RestoreDC changes what it shows.
// Copy the pen to keep it; the same holds for the brush and font below.
const TLogPen& DeviceContext::CurrentPen() const {
    return state_->PenMade;
}
const TLogBrush& DeviceContext::CurrentBrush() const {
    return state_->BrushMade;
}
const TLogFont& DeviceContext::CurrentFont() const {
    return state_->FontMade;
}

COLORREF DeviceContext::SetTextColor(COLORREF color) {
    // The high byte is dropped before storing, so the previous value answered later may differ
    // from the one passed in: 0x02123456 comes back as 0x123456.
    return std::exchange(state_->TextColor, color & 0xFFFFFF);
}
COLORREF DeviceContext::GetTextColor() const {
    return state_->TextColor;
}
COLORREF DeviceContext::SetBkColor(COLORREF color) {
    return std::exchange(state_->BkColor, color & 0xFFFFFF);
}
COLORREF DeviceContext::GetBkColor() const {
    return state_->BkColor;
}

int32_t DeviceContext::SetBkMode(int32_t mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(state_->BkMode, mode);
}

int32_t DeviceContext::GetBkMode() const {
    return state_->BkMode;
}
UINT DeviceContext::SetTextAlign(UINT align) {
    return std::exchange(state_->TextAlign, align);
}
UINT DeviceContext::GetTextAlign() const {
    return state_->TextAlign;
}

int32_t DeviceContext::SetPolyFillMode(int32_t mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(state_->PolyFillMode, mode);
}

int32_t DeviceContext::GetPolyFillMode() const {
    return state_->PolyFillMode;
}
COLORREF DeviceContext::GetNearestColor(COLORREF color) const {
    return color & 0xFFFFFF;
}

// Copies the whole state and leaves the current one in use. The path lives outside State, so it is
// neither saved nor restored.
int32_t DeviceContext::SaveDC() {
    saved_.push_back(*state_);
    return static_cast<int32_t>(saved_.size());
}

BOOL DeviceContext::RestoreDC(int32_t saved) {
    int32_t depth = static_cast<int32_t>(saved_.size());
    // A negative number counts back from the newest save: with three saves, -1 is level 3 and -3
    // is level 1, while -4 gives 0 and is refused below.
    int32_t level = saved < 0 ? depth + 1 + saved : saved;
    if (saved == 0 || level < 1 || level > depth) return win::False;
    *state_ = saved_[size_t(level - 1)];
    // The restored save is dropped along with the later ones. With three saves, RestoreDC(2)
    // leaves one, so the same level cannot be restored twice without saving again.
    saved_.resize(size_t(level - 1));
    return win::True;
}

// Mapping: the context's mapping does the work (Mapping.h).
int32_t DeviceContext::SetMapMode(int32_t mode) {
    return state_->Map.SetMapMode(mode);
}
int32_t DeviceContext::GetMapMode() const {
    return state_->Map.MapMode();
}
BOOL DeviceContext::SetWindowOrgEx(int32_t x, int32_t y, TPoint* previous) {
    return state_->Map.SetWindowOrgEx(x, y, previous);
}
BOOL DeviceContext::SetViewportOrgEx(int32_t x, int32_t y, TPoint* previous) {
    return state_->Map.SetViewportOrgEx(x, y, previous);
}
BOOL DeviceContext::SetWindowExtEx(int32_t cx, int32_t cy, TSize* previous) {
    return state_->Map.SetWindowExtEx(cx, cy, previous);
}
BOOL DeviceContext::SetViewportExtEx(int32_t cx, int32_t cy, TSize* previous) {
    return state_->Map.SetViewportExtEx(cx, cy, previous);
}
BOOL DeviceContext::OffsetWindowOrgEx(int32_t dx, int32_t dy, TPoint* previous) {
    return state_->Map.OffsetWindowOrgEx(dx, dy, previous);
}
BOOL DeviceContext::OffsetViewportOrgEx(int32_t dx, int32_t dy, TPoint* previous) {
    return state_->Map.OffsetViewportOrgEx(dx, dy, previous);
}
BOOL DeviceContext::GetWindowOrgEx(TPoint* origin) const {
    Report(origin, state_->Map.WindowOrg());
    return win::ToBool(origin != nullptr);
}
BOOL DeviceContext::GetViewportOrgEx(TPoint* origin) const {
    Report(origin, state_->Map.ViewportOrg());
    return win::ToBool(origin != nullptr);
}
BOOL DeviceContext::GetWindowExtEx(TSize* extent) const {
    Report(extent, state_->Map.WindowExt());
    return win::ToBool(extent != nullptr);
}
BOOL DeviceContext::GetViewportExtEx(TSize* extent) const {
    Report(extent, state_->Map.ViewportExt());
    return win::ToBool(extent != nullptr);
}

// Converts in place through the current mapping. A count of 0 succeeds and changes nothing, but a
// null pointer fails even then.
BOOL DeviceContext::LPtoDP(TPoint* points, int32_t count) const {
    if (points == nullptr || count < 0) return win::False;
    for (int32_t i = 0; i < count; ++i) points[i] = state_->Map.ToDevice(points[i]);
    return win::True;
}

BOOL DeviceContext::DPtoLP(TPoint* points, int32_t count) const {
    if (points == nullptr || count < 0) return win::False;
    for (int32_t i = 0; i < count; ++i) points[i] = state_->Map.ToLogical(points[i]);
    return win::True;
}

const Mapping& DeviceContext::GetMapping() const {
    return state_->Map;
}

// Clipping, in device coordinates of this context.
Region DeviceContext::Visible() const {
    // The area starts at (0, 0) here because device coordinates are relative to it; Emit adds its
    // place on the surface. For example, an area of 100,50,300,150 counts as 0,0,200,100.
    Region area = Region::FromRect(bounded_ ? TRect{0, 0, area_.Width(), area_.Height()} : kUnbounded);
    return state_->Clip ? Region::Combine(area, *state_->Clip, RGN_AND) : area;
}

// The clip is kept as a region, not as the handle. The rectangle is in device coordinates and is
// not passed through the mapping.
int32_t DeviceContext::SelectClipRgn(HRGN region) {
    if (region == 0) {
        state_->Clip.reset();
        return SIMPLEREGION;
    }
    std::optional<Region> clip = RegionOf(region);
    // A dead handle leaves the clip in force as it was.
    if (!clip) return RGN_ERROR;
    state_->Clip = std::move(clip);
    return state_->Clip->Kind();
}

int32_t DeviceContext::IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Region rect = Region::FromRect(state_->Map.ToDevice(TRect{left, top, right, bottom}));
    // Starting from Visible rather than the clip gives a region to cut even when no clip is set.
    // The area thereby becomes part of the stored clip.
    state_->Clip = Region::Combine(Visible(), rect, RGN_AND);
    return state_->Clip->Kind();
}

int32_t DeviceContext::ExcludeClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Region rect = Region::FromRect(state_->Map.ToDevice(TRect{left, top, right, bottom}));
    // A difference needs something to subtract from: without a clip that is the area, or
    // kUnbounded for a context without one. The stored clip is then a real region, and GetClipRgn
    // answers 1.
    state_->Clip = Region::Combine(Visible(), rect, RGN_DIFF);
    return state_->Clip->Kind();
}

int32_t DeviceContext::GetClipBox(TRect* box) const {
    if (box == nullptr) return RGN_ERROR;
    // An empty result is reported as a zero rectangle and not mapped, since mapping could move it
    // away from zero.
    Region visible = Visible();
    *box = visible.IsEmpty() ? TRect{} : state_->Map.ToLogical(visible.Box());
    return visible.Kind();
}

int32_t DeviceContext::GetClipRgn(HRGN region) const {
    // The handle is tested before the clip, so a bad handle answers -1 even when there is no clip.
    // Without a clip the caller's region is left untouched.
    if (GetObjectType(region) != OBJ_REGION) return -1;
    if (!state_->Clip) return 0;
    return SetRegion(region, *state_->Clip) ? 1 : -1;
}

// Hands an operation to the surface, moved to the area and cut by the clip.
void DeviceContext::Emit(DrawOp op) const {
    int32_t dx = area_.Left, dy = area_.Top;
    auto move = [&](TPoint& p) {
        p.X += dx;
        p.Y += dy;
    };
    auto moveRect = [&](TRect& r) { r = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; };
    moveRect(op.Rect);
    for (TPoint& p : op.Points) move(p);
    for (std::vector<TPoint>& polygon : op.Polygons) {
        for (TPoint& p : polygon) move(p);
    }
    op.Area.Offset(dx, dy);
    move(op.Origin);
    if (op.Opaque) moveRect(*op.Opaque);
    if (op.Clip) moveRect(*op.Clip);
    // An unbounded context without a clip leaves ClipRegion unset, which spares the surface a
    // needless limit. Otherwise Visible answers in context coordinates and needs the same shift as
    // the shapes.
    if (bounded_ || state_->Clip) {
        op.ClipRegion = Visible();
        op.ClipRegion->Offset(dx, dy);
    }
    surface_.Draw(op);
}

} // namespace gdi
