/*
 * Keeps a list of captions, the index of the selected one and the side they stand on, and derives
 * layout and painting from these. DisplayRect is the shared measure: AdjustClientRect turns it
 * into margins for the children, and PaintControl draws the page around it. Keys and UserSelect go
 * through UserChangeTo, which runs the events around SetTabIndex. Range checks, keys and painting
 * ask TabCount and TabCaption, which a subclass can override.
 */
#include "platform/ui/TabControl.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/TextMeasure.h"
#include "platform/ui/WinNames.h"

namespace ui {

namespace {
constexpr int32_t kBorder = 4;
}

TTabControl::TTabControl(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    // Edits of the list correct TabIndex_ directly, without TabIndexChanged or the control's own
    // events. With three tabs and index 2, deleting one gives index 1; an emptied list gives -1,
    // and the first tab added then gives 0.
    Tabs_.OnChange = [this](TObject*) {
        if (TabIndex_ >= Tabs_.Count()) TabIndex_ = Tabs_.Count() - 1;
        if (TabIndex_ < 0 && Tabs_.Count() > 0) TabIndex_ = 0;
        Invalidate();
    };
}

void TTabControl::SetTabIndex(int32_t index) {
    // -1 is accepted and selects no tab; other indexes out of range are ignored.
    if (index < -1 || index >= TabCount()) return;
    if (index == TabIndex_) return;
    TabIndex_ = index;
    TabIndexChanged();
    Invalidate();
}

void TTabControl::SetTabPosition(TTabPosition p) {
    TabPosition_ = p;
    Realign();
}

TRect TTabControl::DisplayRect() const {
    TRect r = ClientRect();
    int32_t row = TextHeight(Font()) + 8;
    r.Left += TabPosition_ == tpLeft ? row : kBorder;
    r.Top += TabPosition_ == tpTop ? row : kBorder;
    r.Right -= TabPosition_ == tpRight ? row : kBorder;
    r.Bottom -= TabPosition_ == tpBottom ? row : kBorder;
    return r;
}

void TTabControl::AdjustClientRect(TRect& rect) const {
    TRect display = DisplayRect();
    rect.Left += display.Left;
    rect.Top += display.Top;
    rect.Right -= ClientWidth() - display.Right;
    rect.Bottom -= ClientHeight() - display.Bottom;
    TWinControl::AdjustClientRect(rect);
}

bool TTabControl::UserChangeTo(int32_t index) {
    if (index < 0 || index >= TabCount() || index == TabIndex_) return false;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return false;
    SetTabIndex(index);
    if (OnChange) OnChange(this);
    return true;
}

bool TTabControl::UserSelect(std::string_view tab) {
    // The answer tells whether the caption exists, not whether the change was allowed.
    int32_t index = Tabs_.IndexOf(tab);
    if (index < 0) return false;
    UserChangeTo(index);
    return true;
}

void TTabControl::DefaultKeyDown(WORD key, TShiftState shift) {
    int32_t count = TabCount();
    // Also keeps the remainder below from dividing by zero. Ctrl+Tab wraps: with 3 tabs, going
    // back from 0 gives (-1 % 3 + 3) % 3 = 2. The arrows do not wrap, since UserChangeTo turns
    // down -1 and count.
    if (count == 0) return;
    if (key == VK_TAB && (shift & ssCtrl))
        UserChangeTo(((TabIndex_ + ((shift & ssShift) ? -1 : 1)) % count + count) % count);
    else if (key == VK_LEFT || key == VK_UP)
        UserChangeTo(TabIndex_ - 1);
    else if (key == VK_RIGHT || key == VK_DOWN)
        UserChangeTo(TabIndex_ + 1);
}

namespace {

// A tab: a raised face open on the side of the page. The selected one stands 2 pixels further
// out on every side, over the page's edge, so that it joins the page.
void DrawTab(TCanvas& canvas, TRect tab, bool bottom, bool selected) {
    if (selected) tab = win::Rect(tab.Left - 2, tab.Top - 2, tab.Right + 2, tab.Bottom + 2);
    DrawFace(canvas, tab, clBtnFace, 0);
    if (gdi::DeviceContext* dc = canvas.Context())
        dc->DrawEdge(&tab, gdi::EDGE_RAISED,
                     gdi::BF_LEFT | gdi::BF_RIGHT | (bottom ? gdi::BF_BOTTOM : gdi::BF_TOP));
}

} // namespace

void TTabControl::PaintControl(TCanvas& canvas) {
    canvas.FillRect(win::Rect(0, 0, Width(), Height()));
    TRect display = DisplayRect();
    // With tabs on top and a row of 21, the page starts at 19 and the tab faces end there; the
    // selected tab grows to 21 and covers the page's edge.
    TRect page = win::Rect(display.Left - 2, display.Top - 2, display.Right + 2, display.Bottom + 2);
    canvas.DrawEdge(page, gdi::EDGE_RAISED);
    const bool bottom = TabPosition_ == tpBottom;
    const int32_t row = TextHeight(Font()) + 8;
    const int32_t top = bottom ? display.Bottom + 2 : 0;
    // A tab's face reaches from its caption's box to the page.
    auto paintTab = [&](int32_t index, const TRect& tab) {
        DrawTab(canvas,
                bottom ? win::Rect(tab.Left, page.Bottom, tab.Right, tab.Bottom - 2)
                       : win::Rect(tab.Left, tab.Top + 2, tab.Right, page.Top),
                bottom, index == TabIndex_);
        DrawCaption(canvas, tab, TabCaption(index), gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                    EnabledWithParents());
    };
    TRect selected{};
    // Starts at 2 so that the first tab, 2 pixels larger when selected, still begins at 0.
    int32_t left = 2;
    for (int32_t i = 0; i < TabCount(); ++i) {
        int32_t width = TextExtent(Font(), TabCaption(i)).cx + 12;
        TRect tab = win::Rect(left, top, left + width, top + row - 2);
        if (i == TabIndex_)
            selected = tab;
        else
            paintTab(i, tab);
        left += width;
    }
    if (!selected.IsEmpty()) paintTab(TabIndex_, selected); // last, over its neighbours
}

} // namespace ui
