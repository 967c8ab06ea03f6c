#pragma once
// The raster back end: 32-bit pixels (COLORREF, high byte 0), no anti-aliasing. Shapes cover
// the pixels Region.h says; lines are stepped from pixel to pixel with the last one left out;
// a pen wider than one pixel stamps a square of its width centred on each pixel of the line.
// Text: each character other than the blank is drawn as the outline of a box one pixel inside
// its advance, from the internal leading down to the baseline; an underline is the row below
// the baseline, a strike-out the row at half the ascent. Pixels outside the raster are dropped.
#include "platform/gdi/Surface.h"

#include <string>
#include <vector>

namespace gdi {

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

private:
    void FillRegion(const Region& area, COLORREF color, const DrawOp& op);
    void StrokePoints(const std::vector<TPoint>& points, bool closed, const DrawOp& op);
    void DrawText(const DrawOp& op);
    void Plot(int32_t x, int32_t y, COLORREF color, const DrawOp& op);

    int32_t width_;
    int32_t height_;
    std::vector<COLORREF> pixels_;
};

} // namespace gdi
