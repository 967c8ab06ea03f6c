#pragma once
// How controls reach a device context.
// - TWinControl::PaintTo paints a control and everything on it at a point of a device
//   context: the control itself (PaintControl), then its graphic children, then its windowed
//   children, each clipped to its bounds, in child order.
// - A WM_PAINT from the message queue paints the window's control and its graphic children
//   onto the screen surface at the window's screen position; windowed children get their own
//   WM_PAINT. The screen surface is none (nothing kept) unless a test sets one.
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/UiTypes.h"

namespace ui {

class TControl;
class TWinControl;

void PaintControlTree(TControl& control, gdi::DeviceContext& dc, TPoint origin, bool windowedChildren);
void PaintWindowMessage(TWinControl& control);
// The surface WM_PAINT draws on; nullptr restores none. Answers the previous one.
gdi::Surface* SetScreenSurface(gdi::Surface* surface);

} // namespace ui
