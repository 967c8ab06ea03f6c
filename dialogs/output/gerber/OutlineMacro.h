#pragma once
// Aperture macros for the shapes that have no standard Gerber form: the outline the
// previewers draw (integer points in 1/10000 inch) as outline and circle primitives, with
// holes and cuts as exposure off. Parts with cuts are painted before parts without, largest
// first, so that no cut erases a part painted before it.
#include "camdata/ApertureRecord.h"

#include <string>

namespace dialogs {

// The primitives of the macro, each ended by "*" and a line end, in output units (Factor per
// record unit); empty when the shape has no outline.
std::string OutlineMacroBody(const TApertureRecord& Record, double Factor);

} // namespace dialogs
