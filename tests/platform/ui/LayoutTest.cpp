/*
 * Checks how a form places aligned panels and how much of its area is left for them. Each test
 * gives the form fixed bounds, adds panels, sets their alignment and compares the resulting
 * rectangles, with no call that asks for a layout. All but the last use a form without a border,
 * so client coordinates start at the outer size given to SetBounds.
 */
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

TEST(Layout, SidesTakeTheirPlaceTopBottomLeftRightThenClient) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    // The panels are made and aligned in the reverse of the order in which they take space, so a
    // layout that went by creation order would fail.
    auto* client = form.add<TPanel>("Client", {0, 0, 10, 10});
    auto* right = form.add<TPanel>("Right", {0, 0, 30, 10});
    auto* left = form.add<TPanel>("Left", {0, 0, 20, 10});
    auto* bottom = form.add<TPanel>("Bottom", {0, 0, 10, 15});
    auto* top = form.add<TPanel>("Top", {0, 0, 10, 10});
    client->SetAlign(alClient);
    right->SetAlign(alRight);
    left->SetAlign(alLeft);
    bottom->SetAlign(alBottom);
    top->SetAlign(alTop);
    // Top takes 0 to 10 and bottom 85 to 100 over the full width; left and right share the 75
    // between them, and client gets 200 - 20 - 30 = 150 across.
    EXPECT_EQ(top->BoundsRect(), win::Rect(0, 0, 200, 10));
    EXPECT_EQ(bottom->BoundsRect(), win::Rect(0, 85, 200, 100));
    EXPECT_EQ(left->BoundsRect(), win::Rect(0, 10, 20, 85));
    EXPECT_EQ(right->BoundsRect(), win::Rect(170, 10, 200, 85));
    EXPECT_EQ(client->BoundsRect(), win::Rect(20, 10, 170, 85));
}

TEST(Layout, TopAlignedKeepTheOrderOfTheirPositionsAndHiddenTakeNoSpace) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 100, 100);
    auto* second = form.add<TPanel>("Second", {0, 50, 10, 20});
    auto* first = form.add<TPanel>("First", {0, 0, 10, 6});
    auto* hidden = form.add<TPanel>("Hidden", {0, 30, 10, 40});
    for (TPanel* p : {second, first, hidden}) p->SetAlign(alTop);
    hidden->Hide();
    // Second was aligned before First yet ends below it, at First's height of 6: position decides,
    // not the order of the calls.
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), 6);
    hidden->Show(); // comes back where its position puts it: below Second, now at 6
    EXPECT_EQ(second->Top(), 6);
    EXPECT_EQ(hidden->Top(), 26);
}

TEST(Layout, BorderWidthAndBevelsShrinkTheArea) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto* panel = form.add<TPanel>("Panel", {0, 0, 100, 60});
    panel->SetBorderWidth(5);
    panel->SetBevelInner(bvLowered);
    auto* inner = panel->add<TPanel>("Inner", {0, 0, 1, 1});
    inner->SetAlign(alClient);
    // The inset of 7 is the border of 5 plus 1 for each of two bevels, the inner one set here and
    // the outer one a panel has by default.
    EXPECT_EQ(inner->BoundsRect(), win::Rect(7, 7, 93, 53));
}

TEST(Layout, ResizingTheParentRealignsAndFiresOnResize) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 100, 100);
    auto* fill = form.add<TPanel>("Fill", {0, 0, 1, 1});
    int resized = 0;
    // Hooked up before SetAlign, so the growth from 1 by 1 to 100 by 100 counts as the first
    // resize and the change to 300 by 50 as the second.
    fill->OnResize = [&](TObject*) { ++resized; };
    fill->SetAlign(alClient);
    EXPECT_EQ(fill->Width(), 100);
    form.SetBounds(0, 0, 300, 50);
    EXPECT_EQ(fill->BoundsRect(), win::Rect(0, 0, 300, 50));
    EXPECT_EQ(resized, 2);
}

TEST(Layout, FormFrameFollowsTheBorderStyle) {
    struct Case {
        TFormBorderStyle style;
        int32_t clientWidth, clientHeight;
    };
    // Client sizes for an outer 300 by 200. bsSingle loses 3 on each side and a caption of 19, so
    // 200 - 6 - 19 = 175; sizeable frames lose 4 a side, and tool windows have a caption of 15.
    const Case cases[] = {
        {bsNone, 300, 200},   {bsSingle, 294, 175},     {bsSizeable, 292, 173},
        {bsDialog, 294, 175}, {bsToolWindow, 294, 179}, {bsSizeToolWin, 292, 177},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        TForm form(nullptr);
        form.SetBorderStyle(c.style);
        form.SetBounds(10, 20, 300, 200);
        EXPECT_EQ(form.ClientWidth(), c.clientWidth);
        EXPECT_EQ(form.ClientHeight(), c.clientHeight);
        // Once the handle exists, the client rectangle of the window itself must agree with the
        // one the form reports.
        form.HandleNeeded();
        TRect client;
        win::GetClientRect(form.Handle(), &client);
        EXPECT_EQ(client, form.ClientRect());
    }
}

} // namespace
