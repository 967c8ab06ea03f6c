/*
 * Gives each timer a window of its own, whose WM_TIMER messages are passed to OnTimer through the
 * application. The constructor and both setters end in Update, which brings the platform's timer
 * in line with the fields.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/Application.h"
#include "platform/ui/WinNames.h"
#include "platform/win/Timers.h"

namespace ui {

namespace {
constexpr uintptr_t kTimerId = 1;
}

TTimer::TTimer(TComponent* owner)
    : TComponent(owner), Procedure_([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
          // Enabled_ is tested here too, so a message that arrives after disabling does not run
          // OnTimer.
          if (msg == WM_TIMER && Enabled_ && OnTimer) {
              Application->Dispatch(this, [this] { OnTimer(this); });
              return 0;
          }
          return win::DefWindowProc(hwnd, msg, wParam, lParam);
      }) {
    win::TCreateParams params;
    params.ClassName = "TTimerWindow";
    params.Style = WS_POPUP;
    params.WndProc = Procedure_.Proc();
    Window_ = win::CreateWindowEx(params);
    Update();
}

TTimer::~TTimer() {
    win::DestroyWindow(Window_);
}

void TTimer::SetEnabled(bool v) {
    Enabled_ = v;
    Update();
}

void TTimer::SetInterval(UINT v) {
    Interval_ = v;
    Update();
}

void TTimer::Update() {
    // Killing first restarts the count; an interval of 0 leaves the timer stopped.
    win::KillTimer(Window_, kTimerId);
    if (Enabled_ && Interval_ > 0) win::SetTimer(Window_, kTimerId, Interval_);
}

} // namespace ui
