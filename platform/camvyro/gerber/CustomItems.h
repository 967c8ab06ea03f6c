#pragma once
// The engine's own language for a custom aperture: the items that follow the name in its custom
// text, each ended by "*", fields separated by commas, lengths in inches about the flash point:
//   "0,exposure,n,x1,y1,...,xn,yn"      an outline of n points (closed back to the first)
//   "1,exposure,diameter,x,y"           a circle
//   "3,exposure,width,x1,y1,x2,y2"      a line with square ends
// Exposure 1 adds, 0 clears what the items before it drew.
//
// Gerber macro primitives, as libgerbv evaluated them, map onto these exactly: circles and
// vector lines as they are; centre and lower-left lines as square-ended lines along their
// length; outlines and regular polygons as outlines; a moire as its rings (a circle, then a
// clear circle for its hole) and its cross-hair lines; a thermal as its ring with the two gaps
// cleared by lines. Rotations are applied to the coordinates. Numbers are written with at most
// six decimals (a millionth of an inch, the engine's unit of position). A map, when given, moves
// every point of the items (its offset ignored) and scales their diameters and widths.
#include "platform/camvyro/gerber/GerberReader.h"
#include "platform/camvyro/gerber/PlaneMap.h"

#include <string>
#include <vector>

namespace camvyro {

std::string CustomItemsOf(const std::vector<MacroPrimitive>& primitives, const PlaneMap& map = {});

} // namespace camvyro
