#pragma once
// The plain look shared by the standard controls: faces, edges and captions.
#include "platform/ui/Canvas.h"

#include <string_view>

namespace ui {

// A caption in the rectangle with DrawText's format; grey and transparent when disabled.
void DrawCaption(TCanvas& canvas, TRect rect, std::string_view text, UINT format, bool enabled);
// Fills the rectangle with the colour, then draws the edge; answers the inside.
TRect DrawFace(TCanvas& canvas, const TRect& rect, TColor color, UINT edge);

} // namespace ui
