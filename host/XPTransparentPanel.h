#pragma once
// Two controls that let the workspace panel's gradient background show through its layout:
// a panel whose parent paints its background, and a splitter that paints nothing.
//
// Painting goes through the window's messages: WM_ERASEBKGND and WM_PAINT carry the device
// context to draw into in their WPARAM. A queued WM_PAINT (WPARAM 0) paints the panel and its
// graphic children on the screen and validates the window.
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Splitter.h"

namespace host {

class TXPTransparentPanel : public ui::TPanel {
public:
    explicit TXPTransparentPanel(ui::TComponent* owner) : ui::TPanel(owner) {}

    bool Transparent() const { return Transparent_; }
    // Takes effect at the next repaint.
    void SetTransparent(bool value) { Transparent_ = value; }
    bool ShowBorder() const { return ShowBorder_; }
    void SetShowBorder(bool value);
    ui::TColor BorderColor() const { return BorderColor_; }
    void SetBorderColor(ui::TColor value);

    void WndProc(ui::TMessage& message) override;

private:
    bool Transparent_ = true;
    bool ShowBorder_ = false;
    ui::TColor BorderColor_ = ui::clWindowFrame;

    // The parent erases into the panel's context, shifted so that its own background lines up.
    void EraseThroughParent(ui::TMessage& message);
    void Paint(gdi::DeviceContext& dc);
    void PaintQueued();
};

class TXPSplitter : public ui::TSplitter {
public:
    using ui::TSplitter::TSplitter;
    void PaintControl(ui::TCanvas&) override {}
};

} // namespace host
