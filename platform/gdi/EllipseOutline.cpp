/*
 * Turns the ellipse inscribed in a box, or an arc of it, into a list of points. Both entry points
 * reduce the box to a centre and two radii and choose a start angle and a sweep; Sweep then
 * samples evenly spaced angles and rounds each point to whole coordinates.
 */
#include "platform/gdi/EllipseOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gdi {

namespace {

struct Ellipse {
    double cx, cy, a, b;
};

// Sorting the edges first lets a box with swapped corners give the same ellipse and keeps the
// radii from going negative.
Ellipse EllipseOf(const TRect& box) {
    double left = std::min(box.Left, box.Right), right = std::max(box.Left, box.Right);
    double top = std::min(box.Top, box.Bottom), bottom = std::max(box.Top, box.Bottom);
    return {(left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2};
}

// Angle of a radial point, 0 .. 2 pi, y up.
double AngleOf(const Ellipse& e, TPoint p) {
    // Screen y grows downwards, hence the minus. A point straight below the centre gives -pi/2,
    // which becomes 3 pi/2.
    double angle = std::atan2(-(p.Y - e.cy), p.X - e.cx);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Where the ray from the centre at the angle meets the ellipse.
TPoint PointAt(const Ellipse& e, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    // The distance from the centre to the outline along the ray. With a zero radius it is 0, which
    // avoids the division and collapses the outline to the centre point.
    double k = e.a > 0 && e.b > 0 ? 1 / std::sqrt(c * c / (e.a * e.a) + s * s / (e.b * e.b)) : 0;
    return {static_cast<int32_t>(std::nearbyint(e.cx + k * c)),
            static_cast<int32_t>(std::nearbyint(e.cy - k * s))};
}

// Enough segments that each spans about two pixels of the larger radius, at least 16 a turn.
int32_t SegmentsFor(const Ellipse& e, double sweep) {
    // Radii of 50 and 20 give 158 segments a turn, so a quarter turn gets 40.
    double perTurn = std::max(16.0, std::ceil(std::numbers::pi * std::max(e.a, e.b)));
    return std::max(2, static_cast<int32_t>(std::ceil(perTurn * sweep / (2 * std::numbers::pi))));
}

std::vector<TPoint> Sweep(const Ellipse& e, double from, double sweep, bool includeEnd) {
    int32_t segments = SegmentsFor(e, sweep);
    std::vector<TPoint> points;
    for (int32_t i = 0; i < segments + (includeEnd ? 1 : 0); ++i) {
        TPoint p = PointAt(e, from + sweep * i / segments);
        // Drops only neighbours that round to the same point; the last point may still equal the
        // first.
        if (points.empty() || points.back() != p) points.push_back(p);
    }
    return points;
}

} // namespace

std::vector<TPoint> EllipseOutline(const TRect& box) {
    return Sweep(EllipseOf(box), 0, 2 * std::numbers::pi, false);
}

std::vector<TPoint> ArcOutline(const TRect& box, TPoint startRadial, TPoint endRadial) {
    Ellipse e = EllipseOf(box);
    double from = AngleOf(e, startRadial), to = AngleOf(e, endRadial);
    // An end angle not beyond the start wraps through 0: from 3 pi/2 to pi/2 sweeps pi.
    double sweep = to > from ? to - from : to - from + 2 * std::numbers::pi;
    return Sweep(e, from, sweep, true);
}

} // namespace gdi
