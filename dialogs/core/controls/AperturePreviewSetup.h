#pragma once
// Prepares an aperture preview before an outline is painted into it: the picture is black,
// and the canvas is left with a red brush and a solid red pen.
#include "platform/ui/Image.h"

namespace dialogs {

void PrepareAperturePreview(ui::TImage& Picture);

} // namespace dialogs
