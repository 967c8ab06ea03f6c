/*
 * Keeps a picture as a raster, a device context on it and a canvas on that, made and dropped
 * together by SetSize. An empty bitmap has none of the three, and DrawBitmap then draws nothing.
 */
#include "platform/ui/Bitmap.h"

#include "platform/gdi/GdiObjects.h"
#include "platform/ui/Exceptions.h"
#include "platform/win/Paths.h"

namespace ui {

void TBitmap::SetSize(int32_t width, int32_t height) {
    // An unchanged size keeps the pixels and the canvas, whereas a different one starts afresh.
    if (width == Width() && height == Height()) return;
    // Dropped in the reverse order of making, as each layer is built on the next one dropped.
    Canvas_.reset();
    DC_.reset();
    Raster_.reset();
    if (width <= 0 || height <= 0) return;
    Raster_ = std::make_unique<gdi::Raster>(width, height);
    DC_ = std::make_unique<gdi::DeviceContext>(*Raster_);
    Canvas_ = std::make_unique<TCanvas>(*DC_);
}

TCanvas& TBitmap::Canvas() {
    if (!Canvas_) throw EInvalidOperation("The bitmap is empty");
    return *Canvas_;
}

void TBitmap::Assign(const TBitmap& other) {
    if (&other == this) return;
    SetSize(other.Width(), other.Height());
    for (int32_t y = 0; y < Height(); ++y)
        for (int32_t x = 0; x < Width(); ++x) Raster_->SetPixel(x, y, other.Raster_->Pixel(x, y));
}

bool TBitmap::SaveToFile(const std::string& fileName) const {
    return Raster_ && Raster_->SavePng(win::ResolvePath(fileName));
}

void DrawBitmap(TCanvas& canvas, int32_t x, int32_t y, const TBitmap& bitmap) {
    const gdi::Raster* raster = bitmap.Raster();
    gdi::DeviceContext* dc = canvas.Context();
    if (!raster || !dc) return;
    for (int32_t row = 0; row < raster->Height(); ++row) {
        int32_t start = 0;
        while (start < raster->Width()) {
            COLORREF color = raster->Pixel(start, row);
            // Extends the run while the colour repeats: a row of three white and two red pixels
            // becomes two rectangles, from 0 to 3 and from 3 to 5.
            int32_t end = start + 1;
            while (end < raster->Width() && raster->Pixel(end, row) == color) ++end;
            gdi::HBRUSH brush = gdi::CreateSolidBrush(color);
            dc->FillRect(win::Rect(x + start, y + row, x + end, y + row + 1), brush);
            gdi::DeleteObject(brush);
            start = end;
        }
    }
}

} // namespace ui
