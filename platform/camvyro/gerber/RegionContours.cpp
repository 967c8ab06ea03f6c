#include "platform/camvyro/gerber/RegionContours.h"

namespace camvyro {
namespace {

// Even-odd ray casting over the straight chords between the vertices.
bool ContainsPoint(const Contour& contour, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
        const Vertex& a = contour[i];
        const Vertex& b = contour[j];
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
    }
    return inside;
}

} // namespace

void AppendRegionContours(std::vector<Contour>& contours, const PrimitiveRecord& common,
                          std::vector<PrimitiveRecord>& primitives) {
    size_t polygon = 0;
    bool havePolygon = false;
    for (Contour& contour : contours) {
        if (contour.empty()) continue;
        const double x = contour.front().X;
        const double y = contour.front().Y;
        bool isVoid = havePolygon && ContainsPoint(primitives[polygon].Vertices, x, y);
        for (size_t i = polygon + 1; isVoid && i < primitives.size(); ++i)
            isVoid = !ContainsPoint(primitives[i].Vertices, x, y);
        if (!isVoid) {
            polygon = primitives.size();
            havePolygon = true;
        }
        PrimitiveRecord& record = primitives.emplace_back(common);
        record.Kind = isVoid ? PrimitiveKind::PolygonVoid : PrimitiveKind::Polygon;
        record.X = x;
        record.Y = y;
        record.Vertices = std::move(contour);
    }
}

} // namespace camvyro
