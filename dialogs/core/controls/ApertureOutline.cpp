/*
 * Turns an aperture record into polygons and circles around the origin, for drawing or for
 * measuring. The shape code picks a builder from a table, and the builder returns a path, an
 * ellipse, or a region made of bases with cuts taken out. Drawing and measuring share the
 * builders; a flag in the view tells them apart. Extents come straight from the record's size
 * fields where the shape's row allows it, and otherwise from a box around the built outline.
 * Nothing is kept between calls.
 */
#include "dialogs/core/controls/ApertureOutline.h"

#include "camdata/ApertureShapeTable.h"
#include "camdata/QuillonUtils.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <numbers>

namespace dialogs {
namespace {

using win::TPoint;
using win::TRect;
using TPolygon = std::vector<TPoint>;

constexpr double pi = std::numbers::pi;

// Sizes of the record as the outlines name them.
struct TSizes {
    // Any spoke count other than 4 is taken as 2, so builders that use Spokes have two cases to
    // handle and 360.0 / Spokes is 90 or 180.
    explicit TSizes(const TApertureRecord& r)
        : W(r.Width), H(r.Height), w(r.Width / 2), h(r.Height / 2), Ro(r.OuterDiameter / 2),
          Ri(r.InnerDiameter / 2), Spokes(r.SpokeCount == 4 ? 4 : 2) {}
    double W, H, w, h, Ro, Ri;
    int Spokes;
};

// How a figure is wanted: drawing into a viewport, or measuring, which uses the exact half
// sizes where drawing truncates first and widens thin lines.
struct TView {
    int32_t Width = 0, Height = 0;
    bool Measuring = false;
    // A size of 25.8 gives 12.9 when measuring, but 12.5 when drawing, because the fraction is
    // dropped before halving.
    double Half(double size) const { return Measuring ? size / 2 : std::trunc(size) / 2; }
};

TPoint Pt(double x, double y) {
    return {TruncToInt32(x), TruncToInt32(y)};
}

TPolygon Polygon(std::initializer_list<TFloatPoint> points) {
    TPolygon polygon;
    for (TFloatPoint p : points) polygon.push_back(Pt(p.X, p.Y));
    return polygon;
}

// Points on a circle at the angles start + k * step for k = first .. last.
void AddArc(TPolygon& polygon, TFloatPoint centre, double radius, double start, double step, int first,
            int last) {
    // Angles here are radians, while Rotated takes degrees. Both ends are included, so first 0 and
    // last 25 give 26 points; callers start at 1 or stop one short when the end point is added
    // separately.
    for (int k = first; k <= last; ++k) {
        TFloatPoint p;
        PolarPoint(centre, p, start + k * step, radius);
        polygon.push_back(Pt(p.X, p.Y));
    }
}

TPolygon Rotated(TPolygon polygon, double degrees, TFloatPoint centre = {}) {
    RotatePoints(polygon, static_cast<int32_t>(polygon.size()), centre, degrees, 0);
    return polygon;
}

// The aperture's own rotation is applied only when it is not 0.
TPolygon TurnedBy(TPolygon polygon, double rotation) {
    return rotation != 0 ? Rotated(std::move(polygon), rotation) : polygon;
}

TOutlineFigure Figure(TPolygon polygon) {
    return TOutlineFigure{std::move(polygon), false, {}};
}

// The size is the full diameter, not the radius.
TOutlineFigure Circle(int32_t size) {
    TOutlineFigure f{{}, true, {}};
    RectAroundPoint({0, 0}, size, size, f.Box);
    return f;
}

// Starts at the right top and goes on over the left side, the same order as the rectangles written
// out by hand in the builders.
TPolygon BoxCorners(const TRect& box) {
    return {{box.Right, box.Top}, {box.Left, box.Top}, {box.Left, box.Bottom}, {box.Right, box.Bottom}};
}

// Applies the aperture's rotation to every polygon. A builder that has already turned its polygons
// by it must pass 0, or they would be turned twice.
TApertureOutline PathOf(std::vector<TPolygon> polygons, double rotation) {
    TApertureOutline outline{TOutlineKind::Path, {}, {}};
    for (TPolygon& p : polygons) outline.Figures.push_back(Figure(TurnedBy(std::move(p), rotation)));
    return outline;
}

TApertureOutline RegionOf(std::vector<TRegionPart> parts) {
    return {TOutlineKind::Region, {}, std::move(parts)};
}

// A polygon and its copies turned by further steps of the given angle.
std::vector<TPolygon> WithTurnedCopies(const TPolygon& first, double step, int count) {
    std::vector<TPolygon> result{first};
    // Each copy is turned from the first polygon, not from the previous copy, so the rounding of
    // integer points does not add up over the copies.
    for (int i = 1; i < count; ++i) result.push_back(Rotated(first, step * i));
    return result;
}

// Very thin, long rectangles are drawn at least 20 units wide.
void ApplyThinLineRule(double& c, double& d, int32_t viewportWidth, int32_t viewportHeight) {
    // The values are half sizes, so 10 means 20 units. With a viewport 200 high, a half width of 3
    // becomes 10 once the half height reaches 1000. Equal sides are left as they are.
    if (c == d) return;
    if (c <= 5 && 5.0 * viewportHeight <= d) c = 10;
    if (d <= 5 && 5.0 * viewportWidth <= c) d = 10;
}

TApertureOutline RectangleOutline(double c, double d, double rotation) {
    return PathOf({Polygon({{c, d}, {-c, d}, {-c, -d}, {c, -d}})}, rotation);
}

// Two straight edges joined by half circles whose radius is the shorter half size. For 100 by 40,
// w is 50 and h is 20, so the caps are centred at -30 and 30 with radius 20. Each cap has 49
// points about pi / 50 apart; the exact ends of the straight edges complete it. With equal sides
// both centres fall on the origin and the figure is a circle.
TApertureOutline DrawOblong(const TApertureRecord& r, const TSizes& s, const TView&) {
    constexpr double step = 0.062832;
    const double w = s.w, h = s.h;
    TPolygon p;
    if (w > h) {
        p = Polygon({{w - h, h}, {h - w, h}});
        AddArc(p, {h - w, 0}, h, pi / 2 + step, step, 0, 48);
        p.push_back(Pt(h - w, -h));
        p.push_back(Pt(w - h, -h));
        AddArc(p, {w - h, 0}, h, 3 * pi / 2 + step, step, 0, 48);
    } else {
        p = Polygon({{w, h - w}});
        AddArc(p, {0, h - w}, w, step, step, 0, 48);
        p.push_back(Pt(-w, h - w));
        p.push_back(Pt(-w, w - h));
        AddArc(p, {0, w - h}, w, pi + step, step, 0, 48);
        p.push_back(Pt(w, w - h));
    }
    return PathOf({p}, r.Rotation);
}

TApertureOutline DrawRoundedRectangle(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, rr = r.CornerRadius;
    if (r.Corners == 0) return RectangleOutline(w, h, r.Rotation);
    // The rounded corner is built once, at the right top, from (w, h - rr) round to (w - rr, h).
    // The other corners reuse it, shifted and then turned about their own arc centre. With w 50, h
    // 30 and rr 10, dx is -80, which brings the centre from (40, 20) to (-40, 20).
    TPolygon corner = Polygon({{w, h - rr}});
    AddArc(corner, {w - rr, h - rr}, rr, 0, (pi / 2) / 25, 1, 25);
    const TPoint dx{TruncToInt32(-2 * (w - rr)), 0}, dy{0, TruncToInt32(-2 * (h - rr))};
    struct TCorner {
        int bit;
        TFloatPoint square;
        TPoint offset;
        double turn;
        TFloatPoint centre;
    };
    // The bits of Corners are 2 right top, 1 left top, 4 left bottom and 8 right bottom. The rows
    // go round the rectangle in one direction; another order would make the joined edges cross.
    const TCorner corners[] = {
        {2, {w, h}, {0, 0}, 0, {}},
        {1, {-w, h}, dx, 90, {-(w - rr), h - rr}},
        {4, {-w, -h}, {dx.X, dy.Y}, 180, {-(w - rr), -(h - rr)}},
        {8, {w, -h}, dy, -90, {w - rr, -(h - rr)}},
    };
    TPolygon p;
    for (const TCorner& c : corners) {
        if ((r.Corners & c.bit) == 0) {
            p.push_back(Pt(c.square.X, c.square.Y));
            continue;
        }
        TPolygon moved = corner;
        OffsetPoints(moved, static_cast<int32_t>(moved.size()), c.offset, 0);
        if (c.turn != 0) moved = Rotated(std::move(moved), c.turn, c.centre);
        p.insert(p.end(), moved.begin(), moved.end());
    }
    return PathOf({p}, r.Rotation);
}

TApertureOutline DrawChamferedRectangle(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, c = r.CornerWidth;
    auto cut = [&](int bit) { return (r.Corners & bit) != 0; };
    // Two points per corner; where a corner is not cut both fall on the same spot, so the polygon
    // has eight points in any case. With w 50, h 30, c 10 and only bit 2 set, the right top corner
    // becomes (40, 30) and (50, 20). The indexes run round the shape, with 7 and 0 sharing that
    // corner.
    TPolygon p(8);
    p[0] = cut(2) ? Pt(w - c, h) : Pt(w, h);
    p[7] = cut(2) ? Pt(w, h - c) : Pt(w, h);
    p[1] = cut(1) ? Pt(c - w, h) : Pt(-w, h);
    p[2] = cut(1) ? Pt(-w, h - c) : Pt(-w, h);
    p[3] = cut(4) ? Pt(-w, c - h) : Pt(-w, -h);
    p[4] = cut(4) ? Pt(c - w, -h) : Pt(-w, -h);
    p[5] = cut(8) ? Pt(w - c, -h) : Pt(w, -h);
    p[6] = cut(8) ? Pt(w, c - h) : Pt(w, -h);
    return PathOf({p}, r.Rotation);
}

TApertureOutline DrawEllipse(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h;
    const double divisor = h <= w ? w : h;
    // Two zero sizes would divide by zero below, so they give an empty outline.
    if (divisor == 0) return {};
    // A circle of the longer half size is squeezed along the shorter axis: w 50 and h 20 give
    // radius 50 and fy 0.4, so the height comes out as 20. The 99 points end at 6.223 radians,
    // just short of a full turn, and the closing edge covers the rest.
    const double fx = h <= w ? 1 : w / h, fy = h <= w ? h / w : 1;
    const double radius = std::max(w, h);
    TPolygon p;
    for (int k = 0; k <= 98; ++k)
        p.push_back(Pt(radius * std::cos(0.0635 * k) * fx, radius * std::sin(0.0635 * k) * fy));
    return PathOf({p}, r.Rotation);
}

TApertureOutline DrawTarget(const TApertureRecord& r, const TSizes&, const TView&) {
    const double half = r.Diameter / 2;
    // The outer circle takes three fifths of the diameter: 1000 gives 600. The two crossing bars
    // are 60 units wide and run the full diameter.
    TOutlineFigure outer = Circle(TruncToInt32(2 * half * 3 / 5));
    TOutlineFigure inner = outer;
    ShrinkRect(outer.Box, {60, 60}, inner.Box);
    TApertureOutline outline{TOutlineKind::Path, {}, {}};
    outline.Figures.push_back(
        Figure(Rotated(Polygon({{30, half}, {-30, half}, {-30, -half}, {30, -half}}), r.Rotation)));
    outline.Figures.push_back(
        Figure(Rotated(Polygon({{half, 30}, {-half, 30}, {-half, -30}, {half, -30}}), r.Rotation)));
    outline.Figures.push_back(outer);
    outline.Figures.push_back(inner);
    return outline;
}

TApertureOutline DrawButterfly(const TApertureRecord& r, const TSizes&, const TView&) {
    // A quarter disc from the centre, between the upward and the leftward direction; the copy
    // turned by 180 degrees fills the opposite quarter.
    TPolygon quarter = Polygon({{0, 0}});
    AddArc(quarter, {0, 0}, r.Diameter / 2, pi / 2, (pi / 2) / 25, 0, 25);
    return PathOf(WithTurnedCopies(quarter, 180, 2), r.Rotation);
}

TApertureOutline DrawButterflySquare(const TApertureRecord& r, const TSizes&, const TView&) {
    const double half = r.SquareSize / 2;
    return PathOf(WithTurnedCopies(Polygon({{0, 0}, {0, half}, {-half, half}, {-half, 0}}), 180, 2),
                  r.Rotation);
}

TApertureOutline DrawBullet(const TApertureRecord& r, const TSizes& s, const TView&) {
    TPolygon p = Polygon({{-s.w, -s.h}});
    // The half circle runs from the bottom over the right side to the top, around (w - h, 0); the
    // left end stays square. For 100 by 40 the centre lies at 30 and the radius is 20.
    AddArc(p, {s.w - s.h, 0}, s.h, 3 * pi / 2, pi / 50, 0, 50);
    p.push_back(Pt(-s.w, s.h));
    return PathOf({p}, r.Rotation);
}

// The ring between Ri and Ro cut by two or four straight spoke gaps.
TApertureOutline DrawThermal(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double ri = s.Ri, ro = s.Ro, t = TruncToInt32(r.SpokeWidth / 2);
    // Keeps the square root, the divisions and the arc functions below within their domain: a gap
    // wider than the inner circle, or a radius of zero, gives an empty outline.
    if (!(ri > 0 && ro > 0 && std::abs(t) <= ri && std::abs(t) <= ro)) return {};
    // q is where the gap's edge, at height t, meets the inner circle: ri 50 and t 30 give 40. With
    // ro 100, delta is 50 and the straight edge of the segment runs from 40 to 90.
    const double q = std::sqrt(ri * ri - t * t), delta = ro - ri;
    const double ai = std::asin(t / ri), bi = std::acos(t / ri), ao = std::asin(t / ro),
                 bo = std::acos(t / ro);
    TPolygon p = Polygon({{q, t}});
    // The segment goes along the inner arc, out along the next gap and back along the outer arc.
    // With four spokes it spans one quadrant between two gaps; with two it spans the half ring
    // from ai to pi - ai. The arcs leave out their end points, which are added as exact corners.
    if (s.Spokes == 4) {
        AddArc(p, {0, 0}, ri, ai, (bi - ai) / 50, 1, 49);
        p.push_back(Pt(t, q));
        p.push_back(Pt(t, q + delta));
        AddArc(p, {0, 0}, ro, bo, (ao - bo) / 50, 1, 49);
    } else {
        AddArc(p, {0, 0}, ri, ai, (pi - 2 * ai) / 100, 1, 99);
        p.push_back(Pt(-q, t));
        p.push_back(Pt(-q - delta, t));
        AddArc(p, {0, 0}, ro, pi - ao, (2 * ao - pi) / 100, 1, 99);
    }
    p.push_back(Pt(q + delta, t));
    TPolygon segment = Rotated(std::move(p), r.Rotation + r.SpokeAngle);
    // The segment already carries the aperture's rotation, so PathOf gets 0.
    TApertureOutline outline = PathOf(WithTurnedCopies(segment, 360.0 / s.Spokes, s.Spokes), 0);
    return outline;
}

// Points from angle x to angle y in 25 equal steps (x itself left out).
void AddSteps(TPolygon& polygon, TFloatPoint centre, double radius, double x, double y) {
    AddArc(polygon, centre, radius, x, (y - x) / 25, 1, 25);
}

TFloatPoint Scaled(double f, TFloatPoint p) {
    return {f * p.X, f * p.Y};
}

// Ring segments with half-round ends.
TApertureOutline DrawThermalRound(const TApertureRecord& r, const TSizes& s, const TView&) {
    // t is half the gap, c half the ring's thickness and so the cap radius, and m the radius of
    // the ring's middle line, on which the caps are centred.
    const double t = r.SpokeWidth / 2, c = (s.Ro - s.Ri) / 2, m = (s.Ro + s.Ri) / 2;
    if (!(m > 0) || !(std::abs((t + c) / m) <= 1)) return {};
    // The cap centre sits t + c above the gap's axis, so that the cap just touches the gap's edge.
    // With Ro 100, Ri 60 and a spoke width of 20, t is 10, c 20 and m 80: the sine is 30 / 80 and
    // a is about 22 degrees. Above a sine of 1 there is no room for the caps, and the test before
    // returns an empty outline.
    const double a = std::asin((t + c) / m);
    const bool four = s.Spokes == 4;
    const double start = four ? pi / 2 - a : pi - a; // the angle of the end by the first gap
    const TFloatPoint dirStart =
        four ? TFloatPoint{std::sin(a), std::cos(a)} : TFloatPoint{std::cos(start), std::sin(start)};
    const TFloatPoint dirEnd{std::cos(a), std::sin(a)};
    const TFloatPoint u = four ? TFloatPoint{t + c, m * std::cos(a)} : Scaled(m, dirStart);
    const TFloatPoint v{m * std::cos(a), t + c};
    const TFloatPoint innerStart = Scaled(s.Ri, dirStart), outerStart = Scaled(s.Ro, dirStart);
    const TFloatPoint outerEnd = Scaled(s.Ro, dirEnd), innerEnd = Scaled(s.Ri, dirEnd);

    TPolygon p = Polygon({innerStart});
    // The outline runs over the cap at u from the inner to the outer edge, back along the outer
    // arc, over the cap at v, and along the inner arc to the start. AddSteps leaves out each first
    // point, because the piece before ends there.
    AddSteps(p, u, c, VectorAngle(u, innerStart), VectorAngle(u, outerStart));
    AddSteps(p, {0, 0}, s.Ro, start, a);
    // The added 2 * pi reverses the sweep so that the cap bulges towards the gap. In the example
    // above it runs from about 382 down to 202 degrees, instead of from 22 up to 202 through the
    // ring.
    AddSteps(p, v, c, VectorAngle(v, outerEnd) + 2 * pi, VectorAngle(v, innerEnd));
    AddSteps(p, {0, 0}, s.Ri, a, start);
    TPolygon segment = Rotated(std::move(p), r.SpokeAngle);
    return PathOf(WithTurnedCopies(segment, 360.0 / s.Spokes, s.Spokes), r.Rotation);
}

TRegionPart SquareThermalPart(const TApertureRecord& r, TOutlineFigure hole, TPolygon outer) {
    const int32_t o = TruncToInt32(r.OuterDiameter), t = TruncToInt32(r.SpokeWidth / 2);
    // The bar reaches 1.5 times the outer size to each side of the centre, more than the square's
    // half diagonal of about 0.71, so it cuts right through at any angle. One bar opens two gaps;
    // a count of 4 adds the crossing bar.
    const double l = 1.5 * o, barTurn = r.Rotation + r.SpokeAngle;
    TRegionPart part{Figure(std::move(outer)), {std::move(hole)}};
    part.Cuts.push_back(Figure(
        Rotated(Polygon({{l, double(t)}, {-l, double(t)}, {-l, double(-t)}, {l, double(-t)}}), barTurn)));
    if (r.SpokeCount == 4)
        part.Cuts.push_back(Figure(
            Rotated(Polygon({{double(t), l}, {double(t), -l}, {double(-t), -l}, {double(-t), l}}), barTurn)));
    return part;
}

TPolygon CentredSquare(int32_t size) {
    TRect box;
    RectAroundPoint({0, 0}, size, size, box);
    return BoxCorners(box);
}

TApertureOutline DrawThermalSquare(const TApertureRecord& r, const TSizes&, const TView&) {
    TPolygon outer = Rotated(CentredSquare(TruncToInt32(r.OuterDiameter)), r.Rotation);
    TOutlineFigure hole = Figure(Rotated(CentredSquare(TruncToInt32(r.InnerDiameter)), r.Rotation));
    return RegionOf({SquareThermalPart(r, std::move(hole), std::move(outer))});
}

TApertureOutline DrawThermalSquareRound(const TApertureRecord& r, const TSizes&, const TView&) {
    TPolygon outer = TurnedBy(CentredSquare(TruncToInt32(r.OuterDiameter)), r.Rotation);
    // The hole is a circle about the origin, so only the square is turned.
    return RegionOf({SquareThermalPart(r, Circle(TruncToInt32(r.InnerDiameter)), std::move(outer))});
}

TApertureOutline DrawThermalSquareOpen(const TApertureRecord& r, const TSizes& s, const TView&) {
    // The gaps lie across the corners. Each side stops d short of the corner, which puts the two
    // inner ends d times the square root of 2 apart: a spoke width of 20 gives d 14.14 and a gap
    // of 20.
    const double ri = s.Ri, ro = s.Ro, d = r.SpokeWidth * 0.7071;
    if (s.Spokes == 4)
        return PathOf(
            WithTurnedCopies(Polygon({{ri - d, ri}, {d - ri, ri}, {d - ri, ro}, {ri - d, ro}}), 90, 4),
            r.Rotation);
    // With two spokes an L-shaped piece covers the top and left sides, and its copy turned by 180
    // degrees the bottom and right ones. The gaps are left at the right top and left bottom
    // corners.
    TPolygon corner =
        Polygon({{ri - d, ri}, {-ri, ri}, {-ri, d - ri}, {-ro, d - ri}, {-ro, ro}, {ri - d, ro}});
    return PathOf(WithTurnedCopies(corner, 180, 2), r.Rotation);
}

TApertureOutline DrawThermalRectangleOpen(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, g = r.AirGap, d = r.SpokeWidth * 0.7071;
    if (s.Spokes == 4) {
        // Sides of a rectangle differ in length, so a quarter turn cannot make the left bar from
        // the top one; each is built separately and only its opposite is a turned copy. With w
        // 100, h 60, g 10 and d 14 the top bar spans -76 to 76 across and 50 to 60 in height.
        TPolygon top = Polygon({{w - g - d, h - g}, {g - w + d, h - g}, {g - w + d, h}, {w - g - d, h}});
        TPolygon left = Polygon({{g - w, h - g - d}, {-w, h - g - d}, {-w, g - h + d}, {g - w, g - h + d}});
        return PathOf({top, Rotated(top, 180), left, Rotated(left, 180)}, r.Rotation);
    }
    TPolygon corner = Polygon(
        {{w - g - d, h - g}, {g - w, h - g}, {g - w, g - h + d}, {-w, g - h + d}, {-w, h}, {w - g - d, h}});
    return PathOf(WithTurnedCopies(corner, 180, 2), r.Rotation);
}

// The spoke angle brought into 0 .. 90.
double FoldedSpokeAngle(double a) {
    // 300 gives 30 and 180 gives 0, while 90 itself stays 90; the caller treats 0 and 90 alike.
    if (a >= 270) return a - 270;
    if (a >= 180) return a - 180;
    if (a > 90) return a - 90;
    return a;
}

// A bar of width 2t and length k from an end centre, upwards (k > 0) or downwards (k < 0).
TPolygon HalfBar(TPoint centre, double t, double k) {
    const double x = centre.X, y = centre.Y;
    return Polygon({{x + t, y + k}, {x - t, y + k}, {x - t, y}, {x + t, y}});
}

std::vector<TPolygon> ThermalRectangleGaps(const TApertureRecord& r, const TSizes& s, double t) {
    const double w = s.w, h = s.h;
    const double a = FoldedSpokeAngle(r.SpokeAngle);
    // The fraction is dropped before the test, so an angle below one degree also takes the
    // straight bars through the centre.
    if (a == 0 || std::fmod(std::trunc(a), 90.0) == 0)
        return {Polygon({{t, h}, {-t, h}, {-t, -h}, {t, -h}}), Polygon({{w, t}, {-w, t}, {-w, -t}, {w, -t}})};
    const bool wide = w > h;
    // Slanted gaps start from two points on the longer axis, each as far from the nearest end as
    // the shorter half size. With w 100 and h 60 they are (40, 0) and (-40, 0). The length k is
    // then 120, beyond the farthest corner about 85 away, so each bar reaches the outside.
    const TPoint m = wide ? Pt(w - h, 0) : Pt(0, h - w), n = wide ? Pt(h - w, 0) : Pt(0, w - h);
    const double k = wide ? 2 * h : 2 * w, side = wide ? a : a - 180;
    auto about = [](TPoint p) { return TFloatPoint{double(p.X), double(p.Y)}; };
    // An upward bar turned by a - 90 points along angle a; the downward one at the other point
    // then points the opposite way.
    std::vector<TPolygon> gaps{Rotated(HalfBar(m, t, k), a - 90, about(m)),
                               Rotated(HalfBar(n, t, -k), a - 90, about(n))};
    // The second pair stands at right angles to the first. The side angle differs between wide and
    // tall rectangles so that these bars also lead away from the middle of the shape.
    if (r.SpokeCount == 4) {
        gaps.push_back(Rotated(HalfBar(n, t, k), side, about(n)));
        gaps.push_back(Rotated(HalfBar(m, t, -k), side, about(m)));
    }
    return gaps;
}

TApertureOutline DrawThermalRectangle(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, t = TruncToInt32(r.SpokeWidth / 2), g = TruncToInt32(r.AirGap);
    // The full rectangle is the base; the inner rectangle, AirGap inside it, and the spoke gaps
    // are cut out. Base and cuts are all turned by the aperture's rotation, so they stay aligned.
    TRegionPart part{Figure(TurnedBy(Polygon({{w, h}, {-w, h}, {-w, -h}, {w, -h}}), r.Rotation)), {}};
    part.Cuts.push_back(Figure(
        TurnedBy(Polygon({{w - g, h - g}, {g - w, h - g}, {g - w, g - h}, {w - g, g - h}}), r.Rotation)));
    for (TPolygon& gap : ThermalRectangleGaps(r, s, t))
        part.Cuts.push_back(Figure(TurnedBy(std::move(gap), r.Rotation)));
    return RegionOf({std::move(part)});
}

TApertureOutline DrawMoire(const TApertureRecord& r, const TSizes&, const TView&) {
    const double lw = r.LineWidth / 2, ll = r.LineLength / 2;
    std::vector<TRegionPart> parts;
    parts.push_back(
        {Figure(TurnedBy(Polygon({{lw, ll}, {-lw, ll}, {-lw, -ll}, {lw, -ll}}), r.Rotation)), {}});
    parts.push_back(
        {Figure(TurnedBy(Polygon({{ll, lw}, {-ll, lw}, {-ll, -lw}, {ll, -lw}}), r.Rotation)), {}});
    // Holds the count between 0 and kMaxMoireRings; a negative count leaves just the cross of two
    // bars.
    const int32_t rings = std::clamp(r.RingCount, 0, kMaxMoireRings);
    for (int32_t k = 0; k < rings; ++k) {
        // Diameters, hence the factor 2. A gap of 10 and a width of 5 give a first ring of 30 with
        // a hole of 20, and a second of 60 with a hole of 50, which leaves 10 between them on each
        // side.
        const double outer = std::trunc(2.0 * (k + 1) * (r.RingGap + r.RingWidth));
        parts.push_back({Circle(TruncToInt32(outer)), {Circle(TruncToInt32(outer - 2 * r.RingWidth))}});
    }
    return RegionOf(std::move(parts));
}

// The engine draws custom apertures itself.
TApertureOutline DrawEngineRegion(const TApertureRecord&, const TSizes&, const TView&) {
    return {TOutlineKind::EngineRegion, {}, {}};
}

TApertureOutline DrawNone(const TApertureRecord&, const TSizes&, const TView&) {
    return {};
}

TApertureOutline DrawDiamond(const TApertureRecord& r, const TSizes&, const TView& v) {
    const double a = v.Half(r.Width), b = v.Half(r.Height);
    return PathOf({Polygon({{0, b}, {-a, 0}, {0, -b}, {a, 0}})}, r.Rotation);
}

TApertureOutline DrawBox(const TApertureRecord& r, const TView& v, double width, double height) {
    double c = v.Half(width), e = v.Half(height);
    // Measuring skips the widening, so the extents report the real size of a thin line.
    if (!v.Measuring) ApplyThinLineRule(c, e, v.Width, v.Height);
    return RectangleOutline(c, e, r.Rotation);
}

TApertureOutline DrawRectangle(const TApertureRecord& r, const TSizes&, const TView& v) {
    return DrawBox(r, v, r.Width, r.Height);
}

TApertureOutline DrawSquare(const TApertureRecord& r, const TSizes&, const TView& v) {
    return DrawBox(r, v, r.SquareSize, r.SquareSize);
}

TApertureOutline DrawOctagon(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, c = r.CornerWidth;
    // Each corner is replaced by two points at distance c along its sides; unlike the chamfered
    // rectangle, this always cuts all four.
    return PathOf({Polygon({{w - c, h},
                            {c - w, h},
                            {-w, h - c},
                            {-w, c - h},
                            {c - w, -h},
                            {w - c, -h},
                            {w, c - h},
                            {w, h - c}})},
                  r.Rotation);
}

TApertureOutline DrawTriangle(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double b = r.Base / 2;
    // The origin lies at half the height, not at the centre of area.
    return PathOf({Polygon({{0, s.h}, {-b, -s.h}, {b, -s.h}})}, r.Rotation);
}

TApertureOutline DrawHexagonHorizontal(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, c = r.CornerWidth;
    // The tips are at the left and right, and c is how far each sticks out: w 50 and c 20 leave
    // flat edges from -30 to 30. The vertical form swaps the axes.
    return PathOf({Polygon({{w, 0}, {w - c, h}, {c - w, h}, {-w, 0}, {c - w, -h}, {w - c, -h}})}, r.Rotation);
}

TApertureOutline DrawHexagonVertical(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double w = s.w, h = s.h, c = r.CornerWidth;
    return PathOf({Polygon({{0, h}, {-w, h - c}, {-w, c - h}, {0, -h}, {w, c - h}, {w, h - c}})}, r.Rotation);
}

TApertureOutline DrawRound(const TApertureRecord& r, const TSizes&, const TView&) {
    const int32_t size = TruncToInt32(r.Diameter);
    // Integer halves keep the box symmetric about the origin: a size of 25 gives -12 to 12.
    return {
        TOutlineKind::Ellipse, {TOutlineFigure{{}, true, {-size / 2, size / 2, size / 2, -size / 2}}}, {}};
}

TApertureOutline DrawDonut(const TApertureRecord& r, const TSizes&, const TView&) {
    return RegionOf({{Circle(TruncToInt32(r.OuterDiameter)), {Circle(TruncToInt32(r.InnerDiameter))}}});
}

TApertureOutline DrawDonutSquare(const TApertureRecord& r, const TSizes& s, const TView&) {
    const double o = s.Ro, i = s.Ri;
    return PathOf(
        {Polygon({{o, o}, {-o, o}, {-o, -o}, {o, -o}}), Polygon({{i, i}, {-i, i}, {-i, -i}, {i, -i}})},
        r.Rotation);
}

// The figure of each shape code, as ApertureShapes.def names it.
using TFigureBuilder = TApertureOutline (*)(const TApertureRecord&, const TSizes&, const TView&);
// Each row of the .def file expands to the name of a Draw function, so the table's order is the
// order of the rows, and a shape code indexes it directly. A row naming a figure without such a
// function does not compile.
#define SHAPE_OUTLINE(figure, measure, x, y) Draw##figure
#define APERTURE_SHAPE(code, id, name, size, params, labels, outline, board, written) outline,
constexpr TFigureBuilder kFigureBuilders[] = {
#include "platform/camvyro/ApertureShapes.def"
};
#undef APERTURE_SHAPE
#undef SHAPE_OUTLINE

TApertureOutline BuildOutline(const TApertureRecord& r, int32_t viewportWidth, int32_t viewportHeight,
                              bool measuring) {
    if (r.Shape < 0 || r.Shape >= int32_t(std::size(kFigureBuilders))) return {}; // unknown codes
    return kFigureBuilders[size_t(r.Shape)](r, TSizes(r), TView{viewportWidth, viewportHeight, measuring});
}

class TBox {
public:
    void Add(TPoint p) {
        minX_ = std::min(minX_, double(p.X));
        maxX_ = std::max(maxX_, double(p.X));
        minY_ = std::min(minY_, double(p.Y));
        maxY_ = std::max(maxY_, double(p.Y));
    }
    void Add(const TOutlineFigure& f) {
        // Two opposite corners are enough for an ellipse, and the minimum and maximum make their
        // order irrelevant.
        if (f.IsEllipse) {
            Add(TPoint{f.Box.Left, f.Box.Top});
            Add(TPoint{f.Box.Right, f.Box.Bottom});
        }
        for (TPoint p : f.Points) Add(p);
    }
    void Dimensions(double& width, double& height) const {
        // The bounds start inverted at infinity, so a box that received no point is recognised
        // here and reports 0 by 0 instead of an infinite size.
        bool empty = minX_ > maxX_;
        width = empty ? 0 : maxX_ - minX_;
        height = empty ? 0 : maxY_ - minY_;
    }

private:
    double minX_ = std::numeric_limits<double>::infinity(), maxX_ = -std::numeric_limits<double>::infinity();
    // Copies the starting values of the line above, so minX_ and maxX_ must stay declared first.
    double minY_ = minX_, maxY_ = maxX_;
};

// The box of what an outline covers: path figures, or the bases of region parts (cuts only
// take away).
void OutlineBox(const TApertureOutline& outline, double& width, double& height) {
    TBox box;
    for (const TOutlineFigure& f : outline.Figures) box.Add(f);
    for (const TRegionPart& part : outline.Parts) box.Add(part.Base);
    box.Dimensions(width, height);
}

// The open thermals measure from the centre over their first SpokeCount polygons.
void OpenThermalBox(const TApertureOutline& outline, int32_t spokeCount, double& width, double& height) {
    TBox box;
    box.Add(TPoint{0, 0});
    // A negative spoke count becomes 0 and a large one stops at the figures present. With none
    // used, the box holds just the centre and measures 0 by 0.
    size_t used = std::min(outline.Figures.size(), static_cast<size_t>(std::max(spokeCount, 0)));
    for (size_t i = 0; i < used; ++i) box.Add(outline.Figures[i]);
    box.Dimensions(width, height);
}

} // namespace

TApertureOutline BuildApertureOutline(const TApertureRecord& Aperture, int32_t ViewportWidth,
                                      int32_t ViewportHeight) {
    return BuildOutline(Aperture, ViewportWidth, ViewportHeight, false);
}

void ApertureExtents(const TApertureRecord& Aperture, double& Width, double& Height) {
    const TShapeRow& shape = ShapeRow(Aperture.Shape);
    // Always takes the record's size fields at any rotation, and Drawn never does; the other kinds
    // use them while the rotation is 0 and are measured from the turned outline otherwise.
    const bool fixed = shape.Measure == TShapeMeasure::Always ||
                       (shape.Measure != TShapeMeasure::Drawn && Aperture.Rotation == 0);
    if (fixed) {
        Width = SizeFieldValue(Aperture, shape.MeasureX);
        Height = SizeFieldValue(Aperture, shape.MeasureY);
        return;
    }
    Width = Height = 0;
    // The viewport can be 0 by 0, because only the thin line rule reads it and measuring leaves
    // that out.
    const TApertureOutline outline = BuildOutline(Aperture, 0, 0, true);
    if (shape.Measure == TShapeMeasure::Spokes)
        OpenThermalBox(outline, Aperture.SpokeCount, Width, Height);
    else
        OutlineBox(outline, Width, Height);
}

} // namespace dialogs
