#pragma once
// Panels: a container with an outer and an inner bevel, a border width and a caption.
// Aligned children lie inside the border width and the bevels (BevelWidth for each of the
// outer and inner bevel that is not bvNone).
#include "platform/ui/WinControl.h"

namespace ui {

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelOuter() const { return BevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return BevelInner_; }
    void SetBevelInner(TBevelCut v);
    int32_t BevelWidth() const { return BevelWidth_; }
    void SetBevelWidth(int32_t v);
    TAlignment Alignment() const { return Alignment_; }
    void SetAlignment(TAlignment a) { Alignment_ = a; }

protected:
    void PaintControl(TCanvas& canvas) override;
    void AdjustClientRect(TRect& rect) const override;

private:
    TBevelCut BevelOuter_ = bvRaised;
    TBevelCut BevelInner_ = bvNone;
    int32_t BevelWidth_ = 1;
    TAlignment Alignment_ = taCenter;
};

} // namespace ui
