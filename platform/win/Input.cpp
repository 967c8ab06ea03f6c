/*
 * Holds key, toggle and cursor state in one State object, which the setters write and the getters
 * read. IsDown joins left and right modifier keys for both GetKeyState and GetMouseKeyFlags.
 */
#include "platform/win/Input.h"

#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"

#include <array>
#include <cstddef>

namespace win {
namespace {

struct TInputState {
    std::array<bool, 256> Down{};
    std::array<bool, 256> Toggled{};
    TPoint Cursor{};
};

TInputState State;

bool InRange(int32_t key) {
    return key >= 0 && key < 256;
}

// A modifier has three separate slots and is down if any of them is set, so clearing VK_SHIFT does
// not release it while VK_LSHIFT is still down.
bool IsDown(int32_t key) {
    if (!InRange(key)) return false;
    switch (key) {
    case VK_SHIFT:
        return State.Down[VK_SHIFT] || State.Down[VK_LSHIFT] || State.Down[VK_RSHIFT];
    case VK_CONTROL:
        return State.Down[VK_CONTROL] || State.Down[VK_LCONTROL] || State.Down[VK_RCONTROL];
    case VK_MENU:
        return State.Down[VK_MENU] || State.Down[VK_LMENU] || State.Down[VK_RMENU];
    default:
        return State.Down[size_t(key)];
    }
}

} // namespace

int16_t GetKeyState(int32_t virtualKey) {
    uint16_t state = 0;
    // This is the sign bit of the int16_t answered, so a key that is down and toggled gives
    // 0x8001, or -32767, and callers can test for a value below 0.
    if (IsDown(virtualKey)) state |= 0x8000;
    // The toggle belongs to the exact key asked for; left and right keys are not joined here.
    if (InRange(virtualKey) && State.Toggled[size_t(virtualKey)]) state |= 1;
    return int16_t(state);
}

int16_t GetAsyncKeyState(int32_t virtualKey) {
    return GetKeyState(virtualKey);
}

void SetKeyDown(int32_t virtualKey, bool down) {
    if (InRange(virtualKey)) State.Down[size_t(virtualKey)] = down;
}

void SetKeyToggled(int32_t virtualKey, bool toggled) {
    if (InRange(virtualKey)) State.Toggled[size_t(virtualKey)] = toggled;
}

void ResetInputState() {
    State = TInputState{};
}

WPARAM GetMouseKeyFlags() {
    struct TFlag {
        int32_t Key;
        WPARAM Flag;
    };
    static constexpr TFlag flags[] = {{VK_LBUTTON, MK_LBUTTON},
                                      {VK_RBUTTON, MK_RBUTTON},
                                      {VK_SHIFT, MK_SHIFT},
                                      {VK_CONTROL, MK_CONTROL},
                                      {VK_MBUTTON, MK_MBUTTON}};
    WPARAM result = 0;
    for (const TFlag& f : flags) {
        // Because IsDown joins the sides, VK_LBUTTON and VK_RSHIFT held together give MK_LBUTTON |
        // MK_SHIFT.
        if (IsDown(f.Key)) result |= f.Flag;
    }
    return result;
}

BOOL GetCursorPos(TPoint* point) {
    if (!point) return False;
    *point = State.Cursor;
    return True;
}

BOOL SetCursorPos(int32_t x, int32_t y) {
    // The position is taken as given, with no limit to a screen and no mouse message posted.
    State.Cursor = TPoint{x, y};
    return True;
}

} // namespace win
