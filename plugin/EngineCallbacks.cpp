// What the engine calls back to report to the user: status-bar text, percentage progress,
// error boxes, the platform's popup menus and report files shown as text documents.
#include "host/HostClient.h"
#include "host/HostMessageForm.h"
#include "host/StatusBar.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"
#include "server/ErrorReport.h"
#include "server/FileOutput.h"

#include <string>

namespace plotwise {

namespace {

// The size counts the terminator, so Text passes 255 as its bound.
constexpr size_t kTextBufferSize = 256;
constexpr const char* kRightClickMenu = "CAMRCLICK";
constexpr const char* kPolylineMenu = "CAMPOLYLINE";

std::string progressCaption;
// True from SERVERAPI_Percent_Init until SERVERAPI_Percent_Finish. It gates
// SERVERAPI_Percent_Update alone; SERVERAPI_Percent_UpdateByNumber forwards its count whatever the
// flag says.
bool progressRunning = false;

// Answers an owned copy, so the result no longer depends on the engine's buffer. A null pointer
// becomes an empty string and does not reach BufferText.
std::string Text(const char* text) {
    return text ? std::string(win::BufferText(text, kTextBufferSize - 1)) : "";
}

// Runs an export's body and stops exceptions here, because the caller is the engine and must not
// have one unwind through it. A throw skips the rest of the action, and the export then returns
// normally.
template <class F> void Guarded(F action) {
    try {
        action();
    } catch (...) {
        ReportCaughtException();
    }
}

// Without a client or a GUI interface the request is dropped silently. The interface pointer gives
// up its reference when the function returns.
void ShowPopupMenu(const char* menuName) {
    auto client = host::GetClient();
    if (!client) return;
    win::TInterfacePtr<host::IClientGUI> gui;
    client->GetClientGUI(gui.OutParam());
    if (gui) gui->ShowPopupMenu(menuName);
}

} // namespace

MODULE_EXPORT void SERVERAPI_LoadFileOutput(char* fileName, uint8_t show) {
    Guarded([&] { LoadFileOutput(Text(fileName), show != 0); });
}

MODULE_EXPORT void SERVERAPI_LoadFolderOutput(char*, char*, uint8_t) {}

MODULE_EXPORT int32_t SERVERAPI_GetCAMManagerFolder(int32_t) {
    return 0;
}

MODULE_EXPORT void SERVERAPI_UpdateStatusBar(int32_t code, char* text) {
    Guarded([&] { host::SetStatusBarText(code, Text(text)); });
}

MODULE_EXPORT void SERVERAPI_Percent_Init(char* caption, int32_t total) {
    Guarded([&] {
        progressCaption = Text(caption);
        // Raised before the host calls, so an update that arrives while they run is already let
        // through.
        progressRunning = true;
        host::BeginProgress();
        host::SetStatusBarText(2, progressCaption);
        host::Percent_Init(progressCaption, total);
    });
}

MODULE_EXPORT void SERVERAPI_Percent_Finish() {
    Guarded([] {
        host::EndProgress();
        progressRunning = false;
        host::Percent_Finish();
    });
}

MODULE_EXPORT void SERVERAPI_Percent_UpdateByNumber(int32_t count) {
    Guarded([&] { host::Percent_UpdateByNumber(count); });
}

MODULE_EXPORT void SERVERAPI_Percent_Update() {
    Guarded([] {
        if (progressRunning) host::Percent_Update();
    });
}

MODULE_EXPORT void SERVERAPI_Percent_UpdateEx() {}

MODULE_EXPORT void SERVERAPI_ShowError(char* text) {
    Guarded([&] { host::ShowErrorMessage(Text(text)); });
}

MODULE_EXPORT void CallRightClickPopup() {
    Guarded([] { ShowPopupMenu(kRightClickMenu); });
}

MODULE_EXPORT void CallPolylinePopup() {
    Guarded([] { ShowPopupMenu(kPolylineMenu); });
}

} // namespace plotwise
