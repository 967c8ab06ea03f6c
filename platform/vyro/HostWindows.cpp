/*
 * Creates the host's three windows in order of dependence: the application window, the main window
 * it owns, and the panel dock inside the main window. Destroying the first takes the others along.
 */
#include "platform/vyro/HostWindows.h"

#include "platform/win/Window.h"

namespace vyro {
namespace {

constexpr win::TRect kMainBounds = win::Bounds(0, 0, 1024, 768);
constexpr int32_t kPanelDockWidth = 240;

win::HWND Create(const char* className, win::DWORD style, win::TRect bounds, win::HWND parent,
                 win::HWND owner) {
    win::TCreateParams params;
    params.ClassName = className;
    params.Text = kHostCaption;
    params.Style = style;
    params.Bounds = bounds;
    params.Parent = parent;
    params.Owner = owner;
    return win::CreateWindowEx(params);
}

} // namespace

THostWindows::THostWindows() {
    Application_ = Create("TVyroApplication", win::WS_POPUP, win::TRect{}, 0, 0);
    Main_ =
        Create("TVyroMainWindow", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, kMainBounds, 0, Application_);
    // The dock's height comes from the client area, which can be asked for only once the main
    // window exists. The dock takes the left 240 units.
    win::TRect client{};
    win::GetClientRect(Main_, &client);
    PanelDock_ = Create("TVyroPanelDock", win::WS_CHILD | win::WS_VISIBLE,
                        win::Rect(0, 0, kPanelDockWidth, client.Bottom), Main_, 0);
}

THostWindows::~THostWindows() {
    // The main window takes its children along; the application window owns the main window.
    win::DestroyWindow(Application_);
}

} // namespace vyro
