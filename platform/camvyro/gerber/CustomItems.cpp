/*
 * Writes evaluated macro primitives as the engine's custom-aperture items. CustomItemsOf feeds the
 * primitives in order to WritePrimitive, which reads modifiers through TPrimitiveReader and emits
 * circles, lines and outlines through TItemWriter. Rotation is applied to the coordinates first;
 * the writer then applies the map and formats the numbers. Order matters throughout, because an
 * item with exposure 0 clears whatever was drawn before it.
 */
#include "platform/camvyro/gerber/CustomItems.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace camvyro {
namespace {

struct TPoint {
    double X = 0, Y = 0;
};

// Turns counter-clockwise about the flash point, not about the shape's own centre, so an
// off-centre shape also moves: (1, 0) by 90 degrees becomes (0, 1). Zero returns early and keeps
// the coordinates exact.
TPoint Rotated(TPoint p, double degrees) {
    if (degrees == 0) return p;
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    return {p.X * c - p.Y * s, p.X * s + p.Y * c};
}

// Six decimals without trailing zeros; "-0" is written "0".
void AppendNumber(std::string& text, double value) {
    // Rounding comes before the zero test so that a tiny negative such as -0.0000001 becomes -0,
    // which the next line replaces with plain 0.
    value = std::nearbyint(value * 1e6) / 1e6;
    if (value == 0) value = 0;
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
    std::string_view number(buffer, static_cast<size_t>(end - buffer));
    while (number.back() == '0') number.remove_suffix(1);
    // The six decimals guarantee a point, which stops the loop above: 10.000000 shrinks to "10."
    // and then to "10", never to "1".
    if (number.back() == '.') number.remove_suffix(1);
    text += number;
}

class TItemWriter {
public:
    // Only the linear part of the map is kept, as item coordinates are relative to the flash
    // point.
    explicit TItemWriter(const PlaneMap& map) : map_(map.Linear()) {}
    void Circle(int exposure, double diameter, TPoint centre) {
        Begin(1, exposure);
        Length(diameter), Point(centre);
        End();
    }
    void Line(int exposure, double width, TPoint from, TPoint to) {
        Begin(3, exposure);
        Length(width), Point(from), Point(to);
        End();
    }
    void Outline(int exposure, const std::vector<TPoint>& points) {
        // Fewer than three points enclose no area, so no item is written at all.
        if (points.size() < 3) return;
        Begin(0, exposure);
        Field(static_cast<double>(points.size()));
        for (const TPoint& p : points) Point(p);
        End();
    }
    // Moves the text out, so it can be called only on a writer that is being given up.
    std::string Text() && { return std::move(text_); }

private:
    void Begin(int code, int exposure) {
        text_ += std::to_string(code);
        text_ += exposure == 0 ? ",0" : ",1";
    }
    void Field(double value) {
        text_ += ',';
        AppendNumber(text_, value);
    }
    void Length(double value) { Field(value * map_.LengthScale()); }
    void Point(TPoint p) {
        const PlanePoint mapped = map_({p.X, p.Y});
        Field(mapped.X), Field(mapped.Y);
    }
    void End() { text_ += '*'; }

    PlaneMap map_;
    std::string text_;
};

// Gives 0 for a modifier the primitive lacks. It keeps a reference, so the primitive must outlive
// the reader.
class TPrimitiveReader {
public:
    explicit TPrimitiveReader(const MacroPrimitive& p) : p_(p) {}
    double operator[](size_t i) const { return i < p_.Parameters.size() ? p_.Parameters[i] : 0.0; }
    // Meaningful only for primitives that start with an exposure; for a moire or thermal, index 0
    // is the centre's x.
    int Exposure() const { return (*this)[0] == 0 ? 0 : 1; }
    size_t Count() const { return p_.Parameters.size(); }

private:
    const MacroPrimitive& p_;
};

void WriteOutline(TItemWriter& w, const TPrimitiveReader& r) {
    const double corners = r[1];
    // Written as a negated comparison so that NaN is refused too; the upper limit bounds the loop.
    if (!(corners >= 1) || corners > 10000) return;
    const size_t n = static_cast<size_t>(corners);
    // The rotation follows n + 1 points, as the file repeats the first one: with 4 corners it is
    // modifier 12.
    const double rotation = r[2 * n + 4];
    std::vector<TPoint> points;
    for (size_t k = 0; k <= n; ++k) points.push_back(Rotated({r[2 + 2 * k], r[3 + 2 * k]}, rotation));
    // A contour closes back to its first point, which the engine's outline repeats by itself.
    if (points.size() > 1 && std::abs(points.back().X - points.front().X) < 1e-9 &&
        std::abs(points.back().Y - points.front().Y) < 1e-9)
        points.pop_back();
    w.Outline(r.Exposure(), points);
}

// Places the first vertex on the positive x side of the centre and goes counter-clockwise.
// Diameter 2 with 4 vertices about the origin gives (1, 0), (0, 1), (-1, 0), (0, -1) before
// rotation.
void WritePolygon(TItemWriter& w, const TPrimitiveReader& r) {
    const double vertices = r[1];
    if (!(vertices >= 3) || vertices > 10000) return;
    const size_t n = static_cast<size_t>(vertices);
    const TPoint centre{r[2], r[3]};
    const double radius = r[4] / 2, rotation = r[5];
    std::vector<TPoint> points;
    for (size_t k = 0; k < n; ++k) {
        const double a = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        points.push_back(
            Rotated({centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)}, rotation));
    }
    w.Outline(r.Exposure(), points);
}

// A rectangle of width x height whose left edge's middle is at start, as a square-ended line.
void WriteRectangle(TItemWriter& w, int exposure, double width, double height, TPoint start,
                    double rotation) {
    // The line runs along the width, and the height becomes its thickness.
    w.Line(exposure, height, Rotated(start, rotation), Rotated({start.X + width, start.Y}, rotation));
}

void WriteMoire(TItemWriter& w, const TPrimitiveReader& r) {
    const TPoint centre{r[0], r[1]};
    const double ring = r[3], gap = r[4], rotation = r[8];
    // The cap ends the loop even when ring and gap are both 0 and the diameter never shrinks.
    const double rings = std::min(r[5], 1000.0);
    double outer = r[2];
    for (int i = 0; i < rings && outer > 0; ++i) {
        w.Circle(1, outer, Rotated(centre, rotation));
        const double inner = outer - 2 * ring;
        if (inner > 0) w.Circle(0, inner, Rotated(centre, rotation));
        // Each hole is cleared before the next, smaller ring is drawn inside it. With outer 1,
        // ring 0.1 and gap 0.05, the circles are 1, clear 0.8, then 0.7, clear 0.5.
        outer = inner - 2 * gap;
    }
    const double thickness = r[6], half = r[7] / 2;
    if (thickness <= 0 || half <= 0) return;
    // The cross-hair comes after the rings, whose clear circles would otherwise erase its middle.
    w.Line(1, thickness, Rotated({centre.X - half, centre.Y}, rotation),
           Rotated({centre.X + half, centre.Y}, rotation));
    w.Line(1, thickness, Rotated({centre.X, centre.Y - half}, rotation),
           Rotated({centre.X, centre.Y + half}, rotation));
}

void WriteThermal(TItemWriter& w, const TPrimitiveReader& r) {
    const TPoint centre{r[0], r[1]};
    const double outer = r[2], inner = r[3], gap = r[4], rotation = r[5];
    if (outer <= 0) return;
    w.Circle(1, outer, Rotated(centre, rotation));
    if (inner > 0) w.Circle(0, inner, Rotated(centre, rotation));
    if (gap <= 0) return;
    // Half the outer diameter, so each clearing line crosses the whole ring and cuts it on both
    // sides.
    const double half = outer / 2;
    w.Line(0, gap, Rotated({centre.X - half, centre.Y}, rotation),
           Rotated({centre.X + half, centre.Y}, rotation));
    w.Line(0, gap, Rotated({centre.X, centre.Y - half}, rotation),
           Rotated({centre.X, centre.Y + half}, rotation));
}

void WritePrimitive(TItemWriter& w, const MacroPrimitive& primitive) {
    const TPrimitiveReader r(primitive);
    switch (primitive.Code) {
    case 1:
        w.Circle(r.Exposure(), r[1], Rotated({r[2], r[3]}, r.Count() > 4 ? r[4] : 0.0));
        break;
    case 4:
        WriteOutline(w, r);
        break;
    case 5:
        WritePolygon(w, r);
        break;
    case 6:
        WriteMoire(w, r);
        break;
    case 7:
        WriteThermal(w, r);
        break;
    case 20:
        w.Line(r.Exposure(), r[1], Rotated({r[2], r[3]}, r[6]), Rotated({r[4], r[5]}, r[6]));
        break;
    case 21:
        // The modifiers give the centre, so the start lies half a width to the left: width 4
        // centred at x = 1 runs from -1 to 3.
        WriteRectangle(w, r.Exposure(), r[1], r[2], {r[3] - r[1] / 2, r[4]}, r[5]);
        break;
    case 22:
        // Here they give the lower-left corner, so the start is raised by half the height to the
        // middle of the left edge.
        WriteRectangle(w, r.Exposure(), r[1], r[2], {r[3], r[4] + r[2] / 2}, r[5]);
        break;
    default:
        break;
    }
}

} // namespace

std::string CustomItemsOf(const std::vector<MacroPrimitive>& primitives, const PlaneMap& map) {
    TItemWriter writer(map);
    for (const MacroPrimitive& primitive : primitives) WritePrimitive(writer, primitive);
    return std::move(writer).Text();
}

} // namespace camvyro
