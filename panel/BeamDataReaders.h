#pragma once
// Readings of a primitive's vertex list that only the plug-in makes, for the Info reports: the
// start and end of the arc a vertex belongs to, an arc's centre from its bulge, and the length
// of the path. Coordinates are as the vertices hold them (millionths of an inch).
#include "camdata/BeamData.h"
#include "camdata/QuillonUtils.h"

#include <cstdint>

namespace plotwise {

// The vertices the primitive holds (0 for a flash).
int32_t VertexCount(const dialogs::TBeamData& beam);
dialogs::TFloatPoint VertexPoint(const dialogs::TBeamData& beam, int32_t index);

// The nearest vertex at or before index that is not an arc's inner vertex (code 1); vertex 0
// when there is none.
dialogs::TFloatPoint ArcStartPoint(const dialogs::TBeamData& beam, int32_t index);
// The first arc end (code 2) at or after index; (0, 0) when none follows.
dialogs::TFloatPoint ArcEndPoint(const dialogs::TBeamData& beam, int32_t index);
// The centre of the arc from start to end whose bulge is tan(sweep / 4), positive counter-
// clockwise; defined for a bulge other than 0.
void ArcCenterFromBulge(dialogs::TFloatPoint start, dialogs::TFloatPoint end, dialogs::TFloatPoint& centre,
                        double bulge);
// The straight distances between consecutive vertices added up (arcs as chords).
double PolylineLength(const dialogs::TBeamData& beam);

} // namespace plotwise
