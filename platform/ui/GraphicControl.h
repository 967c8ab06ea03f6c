#pragma once
// Controls without a window of their own (labels, paint boxes, speed buttons, splitters):
// they are painted by their parent and get their mouse input from it. Paint draws on
// Canvas, which holds the parent's device context only while the control paints.
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace ui {

class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    TCanvas& Canvas() { return Canvas_; }
    void PaintControl(TCanvas& canvas) override;

protected:
    virtual void Paint() {}

private:
    TCanvas Canvas_;
};

// Binds a control's own canvas to the context being painted for the length of a paint.
void PaintOnOwnCanvas(TCanvas& own, TCanvas& painting, const TControl& control,
                      const std::function<void()>& paint);

} // namespace ui
