/*
 * Keeps the process-wide record of forms, activation and focus, and answers questions about
 * monitors. FormShown moves a form to the end of ActivationOrder_ and activates it; FormHidden
 * takes it out and, if it was the active one, activates the last form left. Activate does the
 * switch for both: it deactivates the old form, marks the new one and chooses a control to focus.
 * Monitor queries ask the platform afresh on each call and convert the answer in MonitorOf.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/Form.h"
#include "platform/win/Focus.h"
#include "platform/win/Monitors.h"

#include <algorithm>

namespace ui {

TScreen& ScreenInstance() {
    // Never freed: forms and controls may outlive every static object of the process.
    static TScreen* screen = new TScreen();
    return *screen;
}

TCustomForm* TScreen::Forms(int32_t index) const {
    if (index < 0 || index >= FormCount()) return nullptr;
    return Forms_[size_t(index)];
}

namespace {
TMonitor MonitorOf(win::HMONITOR handle) {
    TMonitor m;
    win::TMonitorInfo info;
    // A handle the platform refuses gives a default TMonitor, with Handle 0.
    if (!win::GetMonitorInfo(handle, &info)) return m;
    m.Handle = handle;
    // Handles count from 1 and monitor numbers from 0, so handle 2 is monitor 1; Monitors makes
    // the opposite step.
    m.MonitorNum = handle - 1;
    m.BoundsRect = info.rcMonitor;
    m.WorkareaRect = info.rcWork;
    m.Primary = (info.dwFlags & win::MONITORINFOF_PRIMARY) != 0;
    return m;
}
} // namespace

int32_t TScreen::MonitorCount() const {
    return win::GetMonitorCount();
}
TMonitor TScreen::Monitors(int32_t index) const {
    return MonitorOf(index + 1);
}
TMonitor TScreen::MonitorFromPoint(TPoint point) const {
    return MonitorOf(win::MonitorFromPoint(point, win::MONITOR_DEFAULTTONEAREST));
}
TMonitor TScreen::MonitorFromRect(const TRect& rect) const {
    return MonitorOf(win::MonitorFromRect(rect, win::MONITOR_DEFAULTTONEAREST));
}
TMonitor TScreen::PrimaryMonitor() const {
    for (int32_t i = 0; i < MonitorCount(); ++i)
        if (TMonitor m = Monitors(i); m.Primary) return m;
    return Monitors(0);
}
int32_t TScreen::Width() const {
    return PrimaryMonitor().Width();
}
int32_t TScreen::Height() const {
    return PrimaryMonitor().Height();
}

void TScreen::SetCursor(TCursor cursor) {
    Cursor_ = cursor;
    CursorHistory_.push_back(cursor);
}

void TScreen::AddForm(TCustomForm* form) {
    Forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(Forms_, form);
    std::erase(ActivationOrder_, form);
    if (ActiveForm_ == form) ActiveForm_ = nullptr;
    // This reads through Focused_, so the focused control must still exist when its form is
    // removed.
    if (Focused_ && Focused_->ParentForm() == form) Focused_ = nullptr;
}

void TScreen::FormShown(TCustomForm* form) {
    std::erase(ActivationOrder_, form);
    ActivationOrder_.push_back(form);
    Activate(form);
}

void TScreen::FormHidden(TCustomForm* form) {
    // Taken out before the next form is chosen, or the last line could pick this one again.
    std::erase(ActivationOrder_, form);
    if (ActiveForm_ != form) return;
    ActiveForm_ = nullptr;
    form->Active_ = false;
    if (Focused_ && Focused_->ParentForm() == form) Focused_ = nullptr;
    form->Deactivate();
    if (!ActivationOrder_.empty()) Activate(ActivationOrder_.back());
}

void TScreen::Activate(TCustomForm* form) {
    if (ActiveForm_ == form) return;
    if (TCustomForm* old = ActiveForm_) {
        // Cleared before Deactivate runs, so a handler there finds neither an active form nor a
        // focused control.
        ActiveForm_ = nullptr;
        old->Active_ = false;
        Focused_ = nullptr;
        old->Deactivate();
    }
    ActiveForm_ = form;
    form->Active_ = true;
    if (form->HandleAllocated()) win::SetActiveWindow(form->Handle());
    form->Activate();
    if (ActiveForm_ != form) return; // an activation handler moved on
    TWinControl* target = form->ActiveControl();
    // A remembered control that can't take the focus gives way to one found by search; with none,
    // the form itself gets it.
    if (!target || !target->CanFocus()) target = form->FindNextControl(nullptr, true, true);
    form->FocusControl(target ? target : form);
}

} // namespace ui
