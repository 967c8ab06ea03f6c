/*
 * Carries out the user-interface calls of the servers on the host's session. Each method first
 * tests the host pointer, which is null once the session has ended, and then does nothing or
 * answers False. Keystrokes are gathered by the host's shortcuts until AddKeyStroke reports a
 * complete one, which LaunchCurrentHotkey then takes and launches as a process on the current
 * view.
 */
#include "platform/vyro/VyroClientGUI.h"

#include "platform/vyro/VyroHost.h"
#include "platform/win/Input.h"

#include <vector>

namespace vyro {
namespace {

// The leading space lets the flags be appended directly: key 65 with only ctrl down logs
// "AddKeyStroke 65 0 0 1 -> pending" while the shortcut is incomplete.
std::string Flag(win::BOOL value) {
    return value ? " 1" : " 0";
}

std::string RectText(const win::TRect& r) {
    return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) + " " +
           std::to_string(r.Bottom);
}

} // namespace

void TVyroClientGUI::LaunchCurrentHotkey() {
    if (!Host_) return;
    const THotKey* hotKey = Host_->HotKeys().TakeCurrent();
    Host_->Log().Add("LaunchCurrentHotkey " + Quoted(hotKey ? hotKey->Process : std::string()));
    if (!hotKey) return;
    // A zero-filled, writable buffer: the process starts with an empty parameter string.
    std::vector<char> parameters(kLaunchParametersSize, '\0');
    Host_->LaunchProcess(hotKey->Process, parameters.data(), kLaunchParametersSize,
                         Host_->Documents().CurrentView());
}

win::BOOL TVyroClientGUI::AddKeyStroke(uint16_t key, win::BOOL alt, win::BOOL shift, win::BOOL ctrl) {
    if (!Host_) return win::False;
    bool complete = Host_->HotKeys().AddKeyStroke(TKeyStroke{key, alt != 0, shift != 0, ctrl != 0});
    Host_->Log().Add("AddKeyStroke " + std::to_string(key) + Flag(alt) + Flag(shift) + Flag(ctrl) + " -> " +
                     (complete ? "complete" : "pending"));
    return win::ToBool(complete);
}

void TVyroClientGUI::ShowPopupMenu(const char* menuName) {
    if (!Host_) return;
    win::TPoint cursor;
    win::GetCursorPos(&cursor);
    Host_->Log().Add("ShowPopupMenu " + Quoted(menuName ? menuName : "") + " at " + std::to_string(cursor.X) +
                     " " + std::to_string(cursor.Y));
}

void TVyroClientGUI::SetTransparencyRect(const win::TRect& screenRect) {
    if (!Host_) return;
    // Kept apart from Transparent_: starting or stopping transparency leaves the last rectangle in
    // place.
    OpaqueRect_ = screenRect;
    Host_->Log().Add("SetTransparencyRect " + RectText(screenRect));
}

void TVyroClientGUI::StopTransparency() {
    if (!Host_) return;
    Transparent_ = false;
    Host_->Log().Add("StopTransparency");
}

void TVyroClientGUI::StartTransparency() {
    if (!Host_) return;
    Transparent_ = true;
    Host_->Log().Add("StartTransparency");
}

// Writes no log line itself; the host gave the status bar the log when it was built.
void TVyroClientGUI::UpdateStatusBar(int32_t index, const char* text) {
    if (Host_) Host_->StatusBar().UpdateStatusBar(index, text ? text : "");
}

} // namespace vyro
