/*
 * Moves each contour's vertices into its polygon, so the caller's contours are used up afterwards.
 */
#include "platform/camvyro/gerber/RegionContours.h"

namespace camvyro {

void AppendRegionContours(std::vector<Contour>& contours, const PrimitiveRecord& common,
                          std::vector<PrimitiveRecord>& primitives) {
    for (Contour& contour : contours) {
        if (contour.empty()) continue;
        PrimitiveRecord& record = primitives.emplace_back(common);
        record.Kind = PrimitiveKind::Polygon;
        record.X = contour.front().X;
        record.Y = contour.front().Y;
        // Trims spare capacity first, because the moved vector keeps its buffer for the record's
        // lifetime.
        contour.shrink_to_fit();
        record.Vertices = std::move(contour);
    }
}

} // namespace camvyro
