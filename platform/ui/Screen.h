#pragma once
// The screen: the forms of the process, the active form, the focused control, the cursor
// (with a history tests can read) and the monitors.
#include "platform/ui/Component.h"

#include <vector>

namespace ui {

class TCustomForm;
class TControl;
class TWinControl;

struct TMonitor {
    HWND Handle = 0;
    int32_t MonitorNum = 0;
    TRect BoundsRect{};
    TRect WorkareaRect{};
    bool Primary = false;
    int32_t Width() const { return BoundsRect.Width(); }
    int32_t Height() const { return BoundsRect.Height(); }
};

class TScreen : public TComponent {
public:
    TScreen() : TComponent(nullptr) {}

    int32_t FormCount() const { return int32_t(Forms_.size()); }
    TCustomForm* Forms(int32_t index) const;
    TCustomForm* ActiveForm() const { return ActiveForm_; }
    TWinControl* FocusedControl() const { return Focused_; }
    TWinControl* ActiveControl() const { return Focused_; }

    // The primary monitor's size.
    int32_t Width() const;
    int32_t Height() const;
    int32_t MonitorCount() const;
    TMonitor Monitors(int32_t index) const;
    // The monitor nearest to a point or rectangle (the primary one when none is near).
    TMonitor MonitorFromPoint(TPoint point) const;
    TMonitor MonitorFromRect(const TRect& rect) const;
    TMonitor PrimaryMonitor() const;

    TCursor Cursor() const { return Cursor_; }
    // Every value set is kept in order, so a test can see an hourglass that came and went.
    void SetCursor(TCursor cursor);
    const std::vector<TCursor>& CursorHistory() const { return CursorHistory_; }
    void ClearCursorHistory() { CursorHistory_.clear(); }

    // Bookkeeping of the forms; called by TCustomForm.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void FormShown(TCustomForm* form);
    void FormHidden(TCustomForm* form);
    void SetFocusedControl(TWinControl* control) { Focused_ = control; }
    // The control under the mouse, or nullptr.
    TControl* MouseControl() const { return MouseControl_; }
    void SetMouseControl(TControl* control) { MouseControl_ = control; }

private:
    std::vector<TCustomForm*> Forms_;
    std::vector<TCustomForm*> ActivationOrder_; // visible forms, most recently active last
    TCustomForm* ActiveForm_ = nullptr;
    TWinControl* Focused_ = nullptr;
    TControl* MouseControl_ = nullptr;
    TCursor Cursor_ = crDefault;
    std::vector<TCursor> CursorHistory_;

    void Activate(TCustomForm* form);
};

TScreen& ScreenInstance();

// `Screen->ActiveForm()`, as the platform's global object reads; made on first use and kept
// for the life of the process.
struct TScreenAccess {
    TScreen* operator->() const { return &ScreenInstance(); }
    operator TScreen*() const { return &ScreenInstance(); }
};
inline constexpr TScreenAccess Screen{};

} // namespace ui
