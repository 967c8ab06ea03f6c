#pragma once
// The image and layer transformations of a Gerber file as one map of each net's coordinates,
// composed in the order gerbv draws them: axis select (AS), then mirror (MI), offset (OF),
// scale (SF), image rotation (IR) and image offset (IO).
//
// One rule differs from gerbv: AYBX exchanges the axes, (x, y) -> (y, x), as the format
// defines; gerbv draws such a layer turned by a further 180 degrees.
#include "platform/camvyro/gerber/PlaneMap.h"

#include <gerbv.h>

namespace camvyro {

PlaneMap ImageTransformOf(const gerbv_image_t& image, const gerbv_netstate_t* state);

} // namespace camvyro
