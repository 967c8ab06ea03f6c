#pragma once
// Keyboard and mouse-button state and the cursor position. There is no real keyboard or
// mouse: the state is what a test (or the user driver) sets, and it changes only that way;
// posting key or mouse messages does not change it.
// - GetKeyState and GetAsyncKeyState answer the same: the high bit (0x8000, so the value is
//   negative) while the key is down, the low bit (1) while it is toggled (Caps Lock, Num Lock).
// - The mouse buttons are the keys VK_LBUTTON, VK_RBUTTON and VK_MBUTTON.
// - VK_SHIFT, VK_CONTROL and VK_MENU read as down when either of their left and right keys is.
// - Virtual-key numbers outside 0..255 read as up.
#include "platform/win/WinTypes.h"

#include <initializer_list>
#include <vector>

namespace win {

int16_t GetKeyState(int32_t virtualKey);
int16_t GetAsyncKeyState(int32_t virtualKey);

void SetKeyDown(int32_t virtualKey, bool down);
void SetKeyToggled(int32_t virtualKey, bool toggled);
// Every key up and untoggled, the cursor at (0, 0).
void ResetInputState();

// The MK_ flags of the keys and buttons down now, as mouse messages carry them.
WPARAM GetMouseKeyFlags();

BOOL GetCursorPos(TPoint* point);
BOOL SetCursorPos(int32_t x, int32_t y);

// Holds keys down for the life of a test's scope, then lets them go.
class THeldKeys {
public:
    THeldKeys(std::initializer_list<int32_t> keys) : Keys_(keys) {
        for (int32_t key : Keys_) SetKeyDown(key, true);
    }
    ~THeldKeys() {
        for (int32_t key : Keys_) SetKeyDown(key, false);
    }
    THeldKeys(const THeldKeys&) = delete;
    THeldKeys& operator=(const THeldKeys&) = delete;

private:
    std::vector<int32_t> Keys_;
};

} // namespace win
