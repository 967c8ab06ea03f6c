/*
 * Sets keys, toggles and the cursor by hand and reads them back through the platform's query
 * calls. That state outlasts the call that set it, so the fixture clears it after each test and
 * the key table clears it after each case.
 */
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

class Input : public ::testing::Test {
protected:
    void TearDown() override { ResetInputState(); }
};

TEST_F(Input, KeyStateHasTheHighBitWhileDownAndTheLowBitWhileToggled) {
    struct Case {
        int32_t Set;
        bool Toggled;
        int32_t Read;
        int16_t Expected;
    };
    // A pressed side also reads as its generic key, but not the other way round; the codes 300 and
    // -1 name no key and read 0 even after being set.
    const Case cases[] = {
        {'A', false, 'A', int16_t(0x8000)},
        {'A', false, 'B', 0},
        {VK_LSHIFT, false, VK_SHIFT, int16_t(0x8000)},
        {VK_RCONTROL, false, VK_CONTROL, int16_t(0x8000)},
        {VK_LMENU, false, VK_MENU, int16_t(0x8000)},
        {VK_SHIFT, false, VK_LSHIFT, 0}, // the generic key does not press a side
        {VK_LBUTTON, false, VK_LBUTTON, int16_t(0x8000)},
        {VK_CAPITAL, true, VK_CAPITAL, int16_t(0x8001)},
        {300, false, 300, 0},
        {-1, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Set << " -> " << c.Read);
        SetKeyDown(c.Set, true);
        SetKeyToggled(c.Set, c.Toggled);
        EXPECT_EQ(GetKeyState(c.Read), c.Expected);
        EXPECT_EQ(GetAsyncKeyState(c.Read), c.Expected);
        // 0x8000 as int16_t is -32768, so callers may test the sign instead of the bit.
        EXPECT_EQ(GetKeyState(c.Read) < 0, (c.Expected & 0x8000) != 0);
        ResetInputState();
    }
}

TEST_F(Input, MouseKeyFlagsFollowTheState) {
    {
        // Holds the keys until the inner block ends, which is why the flags read 0 afterwards.
        THeldKeys held{VK_LBUTTON, VK_RSHIFT, VK_CONTROL, VK_MBUTTON};
        EXPECT_EQ(GetMouseKeyFlags(), MK_LBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON);
    }
    EXPECT_EQ(GetMouseKeyFlags(), 0);
}

TEST_F(Input, CursorPositionIsWhatWasSet) {
    SetCursorPos(-20, 700);
    TPoint p;
    EXPECT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (TPoint{-20, 700}));
    ResetInputState();
    GetCursorPos(&p);
    EXPECT_EQ(p, (TPoint{0, 0}));
}

} // namespace
