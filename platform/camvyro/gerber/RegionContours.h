#pragma once
// The contours of one region block as the engine's polygons.
#include "platform/camvyro/gerber/GerberReader.h"

namespace camvyro {

using Contour = std::vector<Vertex>;

// Appends one Polygon per non-empty contour, each a copy of common with its own vertices. Every
// contour of a region is filled: one inside another is not a hole (a hole in the image comes
// from clear polarity or from a cut-in that joins the inner contour to the outer one).
void AppendRegionContours(std::vector<Contour>& contours, const PrimitiveRecord& common,
                          std::vector<PrimitiveRecord>& primitives);

} // namespace camvyro
