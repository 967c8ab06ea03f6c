#pragma once
// Group boxes: a framed container with a caption; children lie inside the frame, below the
// caption line (the font's height plus 2 at the top, 2 on the other sides).
#include "platform/ui/WinControl.h"

namespace ui {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

protected:
    void PaintControl(TCanvas& canvas) override;
    void AdjustClientRect(TRect& rect) const override;
};

} // namespace ui
