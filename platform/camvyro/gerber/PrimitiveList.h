#pragma once
// libgerbv's net list as the engine's primitives, in file order.
#include "platform/camvyro/gerber/GerberReader.h"

#include <gerbv.h>

namespace camvyro {

struct PrimitiveList {
    std::vector<PrimitiveRecord> Primitives;
    std::vector<StepRepeatRecord> StepRepeats;
};

// Coordinates come in the image's plane, with the file's transformations applied
// (ImageTransform.h). A Gerber aperture drawn under a transformation that turns, mirrors or
// scales it is added to apertures once per transformation, with the next free D-code, and the
// primitives drawn so carry that D-code.
PrimitiveList ConvertPrimitives(const gerbv_image_t& image, std::vector<ApertureRecord>& apertures);

} // namespace camvyro
