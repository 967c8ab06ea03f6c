#pragma once
// Speed buttons: graphic buttons that can stay down. Buttons of one parent with the same
// GroupIndex (not 0) act as a group: one down at a time, and, with AllowAllUp, none.
// A user's click puts a grouped button down (or up again, with AllowAllUp), then runs
// OnClick; setting Down in code updates the group and fires nothing.
#include "platform/ui/GraphicControl.h"

namespace ui {

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);

    bool Down() const { return Down_; }
    void SetDown(bool down);
    int32_t GroupIndex() const { return GroupIndex_; }
    void SetGroupIndex(int32_t v) { GroupIndex_ = v; }
    bool AllowAllUp() const { return AllowAllUp_; }
    void SetAllowAllUp(bool v) { AllowAllUp_ = v; }
    bool Flat() const { return Flat_; }
    void SetFlat(bool v) { Flat_ = v; }

    void Click() override;

protected:
    void Paint() override;

private:
    bool Down_ = false;
    int32_t GroupIndex_ = 0;
    bool AllowAllUp_ = false;
    bool Flat_ = false;
};

} // namespace ui
