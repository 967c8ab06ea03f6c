#pragma once
// Timers: OnTimer runs every Interval milliseconds while Enabled, when the application
// processes its messages (the platform's clock decides what is due, so tests drive it).
// An exception from OnTimer goes to the application's handler.
#include "platform/ui/Component.h"

#include "platform/win/WindowProcedure.h"

namespace ui {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool v);
    UINT Interval() const { return Interval_; }
    void SetInterval(UINT v);

    TNotifyEvent OnTimer;

private:
    bool Enabled_ = true;
    UINT Interval_ = 1000;
    HWND Window_ = 0;
    win::TWindowProcedure Procedure_;

    void Update();
};

} // namespace ui
