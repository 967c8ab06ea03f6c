// The on/off view switches: each turns one display mode of the engine off (1) or on (0) and
// marks the document modified. Without its parameter a switch passes the mode's present state,
// so it turns the mode to the other state.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "host/HostUtilities.h"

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
