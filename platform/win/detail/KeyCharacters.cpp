/*
 * Turns a virtual key and its modifier states into a character code. Letters and numpad digits are
 * computed, other keys come from a table, and the Ctrl rules run before the table lookup so that
 * they override it.
 */
#include "platform/win/detail/KeyCharacters.h"

#include "platform/win/VirtualKeys.h"

namespace win::detail {
namespace {

struct TKeyCharacters {
    int32_t Key;
    char Plain;
    char Shifted;
};

// clang-format off
constexpr TKeyCharacters kKeys[] = {
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {VK_SPACE, ' ', ' '},
    {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'}, {VK_OEM_3, '`', '~'}, {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'}, {VK_OEM_7, '\'', '"'},
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
    {VK_BACK, 8, 8}, {VK_TAB, 9, 9}, {VK_RETURN, 13, 13}, {VK_ESCAPE, 27, 27},
};
// clang-format on

bool IsControlKey(int32_t key) {
    return key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
}

} // namespace

int32_t KeyCharacter(int32_t key, bool shift, bool capsLock, bool control) {
    if (key >= 'A' && key <= 'Z') {
        if (control) return key - 'A' + 1;
        // Shift and Caps Lock cancel each other out: with both on, 'A' gives 'a'.
        return (shift != capsLock) ? key : key - 'A' + 'a';
    }
    // Shift is ignored for numpad digits, and Ctrl silences them.
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return control ? 0 : '0' + (key - VK_NUMPAD0);
    // Must come before the table, which knows nothing of Ctrl and would answer '1' for Ctrl+1.
    if (control && !IsControlKey(key)) return 0;
    if (control && key == VK_RETURN) return 10;
    if (control && key == VK_BACK) return 127;
    for (const TKeyCharacters& k : kKeys) {
        if (k.Key == key) return shift ? k.Shifted : k.Plain;
    }
    return 0;
}

} // namespace win::detail
