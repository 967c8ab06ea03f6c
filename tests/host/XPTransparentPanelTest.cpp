/*
 * Checks a panel that looks transparent because its parent draws the background behind it. The
 * layout puts the panel inside a parent that erases itself with a gradient, so the colour found at
 * a place tells which row of the parent was drawn there. Messages are sent with a recording device
 * context, and the recorded operations are then compared. Erasing brings the parent's drawing,
 * while painting brings only the panel's own border and fill.
 */
#include "host/XPTransparentPanel.h"
#include "host/VerticalGradient.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Recorder.h"
#include "platform/ui/Form.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

// Red falls as blue rises and green stays 0, so over 256 rows the colour of row n is (255 - n, 0,
// n).
constexpr win::COLORREF kTop = win::RGB(255, 0, 0), kBottom = win::RGB(0, 0, 255);

// A parent that erases its background with a vertical gradient over its client area.
class TGradientPanel : public ui::TPanel {
public:
    using ui::TPanel::TPanel;
    void WndProc(ui::TMessage& message) override {
        // Only the erase is replaced, and other messages keep the normal panel behaviour. For an
        // erase, WParam carries the device context to draw on, and the result 1 reports the
        // background as done.
        if (message.Msg != win::WM_ERASEBKGND) return ui::TPanel::WndProc(message);
        FillVerticalGradient(gdi::HDC(message.WParam), ClientRect(), kTop, kBottom);
        message.Result = 1;
    }
};

class TLayout : public ui::TForm {
public:
    TLayout() : ui::TForm(nullptr) {
        SetBounds(0, 0, 400, 300);
        Background->SetBevelOuter(ui::bvNone);
    }
    // The height of 256 gives each gradient band one row.
    TGradientPanel* Background = add<TGradientPanel>("Background", {10, 10, 300, 256});
    // Must be declared after Background: members are initialised in order of declaration, and this
    // one is added to that panel.
    TXPTransparentPanel* Panel = Background->add<TXPTransparentPanel>("Panel", {50, 64, 100, 40});
};

struct TPainted {
    gdi::Recorder Recorder;
    // Draws into Recorder, which must therefore be declared and built first.
    gdi::DeviceContext Dc{Recorder};
    win::LRESULT Send(ui::TWinControl& control, win::UINT message) {
        return win::SendMessage(control.Handle(), message, win::WPARAM(Dc.Handle()), 0);
    }
};

} // namespace

TEST(XPTransparentPanel, ParentErasesTheGradientBehindThePanel) {
    TLayout layout;
    layout.Show();
    TPainted painted;
    EXPECT_EQ(painted.Send(*layout.Panel, win::WM_ERASEBKGND), 1);
    const auto& ops = painted.Recorder.Ops();
    ASSERT_EQ(ops.size(), 256u);
    // The parent's band at its own y = 64 lands at the panel's top.
    const gdi::DrawOp& atPanelTop = ops[64];
    // The parent draws in its own coordinates, moved by the panel's position (50, 64): x 0 to 300
    // becomes -50 to 250, and y 64 becomes 0.
    EXPECT_EQ(atPanelTop.Rect, win::Rect(-50, 0, 250, 1));
    EXPECT_EQ(atPanelTop.Brush.lbColor & 0xFFFFFF, win::RGB(uint8_t(255 - 64), 0, 64));
    EXPECT_EQ(ops[0].Rect.Top, -64);

    // Painting afterwards is back at the panel's own origin.
    painted.Recorder.Clear();
    painted.Send(*layout.Panel, win::WM_PAINT);
    EXPECT_TRUE(painted.Recorder.Ops().empty()); // transparent, no border: nothing of its own
}

TEST(XPTransparentPanel, BorderAndFillFollowTheSettingsAtTheNextPaint) {
    TLayout layout;
    layout.Show();
    layout.Panel->SetShowBorder(true);
    layout.Panel->SetBorderColor(ui::clRed);
    // Has no effect on the first paint, because the panel is still transparent and fills nothing.
    layout.Panel->SetColor(ui::clLime);
    TPainted painted;
    painted.Send(*layout.Panel, win::WM_PAINT);
    ASSERT_EQ(painted.Recorder.Ops().size(), 1u);
    EXPECT_EQ(painted.Recorder.Ops()[0].Kind, gdi::DrawKind::FrameRect);
    EXPECT_EQ(painted.Recorder.Ops()[0].Rect, win::Rect(0, 0, 100, 40));
    EXPECT_EQ(painted.Recorder.Ops()[0].Brush.lbColor & 0xFFFFFF, win::RGB(255, 0, 0));

    layout.Panel->SetTransparent(false);
    painted.Recorder.Clear();
    painted.Send(*layout.Panel, win::WM_PAINT);
    ASSERT_EQ(painted.Recorder.Ops().size(), 2u);
    EXPECT_EQ(painted.Recorder.Ops()[1].Kind, gdi::DrawKind::FillRect);
    // The fill stays one pixel inside the 100 by 40 frame, so it doesn't paint over the border.
    EXPECT_EQ(painted.Recorder.Ops()[1].Rect, win::Rect(1, 1, 99, 39));
    EXPECT_EQ(painted.Recorder.Ops()[1].Brush.lbColor & 0xFFFFFF, win::RGB(0, 255, 0));
}

// With no parent there is nothing to draw behind the panel, so the erase must cope with a missing
// parent and leave the device context untouched.
TEST(XPTransparentPanel, WithoutAParentTheEraseDoesNothing) {
    TXPTransparentPanel panel(nullptr);
    panel.SetBounds(0, 0, 50, 20);
    TPainted painted;
    painted.Send(panel, win::WM_ERASEBKGND);
    EXPECT_TRUE(painted.Recorder.Ops().empty());
}
