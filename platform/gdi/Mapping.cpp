/*
 * Keeps the origins and extents of a mapping and converts points, rectangles and lengths between
 * logical and device units with them. The setters hand out the old value as they store the new
 * one, and in MM_ISOTROPIC the extent setters end by evening out the two scales. Both directions
 * of conversion run through one rounding helper, with the window and viewport values changing
 * places.
 */
#include "platform/gdi/Mapping.h"

#include "platform/win/MathRules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gdi {

namespace {

// v * num / den rounded to the nearest, halves away from zero; den is never 0 here.
int64_t ScaleRound(int64_t v, int64_t num, int64_t den) {
    // Integer division cuts toward zero, so half the divisor is added to the magnitude and the
    // sign is put back last: -5 * 96 / 254 gives (480 + 127) / 254 = 2, answered as -2.
    int64_t product = v * num;
    bool negative = (product < 0) != (den < 0);
    int64_t magnitude = (std::llabs(product) + std::llabs(den) / 2) / std::llabs(den);
    return negative ? -magnitude : magnitude;
}

int32_t Sign(int32_t v) {
    return v < 0 ? -1 : 1;
}

struct FixedMode {
    int32_t mode;
    int32_t unitsPerInch;
};

// Fixed modes at 96 pixels per inch, y up.
constexpr FixedMode kFixedModes[] = {
    {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440},
};
constexpr int32_t kPixelsPerInch = 96;

template <typename T> void Report(T* previous, T value) {
    if (previous != nullptr) *previous = value;
}

} // namespace

int32_t Mapping::SetMapMode(int32_t mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int32_t previous = std::exchange(mode_, mode);
    if (mode == MM_TEXT) {
        windowExt_ = {1, 1};
        viewportExt_ = {1, 1};
    }
    // MM_TEXT and MM_ANISOTROPIC match no entry and pass through untouched. The negative viewport
    // height turns y up: in MM_LOENGLISH logical (100, 100) lies at device offset (96, -96).
    for (const FixedMode& fixed : kFixedModes) {
        if (fixed.mode == mode || (mode == MM_ISOTROPIC && fixed.mode == MM_LOMETRIC)) {
            windowExt_ = {fixed.unitsPerInch, fixed.unitsPerInch};
            viewportExt_ = {kPixelsPerInch, -kPixelsPerInch};
        }
    }
    return previous;
}

BOOL Mapping::SetWindowOrgEx(int32_t x, int32_t y, TPoint* previous) {
    Report(previous, std::exchange(windowOrg_, TPoint{x, y}));
    return win::True;
}

BOOL Mapping::SetViewportOrgEx(int32_t x, int32_t y, TPoint* previous) {
    Report(previous, std::exchange(viewportOrg_, TPoint{x, y}));
    return win::True;
}

BOOL Mapping::OffsetWindowOrgEx(int32_t dx, int32_t dy, TPoint* previous) {
    return SetWindowOrgEx(windowOrg_.X + dx, windowOrg_.Y + dy, previous);
}

BOOL Mapping::OffsetViewportOrgEx(int32_t dx, int32_t dy, TPoint* previous) {
    return SetViewportOrgEx(viewportOrg_.X + dx, viewportOrg_.Y + dy, previous);
}

BOOL Mapping::SetWindowExtEx(int32_t cx, int32_t cy, TSize* previous) {
    if (cx == 0 || cy == 0) return win::False;
    Report(previous, windowExt_);
    if (mode_ != MM_ISOTROPIC && mode_ != MM_ANISOTROPIC) return win::True;
    windowExt_ = {cx, cy};
    // This may shrink the viewport extent, and a later call starts from the shrunk value. From
    // window (254, 254) and viewport (96, -96), a window of (1000, 500) leaves viewport (96, -48);
    // going on to (1000, 1000) leaves (48, -48), not (96, -96). Setting the window extent before
    // the viewport extent avoids this.
    AdjustIsotropic();
    return win::True;
}

BOOL Mapping::SetViewportExtEx(int32_t cx, int32_t cy, TSize* previous) {
    if (cx == 0 || cy == 0) return win::False;
    Report(previous, viewportExt_);
    if (mode_ != MM_ISOTROPIC && mode_ != MM_ANISOTROPIC) return win::True;
    viewportExt_ = {cx, cy};
    AdjustIsotropic();
    return win::True;
}

void Mapping::AdjustIsotropic() {
    if (mode_ != MM_ISOTROPIC) return;
    int32_t vx = std::abs(viewportExt_.cx), vy = std::abs(viewportExt_.cy);
    int32_t wx = std::abs(windowExt_.cx), wy = std::abs(windowExt_.cy);
    // Compares the scales vx / wx and vy / wy by cross-multiplying, in 64 bits because the product
    // of two extents can pass 32.
    if (int64_t(vx) * wy > int64_t(vy) * wx) {
        viewportExt_.cx = Sign(viewportExt_.cx) * win::MulDiv(vy, wx, wy);
    } else if (int64_t(vx) * wy < int64_t(vy) * wx) {
        viewportExt_.cy = Sign(viewportExt_.cy) * win::MulDiv(vx, wy, wx);
    }
}

bool Mapping::IsIdentity() const {
    // Equal pairs cancel out whatever their values, so origins of (10, 10) on both sides still
    // count as identity.
    return windowOrg_ == viewportOrg_ && windowExt_ == viewportExt_;
}

TPoint Mapping::ToDevice(TPoint p) const {
    return {viewportOrg_.X +
                static_cast<int32_t>(ScaleRound(int64_t(p.X) - windowOrg_.X, viewportExt_.cx, windowExt_.cx)),
            viewportOrg_.Y + static_cast<int32_t>(
                                 ScaleRound(int64_t(p.Y) - windowOrg_.Y, viewportExt_.cy, windowExt_.cy))};
}

TPoint Mapping::ToLogical(TPoint p) const {
    // Undoes ToDevice only to within rounding: in MM_HIMETRIC a logical offset of 10 becomes 0
    // pixels and comes back as 0.
    return {windowOrg_.X + static_cast<int32_t>(
                               ScaleRound(int64_t(p.X) - viewportOrg_.X, windowExt_.cx, viewportExt_.cx)),
            windowOrg_.Y + static_cast<int32_t>(
                               ScaleRound(int64_t(p.Y) - viewportOrg_.Y, windowExt_.cy, viewportExt_.cy))};
}

namespace {
TRect Normalised(TPoint a, TPoint b) {
    // A mapping with y up swaps top and bottom: in MM_LOENGLISH with origins at 0, {0, 0, 100,
    // 100} maps to corners (0, 0) and (96, -96), put in order as {0, -96, 96, 0}.
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}
} // namespace

TRect Mapping::ToDevice(const TRect& r) const {
    return Normalised(ToDevice(TPoint{r.Left, r.Top}), ToDevice(TPoint{r.Right, r.Bottom}));
}

TRect Mapping::ToLogical(const TRect& r) const {
    return Normalised(ToLogical(TPoint{r.Left, r.Top}), ToLogical(TPoint{r.Right, r.Bottom}));
}

int32_t Mapping::LengthToDevice(int32_t logical) const {
    // The x scale serves for both axes. A short length can round to 0.
    return static_cast<int32_t>(std::llabs(ScaleRound(logical, viewportExt_.cx, windowExt_.cx)));
}

} // namespace gdi
