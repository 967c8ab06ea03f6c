#pragma once
// The mapping of a device context from logical to device coordinates:
//   device x = viewport origin x + (logical x - window origin x) * viewport ext x / window ext x
// and likewise for y; each product is rounded to the nearest, halves away from zero (as MulDiv).
//
// Rules kept from the platform:
// - SetMapMode answers the previous mode (0 for an unknown mode, which changes nothing).
//   MM_TEXT sets both extents to (1, 1); the fixed modes set theirs (96 pixels per inch, y up:
//   MM_LOMETRIC window (254, 254) viewport (96, -96), MM_HIMETRIC (2540, 2540), MM_LOENGLISH
//   (100, 100), MM_HIENGLISH (1000, 1000), MM_TWIPS (1440, 1440)); MM_ISOTROPIC starts from the
//   extents of MM_LOMETRIC; MM_ANISOTROPIC keeps the current extents. Origins are kept.
// - The extent setters change nothing outside MM_ISOTROPIC and MM_ANISOTROPIC but still answer
//   True and the previous extent; a zero extent is refused (False, nothing changed).
// - In MM_ISOTROPIC, after either extent is set, the viewport extent is shrunk on the axis
//   whose scale is larger so that both scales are equal in magnitude; signs are kept. The
//   shrunk value is win::MulDiv(|other viewport ext|, |own window ext|, |other window ext|).
//   Window (1000, 1000) with viewport (96, -56) becomes viewport (56, -56).
// - Every setter answers the previous value through its optional out parameter.
#include "platform/gdi/GdiTypes.h"

namespace gdi {

class Mapping {
public:
    int32_t MapMode() const { return mode_; }
    int32_t SetMapMode(int32_t mode);

    BOOL SetWindowOrgEx(int32_t x, int32_t y, TPoint* previous);
    BOOL SetViewportOrgEx(int32_t x, int32_t y, TPoint* previous);
    BOOL SetWindowExtEx(int32_t cx, int32_t cy, TSize* previous);
    BOOL SetViewportExtEx(int32_t cx, int32_t cy, TSize* previous);
    BOOL OffsetViewportOrgEx(int32_t dx, int32_t dy, TPoint* previous);
    BOOL OffsetWindowOrgEx(int32_t dx, int32_t dy, TPoint* previous);

    TPoint WindowOrg() const { return windowOrg_; }
    TPoint ViewportOrg() const { return viewportOrg_; }
    TSize WindowExt() const { return windowExt_; }
    TSize ViewportExt() const { return viewportExt_; }

    bool IsIdentity() const;
    TPoint ToDevice(TPoint logical) const;
    TPoint ToLogical(TPoint device) const;
    // Both corners mapped, then normalised (left <= right, top <= bottom).
    TRect ToDevice(const TRect& logical) const;
    TRect ToLogical(const TRect& device) const;
    // A length along x or y in device pixels, sign dropped (pen widths).
    int32_t LengthToDevice(int32_t logical) const;

    friend bool operator==(const Mapping&, const Mapping&) = default;

private:
    void AdjustIsotropic();

    int32_t mode_ = MM_TEXT;
    TPoint windowOrg_{};
    TPoint viewportOrg_{};
    TSize windowExt_{1, 1};
    TSize viewportExt_{1, 1};
};

} // namespace gdi
