// The view commands with parameters: isolating a layer, zooming (about a point when one is
// given) and switching between the engine's CAM and NC editors.
#include "binding/DllApi.h"
#include "server/CAMCommandLauncher.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "host/HostUtilities.h"
#include "sdk/ParameterList.h"

namespace {

using TZoomEntry = void (*)(int32_t window);
using TZoomAboutEntry = void (*)(int32_t window, double logicalX, double logicalY);

// Without "MouseXLog" the engine zooms about its own centre; with it, the point needs both
// coordinates and a half-given point is ignored.
void Zoom(TPlotwiseDocumentOperations& document, const char* parameters, TZoomEntry zoom,
          TZoomAboutEntry zoomAbout) {
    document.FocusEditorView();
    if (!OptionalParameter(parameters, "MouseXLog")) {
        zoom(document.EngineWindowHandle());
        return;
    }
    const double x = RealParameter(parameters, "MouseXLog");
    if (!OptionalParameter(parameters, "MouseYLog")) return;
    const double y = RealParameter(parameters, "MouseYLog");
    zoomAbout(document.EngineWindowHandle(), x, y);
}

} // namespace

void TPlotwiseDocumentOperations::ViewIsolateLayer(win::IUnknown*, char* parameters) {
    FocusEditorView();
    DllApi::My_ID_VIEW_ISOLATE_LAYER(EngineWindowHandle(), IntegerParameter(parameters, "LayerNo"));
}

void TPlotwiseDocumentOperations::ZoomIn(win::IUnknown*, char* parameters) {
    Zoom(*this, parameters, DllApi::My_ID_ZOOM_IN, DllApi::My_ID_ZOOM_IN_);
}

void TPlotwiseDocumentOperations::ZoomOut(win::IUnknown*, char* parameters) {
    Zoom(*this, parameters, DllApi::My_ID_ZOOM_OUT, DllApi::My_ID_ZOOM_OUT_);
}

// "CommandMode" names the editor the menu entry is offered in, so the entry switches to the
// other one.
void TPlotwiseDocumentOperations::WindowToggleMenu(win::IUnknown*, char* parameters) {
    std::string mode;
    if (host::GetState_ParameterAsString(parameters ? parameters : "", kCommandModeParameter, mode)) {
        if (host::EqualText(mode, kCamEditorMode))
            DllApi::My_ID_EDITOR_NC(EngineWindowHandle());
        else
            DllApi::My_ID_EDITOR_CAM(EngineWindowHandle());
    }
    SetModified(win::True);
}
