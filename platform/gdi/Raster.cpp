/*
 * Carries out drawing operations on a grid of 24-bit pixels and saves the grid as a PNG file. Draw
 * chooses the route by the operation's kind: areas become regions that are filled band by band,
 * lines and dashed outlines are stepped pixel by pixel, and text is laid down as background, then
 * characters, then underline and strike-out. Each route applies the operation's clip region
 * itself, and SetPixel drops whatever falls outside the grid. Later drawing covers earlier
 * drawing, so the order of the calls shows in the result.
 */
#include "platform/gdi/Raster.h"

#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/GlyphRasterizer.h"
#include "platform/gdi/TextCharacters.h"
#include "platform/win/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <png.h>

namespace gdi {

namespace {

constexpr COLORREF kInvertMask = 0xFFFFFF;

// Runs of on and off pixels of the dashed pen styles, starting with on.
std::vector<int32_t> DashPattern(int32_t style) {
    // Each pattern has an even number of runs, so on and off can be told by the parity of a run's
    // index, even across the wrap. An empty pattern stands for an unbroken line.
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

bool IsDashed(const TLogPen& pen) {
    return !DashPattern(pen.lopnStyle).empty();
}
bool HasPen(const TLogPen& pen) {
    return pen.lopnStyle != PS_NULL;
}
bool HasBrush(const TLogBrush& brush) {
    return brush.lbStyle == BS_SOLID;
}

// Shrunk on every side; nothing at all once the sides meet (a region would turn it round).
TRect Shrunk(const TRect& r, int32_t by) {
    TRect inner{r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
    return inner.IsEmpty() ? TRect{} : inner;
}

TRect Intersection(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// Where the pen walks along a polyline: which pixel of the dash pattern comes next.
class PenWalk {
public:
    explicit PenWalk(const TLogPen& pen) : pattern_(DashPattern(pen.lopnStyle)) {}
    bool NextIsOn() {
        if (pattern_.empty()) return true;
        // The answer is for the pixel the walk stands on, taken before moving on. With PS_DOT the
        // first three calls answer true, the next three false, and the seventh true again.
        bool on = index_ % 2 == 0;
        if (++step_ == pattern_[index_]) {
            step_ = 0;
            index_ = (index_ + 1) % pattern_.size();
        }
        return on;
    }
    // Moves the pattern on as if the pixels had been drawn, at a cost of less than one period
    // however long the stretch: with PS_DASH the period is 24, so skipping 100 pixels takes 4
    // steps. An unbroken pen has period 0 and must leave before the remainder is taken.
    void Skip(int64_t pixels) {
        int64_t period = 0;
        for (int32_t run : pattern_) period += run;
        if (period == 0) return;
        for (int64_t i = 0; i < pixels % period; ++i) NextIsOn();
    }

private:
    std::vector<int32_t> pattern_;
    size_t index_ = 0;
    int32_t step_ = 0;
};

} // namespace

// A negative size becomes 0. Colours are cut to 24 bits here and in SetPixel, so no stored pixel
// can be mistaken for CLR_INVALID. The pixel count is taken from width_ and height_, which
// therefore have to be initialised before pixels_.
Raster::Raster(int32_t width, int32_t height, COLORREF background)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(size_t(width_) * size_t(height_), background & 0xFFFFFF) {}

COLORREF Raster::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Raster::SetPixel(int32_t x, int32_t y, COLORREF color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = color & 0xFFFFFF;
}

int32_t Raster::CountPixels(const TRect& area, COLORREF color) const {
    // An area wholly outside the grid gives crossed sides, for which the loops below do not run.
    TRect inside = Intersection(area, {0, 0, width_, height_});
    int32_t count = 0;
    for (int32_t y = inside.Top; y < inside.Bottom; ++y) {
        for (int32_t x = inside.Left; x < inside.Right; ++x) count += Pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

TRect Raster::Limit(const DrawOp& op) const {
    // Only a bound on where work is worthwhile: the clip region may have holes within its box, so
    // pixels are still tested against the region itself.
    TRect limit{0, 0, width_, height_};
    return op.ClipRegion ? Intersection(limit, op.ClipRegion->Box()) : limit;
}

void Raster::FillRegion(const Region& area, COLORREF color, const DrawOp& op) {
    const Region& clipped = op.ClipRegion ? Region::Combine(area, *op.ClipRegion, RGN_AND) : area;
    for (const Band& band : clipped.Bands()) {
        // Cutting bands and spans to the grid here keeps a huge region from costing more than the
        // pixels it can reach.
        for (int32_t y = std::max(band.Top, 0); y < std::min(band.Bottom, height_); ++y) {
            for (const Span& s : band.Spans) {
                for (int32_t x = std::max(s.first, 0); x < std::min(s.second, width_); ++x)
                    SetPixel(x, y, color);
            }
        }
    }
}

void Raster::FillClipped(const TRect& r, const TRect& clip, COLORREF color, const DrawOp& op) {
    FillRegion(Region::FromRect(Intersection(r, clip)), color, op);
}

void Raster::Plot(int32_t x, int32_t y, COLORREF color, const DrawOp& op) {
    if (op.ClipRegion && !op.ClipRegion->Contains({x, y})) return;
    SetPixel(x, y, color);
}

void Raster::Invert(int32_t x, int32_t y, const DrawOp& op) {
    if (op.ClipRegion && !op.ClipRegion->Contains({x, y})) return;
    // Flipping all three channels is its own inverse. Outside the grid Pixel answers CLR_INVALID,
    // but SetPixel drops the write for the same point.
    SetPixel(x, y, Pixel(x, y) ^ kInvertMask);
}

namespace {

// The steps of a segment, from `from` to `to` exclusive, that can touch the box.
std::pair<int64_t, int64_t> StepsNear(TPoint p, TPoint q, int64_t steps, const TRect& box) {
    // Treats the segment as p + t * (q - p) with t from 0 to 1 and lets each side of the box
    // narrow t0 to t1. From (0, 0) to (1000, 0) with a box from x 100 to 200 around y 0, t runs
    // from 0.1 to 0.2, and the answer is steps 99 to 201.
    double t0 = 0, t1 = 1;
    auto clip = [&](double delta, double distance) { // keeps the part where delta * t <= distance
        // The segment runs parallel to this side, so it is either wholly within it or wholly
        // beyond it.
        if (delta == 0) return distance >= 0;
        double t = distance / delta;
        if (delta < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    double dx = double(q.X) - p.X, dy = double(q.Y) - p.Y;
    bool near = clip(-dx, double(p.X) - box.Left) && clip(dx, double(box.Right) - p.X) &&
                clip(-dy, double(p.Y) - box.Top) && clip(dy, double(box.Bottom) - p.Y);
    // An empty range placed at the end, so that the caller still skips the whole segment in the
    // dash pattern.
    if (!near) return {steps, steps};
    // One spare step at each end makes up for rounding; a step too many does no harm, as each
    // pixel is clipped when plotted.
    return {std::max<int64_t>(0, int64_t(std::floor(t0 * double(steps))) - 1),
            std::min<int64_t>(steps, int64_t(std::ceil(t1 * double(steps))) + 1)};
}

// The pixel of a segment at a step: along the longer axis one pixel a step, the other axis
// rounded to the nearest with halves going forward.
TPoint PixelAt(TPoint p, TPoint q, int64_t k) {
    int64_t dx = int64_t(q.X) - p.X, dy = int64_t(q.Y) - p.Y;
    int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    auto along = [](int64_t k, int64_t minor, int64_t major) -> int64_t {
        constexpr int64_t kExact = int64_t(1) << 30; // below it the products fit in 64 bits
        // Adding half the divisor before the cut rounds to the nearest. From (0, 0) to (4, 2),
        // steps 0 to 3 give y = 0, 1, 1, 2: step 1 lies at exactly one half and goes forward.
        if (major < kExact) return (2 * k * minor + major) / (2 * major);
        return int64_t(std::floor((2.0L * k * minor + major) / (2.0L * major)));
    };
    if (adx >= ady) {
        return {int32_t(p.X + (dx < 0 ? -k : k)), int32_t(p.Y + (dy < 0 ? -1 : 1) * along(k, ady, adx))};
    }
    return {int32_t(p.X + (dx < 0 ? -1 : 1) * along(k, adx, ady)), int32_t(p.Y + (dy < 0 ? -k : k))};
}

} // namespace

void Raster::StrokePoints(const std::vector<TPoint>& points, bool closed, const DrawOp& op) {
    if (!HasPen(op.Pen) || points.empty()) return;
    int32_t width = IsDashed(op.Pen) ? 1 : std::max(1, op.Pen.lopnWidth);
    // An even width leans to the top left: width 3 covers offsets -1 to 1, width 4 covers -2 to 1.
    int32_t before = width / 2;
    TRect limit = Limit(op);
    // Widened by the pen, because a wide pen can mark visible pixels while its centre is outside.
    TRect box{limit.Left - width, limit.Top - width, limit.Right + width, limit.Bottom + width};
    PenWalk walk(op.Pen);
    // An open line leaves out its last point and a closed one returns to its first. The check for
    // empty points above keeps the subtraction from wrapping.
    size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        TPoint p = points[i], q = points[(i + 1) % points.size()];
        // A segment between equal points has no steps, so it draws nothing and PixelAt never
        // divides by a zero length.
        int64_t steps = std::max(std::llabs(int64_t(q.X) - p.X), std::llabs(int64_t(q.Y) - p.Y));
        auto [first, last] = StepsNear(p, q, steps, box);
        walk.Skip(first);
        for (int64_t k = first; k < last; ++k) {
            if (!walk.NextIsOn()) continue;
            TPoint at = PixelAt(p, q, k);
            for (int32_t dy = 0; dy < width; ++dy) {
                for (int32_t dx = 0; dx < width; ++dx)
                    Plot(at.X - before + dx, at.Y - before + dy, op.Pen.lopnColor, op);
            }
        }
        // Together with the skip before the loop and the calls within it, this moves the pattern
        // on by exactly the segment's steps, so dashes run unbroken round corners and do not shift
        // with the clip.
        walk.Skip(steps - last);
    }
}

void Raster::FillShape(const Region& shape, const Region& inner, const DrawOp& op) {
    if (HasBrush(op.Brush)) FillRegion(shape, op.Brush.lbColor, op);
    // The pen is the ring between the shape and its inner part, laid over the brush that has
    // already filled the whole shape.
    if (HasPen(op.Pen)) FillRegion(Region::Combine(shape, inner, RGN_DIFF), op.Pen.lopnColor, op);
}

void Raster::DrawPolygons(const DrawOp& op) {
    if (HasBrush(op.Brush)) {
        // Only the fill is bounded by the limit here; the outline below finds its own visible
        // steps and is drawn even with a hollow brush.
        FillRegion(Region::FromPolygons(op.Polygons, op.FillMode, Limit(op)), op.Brush.lbColor, op);
    }
    for (const std::vector<TPoint>& polygon : op.Polygons) StrokePoints(polygon, true, op);
}

void Raster::DrawRectangle(const DrawOp& op) {
    int32_t width = std::max(1, op.Pen.lopnWidth);
    if (!IsDashed(op.Pen)) {
        // The outline lies inside the rectangle: a pen of width 2 on {0, 0, 10, 10} leaves {2, 2,
        // 8, 8} for the brush. A pen too wide to leave an inside covers it all.
        FillShape(Region::FromRect(op.Rect), Region::FromRect(Shrunk(op.Rect, HasPen(op.Pen) ? width : 0)),
                  op);
        return;
    }
    if (HasBrush(op.Brush)) FillRegion(Region::FromRect(op.Rect), op.Brush.lbColor, op);
    const TRect& r = op.Rect;
    // Right and bottom are exclusive, so the dashes run along the last column and row inside: {0,
    // 0, 10, 10} has its corners at 0 and 9.
    StrokePoints({{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}},
                 true, op);
}

void Raster::DrawEllipse(const DrawOp& op) {
    TRect limit = Limit(op);
    int32_t width = HasPen(op.Pen) ? std::max(1, op.Pen.lopnWidth) : 0;
    FillShape(Region::FromEllipse(op.Rect, limit), Region::FromEllipse(Shrunk(op.Rect, width), limit), op);
}

void Raster::DrawFocus(const DrawOp& op) {
    const TRect& r = op.Rect;
    if (r.IsEmpty()) return;
    auto dot = [&](int32_t x, int32_t y) {
        // The dots follow the pixel's own position, not the distance along the side, so drawing
        // the same rectangle again inverts the same pixels and removes it.
        if (((x + y) & 1) == 0) Invert(x, y, op);
    };
    for (int32_t x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        // In a rectangle one row high both sides are the same row, and inverting it twice would
        // wipe it out. The check on the columns below does the same for one column.
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    // The corners belong to the rows already drawn, so the columns start and stop one short of
    // them.
    for (int32_t y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
}

namespace {

// The colour over the one under it at a coverage from 0 (none) to 255 (whole), channel by channel.
COLORREF Blend(COLORREF over, COLORREF under, uint32_t coverage) {
    COLORREF blended = 0;
    for (int shift : {0, 8, 16}) {
        uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        // Adding 127 rounds the division to the nearest: black over 200 at coverage 64 gives (200
        // * 191 + 127) / 255 = 150. Coverage 0 and 255 give back the under and over colours
        // exactly.
        blended |= ((o * coverage + u * (255 - coverage) + 127) / 255) << shift;
    }
    return blended;
}

} // namespace

GlyphRasterizer& Raster::Glyphs() const {
    return glyphs_ ? *glyphs_ : GlyphRasterizer::Shared();
}

void Raster::DrawText(const DrawOp& op) {
    TTextMetric tm = FontTextMetric(op.Font);
    // No clip is written as the widest rectangle; it only goes through minimum and maximum, so its
    // limits cannot overflow.
    TRect clip = op.Clip ? *op.Clip : TRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    if (op.Opaque) FillClipped(*op.Opaque, clip, op.BkColor, op);
    int32_t total = 0;
    for (int32_t advance : op.Advances) total += advance;
    // Both backgrounds must be down before the characters, because anti-aliased edges are blended
    // with the pixels already there.
    if (op.BkMode == OPAQUE) {
        TRect cell{op.Origin.X, op.Origin.Y, op.Origin.X + total, op.Origin.Y + tm.tmHeight};
        FillClipped(cell, clip, op.BkColor, op);
    }
    if (Glyphs().Draws(op.Font))
        DrawGlyphs(op, tm, clip);
    else
        DrawGlyphBoxes(op, tm, clip);
    DrawTextLines(op, tm, clip);
}

void Raster::DrawGlyphs(const DrawOp& op, const TTextMetric& tm, const TRect& clip) {
    const size_t drawn = std::min(op.Text.size(), op.Advances.size());
    const TRect visible = Intersection(Limit(op), clip);
    int32_t x = op.Origin.X;
    size_t next = 0; // the byte x stands at
    for (const TextCharacter& c : DecodeText(std::string_view(op.Text).substr(0, drawn))) {
        // Advances go by byte while characters may take several, so x catches up over the bytes
        // since the last character. Doing it here, before the visibility check, keeps x right
        // after a character that was passed over.
        for (; next < c.First; ++next) x += op.Advances[next];
        int32_t advance = 0;
        for (size_t i = c.First; i < c.First + c.Count; ++i) advance += op.Advances[i];
        // A character without an advance still gets one column, the same width the rasteriser
        // gives its box.
        TRect box{x, op.Origin.Y, x + std::max(1, advance), op.Origin.Y + tm.tmHeight};
        TRect part = Intersection(box, visible);
        if (part.IsEmpty()) continue;
        // The rasteriser counts from the box's own corner: with x at 10 and drawing visible from
        // 12, the part starts at 2.
        GlyphCoverage glyph =
            Glyphs().Glyph(op.Font, c.CodePoint, advance,
                           {part.Left - x, part.Top - box.Top, part.Right - x, part.Bottom - box.Top});
        for (int32_t py = part.Top; py < part.Bottom; ++py) {
            for (int32_t px = part.Left; px < part.Right; ++px) {
                uint8_t coverage = glyph.At(px - x, py - box.Top);
                if (coverage == 0 || (op.ClipRegion && !op.ClipRegion->Contains({px, py}))) continue;
                SetPixel(px, py, Blend(op.TextColor, Pixel(px, py), coverage));
            }
        }
    }
}

// Without a font, or too small to read: each character but the blank as the outline of its box.
void Raster::DrawGlyphBoxes(const DrawOp& op, const TTextMetric& tm, const TRect& clip) {
    int32_t x = op.Origin.X;
    const int32_t top = op.Origin.Y;
    for (size_t i = 0; i < op.Text.size() && i < op.Advances.size(); ++i) {
        int32_t advance = op.Advances[i];
        if (op.Text[i] != ' ') {
            // The last column of the advance stays empty to part neighbours: an advance of 6 at x
            // 20 fills columns 20 to 24. The box stands on the baseline, leaving the descent
            // clear.
            TRect glyph{x, top + tm.tmInternalLeading, x + std::max(1, advance - 1), top + tm.tmAscent};
            FillRegion(Region::Combine(Region::FromRect(Intersection(glyph, clip)),
                                       Region::FromRect(Shrunk(glyph, 1)), RGN_DIFF),
                       op.TextColor, op);
        }
        x += advance;
    }
}

void Raster::DrawTextLines(const DrawOp& op, const TTextMetric& tm, const TRect& clip) {
    auto line = [&](int32_t left, int32_t right, int32_t y) {
        FillClipped({left, y, right, y + 1}, clip, op.TextColor, op);
    };
    // The first row below the baseline, just under the boxes drawn in place of glyphs.
    const int32_t baseline = op.Origin.Y + tm.tmAscent;
    const int32_t strikeOut = op.Origin.Y + tm.tmAscent / 2;
    int32_t x = op.Origin.X;
    for (size_t i = 0; i < op.Text.size() && i < op.Advances.size(); ++i) {
        int32_t advance = op.Advances[i];
        // UnderlineIndex counts bytes, and a negative one matches nothing. Pieces of neighbouring
        // bytes meet without a gap because each is a full advance wide.
        if (op.Font.lfUnderline || int32_t(i) == op.UnderlineIndex) line(x, x + advance, baseline);
        if (op.Font.lfStrikeOut) line(x, x + advance, strikeOut);
        x += advance;
    }
}

void Raster::Draw(const DrawOp& op) {
    switch (op.Kind) {
    case DrawKind::FillRect:
        if (HasBrush(op.Brush)) FillRegion(Region::FromRect(op.Rect), op.Brush.lbColor, op);
        break;
    case DrawKind::FrameRect:
        if (HasBrush(op.Brush)) {
            // The frame is painted with the brush, not the pen, and is one pixel wide: {0, 0, 10,
            // 10} less {1, 1, 9, 9}.
            FillRegion(
                Region::Combine(Region::FromRect(op.Rect), Region::FromRect(Shrunk(op.Rect, 1)), RGN_DIFF),
                op.Brush.lbColor, op);
        }
        break;
    case DrawKind::FocusRect:
        DrawFocus(op);
        break;
    case DrawKind::Line:
    case DrawKind::Polyline:
    case DrawKind::Arc:
        // All three are open lines by now, an arc being given as points, so the brush plays no
        // part.
        StrokePoints(op.Points, false, op);
        break;
    case DrawKind::Rectangle:
        DrawRectangle(op);
        break;
    case DrawKind::Ellipse:
        DrawEllipse(op);
        break;
    case DrawKind::Pie:
    case DrawKind::Chord:
    case DrawKind::Polygon:
        DrawPolygons(op);
        break;
    case DrawKind::Region:
        if (HasBrush(op.Brush)) FillRegion(op.Area, op.Brush.lbColor, op);
        break;
    case DrawKind::Text:
        DrawText(op);
        break;
    }
}

namespace {

void AppendToText(png_structp png, png_bytep data, png_size_t size) {
    // The pointer is the string that EncodePng gave to png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Kept apart so that a libpng error (a jump back to here) leaves no object half-built.
bool EncodePng(png_structp png, png_infop info, std::string& encoded, const Raster& raster,
               std::vector<png_byte>& row) {
    // setjmp answers 0 when it is first called and non-zero when libpng jumps back after an error.
    // The jump runs no destructors, which is why the string and the row buffer belong to the
    // caller.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_write_fn(png, &encoded, &AppendToText, nullptr);
    png_set_IHDR(png, info, png_uint_32(raster.Width()), png_uint_32(raster.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < raster.Height(); ++y) {
        for (int32_t x = 0; x < raster.Width(); ++x) {
            COLORREF c = raster.Pixel(x, y);
            // PNG wants red, green, blue in that order, whereas a COLORREF holds red in its lowest
            // byte.
            row[size_t(x) * 3] = win::GetRValue(c);
            row[size_t(x) * 3 + 1] = win::GetGValue(c);
            row[size_t(x) * 3 + 2] = win::GetBValue(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

} // namespace

bool Raster::SavePng(const std::string& path) const {
    // PNG does not allow an image with a zero side.
    if (width_ == 0 || height_ == 0) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(size_t(width_) * 3);
    std::string encoded;
    const bool encodedWhole = info != nullptr && EncodePng(png, info, encoded, *this, row);
    // Reached after success and failure alike, so the libpng structures are released either way.
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // The image is encoded in memory first, so a failed encoding never touches the file at path.
    return encodedWhole && win::WriteFileAtomically(path, encoded);
}

} // namespace gdi
