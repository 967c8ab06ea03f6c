#pragma once
// Progress bars: Position is kept within Min and Max; StepIt adds Step.
#include "platform/ui/WinControl.h"

namespace ui {

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* owner);

    int32_t Min() const { return Min_; }
    void SetMin(int32_t v);
    int32_t Max() const { return Max_; }
    void SetMax(int32_t v);
    int32_t Position() const { return Position_; }
    // Kept within Min and Max.
    void SetPosition(int32_t v);
    int32_t Step() const { return Step_; }
    void SetStep(int32_t v) { Step_ = v; }
    void StepIt() { SetPosition(Position_ + Step_); }
    void StepBy(int32_t delta) { SetPosition(Position_ + delta); }

protected:
    void PaintControl(TCanvas& canvas) override;

private:
    int32_t Min_ = 0;
    int32_t Max_ = 100;
    int32_t Position_ = 0;
    int32_t Step_ = 10;
};

} // namespace ui
