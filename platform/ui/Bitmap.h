#pragma once
// Bitmaps: 32-bit pictures held in a raster, with a canvas to draw on them. A new or resized
// bitmap is white. Draw copies a bitmap onto any canvas pixel for pixel (runs of one colour
// as filled rectangles), which is how images and image lists paint.
#include "platform/gdi/Raster.h"
#include "platform/ui/Canvas.h"

#include <memory>
#include <string>

namespace ui {

class TBitmap : public TObject {
public:
    TBitmap() = default;
    TBitmap(int32_t width, int32_t height) { SetSize(width, height); }

    int32_t Width() const { return Raster_ ? Raster_->Width() : 0; }
    int32_t Height() const { return Raster_ ? Raster_->Height() : 0; }
    bool Empty() const { return !Raster_; }
    void SetSize(int32_t width, int32_t height);
    // The canvas of the picture; raises EInvalidOperation for an empty bitmap.
    TCanvas& Canvas();
    const gdi::Raster* Raster() const { return Raster_.get(); }
    void Assign(const TBitmap& other);
    // Writes a PNG file; false when it cannot be written.
    bool SaveToFile(const std::string& fileName) const;

private:
    std::unique_ptr<gdi::Raster> Raster_;
    std::unique_ptr<gdi::DeviceContext> DC_;
    std::unique_ptr<TCanvas> Canvas_;
};

// Copies the bitmap with its top-left at (x, y).
void DrawBitmap(TCanvas& canvas, int32_t x, int32_t y, const TBitmap& bitmap);

} // namespace ui
