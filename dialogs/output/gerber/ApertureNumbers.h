#pragma once
// Whether an aperture's numbers can be written at all: a size read from a source file may be
// NaN, infinite or far beyond any film, and such a number must never reach the output.
#include "camdata/ApertureList.h"

#include <string>

namespace dialogs {

// Empty when every defined aperture of the list can be written; else why the first cannot,
// naming its D-code and field ("aperture D12 cannot be written: its Diameter is nan").
std::string UnwritableAperture(const TCAMApertureList& Apertures);

} // namespace dialogs
