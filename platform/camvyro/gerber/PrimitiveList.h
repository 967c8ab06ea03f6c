#pragma once
// libgerbv's net list as the engine's primitives, in file order.
#include "platform/camvyro/gerber/GerberReader.h"

#include <gerbv.h>

namespace camvyro {

struct PrimitiveList {
    std::vector<PrimitiveRecord> Primitives;
    std::vector<StepRepeatRecord> StepRepeats;
};

PrimitiveList ConvertPrimitives(const gerbv_image_t& image);

} // namespace camvyro
