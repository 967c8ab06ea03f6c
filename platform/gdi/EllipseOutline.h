#pragma once
// Ellipses and their arcs as points, for paths and for arcs, pies and chords. Device
// coordinates; the ellipse is the one inscribed in the box. Angles run counter-clockwise on the
// screen; a radial point gives the angle of the line from the centre through it (a point at the
// centre gives 0). Points are rounded to the nearest pixel corner.
#include "platform/gdi/GdiTypes.h"

#include <vector>

namespace gdi {

// The whole ellipse, closed implicitly (the first point is not repeated).
std::vector<TPoint> EllipseOutline(const TRect& box);
// From the point of the start radial to the point of the end radial; equal radials give the
// whole ellipse, ending where it started.
std::vector<TPoint> ArcOutline(const TRect& box, TPoint startRadial, TPoint endRadial);

} // namespace gdi
