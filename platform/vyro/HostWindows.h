#pragma once
// The host's windows in the window table: the hidden application window that owns every
// form of the session, the main window it owns, and inside the main window the dock that
// holds the panels. Document frames are children of the main window (DocumentWorkspace).
#include "platform/win/WinTypes.h"

namespace vyro {

inline constexpr const char* kHostCaption = "Vyro";

class THostWindows {
public:
    THostWindows();
    ~THostWindows();
    THostWindows(const THostWindows&) = delete;
    THostWindows& operator=(const THostWindows&) = delete;

    win::HWND Application() const { return Application_; }
    win::HWND Main() const { return Main_; }
    win::HWND PanelDock() const { return PanelDock_; }

private:
    win::HWND Application_ = 0;
    win::HWND Main_ = 0;
    win::HWND PanelDock_ = 0;
};

} // namespace vyro
