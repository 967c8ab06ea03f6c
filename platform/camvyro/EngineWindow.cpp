/*
 * Makes, removes and moves the engine's view window through the platform's window calls, holding
 * no state of its own: the caller keeps the handle and passes it back. Each function first checks
 * that its handles still name windows, so a stale handle is a quiet no-op or a failure result.
 * Parking and adopting are a pair around the remaking of the form window.
 */
#include "platform/camvyro/EngineWindow.h"

#include "platform/win/Window.h"

namespace camvyro {
namespace {
constexpr const char* kViewWindowClass = "CAMVyroView";
} // namespace

int32_t CreateEngineViewWindow(int32_t formWindow) {
    if (!win::IsWindow(formWindow)) return 0;
    win::TRect client;
    win::GetClientRect(formWindow, &client);
    win::TCreateParams params;
    params.ClassName = kViewWindowClass;
    params.Style = win::WS_CHILD | win::WS_VISIBLE;
    params.Bounds = client;
    params.Parent = formWindow;
    return win::CreateWindowEx(params);
}

void DestroyEngineViewWindow(int32_t window) {
    // The form may have taken its children with it already.
    if (window != 0 && win::IsWindow(window)) win::DestroyWindow(window);
}

void ParkEngineViewWindow(int32_t window) {
    if (window == 0 || !win::IsWindow(window)) return;
    // Hidden before it loses its parent, so it is not on show while it belongs to no form.
    win::ShowWindow(window, win::SW_HIDE);
    win::SetParent(window, 0);
}

bool AdoptEngineViewWindow(int32_t window, int32_t formWindow) {
    if (window == 0 || !win::IsWindow(window) || !win::IsWindow(formWindow)) return false;
    win::SetParent(window, formWindow);
    win::TRect client;
    win::GetClientRect(formWindow, &client);
    // The new form may differ in size from the old one, so the view is fitted to it while still
    // hidden and shown last.
    win::MoveWindow(window, 0, 0, client.Width(), client.Height(), win::True);
    win::ShowWindow(window, win::SW_SHOW);
    return true;
}

} // namespace camvyro
