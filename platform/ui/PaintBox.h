#pragma once
// Paint boxes: a graphic control whose OnPaint draws on its Canvas.
#include "platform/ui/GraphicControl.h"

namespace ui {

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};

} // namespace ui
