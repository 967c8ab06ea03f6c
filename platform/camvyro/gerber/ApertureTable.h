#pragma once
// libgerbv's aperture table as the engine's aperture and tool records.
#include "platform/camvyro/gerber/GerberReader.h"

#include <gerbv.h>

namespace camvyro {

std::vector<ApertureRecord> ConvertApertures(const gerbv_image_t& image);

// A drill image keeps its tools as circular apertures numbered by tool.
std::vector<ToolRecord> ConvertTools(const gerbv_image_t& image);

bool IsMacroAperture(const gerbv_image_t& image, int dcode);

} // namespace camvyro
