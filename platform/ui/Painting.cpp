/*
 * Paints a control tree onto a device context by recursion, with PaintControlTree and
 * PaintChildControls calling each other. Each level saves the context, moves the origin to the
 * control's corner, clips, paints and restores, so siblings do not disturb one another's origin or
 * clip. For a queued paint message the walk starts at one window and leaves out its windowed
 * children; the output goes to the surface last set, or to one that drops it.
 */
#include "platform/ui/Painting.h"

#include "platform/gdi/Paint.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WinNames.h"

#include <utility>

namespace ui {

namespace {
// Where nothing is kept: the screen when no test watches it.
class TNoSurface : public gdi::Surface {
public:
    void Draw(const gdi::DrawOp&) override {}
};

gdi::Surface*& WatchedScreen() {
    static gdi::Surface* surface = nullptr;
    return surface;
}

gdi::Surface& ScreenSurface() {
    // Never deleted, so it can still be drawn on while statics are being destroyed.
    static TNoSurface* none = new TNoSurface();
    return WatchedScreen() ? *WatchedScreen() : *none;
}

} // namespace

gdi::Surface* SetScreenSurface(gdi::Surface* surface) {
    return std::exchange(WatchedScreen(), surface);
}

void PaintChildControls(TWinControl& parent, gdi::DeviceContext& dc, bool windowed) {
    TPoint offset = parent.ClientOffset();
    for (int32_t i = 0; i < parent.ControlCount(); ++i) {
        TControl* child = parent.Controls(i);
        bool isWindowed = dynamic_cast<TWinControl*>(child) != nullptr;
        if (isWindowed != windowed || !child->Visible()) continue;
        TRect r = child->BoundsRect();
        // A child at (10, 5) in a parent with client offset (2, 2) gets origin (12, 7), relative
        // to the parent's corner.
        PaintControlTree(*child, dc, TPoint{offset.X + r.Left, offset.Y + r.Top}, true);
    }
}

void PaintControlTree(TControl& control, gdi::DeviceContext& dc, TPoint origin, bool windowedChildren) {
    int32_t saved = dc.SaveDC();
    dc.OffsetViewportOrgEx(origin.X, origin.Y, nullptr);
    // The rectangle is in the control's own coordinates, so this must follow the origin shift.
    // Clips intersect, so a child cannot draw outside its parent.
    dc.IntersectClipRect(0, 0, control.Width(), control.Height());
    {
        TCanvas canvas(dc);
        canvas.Font().Assign(control.Font());
        canvas.Brush().SetColor(control.Color());
        control.PaintControl(canvas);
    }
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
        PaintChildControls(*windowed, dc, false);
        if (windowedChildren) PaintChildControls(*windowed, dc, true);
    }
    dc.RestoreDC(saved);
}

void PaintWindowMessage(TWinControl& control) {
    PaintQueuedMessage(control,
                       [&](gdi::DeviceContext& dc) { PaintControlTree(control, dc, TPoint{}, false); });
}

void PaintQueuedMessage(TWinControl& control, const std::function<void(gdi::DeviceContext&)>& paint) {
    HWND handle = control.Handle();
    TRect window{};
    win::GetWindowRect(handle, &window);
    gdi::DeviceContext dc(ScreenSurface(), window);
    gdi::TPaintStruct session;
    gdi::BeginPaint(handle, dc, &session);
    paint(dc);
    gdi::EndPaint(handle, &session);
}

} // namespace ui
