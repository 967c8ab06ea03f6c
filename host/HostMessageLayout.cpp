/*
 * Computes where everything in a message box goes without creating a window. Measure gets the
 * average letter size and the wrapped text size; LayOutHostMessage scales the distances from the
 * letter size, adds up the client area and then places icon, text and buttons inside it. Buttons
 * come in as a bit set and go out as rectangles in ascending bit order.
 */
#include "host/HostMessageLayout.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Recorder.h"
#include "platform/win/MathRules.h"

#include <algorithm>
#include <string>

namespace host {
namespace {

constexpr int32_t kButtonYes = 0, kButtonNo = 1, kButtonOK = 2, kButtonCancel = 3, kButtonRetry = 5;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool Has(uint32_t buttons, int32_t button) {
    return (buttons >> button) & 1u;
}

int32_t FirstOf(uint32_t buttons, std::initializer_list<int32_t> preferred) {
    for (int32_t button : preferred)
        if (Has(buttons, button)) return button;
    return kNoMessageButton;
}

// Measures with the font selected into a context that draws nowhere.
struct TMeasuredText {
    win::TSize AverageChar;
    win::TSize Text;
};

TMeasuredText Measure(std::string_view text, const gdi::TLogFont& font, int32_t screenWidth) {
    gdi::Recorder nowhere;
    gdi::DeviceContext dc(nowhere);
    gdi::HFONT handle = gdi::CreateFontIndirect(font);
    gdi::HGDIOBJ previous = dc.SelectObject(handle);
    TMeasuredText measured;
    win::TSize alphabet;
    dc.GetTextExtentPoint32(kAlphabet.data(), int32_t(kAlphabet.size()), &alphabet);
    // Whole-number division: 52 letters spanning 420 pixels give 8, not 8.08.
    measured.AverageChar = {alphabet.cx / int32_t(kAlphabet.size()), alphabet.cy};
    win::TRect box = win::Rect(0, 0, screenWidth / 2, 0);
    std::string copy(text);
    // DT_CALCRECT draws nothing and writes the needed size into box; the width given, half the
    // screen, is where lines wrap.
    dc.DrawText(copy.c_str(), int32_t(copy.size()), &box,
                gdi::DT_EXPANDTABS | gdi::DT_CALCRECT | gdi::DT_WORDBREAK);
    measured.Text = {box.Right, box.Bottom};
    // GDI does not delete a font that is still selected, so the old one goes back first.
    dc.SelectObject(previous);
    gdi::DeleteObject(handle);
    return measured;
}

} // namespace

THostMessageLayout LayOutHostMessage(std::string_view text, bool withIcon, uint32_t buttons,
                                     const gdi::TLogFont& font, int32_t screenWidth) {
    using win::MulDiv;
    THostMessageLayout layout;
    TMeasuredText measured = Measure(text, font, screenWidth);
    const win::TSize avg = layout.AverageChar = measured.AverageChar;
    // Horizontal distances are counted in quarters of the letter width, vertical ones in eighths
    // of its height. With letters of 8 by 16 the margins are 16 and 16, and a button is 100 by 28.
    layout.HorzMargin = MulDiv(8, avg.cx, 4);
    layout.VertMargin = MulDiv(8, avg.cy, 8);
    layout.HorzSpacing = MulDiv(10, avg.cx, 4);
    layout.VertSpacing = MulDiv(10, avg.cy, 8);
    layout.ButtonWidth = MulDiv(50, avg.cx, 4);
    layout.ButtonHeight = MulDiv(14, avg.cy, 8);
    layout.ButtonSpacing = MulDiv(4, avg.cx, 4);

    int32_t iconRoom = withIcon ? layout.HorzSpacing + kMessageIconSize : 0;
    int32_t contentWidth = measured.Text.cx + iconRoom;
    int32_t contentHeight = withIcon ? std::max(measured.Text.cy, kMessageIconSize) : measured.Text.cy;

    int32_t count = 0;
    for (int32_t button = 0; button < kMessageButtonCount; ++button) count += Has(buttons, button) ? 1 : 0;
    // Three buttons of 100 with gaps of 8 take 3 * 100 + 2 * 8 = 316; without the test, an empty
    // set would give a negative width.
    int32_t groupWidth = count == 0 ? 0 : count * layout.ButtonWidth + (count - 1) * layout.ButtonSpacing;

    layout.ClientWidth = std::max(contentWidth, groupWidth) + 2 * layout.HorzMargin;
    layout.ClientHeight = layout.ButtonHeight + contentHeight + layout.VertSpacing + 2 * layout.VertMargin;

    if (withIcon)
        layout.IconBounds =
            win::Bounds(layout.HorzMargin, layout.VertMargin, kMessageIconSize, kMessageIconSize);
    layout.TextBounds =
        win::Bounds(layout.HorzMargin + iconRoom, layout.VertMargin, measured.Text.cx, measured.Text.cy);

    layout.DefaultButton = FirstOf(buttons, {kButtonOK, kButtonYes, kButtonRetry});
    // OK comes last here, so a box with OK alone answers both Enter and Escape with it; Abort,
    // Retry and Ignore together have no cancel button.
    layout.CancelButton = FirstOf(buttons, {kButtonCancel, kButtonNo, kButtonOK});
    int32_t left = (layout.ClientWidth - groupWidth) / 2;
    int32_t top = layout.VertMargin + contentHeight + layout.VertSpacing;
    for (int32_t button = 0; button < kMessageButtonCount; ++button) {
        if (!Has(buttons, button)) continue;
        layout.Buttons.push_back({button, win::Bounds(left, top, layout.ButtonWidth, layout.ButtonHeight)});
        left += layout.ButtonWidth + layout.ButtonSpacing;
    }
    return layout;
}

} // namespace host
