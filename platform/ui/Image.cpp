#include "platform/ui/Image.h"

namespace ui {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
}

} // namespace ui
