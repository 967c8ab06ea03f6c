/*
 * Gives the controls one shared vocabulary of plain numbers, small structs and function types.
 * Choices that exclude each other are mostly enums, while values that combine are bit flags in an
 * unsigned integer. Colours and cursors are signed integers in which negative values have a
 * meaning of their own. Several event types pass an argument by reference, so that a handler
 * answers by changing it: a key, a close action, a permission.
 */
#pragma once
// The value types, sets and event signatures of the class library. Events are std::function
// members named as the platform names them; each receives the sender first.
#include "platform/win/WinTypes.h"

#include <functional>

namespace ui {

using win::COLORREF;
using win::HWND;
using win::LPARAM;
using win::LRESULT;
using win::TPoint;
using win::TRect;
using win::TSize;
using win::UINT;
using win::WORD;
using win::WPARAM;

// A declaration is enough here, since the events only name a pointer to it.
class TObject;

// A control's design-time placement, as forms declare it: left, top, width, height.
struct TBounds {
    // Width and Height are sizes, not edges: Left 10 and Width 50 put the right edge at 60.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// TWinControl::AlignControls uses these values as indexes into an array of six lists, so a new
// value or another order has to be matched there.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state: a set of keys and buttons held.
using TShiftState = uint32_t;
// One bit for each key or button, joined with | and tested with &: Shift and Ctrl held together
// are 1 | 4 = 5.
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;
inline constexpr TShiftState ssDouble = 64;

using TModalResult = int32_t;
// Plain numbers, not flags. 1 to 7 equal the platform's dialog answers IDOK to IDNO, so those need
// no translation; mrNone is 0 and so counts as false in a test.
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TScrollBarKind { sbHorizontal, sbVertical };
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

using TBorderIcons = uint32_t;
// Flags again: a system menu with a minimize button is 1 | 2 = 3.
inline constexpr TBorderIcons biSystemMenu = 1;
inline constexpr TBorderIcons biMinimize = 2;
inline constexpr TBorderIcons biMaximize = 4;
inline constexpr TBorderIcons biHelp = 8;

// Colours: an RGB value, or a system colour (0x80000000 | COLOR_ index) resolved at use.
using TColor = int32_t;
// Red is the lowest byte and blue the third, the reverse of the usual web notation: clRed is
// 0x0000FF and clNavy, a half-strength blue, is 0x800000.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// Lies above the 24-bit RGB range with the top bit clear, so it equals no RGB value and no system
// colour.
inline constexpr TColor clNone = 0x1FFFFFFF;
// Built unsigned and then converted, since the top bit does not fit a positive int32_t.
// SystemColor(15) is 0x8000000F, a negative TColor, so a test for below zero tells system colours
// from RGB values.
inline constexpr TColor SystemColor(int32_t index) {
    return TColor(0x80000000u | uint32_t(index));
}
// The argument is the platform's COLOR_ index, not a running number, so gaps such as 10 to 12 have
// to stay.
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);
inline constexpr TColor clHotLight = SystemColor(26);

// Cursors, with the platform's numbers.
using TCursor = int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHandPoint = -21;

// A message as a window procedure of the class library sees it.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    // TWinControl::WindowProcedure returns what a handler leaves here; it stays 0 unless set.
    LRESULT Result = 0;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TScrollEvent = std::function<void(TObject* Sender, int32_t ScrollCode, int32_t& ScrollPos)>;

} // namespace ui
