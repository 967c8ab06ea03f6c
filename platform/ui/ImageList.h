#pragma once
// Image lists: pictures of one size, known by their index (from 0, in the order added).
#include "platform/ui/Bitmap.h"
#include "platform/ui/Component.h"

#include <memory>
#include <vector>

namespace ui {

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner);

    int32_t Width() const { return Width_; }
    int32_t Height() const { return Height_; }
    // Changing the size empties the list.
    void SetSize(int32_t width, int32_t height);
    int32_t Count() const { return int32_t(Images_.size()); }
    // Adds a copy of the picture (cut or padded to the list's size); answers its index.
    int32_t Add(const TBitmap& image);
    void Delete(int32_t index);
    void Clear() { Images_.clear(); }
    // A copy of the picture at the index; false for an index out of range.
    bool GetBitmap(int32_t index, TBitmap& image) const;
    void Draw(TCanvas& canvas, int32_t x, int32_t y, int32_t index) const;

private:
    int32_t Width_ = 16;
    int32_t Height_ = 16;
    std::vector<std::unique_ptr<TBitmap>> Images_;
};

} // namespace ui
