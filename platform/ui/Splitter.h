#pragma once
// Splitters: a bar aligned to a side that resizes the control aligned to the same side just
// before it. A user's drag (press, move, release) asks OnCanResize with the new size (at
// least MinSize), applies it on release and then runs OnMoved.
#include "platform/ui/GraphicControl.h"

#include <functional>

namespace ui {

using TCanResizeEvent = std::function<void(TObject* Sender, int32_t& NewSize, bool& Accept)>;

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* owner);

    int32_t MinSize() const { return MinSize_; }
    void SetMinSize(int32_t v) { MinSize_ = v; }
    // The control the splitter resizes, or nullptr.
    TControl* ResizedControl() const;

    TNotifyEvent OnMoved;
    TCanResizeEvent OnCanResize;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;

private:
    int32_t MinSize_ = 30;
    bool Dragging_ = false;
    TPoint Start_{};
    TPoint Last_{};
};

} // namespace ui
