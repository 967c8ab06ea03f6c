#pragma once
// Controls without a window of their own (labels, paint boxes, speed buttons, splitters):
// they are painted by their parent and get their mouse input from it.
#include "platform/ui/Control.h"

namespace ui {

class TGraphicControl : public TControl {
public:
    using TControl::TControl;
};

} // namespace ui
