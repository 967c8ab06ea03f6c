#pragma once
// Images: a graphic control showing a bitmap (Picture) at its top-left, or centred with
// Center. Canvas gives the picture's canvas, making the picture the image's size first when
// it is empty.
#include "platform/ui/Bitmap.h"
#include "platform/ui/GraphicControl.h"

namespace ui {

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    TBitmap& Picture() { return Picture_; }
    TCanvas& Canvas();
    bool Stretch() const { return Stretch_; }
    void SetStretch(bool v) { Stretch_ = v; }
    bool Center() const { return Center_; }
    void SetCenter(bool v) { Center_ = v; }
    bool Transparent() const { return Transparent_; }
    void SetTransparent(bool v) { Transparent_ = v; }

protected:
    void Paint() override;

private:
    TBitmap Picture_;
    bool Stretch_ = false;
    bool Center_ = false;
    bool Transparent_ = false;
};

} // namespace ui
