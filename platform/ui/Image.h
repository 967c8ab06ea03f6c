#pragma once
// Images: a graphic control showing a picture.
#include "platform/ui/GraphicControl.h"

namespace ui {

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    bool Stretch() const { return Stretch_; }
    void SetStretch(bool v) { Stretch_ = v; }
    bool Center() const { return Center_; }
    void SetCenter(bool v) { Center_ = v; }
    bool Transparent() const { return Transparent_; }
    void SetTransparent(bool v) { Transparent_ = v; }

private:
    bool Stretch_ = false;
    bool Center_ = false;
    bool Transparent_ = false;
};

} // namespace ui
