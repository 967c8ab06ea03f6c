#pragma once
// A region: a set of whole pixels (unit squares [x, x + 1) x [y, y + 1)), kept as horizontal
// bands of sorted, disjoint spans. Coordinates are whatever the user gives; a region does not
// belong to a device context (handles to regions are in GdiObjects.h).
//
// Which pixels a shape covers: a pixel belongs to a polygon or an ellipse when its centre
// (x + 0.5, y + 0.5) lies inside it. On a polygon's edge a centre counts as inside when the
// edge is a left or top one and outside when it is a right or bottom one; on an ellipse's curve
// it counts as inside. So a rectangle (l, t, r, b), as a rectangle, a four-point
// polygon or its own bounding box, covers the pixels l .. r - 1 and t .. b - 1.
#include "platform/gdi/GdiTypes.h"

#include <span>
#include <utility>
#include <vector>

namespace gdi {

// A pair of x coordinates [first, second).
using Span = std::pair<int32_t, int32_t>;

struct Band {
    int32_t Top = 0;
    int32_t Bottom = 0;
    std::vector<Span> Spans;
    friend bool operator==(const Band&, const Band&) = default;
};

class Region {
public:
    Region() = default;
    static Region FromRect(const TRect& r);      // normalised first
    static Region FromEllipse(const TRect& box); // the ellipse inscribed in the box
    // Polygons together, filled by ALTERNATE or WINDING; each is closed implicitly.
    static Region FromPolygons(std::span<const std::vector<TPoint>> polygons, int32_t fillMode);
    // The same, only the part inside the limit (work stays bounded by the limit's size).
    static Region FromEllipse(const TRect& box, const TRect& limit);
    static Region FromPolygons(std::span<const std::vector<TPoint>> polygons, int32_t fillMode,
                               const TRect& limit);
    // The union of rectangles (each normalised; empty ones ignored).
    static Region FromRects(std::span<const TRect> rects);

    // The rule of CombineRgn: RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF (a minus b), RGN_COPY (a).
    static Region Combine(const Region& a, const Region& b, int32_t mode);

    bool IsEmpty() const { return bands_.empty(); }
    // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
    int32_t Kind() const;
    // The smallest rectangle holding every pixel; right and bottom lie outside. Empty: all 0.
    TRect Box() const;
    bool Contains(TPoint p) const;
    void Offset(int32_t dx, int32_t dy);
    // The region as disjoint rectangles, band by band from the top, left to right.
    std::vector<TRect> Rects() const;
    const std::vector<Band>& Bands() const { return bands_; }

    friend bool operator==(const Region&, const Region&) = default;

private:
    // Bands sorted from the top, never overlapping, none empty; neighbouring bands that touch
    // have different spans (equal ones are merged), so equal sets have equal representations.
    std::vector<Band> bands_;
    friend class RegionBuilder;
};

} // namespace gdi
