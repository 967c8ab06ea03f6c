/*
 * Answers launches and state queries through the base launcher, with a gate in front of the state
 * query. The gate takes the wanted mode from the parameters, follows the view context to its
 * document and that document's engine handle, and asks the engine for the mode. When the gate
 * refuses, the base query does not run.
 */
#include "server/CAMCommandLauncher.h"

#include "binding/CAMApi.h"
#include "platform/win/AsciiCase.h"
#include "sdk/ParameterList.h"
#include "server/ErrorReport.h"
#include "server/PlotwiseInterfaces.h"

#include <string>

namespace plotwise {

namespace {

// The engine document of the CAM document behind the view context; 0 when any link is missing.
int32_t EngineDocumentOf(win::IUnknown* context) {
    if (context == nullptr) return 0;
    auto view = win::TInterfacePtr<win::IUnknown>(context).Query<host::IServerDocumentView>();
    if (!view) return 0;
    win::TInterfacePtr<host::IServerDocument> document;
    view->GetOwnerDocument(document.OutParam());
    auto camDocument = document.Query<IPlotwiseDocumentInterface>();
    return camDocument ? camDocument->EngineDocumentHandle() : 0;
}

// False only when the parameters name a mode and the CAM document's editor is in another.
bool CommandModeAllows(const char* parameters, win::IUnknown* context) {
    std::string wanted;
    // Tested before the document is looked up, so a command without the parameter passes whatever
    // its context. Null parameters count as empty text.
    if (!host::GetState_ParameterAsString(parameters ? parameters : "", kCommandModeParameter, wanted))
        return true;
    const int32_t document = EngineDocumentOf(context);
    if (document == 0) return true;
    int32_t mode = 0;
    CAMApi::CAMAPI_QueryDocumentData_EditorMode(document, &mode);
    // Mode 0 is CAM and any other number NC: with mode 1, "nc" passes and "CAM" does not. A wanted
    // text that is neither name never matches.
    return win::EqualsNoCase(wanted, mode == 0 ? kCamEditorMode : kNcEditorMode);
}

} // namespace

int32_t TCAMCommandLauncher::LaunchCommand(const char* processName, char* parameters, int32_t unused,
                                           win::IUnknown* context) {
    try {
        return TCommandLauncher::LaunchCommand(processName, parameters, unused, context);
    } catch (...) {
        ReportCaughtException();
        return 0;
    }
}

void TCAMCommandLauncher::GetCommandState(const char* processName, const char* parameters,
                                          win::IUnknown* context, win::BOOL& enabled, win::BOOL& checked,
                                          win::BOOL& visible, char* caption, char* imageFile) {
    try {
        enabled = win::True;
        if (!CommandModeAllows(parameters, context)) {
            // The caller's checked, visible and texts stay as they came in.
            enabled = win::False;
            return;
        }
        TCommandLauncher::GetCommandState(processName, parameters, context, enabled, checked, visible,
                                          caption, imageFile);
    } catch (...) {
        ReportCaughtException();
    }
}

} // namespace plotwise
