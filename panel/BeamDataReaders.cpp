/*
 * Reads points, arc ends and lengths out of a primitive's vertex list. The readers take their
 * bounds from VertexCount, and an index outside them gives an empty point from VertexPoint.
 */
#include "panel/BeamDataReaders.h"

#include <algorithm>
#include <cmath>

namespace plotwise {

using dialogs::TFloatPoint;

int32_t VertexCount(const dialogs::TBeamData& beam) {
    // PathCount may disagree with the list: a larger count is cut to the list's size and a
    // negative one becomes 0.
    return std::clamp(beam.PathCount, 0, beam.GCodes.List.Count());
}

TFloatPoint VertexPoint(const dialogs::TBeamData& beam, int32_t index) {
    if (index < 0 || index >= VertexCount(beam)) return {};
    const dialogs::TGCodeRecord& vertex = beam.GCodes.List.Items[static_cast<size_t>(index)];
    return {vertex.X, vertex.Y};
}

namespace {

// Does no range check, so callers keep the index within VertexCount.
int32_t CodeAt(const dialogs::TBeamData& beam, int32_t index) {
    return beam.GCodes.List.Items[static_cast<size_t>(index)].Code;
}

} // namespace

TFloatPoint ArcStartPoint(const dialogs::TBeamData& beam, int32_t index) {
    // An index past the last vertex reads from the last one.
    for (int32_t i = std::min(index, VertexCount(beam) - 1); i >= 1; --i)
        if (CodeAt(beam, i) != dialogs::kGCodeArcStart) return VertexPoint(beam, i);
    // Vertex 0 is the fallback whatever its code. With no vertices the loop is skipped and this
    // gives the empty point.
    return VertexPoint(beam, 0);
}

TFloatPoint ArcEndPoint(const dialogs::TBeamData& beam, int32_t index) {
    for (int32_t i = std::max(index, 0); i < VertexCount(beam); ++i)
        if (CodeAt(beam, i) == dialogs::kGCodeArcEnd) return VertexPoint(beam, i);
    return {};
}

void ArcCenterFromBulge(TFloatPoint start, TFloatPoint end, TFloatPoint& centre, double bulge) {
    const double chordAngle = dialogs::VectorAngle(start, end);
    const double halfChord = dialogs::PointDistance(start, end) * 0.5;
    const double sagitta = halfChord * bulge;
    // Signed distance from the chord's middle to the centre. For a chord of 2 and bulge 0.5,
    // halfChord is 1, sagitta 0.5, toCentre 0.75 and the radius 1.25.
    const double toCentre = (halfChord / bulge - sagitta) / 2;
    const double angleAtStart = std::atan2(std::fabs(toCentre), halfChord);
    const double radius = std::fabs(sagitta + toCentre);
    // The centre lies left of the chord for a counter-clockwise arc up to a half circle and for a
    // clockwise one beyond it. At a bulge of 1 or -1 toCentre is 0, so the side makes no
    // difference.
    const bool left = (bulge > 0 && bulge <= 1) || bulge < -1;
    const double direction = left ? chordAngle + angleAtStart : chordAngle - angleAtStart;
    dialogs::PolarPoint(start, centre, direction, radius);
}

double PolylineLength(const dialogs::TBeamData& beam) {
    double length = 0;
    for (int32_t i = 0; i + 1 < VertexCount(beam); ++i)
        length += dialogs::PointDistance(VertexPoint(beam, i), VertexPoint(beam, i + 1));
    return length;
}

} // namespace plotwise
