#pragma once
// The drawing types and constants of the platform, with the values the platform gives them.
// Every GDI object (pen, brush, font, region) and every device context is a 32-bit id handed
// out by one table (GdiObjects.h); 0 is "none" and ids are never reused.
#include "platform/win/WinTypes.h"

#include <string>

namespace gdi {

using win::BOOL;
using win::COLORREF;
using win::TPoint;
using win::TRect;
using win::TSize;
using win::UINT;

using HGDIOBJ = int32_t;
using HPEN = int32_t;
using HBRUSH = int32_t;
using HFONT = int32_t;
using HRGN = int32_t;
using HDC = int32_t;

// Returned by colour queries that fail.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// Object types (GetObjectType).
inline constexpr int32_t OBJ_PEN = 1;
inline constexpr int32_t OBJ_BRUSH = 2;
inline constexpr int32_t OBJ_DC = 3;
inline constexpr int32_t OBJ_FONT = 6;
inline constexpr int32_t OBJ_REGION = 8;

// Stock objects (GetStockObject).
inline constexpr int32_t WHITE_BRUSH = 0;
inline constexpr int32_t LTGRAY_BRUSH = 1;
inline constexpr int32_t GRAY_BRUSH = 2;
inline constexpr int32_t DKGRAY_BRUSH = 3;
inline constexpr int32_t BLACK_BRUSH = 4;
inline constexpr int32_t NULL_BRUSH = 5;
inline constexpr int32_t HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int32_t WHITE_PEN = 6;
inline constexpr int32_t BLACK_PEN = 7;
inline constexpr int32_t NULL_PEN = 8;
inline constexpr int32_t SYSTEM_FONT = 13;
inline constexpr int32_t DEFAULT_GUI_FONT = 17;

// Pen styles. Dashed styles are drawn one pixel wide whatever the width, as cosmetic pens are.
// PS_INSIDEFRAME draws as PS_SOLID.
inline constexpr int32_t PS_SOLID = 0;
inline constexpr int32_t PS_DASH = 1;
inline constexpr int32_t PS_DOT = 2;
inline constexpr int32_t PS_DASHDOT = 3;
inline constexpr int32_t PS_DASHDOTDOT = 4;
inline constexpr int32_t PS_NULL = 5;
inline constexpr int32_t PS_INSIDEFRAME = 6;

// Brush styles: solid and hollow only.
inline constexpr int32_t BS_SOLID = 0;
inline constexpr int32_t BS_NULL = 1;
inline constexpr int32_t BS_HOLLOW = BS_NULL;

// Background modes.
inline constexpr int32_t TRANSPARENT = 1;
inline constexpr int32_t OPAQUE = 2;

// Polygon fill modes: ALTERNATE is even-odd, WINDING non-zero. ALTERNATE is the default.
inline constexpr int32_t ALTERNATE = 1;
inline constexpr int32_t WINDING = 2;

// Mapping modes. The fixed ones assume 96 device pixels per inch on both axes.
inline constexpr int32_t MM_TEXT = 1;
inline constexpr int32_t MM_LOMETRIC = 2;
inline constexpr int32_t MM_HIMETRIC = 3;
inline constexpr int32_t MM_LOENGLISH = 4;
inline constexpr int32_t MM_HIENGLISH = 5;
inline constexpr int32_t MM_TWIPS = 6;
inline constexpr int32_t MM_ISOTROPIC = 7;
inline constexpr int32_t MM_ANISOTROPIC = 8;

// Region kinds (results of region operations) and combine modes.
inline constexpr int32_t RGN_ERROR = 0; // the platform's ERROR
inline constexpr int32_t NULLREGION = 1;
inline constexpr int32_t SIMPLEREGION = 2;
inline constexpr int32_t COMPLEXREGION = 3;

inline constexpr int32_t RGN_AND = 1;
inline constexpr int32_t RGN_OR = 2;
inline constexpr int32_t RGN_XOR = 3;
inline constexpr int32_t RGN_DIFF = 4;
inline constexpr int32_t RGN_COPY = 5;

// Text output options (ExtTextOut).
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// Text alignment (SetTextAlign): the reference point of TextOut and ExtTextOut.
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// DrawText formats.
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004; // single line only
inline constexpr UINT DT_BOTTOM = 0x0008;  // single line only
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_EXTERNALLEADING = 0x0200;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_HIDEPREFIX = 0x00100000;

// DrawEdge: edge kinds and border flags.
inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr UINT BF_MIDDLE = 0x0800;
inline constexpr UINT BF_ADJUST = 0x2000; // the rectangle is shrunk by the edge drawn
inline constexpr UINT BF_FLAT = 0x4000;
inline constexpr UINT BF_MONO = 0x8000;

// Font weights.
inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;

// What a pen is made of. A width below 1 draws as 1.
struct TLogPen {
    int32_t lopnStyle = PS_SOLID;
    int32_t lopnWidth = 1;
    COLORREF lopnColor = 0;
    friend bool operator==(const TLogPen&, const TLogPen&) = default;
};

struct TLogBrush {
    int32_t lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    friend bool operator==(const TLogBrush&, const TLogBrush&) = default;
};

// What a font is made of. lfHeight follows the platform: negative is the character height
// (without internal leading) in pixels, positive the cell height, 0 the default of -11.
// The face name is kept but every face has the same metrics (FontMetrics.h).
struct TLogFont {
    int32_t lfHeight = -11;
    int32_t lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    std::string lfFaceName = "MS Shell Dlg";
    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

struct TTextMetric {
    int32_t tmHeight = 0;
    int32_t tmAscent = 0;
    int32_t tmDescent = 0;
    int32_t tmInternalLeading = 0;
    int32_t tmExternalLeading = 0;
    int32_t tmAveCharWidth = 0;
    int32_t tmMaxCharWidth = 0;
    int32_t tmWeight = 0;
    int32_t tmOverhang = 0;
    uint8_t tmItalic = 0;
    uint8_t tmUnderlined = 0;
    uint8_t tmStruckOut = 0;
    uint8_t tmFirstChar = 32;
    uint8_t tmLastChar = 255;
    uint8_t tmDefaultChar = '?';
    uint8_t tmBreakChar = ' ';
};

} // namespace gdi
