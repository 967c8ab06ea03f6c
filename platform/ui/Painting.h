#pragma once
// How controls reach a device context.
// - TWinControl::PaintTo paints a control and everything on it at a point of a device
//   context: the control itself (PaintControl), then its graphic children, then its windowed
//   children, each clipped to its bounds, in child order.
// - A WM_PAINT from the message queue paints the window's control and its graphic children
//   onto the screen surface at the window's screen position; windowed children get their own
//   WM_PAINT. The screen surface is none (nothing kept) unless a test sets one.
// - Whatever a window procedure paints for a queued WM_PAINT (WPARAM 0), it paints between
//   BeginPaint and EndPaint (PaintQueuedMessage), so the update area is validated and the
//   message does not come straight back.
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/UiTypes.h"

#include <functional>

namespace ui {

class TControl;
class TWinControl;

void PaintControlTree(TControl& control, gdi::DeviceContext& dc, TPoint origin, bool windowedChildren);
// The parent's visible graphic (windowed false) or windowed children, each painted with its tree.
void PaintChildControls(TWinControl& parent, gdi::DeviceContext& dc, bool windowed);
void PaintWindowMessage(TWinControl& control);
// Opens a paint of the control's window on the screen surface, runs paint on it and ends it.
void PaintQueuedMessage(TWinControl& control, const std::function<void(gdi::DeviceContext&)>& paint);
// The surface WM_PAINT draws on; nullptr restores none. Answers the previous one.
gdi::Surface* SetScreenSurface(gdi::Surface* surface);

} // namespace ui
