#pragma once
// libgerbv's aperture table as the engine's aperture and tool records.
#include "platform/camvyro/gerber/GerberReader.h"
#include "platform/camvyro/gerber/PlaneMap.h"

#include <gerbv.h>

namespace camvyro {

std::vector<ApertureRecord> ConvertApertures(const gerbv_image_t& image);

// A drill image keeps its tools as circular apertures numbered by tool.
std::vector<ToolRecord> ConvertTools(const gerbv_image_t& image);

// The aperture as it is drawn under a map that keeps or swaps the axes (its offset ignored):
// sizes scaled, width and height exchanged with the axes, a custom outline moved point by point.
ApertureRecord TransformedAperture(const ApertureRecord& aperture, const PlaneMap& map);

bool IsMacroAperture(const gerbv_image_t& image, int dcode);

} // namespace camvyro
