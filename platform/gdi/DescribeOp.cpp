// DescribeOp: one readable line per device operation.
#include "platform/gdi/Surface.h"

#include <cstdio>

namespace gdi {

namespace {

// COLORREF holds red in its low byte, so the channels are taken out one by one and printed as
// #RRGGBB: 0x0000FF reads #FF0000. The text needs 7 characters and its terminator, well within the
// buffer.
std::string Colour(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", win::GetRValue(c), win::GetGValue(c),
                  win::GetBValue(c));
    return text;
}

std::string Point(TPoint p) {
    return std::to_string(p.X) + "," + std::to_string(p.Y);
}

// Gives the four edges, not a position and size: left, top, right, bottom.
std::string RectText(const TRect& r) {
    return Point({r.Left, r.Top}) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom);
}

std::string Points(const std::vector<TPoint>& points) {
    std::string text;
    // The separator depends on what is already in the text, so no blank leads or trails: two
    // points read "1,2 3,4", none reads as an empty string.
    for (TPoint p : points) text += (text.empty() ? "" : " ") + Point(p);
    return text;
}

std::string Pen(const TLogPen& pen) {
    if (pen.lopnStyle == PS_NULL) return " pen none";
    // Solid and inside-frame pens both read as colour/width, so the line does not tell them apart;
    // other styles add their number, such as "/style1" for PS_DASH.
    return " pen " + Colour(pen.lopnColor) + "/" + std::to_string(pen.lopnWidth) +
           (pen.lopnStyle == PS_SOLID || pen.lopnStyle == PS_INSIDEFRAME
                ? ""
                : "/style" + std::to_string(pen.lopnStyle));
}

std::string Brush(const TLogBrush& brush) {
    return brush.lbStyle == BS_NULL ? " brush none" : " brush " + Colour(brush.lbColor);
}

std::string Name(DrawKind kind) {
    // Indexed by the value of the kind, with no range check, so the order must follow DrawKind and
    // a new kind needs its entry at the same position.
    static const char* const kNames[] = {"FillRect", "FrameRect", "FocusRect", "Line", "Polyline",
                                         "Arc",      "Rectangle", "Ellipse",   "Pie",  "Chord",
                                         "Polygon",  "Region",    "Text"};
    return kNames[static_cast<int>(kind)];
}

std::string TextOp(const DrawOp& op) {
    std::string text = "Text " + Point(op.Origin) + " \"" + op.Text + "\" " + Colour(op.TextColor);
    if (op.BkMode == OPAQUE) text += " on " + Colour(op.BkColor);
    if (op.Opaque) text += " opaque " + RectText(*op.Opaque);
    if (op.Clip) text += " clip " + RectText(*op.Clip);
    return text;
}

} // namespace

std::string DescribeOp(const DrawOp& op) {
    std::string name = Name(op.Kind);
    switch (op.Kind) {
    case DrawKind::FillRect:
    case DrawKind::FrameRect:
        return name + " " + RectText(op.Rect) + Brush(op.Brush);
    case DrawKind::FocusRect:
        return name + " " + RectText(op.Rect);
    case DrawKind::Line:
    case DrawKind::Polyline:
        return name + " " + Points(op.Points) + Pen(op.Pen);
    // Arc, Pie and Chord are described by their box; the outline points the operation carries are
    // not printed.
    case DrawKind::Arc:
        return name + " " + RectText(op.Rect) + Pen(op.Pen);
    case DrawKind::Rectangle:
    case DrawKind::Ellipse:
    case DrawKind::Pie:
    case DrawKind::Chord:
        return name + " " + RectText(op.Rect) + Pen(op.Pen) + Brush(op.Brush);
    case DrawKind::Polygon: {
        std::string text = name;
        for (const std::vector<TPoint>& polygon : op.Polygons) text += " [" + Points(polygon) + "]";
        return text + (op.FillMode == WINDING ? " winding" : " alternate") + Pen(op.Pen) + Brush(op.Brush);
    }
    case DrawKind::Region:
        // Only the bounding box is given, so regions of different shape with one box and brush
        // read alike.
        return name + " " + RectText(op.Area.Box()) + Brush(op.Brush);
    case DrawKind::Text:
        return TextOp(op);
    }
    return name;
}

} // namespace gdi
