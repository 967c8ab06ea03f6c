/*
 * Stores each picture as its own bitmap of the list's size, checking every index before use.
 */
#include "platform/ui/ImageList.h"

namespace ui {

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

void TImageList::SetSize(int32_t width, int32_t height) {
    Width_ = width;
    Height_ = height;
    // Bitmaps made at the old size would break the one-size rule.
    Images_.clear();
}

int32_t TImageList::Add(const TBitmap& image) {
    // The new bitmap's size does the cutting or padding.
    auto copy = std::make_unique<TBitmap>(Width_, Height_);
    if (!image.Empty()) DrawBitmap(copy->Canvas(), 0, 0, image);
    Images_.push_back(std::move(copy));
    return Count() - 1;
}

void TImageList::Delete(int32_t index) {
    // Later pictures move down one index.
    if (index >= 0 && index < Count()) Images_.erase(Images_.begin() + index);
}

bool TImageList::GetBitmap(int32_t index, TBitmap& image) const {
    if (index < 0 || index >= Count()) return false;
    image.Assign(*Images_[size_t(index)]);
    return true;
}

void TImageList::Draw(TCanvas& canvas, int32_t x, int32_t y, int32_t index) const {
    if (index >= 0 && index < Count()) DrawBitmap(canvas, x, y, *Images_[size_t(index)]);
}

} // namespace ui
