#include "platform/ui/ControlLook.h"

namespace ui {

void DrawCaption(TCanvas& canvas, TRect rect, std::string_view text, UINT format, bool enabled) {
    canvas.Brush().SetStyle(bsClear);
    if (!enabled) canvas.Font().SetColor(clGrayText);
    canvas.DrawText(text, rect, format);
    canvas.Brush().SetStyle(bsSolid);
}

TRect DrawFace(TCanvas& canvas, const TRect& rect, TColor color, UINT edge) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(rect);
    return edge ? canvas.DrawEdge(rect, edge) : rect;
}

} // namespace ui
