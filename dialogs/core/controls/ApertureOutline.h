#pragma once
// The outline of each aperture shape as the previewers draw and measure it: integer points in
// the record's units around the aperture's centre, y upwards, each coordinate truncated.
// Outlines never divide by zero, take the root of a negative number or grow without bound:
// a shape whose sizes make no outline (a thermal without a hole, a 0 by 0 ellipse) has none.
#include "camdata/ApertureRecord.h"
#include "platform/win/WinTypes.h"

#include <vector>

namespace dialogs {

// How the previewer fills an outline.
enum class TOutlineKind {
    None,         // nothing to draw
    Path,         // all figures in one path, filled even-odd
    Region,       // the union of the parts, each a base with cuts
    Ellipse,      // one plain ellipse (brush and pen)
    EngineRegion, // the custom aperture's region, which only the engine has
};

// A polygon, or an ellipse in its box.
struct TOutlineFigure {
    std::vector<win::TPoint> Points;
    bool IsEllipse = false;
    win::TRect Box;
};

struct TRegionPart {
    TOutlineFigure Base;
    std::vector<TOutlineFigure> Cuts;
};

struct TApertureOutline {
    TOutlineKind Kind = TOutlineKind::None;
    std::vector<TOutlineFigure> Figures; // Path and Ellipse
    std::vector<TRegionPart> Parts;      // Region
};

// More rings than any aperture has; a larger ring count is held here.
inline constexpr int32_t kMaxMoireRings = 1000;

// The outline to draw; the viewport size in pixels feeds the thin-line rule of rectangles,
// which keeps a very thin, long rectangle at least 20 units wide.
TApertureOutline BuildApertureOutline(const TApertureRecord& Aperture, int32_t ViewportWidth,
                                      int32_t ViewportHeight);

// Width and height the previewer scales by: the fixed sizes, or the box of the rotated outline.
// Custom apertures answer 0 and 0: their box is the engine region's.
void ApertureExtents(const TApertureRecord& Aperture, double& Width, double& Height);

} // namespace dialogs
