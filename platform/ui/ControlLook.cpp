#include "platform/ui/ControlLook.h"

#include <array>

namespace ui {

namespace {

void FillPixels(TCanvas& canvas, TColor color, const TRect& r) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FillRect(r);
}

// The tick inside a check box: seven columns three pixels tall, by the row each starts at
// (from the box's top-left).
constexpr std::array<int32_t, 7> kTickTops = {5, 6, 7, 6, 5, 4, 3};
constexpr int32_t kTickLeft = 3;
constexpr int32_t kTickHeight = 3;

// The radio circle: 'o' the outer ring, 'i' the inner ring, 'w' inside, '*' the dot (inside
// when unchecked). Each ring is dark on the upper left and light on the lower right.
constexpr std::array<std::string_view, kRadioSize> kRadioPixels = {
    "    oooo    ", //
    "  ooiiiioo  ", //
    " oiiwwwwiio ", //
    " oiwwwwwwio ", //
    "oiwww**wwwio", //
    "oiww****wwio", //
    "oiww****wwio", //
    "oiwww**wwwio", //
    " oiwwwwwwio ", //
    " oiiwwwwiio ", //
    "  ooiiiioo  ", //
    "    oooo    ", //
};

TColor RadioPixel(char kind, int32_t x, int32_t y, bool checked, bool enabled) {
    const bool upperLeft = x + y < kRadioSize - 1;
    switch (kind) {
    case 'o':
        return upperLeft ? clBtnShadow : clBtnHighlight;
    case 'i':
        return upperLeft ? cl3DDkShadow : cl3DLight;
    case '*':
        if (checked) return enabled ? clWindowText : clGrayText;
        [[fallthrough]];
    default:
        return enabled ? clWindow : clBtnFace;
    }
}

} // namespace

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

void DrawCheckBox(TCanvas& canvas, TPoint at, TCheckBoxState state, bool enabled) {
    const bool light = enabled && state != cbGrayed;
    DrawFace(canvas, win::Rect(at.X, at.Y, at.X + kCheckBoxSize, at.Y + kCheckBoxSize),
             light ? clWindow : clBtnFace, gdi::EDGE_SUNKEN);
    if (state == cbUnchecked) return;
    const TColor tick = light ? clWindowText : clGrayText;
    for (size_t i = 0; i < kTickTops.size(); ++i) {
        const int32_t x = at.X + kTickLeft + int32_t(i), y = at.Y + kTickTops[i];
        FillPixels(canvas, tick, win::Rect(x, y, x + 1, y + kTickHeight));
    }
}

void DrawRadioCircle(TCanvas& canvas, TPoint at, bool checked, bool enabled) {
    for (int32_t y = 0; y < kRadioSize; ++y) {
        const std::string_view row = kRadioPixels[size_t(y)];
        // One fill per run of pixels of one colour.
        for (int32_t x = 0; x < kRadioSize;) {
            if (row[size_t(x)] == ' ') {
                ++x;
                continue;
            }
            const TColor color = RadioPixel(row[size_t(x)], x, y, checked, enabled);
            int32_t end = x + 1;
            while (end < kRadioSize && row[size_t(end)] != ' ' &&
                   RadioPixel(row[size_t(end)], end, y, checked, enabled) == color)
                ++end;
            FillPixels(canvas, color, win::Rect(at.X + x, at.Y + y, at.X + end, at.Y + y + 1));
            x = end;
        }
    }
}

void DrawArrow(TCanvas& canvas, const TRect& rect, TArrowDirection direction, bool enabled) {
    constexpr int32_t kAcross = 7, kDeep = 4;
    const bool vertical = direction == TArrowDirection::Up || direction == TArrowDirection::Down;
    const bool backwards = direction == TArrowDirection::Up || direction == TArrowDirection::Left;
    const int32_t left = rect.Left + (rect.Width() - (vertical ? kAcross : kDeep)) / 2;
    const int32_t top = rect.Top + (rect.Height() - (vertical ? kDeep : kAcross)) / 2;
    const TColor color = enabled ? clBtnText : clGrayText;
    // Step i is one line of the head, kAcross - 2 i long, from its wide base to its point.
    for (int32_t i = 0; i < kDeep; ++i) {
        const int32_t depth = backwards ? kDeep - 1 - i : i;
        const int32_t from = i, to = kAcross - i;
        FillPixels(canvas, color,
                   vertical ? win::Rect(left + from, top + depth, left + to, top + depth + 1)
                            : win::Rect(left + depth, top + from, left + depth + 1, top + to));
    }
}

void DrawArrowButton(TCanvas& canvas, const TRect& rect, TArrowDirection direction, bool enabled) {
    DrawArrow(canvas, DrawFace(canvas, rect, clBtnFace, gdi::EDGE_RAISED), direction, enabled);
}

} // namespace ui
