/*
 * Draws a panel that can borrow its parent's background. While it is transparent, erasing is
 * passed to the parent and painting adds at most a border; otherwise the base class erases and
 * Paint fills the inside with the panel's colour. WndProc chooses between these paths, and both
 * kinds of WM_PAINT end in the same Paint.
 */
#include "host/XPTransparentPanel.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/ui/Painting.h"
#include "platform/win/Messages.h"
#include "platform/win/SystemColors.h"
#include "platform/win/Window.h"

namespace host {
namespace {

// A system colour reads as its current value.
win::COLORREF RgbOf(ui::TColor color) {
    // A negative value marks a system colour, with its index in the low byte.
    return color < 0 ? win::GetSysColor(color & 0xFF) : win::COLORREF(color);
}

void FillWith(gdi::DeviceContext& dc, const win::TRect& rect, ui::TColor color, bool frame) {
    gdi::HBRUSH brush = gdi::CreateSolidBrush(RgbOf(color));
    if (frame)
        dc.FrameRect(rect, brush);
    else
        dc.FillRect(rect, brush);
    gdi::DeleteObject(brush);
}

} // namespace

void TXPTransparentPanel::SetShowBorder(bool value) {
    ShowBorder_ = value;
    Invalidate();
}

void TXPTransparentPanel::SetBorderColor(ui::TColor value) {
    BorderColor_ = value;
    Invalidate();
}

void TXPTransparentPanel::WndProc(ui::TMessage& message) {
    switch (message.Msg) {
    case win::WM_ERASEBKGND:
        if (!Transparent_) break;
        // Without a parent nothing is erased and the message's result stays as it came.
        if (Parent()) EraseThroughParent(message);
        return;
    case win::WM_NCPAINT:
        if (!Transparent_) break;
        // The base class does not get to draw a non-client frame over the parent's background.
        return;
    case win::WM_PAINT:
        // A context in WPARAM means the sender wants the panel drawn there; child controls are
        // painted only on the queued path.
        if (message.WParam == 0)
            PaintQueued();
        else if (gdi::DeviceContext* dc = gdi::FindDC(gdi::HDC(message.WParam)))
            Paint(*dc);
        message.Result = 0;
        return;
    default:
        break;
    }
    ui::TPanel::WndProc(message);
}

void TXPTransparentPanel::EraseThroughParent(ui::TMessage& message) {
    gdi::HDC handle = gdi::HDC(message.WParam);
    gdi::DeviceContext* dc = gdi::FindDC(handle);
    win::TRect parentRect, panelRect;
    win::GetWindowRect(Parent()->Handle(), &parentRect);
    win::GetWindowRect(Handle(), &panelRect);
    // With the parent at (100, 100) on the screen and the panel at (130, 150), the origin moves to
    // (-30, -50), so the parent's point (30, 50) lands on the panel's top left corner.
    if (dc) dc->SetViewportOrgEx(parentRect.Left - panelRect.Left, parentRect.Top - panelRect.Top, nullptr);
    win::SendMessage(Parent()->Handle(), win::WM_ERASEBKGND, message.WParam, message.LParam);
    if (dc) dc->SetViewportOrgEx(0, 0, nullptr);
    // Reports the background as erased, whatever the parent answered.
    message.Result = 1;
}

void TXPTransparentPanel::Paint(gdi::DeviceContext& dc) {
    win::TRect rect = ClientRect();
    if (ShowBorder_) {
        FillWith(dc, rect, BorderColor_, true);
        // Leaves the one-pixel frame outside the fill below.
        rect = win::Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
    if (!Transparent_) FillWith(dc, rect, Color(), false);
}

void TXPTransparentPanel::PaintQueued() {
    ui::PaintQueuedMessage(*this, [this](gdi::DeviceContext& dc) {
        Paint(dc);
        ui::PaintChildControls(*this, dc, false);
    });
}

} // namespace host
