/*
 * Turns keys and scroll codes into a clamped position and paints the bar to match. A key goes from
 * DefaultKeyDown to Scroll, which works out the new position, lets OnScroll see it and hands it to
 * SetPosition. Every change of position ends in SetParams, which stores it and fires OnChange.
 * Painting lays out buttons and track along one axis and asks ThumbSpan for the thumb.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/ui/ControlLook.h"
#include "platform/ui/WinNames.h"

#include <algorithm>

namespace ui {

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
}

int32_t TScrollBar::Clamped(int32_t position) const {
    // The position is the first line of the page, so with Max_ 100 and PageSize_ 10 the last one
    // is 91, showing 91 to 100.
    int32_t top = PageSize_ > 0 ? Max_ - PageSize_ + 1 : Max_;
    return std::clamp(position, Min_, std::max(Min_, top));
}

void TScrollBar::SetParams(int32_t position, int32_t min, int32_t max) {
    Min_ = min;
    // A max below min is raised to min, which keeps the range at one position or more; ThumbSpan
    // divides by that count.
    Max_ = std::max(min, max);
    int32_t clamped = Clamped(position);
    if (clamped == Position_) return;
    // Stored before OnChange runs, so a handler reading Position gets the new value.
    Position_ = clamped;
    Invalidate();
    if (OnChange) OnChange(this);
}

void TScrollBar::SetPageSize(int32_t v) {
    PageSize_ = std::clamp(v, 0, Max_ - Min_ + 1);
    SetParams(Position_, Min_, Max_);
}

void TScrollBar::Scroll(TScrollCode code) {
    int32_t position = Position_;
    switch (code) {
    case scLineUp:
        position -= SmallChange_;
        break;
    case scLineDown:
        position += SmallChange_;
        break;
    case scPageUp:
        position -= LargeChange_;
        break;
    case scPageDown:
        position += LargeChange_;
        break;
    case scTop:
        position = Min_;
        break;
    case scBottom:
        // Clamped below pulls this back by the page size, so End stops at the last full page.
        position = Max_;
        break;
    default:
        break;
    }
    position = Clamped(position);
    if (OnScroll) OnScroll(this, code, position);
    // SetPosition clamps once more, so a value changed by the OnScroll handler still ends up in
    // range.
    SetPosition(position);
}

void TScrollBar::DefaultKeyDown(WORD key, TShiftState) {
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        Scroll(scLineUp);
        break;
    case VK_DOWN:
    case VK_RIGHT:
        Scroll(scLineDown);
        break;
    case VK_PRIOR:
        Scroll(scPageUp);
        break;
    case VK_NEXT:
        Scroll(scPageDown);
        break;
    case VK_HOME:
        Scroll(scTop);
        break;
    case VK_END:
        Scroll(scBottom);
        break;
    default:
        break;
    }
}

LRESULT TScrollBar::DialogCode() const {
    // Without this a dialog would use the arrow keys to move between controls, and they would not
    // reach DefaultKeyDown.
    return DLGC_WANTARROWS;
}

namespace {

constexpr int32_t kSmallestThumb = 8;

// The track's colour: halfway between the highlight and the face, as the classic look's
// checker of the two shows from a step away.
TColor TrackColor() {
    COLORREF light = ColorToRGB(clBtnHighlight), face = ColorToRGB(clBtnFace);
    // The sum is taken as int, so two bytes can't wrap: 255 and 192 give 223.
    auto half = [&](uint8_t (*channel)(COLORREF)) { return uint8_t((channel(light) + channel(face)) / 2); };
    return TColor(win::RGB(half(win::GetRValue), half(win::GetGValue), half(win::GetBValue)));
}

} // namespace

// The thumb's length is the page's share of the range, and its start is the position's share of
// the free track. With track 200, range 0 to 99, page 10 and position 45, the length is 20 and the
// start 180 * 45 / 90 = 90, giving 90 to 110.
std::pair<int32_t, int32_t> TScrollBar::ThumbSpan(int32_t track, int32_t thickness) const {
    const int64_t positions = int64_t(Max_) - Min_ + 1;
    int64_t length =
        PageSize_ > 0 ? std::max<int64_t>(kSmallestThumb, track * PageSize_ / positions) : thickness;
    length = std::min<int64_t>(length, track);
    const int64_t last = (PageSize_ > 0 ? int64_t(Max_) - PageSize_ + 1 : Max_) - Min_;
    // When the page covers the whole range there is one position only, and the thumb starts at 0
    // instead of dividing by zero.
    const int64_t start = last > 0 ? (track - length) * (int64_t(Position_) - Min_) / last : 0;
    return {int32_t(start), int32_t(start + length)};
}

void TScrollBar::PaintControl(TCanvas& canvas) {
    const bool vertical = Kind_ == sbVertical;
    const int32_t length = vertical ? Height() : Width();
    const int32_t thickness = vertical ? Width() : Height();
    // At most half the length each, so the two buttons of a very short bar don't overlap.
    const int32_t button = std::min(thickness, length / 2);
    auto span = [&](int32_t from, int32_t to) {
        return vertical ? win::Rect(0, from, Width(), to) : win::Rect(from, 0, to, Height());
    };
    const bool enabled = EnabledWithParents();
    DrawFace(canvas, span(button, length - button), TrackColor(), 0);
    DrawArrowButton(canvas, span(0, button), vertical ? TArrowDirection::Up : TArrowDirection::Left, enabled);
    DrawArrowButton(canvas, span(length - button, length),
                    vertical ? TArrowDirection::Down : TArrowDirection::Right, enabled);
    const int32_t track = length - 2 * button;
    if (!enabled || track < kSmallestThumb) return;
    auto [from, to] = ThumbSpan(track, thickness);
    DrawFace(canvas, span(button + from, button + to), clBtnFace, gdi::EDGE_RAISED);
}

} // namespace ui
