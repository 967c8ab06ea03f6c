#pragma once
// Custom controls: windowed controls that draw themselves on their Canvas in Paint (the
// default fills the client area with Color).
#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"

namespace ui {

class TCustomControl : public TWinControl {
public:
    using TWinControl::TWinControl;
    TCanvas& Canvas() { return Canvas_; }
    void PaintControl(TCanvas& canvas) override;

protected:
    virtual void Paint();

private:
    TCanvas Canvas_;
};

} // namespace ui
