/*
 * Supplies the numbers, the record and the bit packing on which senders and receivers of window
 * messages must agree. A sender puts two 16-bit halves into one parameter with MAKELPARAM,
 * MAKEWPARAM or PointToLParam. The receiver takes them apart with LOWORD and HIWORD, or with the
 * signed readers where a half may be negative. TMsg carries the packed parameters from the queue
 * to a message loop. The helpers keep no state and are constexpr, so they also work in constant
 * expressions.
 */
#pragma once
// Message numbers as Windows numbers them, the posted-message record and the helpers that
// pack and unpack message parameters.
#include "platform/win/WinTypes.h"

namespace win {

// clang-format off
inline constexpr UINT WM_NULL              = 0x0000;
inline constexpr UINT WM_CREATE            = 0x0001;
inline constexpr UINT WM_DESTROY           = 0x0002;
inline constexpr UINT WM_MOVE              = 0x0003;
inline constexpr UINT WM_SIZE              = 0x0005;
inline constexpr UINT WM_ACTIVATE          = 0x0006;
inline constexpr UINT WM_SETFOCUS          = 0x0007;
inline constexpr UINT WM_KILLFOCUS         = 0x0008;
inline constexpr UINT WM_ENABLE            = 0x000A;
inline constexpr UINT WM_SETREDRAW         = 0x000B;
inline constexpr UINT WM_SETTEXT           = 0x000C;
inline constexpr UINT WM_GETTEXT           = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH     = 0x000E;
inline constexpr UINT WM_PAINT             = 0x000F;
inline constexpr UINT WM_CLOSE             = 0x0010;
inline constexpr UINT WM_QUIT              = 0x0012;
inline constexpr UINT WM_ERASEBKGND        = 0x0014;
inline constexpr UINT WM_SYSCOLORCHANGE    = 0x0015;
inline constexpr UINT WM_SHOWWINDOW        = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP       = 0x001C;
inline constexpr UINT WM_CANCELMODE        = 0x001F;
inline constexpr UINT WM_SETCURSOR         = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE     = 0x0021;
inline constexpr UINT WM_GETMINMAXINFO     = 0x0024;
inline constexpr UINT WM_NEXTDLGCTL        = 0x0028;
inline constexpr UINT WM_DRAWITEM          = 0x002B;
inline constexpr UINT WM_MEASUREITEM       = 0x002C;
inline constexpr UINT WM_SETFONT           = 0x0030;
inline constexpr UINT WM_GETFONT           = 0x0031;
inline constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr UINT WM_WINDOWPOSCHANGED  = 0x0047;
inline constexpr UINT WM_NOTIFY            = 0x004E;
inline constexpr UINT WM_HELP              = 0x0053;
inline constexpr UINT WM_CONTEXTMENU       = 0x007B;
inline constexpr UINT WM_STYLECHANGING     = 0x007C;
inline constexpr UINT WM_STYLECHANGED      = 0x007D;
inline constexpr UINT WM_NCCREATE          = 0x0081;
inline constexpr UINT WM_NCDESTROY         = 0x0082;
inline constexpr UINT WM_NCCALCSIZE        = 0x0083;
inline constexpr UINT WM_NCHITTEST         = 0x0084;
inline constexpr UINT WM_NCPAINT           = 0x0085;
inline constexpr UINT WM_NCACTIVATE        = 0x0086;
inline constexpr UINT WM_GETDLGCODE        = 0x0087;
// A range bound, not a message of its own: it equals WM_KEYDOWN, so the two cannot both be case
// labels in one switch. With WM_KEYLAST it forms a filter range that also takes in the WM_CHAR and
// WM_SYSCHAR messages.
inline constexpr UINT WM_KEYFIRST          = 0x0100;
inline constexpr UINT WM_KEYDOWN           = 0x0100;
inline constexpr UINT WM_KEYUP             = 0x0101;
inline constexpr UINT WM_CHAR              = 0x0102;
inline constexpr UINT WM_DEADCHAR          = 0x0103;
inline constexpr UINT WM_SYSKEYDOWN        = 0x0104;
inline constexpr UINT WM_SYSKEYUP          = 0x0105;
inline constexpr UINT WM_SYSCHAR           = 0x0106;
inline constexpr UINT WM_KEYLAST           = 0x0109;
inline constexpr UINT WM_INITDIALOG        = 0x0110;
inline constexpr UINT WM_COMMAND           = 0x0111;
inline constexpr UINT WM_SYSCOMMAND        = 0x0112;
inline constexpr UINT WM_TIMER             = 0x0113;
inline constexpr UINT WM_HSCROLL           = 0x0114;
inline constexpr UINT WM_VSCROLL           = 0x0115;
inline constexpr UINT WM_INITMENU          = 0x0116;
inline constexpr UINT WM_INITMENUPOPUP     = 0x0117;
inline constexpr UINT WM_MENUSELECT        = 0x011F;
inline constexpr UINT WM_ENTERIDLE         = 0x0121;
inline constexpr UINT WM_CTLCOLOREDIT      = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX   = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN       = 0x0135;
inline constexpr UINT WM_CTLCOLORSTATIC    = 0x0138;
// Lower bound of the mouse range and equal to WM_MOUSEMOVE. WM_MOUSELAST equals WM_MOUSEWHEEL in
// the same way, so a new mouse message above 0x020A would fall outside filters built from the
// pair.
inline constexpr UINT WM_MOUSEFIRST        = 0x0200;
inline constexpr UINT WM_MOUSEMOVE         = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN       = 0x0201;
inline constexpr UINT WM_LBUTTONUP         = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK     = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN       = 0x0204;
inline constexpr UINT WM_RBUTTONUP         = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK     = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN       = 0x0207;
inline constexpr UINT WM_MBUTTONUP         = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK     = 0x0209;
inline constexpr UINT WM_MOUSEWHEEL        = 0x020A;
inline constexpr UINT WM_MOUSELAST         = 0x020A;
inline constexpr UINT WM_PARENTNOTIFY      = 0x0210;
inline constexpr UINT WM_ENTERMENULOOP     = 0x0211;
inline constexpr UINT WM_EXITMENULOOP      = 0x0212;
inline constexpr UINT WM_CAPTURECHANGED    = 0x0215;
inline constexpr UINT WM_MOUSEHOVER        = 0x02A1;
inline constexpr UINT WM_MOUSELEAVE        = 0x02A3;
inline constexpr UINT WM_CUT               = 0x0300;
inline constexpr UINT WM_COPY              = 0x0301;
inline constexpr UINT WM_PASTE             = 0x0302;
inline constexpr UINT WM_CLEAR             = 0x0303;
inline constexpr UINT WM_UNDO              = 0x0304;
inline constexpr UINT WM_PRINT             = 0x0317;
inline constexpr UINT WM_PRINTCLIENT       = 0x0318;
inline constexpr UINT WM_THEMECHANGED      = 0x031A;
// Numbers from here up to WM_APP are for messages private to a window class, so the same number
// can mean different things to two classes. Numbers from WM_APP on are for the application's own
// use.
inline constexpr UINT WM_USER              = 0x0400;
inline constexpr UINT WM_APP               = 0x8000;

// WM_SIZE kinds
inline constexpr WPARAM SIZE_RESTORED  = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;

// Mouse-message key flags (the WPARAM of mouse messages)
inline constexpr WPARAM MK_LBUTTON = 0x0001;
// The key flags are single bits and are combined with or: a left-button drag with Ctrl held
// carries 0x0009. Test one with a mask, not with equality.
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT   = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// The wheel distance of one notch. A receiver divides the signed delta by it; smaller steps are
// possible, so remainders have to be added up rather than dropped.
inline constexpr int32_t WHEEL_DELTA = 120;

// WM_GETDLGCODE answers
inline constexpr LRESULT DLGC_WANTARROWS     = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB        = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS    = 0x0004;
// Same bit as DLGC_WANTALLKEYS, so an answer cannot tell the two apart. The answers are masks that
// a control combines: arrows and characters together give 0x0081.
inline constexpr LRESULT DLGC_WANTMESSAGE    = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL      = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON  = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON    = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS      = 0x0080;
inline constexpr LRESULT DLGC_STATIC         = 0x0100;
inline constexpr LRESULT DLGC_BUTTON         = 0x2000;
// clang-format on

// A message taken from the queue. time is the tick count when it was posted (or, for
// WM_TIMER and WM_PAINT, generated); pt is the cursor position at that moment.
struct TMsg {
    // The defaults make a fresh record a WM_NULL for no window, so a record that was not filled in
    // is not mistaken for a real message.
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    TPoint pt{};
};

// The cast to an unsigned type comes before the mask, so a negative argument gives its plain low
// bits: LOWORD(-1) is 0xFFFF.
inline constexpr WORD LOWORD(intptr_t v) {
    return WORD(uintptr_t(v) & 0xFFFF);
}
// Shifting the unsigned value brings in no sign bits, and the mask drops whatever lies above bit
// 31 where pointers are 64 bits wide. HIWORD(0x00030007) is 3.
inline constexpr WORD HIWORD(intptr_t v) {
    return WORD((uintptr_t(v) >> 16) & 0xFFFF);
}
// Packs two 16-bit values the way the platform does: low word first, as an unsigned 32-bit value.
inline constexpr LPARAM MAKELPARAM(int32_t low, int32_t high) {
    // Each half is cut to 16 bits before the two are joined; without that the sign bits of a
    // negative low half would overwrite the high one. MAKELPARAM(-5, 10) joins 0xFFFB and
    // 0x000A0000 into 0x000AFFFB.
    return LPARAM((uint32_t(uint16_t(low)) | (uint32_t(uint16_t(high)) << 16)));
}
inline constexpr WPARAM MAKEWPARAM(int32_t low, int32_t high) {
    return WPARAM(MAKELPARAM(low, high));
}
// Signed coordinates of mouse messages (a point left of or above a window is negative).
inline constexpr int32_t GET_X_LPARAM(LPARAM l) {
    // The cast to int16_t restores the sign that LOWORD drops: 0xFFFB becomes -5, where LOWORD
    // alone would give 65531.
    return int16_t(LOWORD(l));
}
inline constexpr int32_t GET_Y_LPARAM(LPARAM l) {
    return int16_t(HIWORD(l));
}
// The high word is the signed distance and the low word holds the MK_ flags: 0xFF880008 is -120
// with Ctrl held.
inline constexpr int32_t GET_WHEEL_DELTA_WPARAM(WPARAM w) {
    return int16_t(HIWORD(w));
}
// Coordinates survive the trip through LParamToPoint from -32768 to 32767 only. Beyond that they
// wrap: an X of 40000 comes back as -25536.
inline constexpr LPARAM PointToLParam(TPoint p) {
    return MAKELPARAM(p.X, p.Y);
}
inline constexpr TPoint LParamToPoint(LPARAM l) {
    return TPoint{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
}

} // namespace win
