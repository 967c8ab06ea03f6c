/*
 * Builds pixel regions from rectangles, ellipses and polygons, combines them and answers queries
 * on them. Each shape is cut into rows; the sorted spans of a row go to RegionBuilder, which drops
 * empty rows and merges equal neighbours. Rows must therefore arrive from the top down without
 * overlapping. The queries lean on that form: they bisect bands and spans, and read a band's first
 * and last span without checking that there is one.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gdi {

// Appends bands from the top down, merging a band into the one above when they touch and
// have the same spans, so that every region has one representation.
class RegionBuilder {
public:
    // Spans must be sorted and joined already, since rows are merged only when their lists are
    // equal. Rows 0..1 and 1..2 that both hold {2, 5} become one band 0..2; a dropped empty row
    // leaves a gap, so the bands around it stay apart.
    void AddRow(int32_t top, int32_t bottom, std::vector<Span> spans) {
        if (spans.empty() || bottom <= top) return;
        std::vector<Band>& bands = region_.bands_;
        if (!bands.empty() && bands.back().Bottom == top && bands.back().Spans == spans) {
            bands.back().Bottom = bottom;
            return;
        }
        bands.push_back(Band{top, bottom, std::move(spans)});
    }
    // Moves the region out, so the builder is spent afterwards.
    Region Take() { return std::move(region_); }

private:
    Region region_;
};

namespace {

// Adds [from, to) to sorted spans, joining it to the last span when they touch or overlap.
void AppendSpan(std::vector<Span>& spans, int32_t from, int32_t to) {
    // Cropping can leave an interval with its ends swapped; it vanishes here.
    if (to <= from) return;
    if (!spans.empty() && spans.back().second >= from) {
        // The larger end wins because the new interval may lie wholly inside the last one: {2, 9}
        // followed by 3..5 stays {2, 9}.
        spans.back().second = std::max(spans.back().second, to);
        return;
    }
    spans.emplace_back(from, to);
}

// Sorted, possibly overlapping intervals joined into disjoint spans.
std::vector<Span> JoinSpans(std::vector<Span> intervals) {
    std::sort(intervals.begin(), intervals.end());
    std::vector<Span> spans;
    for (const Span& s : intervals) AppendSpan(spans, s.first, s.second);
    return spans;
}

bool Keeps(int32_t mode, bool inA, bool inB) {
    switch (mode) {
    case RGN_AND:
        return inA && inB;
    case RGN_OR:
        return inA || inB;
    case RGN_XOR:
        return inA != inB;
    case RGN_DIFF:
        return inA && !inB;
    default:
        return inA;
    }
}

// Finds the first span ending right of x, then checks that it has begun. With {2, 5} and {8, 9}, x
// = 5 finds {8, 9} and fails, as ends are exclusive.
bool InSpans(const std::vector<Span>& spans, int32_t x) {
    auto it = std::upper_bound(spans.begin(), spans.end(), x,
                               [](int32_t v, const Span& s) { return v < s.second; });
    return it != spans.end() && it->first <= x;
}

// Membership in a and b cannot change between two neighbouring edges, so testing the left one
// settles the whole stretch. For a = {0, 10}, b = {4, 6} and RGN_DIFF the edges are 0, 4, 6, 10,
// and 0..4 and 6..10 remain.
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int32_t mode) {
    std::vector<int32_t> edges;
    for (const Span& s : a) edges.insert(edges.end(), {s.first, s.second});
    for (const Span& s : b) edges.insert(edges.end(), {s.first, s.second});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Span> result;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        if (Keeps(mode, InSpans(a, edges[i]), InSpans(b, edges[i])))
            AppendSpan(result, edges[i], edges[i + 1]);
    }
    return result;
}

// The spans of the band holding the row interval starting at y, or none.
const std::vector<Span>& SpansAt(const std::vector<Band>& bands, int32_t y) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Span> none;
    auto it = std::upper_bound(bands.begin(), bands.end(), y,
                               [](int32_t v, const Band& b) { return v < b.Bottom; });
    return it != bands.end() && it->Top <= y ? it->Spans : none;
}

// The first pixel whose centre lies at or right of x.
int32_t FirstPixelFrom(double x) {
    // Pixel n has its centre at n + 0.5, so x = 2.5 gives 2 and x = 2.6 gives 3.
    return static_cast<int32_t>(std::ceil(x - 0.5));
}

// A polygon side turned so that y0 < y1; direction keeps which way it ran, 1 for down and -1 for
// up.
struct Edge {
    double x0, y0, x1, y1;
    int32_t direction;
};

std::vector<Edge> EdgesOf(std::span<const std::vector<TPoint>> polygons) {
    std::vector<Edge> edges;
    for (const std::vector<TPoint>& polygon : polygons) {
        if (polygon.size() < 2) continue;
        for (size_t i = 0; i < polygon.size(); ++i) {
            TPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            // A horizontal side bounds no row of centres, and would make PolygonRow divide by
            // zero.
            if (p.Y == q.Y) continue;
            if (p.Y < q.Y)
                edges.push_back({double(p.X), double(p.Y), double(q.X), double(q.Y), 1});
            else
                edges.push_back({double(q.X), double(q.Y), double(p.X), double(p.Y), -1});
        }
    }
    return edges;
}

std::vector<Span> PolygonRow(const std::vector<Edge>& edges, double yc, int32_t fillMode) {
    std::vector<std::pair<double, int32_t>> crossings;
    for (const Edge& e : edges) {
        // The lower end is left out, so a joint between two stacked edges counts as one crossing.
        if (yc < e.y0 || yc >= e.y1) continue;
        crossings.emplace_back(e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.direction);
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<Span> spans;
    int32_t winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // For nested squares drawn the same way round, crossed at 0, 2, 8 and 10, WINDING sums to
        // -1, -2, -1 and fills 0..10; otherwise the count runs 1, 2, 3 and 2..8 stays open.
        winding += fillMode == WINDING ? crossings[i].second : 1;
        bool inside = fillMode == WINDING ? winding != 0 : (winding % 2) != 0;
        if (inside)
            AppendSpan(spans, FirstPixelFrom(crossings[i].first), FirstPixelFrom(crossings[i + 1].first));
    }
    return spans;
}

} // namespace

Region Region::FromRect(const TRect& r) {
    RegionBuilder builder;
    int32_t left = std::min(r.Left, r.Right), right = std::max(r.Left, r.Right);
    // AddRow checks the height but not the width, so a zero-width span would be stored as a band.
    if (left == right) return builder.Take();
    builder.AddRow(std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom), {Span{left, right}});
    return builder.Take();
}

namespace {
constexpr TRect kNoLimit{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

std::vector<Span> Cropped(std::vector<Span> spans, const TRect& limit) {
    std::vector<Span> kept;
    for (const Span& s : spans)
        AppendSpan(kept, std::max(s.first, limit.Left), std::min(s.second, limit.Right));
    return kept;
}
} // namespace

Region Region::FromEllipse(const TRect& box) {
    return FromEllipse(box, kNoLimit);
}

Region Region::FromPolygons(std::span<const std::vector<TPoint>> polygons, int32_t fillMode) {
    return FromPolygons(polygons, fillMode, kNoLimit);
}

Region Region::FromEllipse(const TRect& box, const TRect& limit) {
    // Held as doubles so that the sum and difference of extreme coordinates cannot overflow.
    double left = std::min(box.Left, box.Right), right = std::max(box.Left, box.Right);
    int32_t top = std::min(box.Top, box.Bottom), bottom = std::max(box.Top, box.Bottom);
    double cx = (left + right) / 2, cy = (double(top) + bottom) / 2;
    double a = (right - left) / 2, b = (double(bottom) - top) / 2;
    RegionBuilder builder;
    if (a <= 0 || b <= 0) return builder.Take();
    for (int32_t y = std::max(top, limit.Top); y < std::min(bottom, limit.Bottom); ++y) {
        // Height of the row's centre relative to the ellipse, from -1 to 1. In the box 0, 0, 4, 4
        // row 0 has dy = -0.75 and dx of about 1.32, which covers pixels 1 and 2.
        double dy = (y + 0.5 - cy) / b;
        if (dy * dy > 1) continue;
        double dx = a * std::sqrt(1 - dy * dy);
        int32_t from = FirstPixelFrom(cx - dx);
        // Unlike FirstPixelFrom, this takes in a centre exactly on the right curve: an end at 2.5
        // gives 3, not 2.
        int32_t to = static_cast<int32_t>(std::floor(cx + dx - 0.5)) + 1;
        builder.AddRow(y, y + 1, Cropped({Span{from, to}}, limit));
    }
    return builder.Take();
}

Region Region::FromPolygons(std::span<const std::vector<TPoint>> polygons, int32_t fillMode,
                            const TRect& limit) {
    std::vector<Edge> edges = EdgesOf(polygons);
    RegionBuilder builder;
    if (edges.empty()) return builder.Take();
    double top = edges.front().y0, bottom = edges.front().y1;
    for (const Edge& e : edges) {
        top = std::min(top, e.y0);
        bottom = std::max(bottom, e.y1);
    }
    // Clamping the rows first keeps the loop within the limit however tall the polygon is.
    int32_t first = std::max(static_cast<int32_t>(top), limit.Top);
    int32_t last = std::min(static_cast<int32_t>(bottom), limit.Bottom);
    for (int32_t y = first; y < last; ++y) {
        builder.AddRow(y, y + 1, Cropped(PolygonRow(edges, y + 0.5, fillMode), limit));
    }
    return builder.Take();
}

Region Region::FromRects(std::span<const TRect> rects) {
    std::vector<TRect> boxes;
    std::vector<int32_t> rows;
    for (const TRect& r : rects) {
        TRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                std::max(r.Top, r.Bottom)};
        if (n.IsEmpty()) continue;
        boxes.push_back(n);
        rows.insert(rows.end(), {n.Top, n.Bottom});
    }
    // Sorted by top, so that next only ever moves forward in the sweep below.
    std::sort(boxes.begin(), boxes.end(), [](const TRect& p, const TRect& q) { return p.Top < q.Top; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RegionBuilder builder;
    std::vector<TRect> active;
    size_t next = 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // Sweeps down the distinct tops and bottoms, between which the set of active boxes is
        // constant. Boxes 0, 0, 4, 4 and 2, 2, 6, 6 give rows 0..2, 2..4 and 4..6 with spans 0..4,
        // 0..6 and 2..6.
        std::erase_if(active, [&](const TRect& r) { return r.Bottom <= rows[i]; });
        while (next < boxes.size() && boxes[next].Top <= rows[i]) active.push_back(boxes[next++]);
        std::vector<Span> intervals;
        for (const TRect& r : active) intervals.emplace_back(r.Left, r.Right);
        builder.AddRow(rows[i], rows[i + 1], JoinSpans(std::move(intervals)));
    }
    return builder.Take();
}

Region Region::Combine(const Region& a, const Region& b, int32_t mode) {
    if (mode == RGN_COPY) return a;
    std::vector<int32_t> rows;
    for (const Band& band : a.bands_) rows.insert(rows.end(), {band.Top, band.Bottom});
    for (const Band& band : b.bands_) rows.insert(rows.end(), {band.Top, band.Bottom});
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RegionBuilder builder;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // No band starts or ends inside such a strip, so its top row stands for all of it; AddRow
        // joins again the strips that come out alike.
        builder.AddRow(rows[i], rows[i + 1],
                       CombineSpans(SpansAt(a.bands_, rows[i]), SpansAt(b.bands_, rows[i]), mode));
    }
    return builder.Take();
}

int32_t Region::Kind() const {
    if (bands_.empty()) return NULLREGION;
    return bands_.size() == 1 && bands_.front().Spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

TRect Region::Box() const {
    if (bands_.empty()) return {};
    // Band order gives top and bottom at once, but the widest band may be anywhere, hence the
    // loop.
    TRect box{bands_.front().Spans.front().first, bands_.front().Top, bands_.front().Spans.back().second,
              bands_.back().Bottom};
    for (const Band& band : bands_) {
        box.Left = std::min(box.Left, band.Spans.front().first);
        box.Right = std::max(box.Right, band.Spans.back().second);
    }
    return box;
}

bool Region::Contains(TPoint p) const {
    return InSpans(SpansAt(bands_, p.Y), p.X);
}

// Moving everything by the same amount keeps order, gaps and merging intact, so nothing is
// rebuilt.
void Region::Offset(int32_t dx, int32_t dy) {
    for (Band& band : bands_) {
        band.Top += dy;
        band.Bottom += dy;
        for (Span& s : band.Spans) {
            s.first += dx;
            s.second += dx;
        }
    }
}

std::vector<TRect> Region::Rects() const {
    std::vector<TRect> rects;
    for (const Band& band : bands_) {
        for (const Span& s : band.Spans) rects.push_back({s.first, band.Top, s.second, band.Bottom});
    }
    return rects;
}

} // namespace gdi
