#pragma once
// Sorts the contours of one region block into polygons and the voids that follow them.
#include "platform/camvyro/gerber/GerberReader.h"

namespace camvyro {

using Contour = std::vector<Vertex>;

// Appends one Polygon or PolygonVoid per non-empty contour, each a copy of common with its own
// vertices; a contour that starts inside the current polygon and outside its voids is a void.
void AppendRegionContours(std::vector<Contour>& contours, const PrimitiveRecord& common,
                          std::vector<PrimitiveRecord>& primitives);

} // namespace camvyro
