#pragma once
// The raster back end: 32-bit pixels (COLORREF, high byte 0); shapes are not anti-aliased. Shapes cover
// the pixels Region.h says; lines step one pixel at a time along their longer axis, the other axis rounded to
// the nearest (halves forward), with the last pixel left out; a pen wider than one pixel stamps a square of
// its width centred on each pixel of the line. Outlines of rectangles and ellipses lie inside their box, as
// wide as the pen (the ellipse's is the ellipse less the ellipse of the box shrunk by the pen width, always
// solid); the pen draws over the brush. A focus rectangle inverts the border pixels whose x + y is even;
// nothing else inverts (a white pen draws white).
// Text: each character is a glyph of the font rasteriser, drawn into its box of the fixed
// metrics, its advance wide and the cell tall (GlyphRasterizer.h); its coverage blends the
// text colour over the pixels there, so nothing outside the box changes and measuring never
// depends on the font. Without a font file (a warning once), and for characters too small to
// read, each character other than the blank is the outline of a box from the left of its
// advance to one pixel before its right (at least one pixel wide), from the internal leading
// down to the baseline. An underline is the row just below the baseline, a strike-out the row
// at half the ascent. Pixels outside the raster are dropped.
#include "platform/gdi/Surface.h"

#include <string>
#include <vector>

namespace gdi {

class GlyphRasterizer;

class Raster : public Surface {
public:
    Raster(int32_t width, int32_t height, COLORREF background = 0xFFFFFF);

    void Draw(const DrawOp& op) override;
    TSize Extent() const override { return {width_, height_}; }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The colour of a pixel; CLR_INVALID outside the raster.
    COLORREF Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, COLORREF color);
    // How many pixels inside the rectangle have the colour.
    int32_t CountPixels(const TRect& area, COLORREF color) const;
    // Writes an 8-bit RGB PNG file; false (and no file left) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // Draws text with these glyphs rather than the shared ones (the standard font folders).
    void UseGlyphs(GlyphRasterizer& glyphs) { glyphs_ = &glyphs; }

private:
    // The raster's pixels that the operation's clip leaves, as a box: shapes are built only there.
    TRect Limit(const DrawOp& op) const;
    void FillRegion(const Region& area, COLORREF color, const DrawOp& op);
    // The rectangle's part inside the clip rectangle (and the operation's clip).
    void FillClipped(const TRect& r, const TRect& clip, COLORREF color, const DrawOp& op);
    // Fills the shape with the brush, then its part outside the inner region with the pen.
    void FillShape(const Region& shape, const Region& inner, const DrawOp& op);
    void DrawPolygons(const DrawOp& op);
    void DrawRectangle(const DrawOp& op);
    void DrawEllipse(const DrawOp& op);
    void DrawFocus(const DrawOp& op);
    void StrokePoints(const std::vector<TPoint>& points, bool closed, const DrawOp& op);
    void DrawText(const DrawOp& op);
    void DrawGlyphs(const DrawOp& op, const TTextMetric& tm, const TRect& clip);
    void DrawGlyphBoxes(const DrawOp& op, const TTextMetric& tm, const TRect& clip);
    void DrawTextLines(const DrawOp& op, const TTextMetric& tm, const TRect& clip);
    void Plot(int32_t x, int32_t y, COLORREF color, const DrawOp& op);
    void Invert(int32_t x, int32_t y, const DrawOp& op);
    GlyphRasterizer& Glyphs() const;

    int32_t width_;
    int32_t height_;
    std::vector<COLORREF> pixels_;
    GlyphRasterizer* glyphs_ = nullptr; // nullptr: the shared ones
};

} // namespace gdi
