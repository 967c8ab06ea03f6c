#pragma once
// What a device context hands to its back end: one operation per drawing call, in device
// coordinates of the surface (the device context's own device coordinates moved by its area's
// top-left), with the pen, brush, font and colours it used and the clip in force. The recorder
// keeps them; the raster turns them into pixels by the rules of Region.h.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

#include <optional>
#include <string>
#include <vector>

namespace gdi {

enum class DrawKind {
    FillRect,  // Rect filled with Brush (FillRect, and the faces of DrawEdge)
    FrameRect, // one-pixel border of Rect in Brush (FrameRect)
    FocusRect, // dotted border of Rect, every other pixel inverted (DrawFocusRect)
    Line,      // Points[0] to Points[1] with Pen, the last pixel left out (LineTo, DrawEdge lines)
    Polyline,  // Points joined with Pen, the last pixel left out (Polyline, StrokePath figures)
    Arc,       // Points: the arc flattened, from start to end; Rect the ellipse's box
    Rectangle, // Rect filled with Brush, bordered with Pen
    Ellipse,   // the ellipse in Rect filled with Brush, bordered with Pen
    Pie,       // Polygons[0]: the flattened pie; Rect the ellipse's box
    Chord,     // Polygons[0]: the flattened chord; Rect the ellipse's box
    Polygon,   // Polygons filled with Brush by FillMode, each bordered with Pen (Polygon,
               // PolyPolygon, FillPath, StrokeAndFillPath)
    Region,    // Area filled with Brush (FillRgn, PaintRgn)
    Text,      // Text at Origin (the top-left of its cell) in Font, TextColor; OPAQUE BkMode
               // fills the text cell with BkColor; Opaque fills that rectangle first; Clip cuts
};

struct DrawOp {
    DrawKind Kind = DrawKind::FillRect;
    TRect Rect{};
    std::vector<TPoint> Points;
    std::vector<std::vector<TPoint>> Polygons;
    int32_t FillMode = 0;                  // ALTERNATE or WINDING for Polygon
    TLogPen Pen{PS_NULL, 1, 0};            // PS_NULL when the operation has no outline
    TLogBrush Brush{BS_NULL, 0};           // BS_NULL when it fills nothing
    gdi::Region Area;                      // Region: the pixels to fill
    std::string Text;                      // Text: the characters drawn ("&" prefixes removed)
    TPoint Origin{};                       // Text: top-left of the first character's cell
    std::vector<int32_t> Advances;         // Text: the x advance of each character
    TLogFont Font;                         // Text
    COLORREF TextColor = 0;                // Text
    COLORREF BkColor = 0xFFFFFF;           // Text
    int32_t BkMode = OPAQUE;               // Text
    std::optional<TRect> Opaque;           // Text: ETO_OPAQUE rectangle
    std::optional<TRect> Clip;             // Text: ETO_CLIPPED rectangle (or DrawText's box)
    int32_t UnderlineIndex = -1;           // Text: the character DrawText underlines for "&", or -1
    std::optional<gdi::Region> ClipRegion; // the device context's clip; none means unclipped
};

// One line describing an operation, for test failures and transcripts, e.g.
//   "FillRect 0,0,10,10 brush #FF0000"   "Text 3,3 \"OK\" #000000"
std::string DescribeOp(const DrawOp& op);

// A back end. Surfaces are not copied; a device context refers to one it does not own.
class Surface {
public:
    virtual ~Surface() = default;
    virtual void Draw(const DrawOp& op) = 0;
    // The surface's extent; the recorder has none (0, 0: unbounded).
    virtual TSize Extent() const { return {}; }
};

} // namespace gdi
