/*
 * Checks message box geometry as plain arithmetic: text, icon flag, button set, font and screen
 * width go in, and rectangles and ordered buttons come out. Spacing follows the average character
 * of the font, so the expected numbers hold only for the metrics noted at kFont. Buttons go in as
 * a bit set and come back as bit numbers.
 */
#include "host/HostMessageLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace host;

namespace {

// Button n becomes bit n, so Set({Yes, Cancel}) is 1 + 8 = 9. The order of the list is lost.
constexpr uint32_t Set(std::initializer_list<int32_t> buttons) {
    uint32_t bits = 0;
    for (int32_t b : buttons) bits |= 1u << b;
    return bits;
}
// The positions serve as bit numbers, so they have to agree with the numbering used by the layout;
// moving a name would test another button.
enum { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };

// The fixed metrics of an 8-point font: cells 13 high, the 52 letters 276 wide (5 each).
const gdi::TLogFont kFont{};
constexpr int32_t kScreenWidth = 800;

} // namespace

TEST(HostMessageLayout, SpacingFollowsTheAverageCharacter) {
    THostMessageLayout layout = LayOutHostMessage("OK", true, Set({OK}), kFont, kScreenWidth);
    EXPECT_EQ(layout.AverageChar, (win::TSize{5, 13}));
    EXPECT_EQ(layout.HorzMargin, 10);
    EXPECT_EQ(layout.VertMargin, 13);
    EXPECT_EQ(layout.HorzSpacing, 13); // 12.5 rounds away from zero
    EXPECT_EQ(layout.VertSpacing, 16);
    EXPECT_EQ(layout.ButtonWidth, 63);
    EXPECT_EQ(layout.ButtonHeight, 23);
    EXPECT_EQ(layout.ButtonSpacing, 5);
}

TEST(HostMessageLayout, OneLineWithIconIsAsHighAsTheIcon) {
    // "OK" measures 12 by 13; the icon's 32 pixels decide the content height.
    THostMessageLayout layout = LayOutHostMessage("OK", true, Set({OK}), kFont, kScreenWidth);
    EXPECT_EQ(layout.IconBounds, win::Bounds(10, 13, 32, 32));
    // The text starts after margin, spacing and icon, at 10 + 13 + 32 = 55, and lines up with the
    // top of the icon.
    EXPECT_EQ(layout.TextBounds, win::Bounds(10 + 13 + 32, 13, 12, 13));
    // The content needs 32 + 13 + 12 = 57 pixels, less than the 63 of the button, so the client
    // area is 83 wide.
    EXPECT_EQ(layout.ClientWidth, 63 + 2 * 10); // the button group is wider than the content
    EXPECT_EQ(layout.ClientHeight, 23 + 32 + 16 + 2 * 13);
    ASSERT_EQ(layout.Buttons.size(), 1u);
    EXPECT_EQ(layout.Buttons[0].Bounds, win::Bounds(10, 13 + 32 + 16, 63, 23));

    THostMessageLayout plain = LayOutHostMessage("OK", false, Set({OK}), kFont, kScreenWidth);
    EXPECT_TRUE(plain.IconBounds.IsEmpty());
    EXPECT_EQ(plain.TextBounds, win::Bounds(10, 13, 12, 13));
    // Without the icon the single line of 13 sets the content height, and the total falls from 97
    // to 78.
    EXPECT_EQ(plain.ClientHeight, 23 + 13 + 16 + 2 * 13);
}

TEST(HostMessageLayout, LongTextWrapsAtHalfTheScreen) {
    std::string text;
    // Makes 300 characters, far wider at about 5 pixels each than the 400 pixels that half the
    // screen allows.
    for (int i = 0; i < 60; ++i) text += "word ";
    THostMessageLayout layout = LayOutHostMessage(text, false, Set({OK}), kFont, kScreenWidth);
    EXPECT_LE(layout.TextBounds.Width(), kScreenWidth / 2);
    // Lines break between words, so the widest one may fall short of the limit by about one word;
    // 30 pixels leave room for that.
    EXPECT_GT(layout.TextBounds.Width(), kScreenWidth / 2 - 30);
    // The height must be a whole number of 13-pixel lines, and the next check asks for more than
    // one.
    EXPECT_EQ(layout.TextBounds.Height() % 13, 0);
    EXPECT_GT(layout.TextBounds.Height(), 13);
    EXPECT_EQ(layout.ClientWidth, layout.TextBounds.Width() + 2 * 10);
}

TEST(HostMessageLayout, DefaultAndCancelButtonsAndTheGroup) {
    struct Case {
        uint32_t buttons;
        int32_t defaultButton, cancelButton;
        std::vector<int32_t> order;
    };
    // Buttons come out by number, whatever order they were named in: Help and OK give OK first. A
    // lone OK beside Help is both default and cancel button, and the empty set has neither.
    const Case cases[] = {
        {Set({Yes, No, Cancel}), Yes, Cancel, {Yes, No, Cancel}},
        {Set({Yes, No}), Yes, No, {Yes, No}},
        {Set({Abort, Retry, Ignore}), Retry, kNoMessageButton, {Abort, Retry, Ignore}},
        {Set({OK, Cancel}), OK, Cancel, {OK, Cancel}},
        {Set({Help, OK}), OK, OK, {OK, Help}},
        {0, kNoMessageButton, kNoMessageButton, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        THostMessageLayout layout = LayOutHostMessage("A question", true, c.buttons, kFont, kScreenWidth);
        EXPECT_EQ(layout.DefaultButton, c.defaultButton);
        EXPECT_EQ(layout.CancelButton, c.cancelButton);
        ASSERT_EQ(layout.Buttons.size(), c.order.size());
        // Three buttons have two gaps: 3 * 63 + 2 * 5 = 199. The empty set is handled apart,
        // because its count of gaps would be -1 and the width -5.
        int32_t groupWidth =
            c.order.empty() ? 0 : int32_t(c.order.size()) * 63 + int32_t(c.order.size() - 1) * 5;
        // The group is centred in the client area; an odd remainder is rounded down.
        int32_t left = (layout.ClientWidth - groupWidth) / 2;
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(layout.Buttons[i].Button, c.order[i]);
            EXPECT_EQ(layout.Buttons[i].Bounds.Left, left);
            left += 63 + 5;
        }
    }
}

TEST(HostMessageLayout, DoubledAmpersandMeasuresAsOne) {
    THostMessageLayout doubled = LayOutHostMessage("Save && Close", false, Set({OK}), kFont, kScreenWidth);
    THostMessageLayout single = LayOutHostMessage("Save & Close", false, Set({OK}), kFont, kScreenWidth);
    // "&&" is one "&" (6 pixels); "& " underlines the blank and drops the "&".
    EXPECT_EQ(doubled.TextBounds.Width(), single.TextBounds.Width() + 6);
}
