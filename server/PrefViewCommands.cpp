// The PrefView family of the command table: the preference commands and their view-menu twins,
// which hand their settings to the engine and leave the document unmodified; the view commands
// with parameters (isolating a layer, zooming, switching between the CAM and NC editors); and
// the on/off view switches, each turning one display mode of the engine off (1) or on (0) and
// marking the document modified. Without its parameter a switch passes the mode's present
// state, so it turns the mode to the other state.
#include "binding/DllApi.h"
#include "host/HostUtilities.h"
#include "sdk/ParameterList.h"
#include "server/CAMCommandLauncher.h"
#include "server/CommandParameters.h"
#include "server/ObjectSnapModes.h"
#include "server/PlotwiseDocumentOperations.h"

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
constexpr const char* ApertureListInMils = "ApertureListInMils";
constexpr const char* ArcDirection = "ArcDirection";
constexpr const char* ArcResolution = "ArcResolution";
constexpr const char* AutoRepeatFunctions = "AutoRepeatFunctions";
constexpr const char* BlipMode = "BlipMode";
constexpr const char* CenterImageInDatabase = "CenterImageInDatabase";
constexpr const char* CurrentFilmBox = "CurrentFilmBox";
constexpr const char* DefaultPCBHeight = "DefaultPCBHeight";
constexpr const char* DefaultPCBWidth = "DefaultPCBWidth";
constexpr const char* DefaultViewTanslucent = "DefaultViewTanslucent";
constexpr const char* DisplayFimBoxAtStartUp = "DisplayFimBoxAtStartUp";
constexpr const char* DrawCurrentLayerLast = "DrawCurrentLayerLast";
constexpr const char* DrawTextLanguage = "DrawTextLanguage";
constexpr const char* GridOn = "GridOn";
constexpr const char* IgnoreSingleNets = "IgnoreSingleNets";
constexpr const char* ObjectSnap = "ObjectSnap";
constexpr const char* ObjectSnapWithinPickbox = "ObjectSnapWithinPickbox";
constexpr const char* OrthoMode = "OrthoMode";
constexpr const char* SortLayers = "SortLayers";
constexpr const char* ValidateNets = "ValidateNets";
constexpr const char* XGridSize = "XGridSize";
constexpr const char* YGridSize = "YGridSize";
} // namespace parameter

namespace {

using TDrawModeEntry = void (*)(int32_t window, int32_t gridOn, char* xGrid, char* yGrid, int32_t ortho,
                                int32_t blip, int32_t arcDirection, int32_t objectSnap, int32_t units);
using TBoxEntry = void (*)(int32_t window, char* filmBox, int32_t displayAtStartUp);

void SetDrawMode(TPlotwiseDocumentOperations& document, const char* parameters, TDrawModeEntry entry) {
    document.FocusEditorView();
    const int32_t gridOn = FlagParameter(parameters, parameter::GridOn);
    TCommandText xGrid(TextParameter(parameters, parameter::XGridSize));
    TCommandText yGrid(TextParameter(parameters, parameter::YGridSize));
    const int32_t ortho = FlagParameter(parameters, parameter::OrthoMode);
    const int32_t blip = FlagParameter(parameters, parameter::BlipMode);
    const int32_t arcDirection =
        ChoiceParameter(parameters, parameter::ArcDirection, {{"C - Clockwise", 1}}, 0, 0);
    const int32_t objectSnap = ChoiceParameter(parameters, parameter::ObjectSnap, kObjectSnaps, 0, 0);
    const int32_t units = ChoiceParameter(parameters, parameter::Units, {{"Metric", 1}}, 0, 0);
    entry(document.EngineWindowHandle(), gridOn, xGrid.data(), yGrid.data(), ortho, blip, arcDirection,
          objectSnap, units);
}

void SetFilmBox(TPlotwiseDocumentOperations& document, const char* parameters, TBoxEntry entry) {
    document.FocusEditorView();
    TCommandText filmBox(TextParameter(parameters, parameter::CurrentFilmBox));
    // The name is spelled as the platform's menus write it.
    const int32_t atStartUp = FlagParameter(parameters, parameter::DisplayFimBoxAtStartUp);
    entry(document.EngineWindowHandle(), filmBox.data(), atStartUp);
}

} // namespace

void TPlotwiseDocumentOperations::PreferencesGeneral(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t centerImage = FlagParameter(parameters, parameter::CenterImageInDatabase);
    const int32_t autoRepeat = FlagParameter(parameters, parameter::AutoRepeatFunctions);
    const int32_t apertureListInMils = FlagParameter(parameters, parameter::ApertureListInMils);
    const int32_t snapInPickbox = FlagParameter(parameters, parameter::ObjectSnapWithinPickbox);
    TCommandText pcbWidth(TextParameter(parameters, parameter::DefaultPCBWidth));
    TCommandText pcbHeight(TextParameter(parameters, parameter::DefaultPCBHeight));
    const int32_t translucent = FlagParameter(parameters, parameter::DefaultViewTanslucent);
    const int32_t currentLayerLast = FlagParameter(parameters, parameter::DrawCurrentLayerLast);
    TCommandText arcResolution(TextParameter(parameters, parameter::ArcResolution));
    TCommandText sortLayers(TextParameter(parameters, parameter::SortLayers, "No"));
    TCommandText textLanguage(TextParameter(parameters, parameter::DrawTextLanguage));
    const int32_t ignoreSingleNets = FlagParameter(parameters, parameter::IgnoreSingleNets);
    const int32_t validateNets = FlagParameter(parameters, parameter::ValidateNets);
    DllApi::My_ID_PREF_GENERAL(EngineWindowHandle(), centerImage, autoRepeat, apertureListInMils,
                               snapInPickbox, pcbWidth.data(), pcbHeight.data(), translucent,
                               currentLayerLast, arcResolution.data(), textLanguage.data(), ignoreSingleNets,
                               validateNets, sortLayers.data());
}

void TPlotwiseDocumentOperations::PreferencesDrawMode(win::IUnknown*, char* parameters) {
    SetDrawMode(*this, parameters, DllApi::My_ID_PREF_DRAWMODE);
}

void TPlotwiseDocumentOperations::ViewGrid(win::IUnknown*, char* parameters) {
    SetDrawMode(*this, parameters, DllApi::My_ID_VIEW_GRID);
}

void TPlotwiseDocumentOperations::PreferencesBox(win::IUnknown*, char* parameters) {
    SetFilmBox(*this, parameters, DllApi::My_ID_PREF_BOX);
}

void TPlotwiseDocumentOperations::EditBoundBox(win::IUnknown*, char* parameters) {
    SetFilmBox(*this, parameters, DllApi::My_ID_EDIT_BOUNDBOX);
}

// The view commands with parameters: isolating a layer, zooming (about a point when one is
// given) and switching between the engine's CAM and NC editors.
namespace {

using TZoomEntry = void (*)(int32_t window);
using TZoomAboutEntry = void (*)(int32_t window, double logicalX, double logicalY);

// Without "MouseXLog" the engine zooms about its own centre; with it, the point needs both
// coordinates and a half-given point is ignored.
void Zoom(TPlotwiseDocumentOperations& document, const char* parameters, TZoomEntry zoom,
          TZoomAboutEntry zoomAbout) {
    document.FocusEditorView();
    if (!OptionalParameter(parameters, parameter::MouseXLog)) {
        zoom(document.EngineWindowHandle());
        return;
    }
    const double x = RealParameter(parameters, parameter::MouseXLog);
    if (!OptionalParameter(parameters, parameter::MouseYLog)) return;
    const double y = RealParameter(parameters, parameter::MouseYLog);
    zoomAbout(document.EngineWindowHandle(), x, y);
}

} // namespace

void TPlotwiseDocumentOperations::ViewIsolateLayer(win::IUnknown*, char* parameters) {
    FocusEditorView();
    DllApi::My_ID_VIEW_ISOLATE_LAYER(EngineWindowHandle(), IntegerParameter(parameters, parameter::LayerNo));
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

// The on/off view switches: each turns one display mode of the engine off (1) or on (0) and
// marks the document modified. Without its parameter a switch passes the mode's present state,
// so it turns the mode to the other state.
namespace {

// The engine handle a switch needs: without it the switch does nothing at all.
enum class TNeeds { Nothing, Document, View };
// The handle the state query is asked with.
enum class TAsks { Document, View };

struct TViewSwitch {
    const char* Parameter;
    int32_t (*State)(int32_t handle); // nullptr: the mode is taken as off, so 0 is passed
    TAsks Asks;
    void (*Entry)(int32_t window, int32_t off);
    TNeeds Needs;
};

// process, parameter, state query, handle asked, entry point, handle needed. The retract view
// reads the plunge view's parameter: the menus give it no name of its own.
#define VIEW_SWITCHES(SWITCH)                                                                                \
    SWITCH(DrawNegative, "DrawNegativeOnOff", DllApi::CAMAPI_QueryDocumentData_Negative, Document,           \
           DllApi::My_ID_DRAW_NEGATIVE, Nothing)                                                             \
    SWITCH(DrillSymbol, "TurnDrillSymbolsOnOff", DllApi::CAMAPI_QueryDocumentData_DrillSymbol, Document,     \
           DllApi::My_ID_DRILL_SYMBOL, Nothing)                                                              \
    SWITCH(HighlightAll, "TurnHighlightDcodeOnOff", DllApi::CAMAPI_QueryViewData_HighlightAll, View,         \
           DllApi::My_ID_HIGHLIGHT_ALL, View)                                                                \
    SWITCH(ViewFill, "TurnFillOnOff", DllApi::CAMAPI_QueryDocumentData_Fill, Document,                       \
           DllApi::My_ID_VIEW_FILL, Document)                                                                \
    SWITCH(ViewTranslucent, "ViewTranslucentOnOff", DllApi::CAMAPI_QueryDocumentData_Translucent, Document,  \
           DllApi::My_ID_VIEW_TRANSLUCENT, Document)                                                         \
    SWITCH(ToolsMillArrow, "TurnMillArrowOnOff", DllApi::CAMAPI_QueryDocumentData_MillArrow, Document,       \
           DllApi::My_ID_TOOLS_MILL_ARROW, Document)                                                         \
    SWITCH(ToolsMillViewOriginal, "TurnCenterlinePathOnOff", DllApi::CAMAPI_QueryDocumentData_Centerline,    \
           Document, DllApi::My_ID_TOOLS_MILL_VIEWORIGINAL, Document)                                        \
    SWITCH(ToolsMillViewPlunge, "TurnViewPlungeOnOff", DllApi::CAMAPI_QueryDocumentData_Plunge, Document,    \
           DllApi::My_ID_TOOLS_MILL_VIEWPLUNGE, Document)                                                    \
    SWITCH(ToolsMillViewRetract, "TurnViewPlungeOnOff", DllApi::CAMAPI_QueryDocumentData_Retract, Document,  \
           DllApi::My_ID_TOOLS_MILL_VIEWRETRACT, Document)                                                   \
    SWITCH(ViewBoundBox, "ViewBoundBoxOnOff", nullptr, Document, DllApi::My_ID_VIEW_BOUNDBOX, Nothing)       \
    SWITCH(ViewShowDiff, "TurnLayersDifferenceOnOff", nullptr, Document, DllApi::My_ID_VIEW_SHOWDIFF, Nothing)

int32_t HandleOf(TPlotwiseDocumentOperations& document, TAsks kind) {
    return kind == TAsks::View ? document.EngineViewHandle() : document.EngineDocumentHandle();
}

bool HasNeededHandle(TPlotwiseDocumentOperations& document, TNeeds needs) {
    switch (needs) {
    case TNeeds::Document:
        return document.EngineDocumentHandle() != 0;
    case TNeeds::View:
        return document.EngineViewHandle() != 0;
    default:
        return true;
    }
}

int32_t SwitchValue(TPlotwiseDocumentOperations& document, const TViewSwitch& viewSwitch,
                    const char* parameters) {
    if (const std::optional<std::string> value = OptionalParameter(parameters, viewSwitch.Parameter))
        return host::EqualText(*value, "Off") ? 1 : 0;
    if (!viewSwitch.State) return 0;
    return viewSwitch.State(HandleOf(document, viewSwitch.Asks)) == 1 ? 1 : 0;
}

void RunViewSwitch(TPlotwiseDocumentOperations& document, const TViewSwitch& viewSwitch,
                   const char* parameters) {
    if (!HasNeededHandle(document, viewSwitch.Needs)) return;
    document.FocusEditorView();
    viewSwitch.Entry(document.EngineWindowHandle(), SwitchValue(document, viewSwitch, parameters));
    document.SetModified(win::True);
}

} // namespace

#define VIEW_SWITCH_OPERATION(process, parameter, state, asks, entry, needs)                                 \
    void TPlotwiseDocumentOperations::process(win::IUnknown*, char* parameters) {                            \
        static constexpr TViewSwitch viewSwitch{parameter, state, TAsks::asks, entry, TNeeds::needs};        \
        RunViewSwitch(*this, viewSwitch, parameters);                                                        \
    }
VIEW_SWITCHES(VIEW_SWITCH_OPERATION)
#undef VIEW_SWITCH_OPERATION

} // namespace plotwise
