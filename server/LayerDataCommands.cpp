// The layer and display commands: each changes the engine's document data directly instead of
// starting an engine command. They are what the panel records the user's layer actions into,
// so their parameters are the ones those steps carry. Without an engine document each does
// nothing; none marks the document modified.
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/MacroSteps.h"
#include "server/ObjectSnapModes.h"
#include "server/PlotwiseDocumentOperations.h"
#include "server/TextHelpers.h"
#include "server/WorkspacePanel.h"

namespace {

constexpr int32_t kWrite = 0;
constexpr int32_t kRead = 1;
constexpr int32_t kShown = 0;
constexpr const char* kSetCurrentLayerEx = "SetCurrentLayerEx";

// "Off" (any case) is the engine's flag 1 (hidden, locked); anything else and absent are 0.
int32_t OffFlagParameter(const char* parameters, const char* name) {
    return ChoiceParameter(parameters, name, {{"Off", 1}}, 0, 0);
}

void Refresh(int32_t document) {
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    CAMApi::CAMAPI_Redraw();
}

void ShowLayer(int32_t document, int32_t layer) {
    int32_t shown = kShown;
    CAMApi::CAMAPI_QueryDocumentData_OnOff(kWrite, document, layer, &shown);
}

void MakeCurrentAndShow(int32_t document, int32_t layer) {
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kWrite, document, &layer);
    ShowLayer(document, layer);
}

// The units code and current aperture, read, changed by change, written back; then a redraw.
template <class F> void ChangeIntFields(int32_t document, F change) {
    int32_t units = 0, aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, document, &units, &aperture);
    change(units, aperture);
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kWrite, document, &units, &aperture);
    CAMApi::CAMAPI_Redraw();
}

enum class TLayerStep { Next, Previous, NextSignalPlane };

struct TLayerStepName {
    TLayerStep Step;
    const char* Name; // as the step is recorded
};
constexpr TLayerStepName kLayerSteps[] = {
    {TLayerStep::Next, "Next"},
    {TLayerStep::Previous, "Previous"},
    {TLayerStep::NextSignalPlane, "NextSignalPlane"},
};

int32_t SteppedLayer(int32_t document, TLayerStep step) {
    int32_t current = 0;
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kRead, document, &current);
    const int32_t top = CAMApi::CAMAPI_GetTopLayer(document, current);
    switch (step) {
    case TLayerStep::Next:
        return top > current ? CAMApi::CAMAPI_GetNextValidLayer(document, current, top) : current;
    case TLayerStep::Previous:
        return current > 1 ? CAMApi::CAMAPI_GetPrevValidLayer(document, current) : current;
    case TLayerStep::NextSignalPlane:
        return CAMApi::CAMAPI_GetNextSignalLayer(document, current, top);
    }
    return current;
}

} // namespace

void TPlotwiseDocumentOperations::SetCurrentLayer(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const std::optional<int32_t> layer = WholeIntegerParameter(parameters, "LayerNo");
    if (!layer) return;
    MakeCurrentAndShow(document, *layer);
    Refresh(document);
}

void TPlotwiseDocumentOperations::SetCurrentLayerEx(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const std::optional<std::string> name = OptionalParameter(parameters, "LayerName");
    if (!name) return;
    const TLayerStep step =
        TLayerStep(ChoiceParameter(parameters, "LayerName", {{"Next", 0}, {"Previous", 1}}, 2, 2));
    const int32_t current = SteppedLayer(document, step);
    MakeCurrentAndShow(document, current);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    IWorkspacePanel* panel = GetPanel();
    if (panel) panel->RebuildLayerTree();
    CAMApi::CAMAPI_DrawSingleLayer(current, 0);
    if (panel && panel->IsMacroRecording())
        RecordMacroStep(document, kSetCurrentLayerEx,
                        {{kMacroText, "LayerName", kLayerSteps[static_cast<int>(step)].Name}});
}

void TPlotwiseDocumentOperations::SetCurrentDcode(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t dcode = IntegerParameter(parameters, "Dcode");
    ChangeIntFields(document, [dcode](int32_t&, int32_t& aperture) { aperture = dcode; });
}

void TPlotwiseDocumentOperations::SetSnapMode(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    int32_t snap = ChoiceParameter(parameters, "SnapMode", kObjectSnaps, 0, 0);
    CAMApi::CAMAPI_QueryDocumentData_GridSnap(document, kWrite, &snap);
    CAMApi::CAMAPI_Redraw();
}

void TPlotwiseDocumentOperations::SetUnits(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const std::optional<std::string> given = OptionalParameter(parameters, "Units");
    const int32_t code = ChoiceParameter(parameters, "Units", {{"Metric", 1}}, 0, 0);
    ChangeIntFields(document, [&](int32_t& units, int32_t&) {
        if (given) units = code;
    });
}

void TPlotwiseDocumentOperations::RenameLayer(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, "LayerNumber");
    TCommandText name(TextParameter(parameters, "NewName"));
    CAMApi::CAMAPI_ExecDocumentMethod_RenameLayer(document, layer, name.data());
}

void TPlotwiseDocumentOperations::TurnLayerOnOff(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, "LayerNo");
    int32_t off = OffFlagParameter(parameters, "TurnLayerOnOff");
    CAMApi::CAMAPI_QueryDocumentData_OnOff(kWrite, document, layer, &off);
    Refresh(document);
}

void TPlotwiseDocumentOperations::LayerToggleLock(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, "LayerNo");
    int32_t locked = OffFlagParameter(parameters, "ToggleLayerLock");
    CAMApi::CAMAPI_QueryDocumentData_LockUnlock(kWrite, document, layer, &locked);
}

void TPlotwiseDocumentOperations::LayersOnOff(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t off = OffFlagParameter(parameters, "TurnOnOff");
    for (int32_t layer : LayerListParameter(parameters, "Layers2TurnOnOff")) {
        int32_t value = off;
        CAMApi::CAMAPI_QueryDocumentData_OnOff(kWrite, document, layer, &value);
    }
    Refresh(document);
}

void TPlotwiseDocumentOperations::ChangeLayerColor(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, "LayerNo");
    const std::optional<std::string> name = OptionalParameter(parameters, "SelectedColor");
    int32_t colour = name ? ColorNameToColor(*name) : 0;
    CAMApi::CAMAPI_QueryDocumentData_LayerColor(kWrite, document, layer, &colour);
    CAMApi::CAMAPI_QueryDocumentData_FlashColor(kWrite, document, layer, &colour);
    Refresh(document);
}

void TPlotwiseDocumentOperations::ViewDeleteLayer(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(document, IntegerParameter(parameters, "LayerNo"), 1);
    Refresh(document);
}

void TPlotwiseDocumentOperations::ViewDeleteLayers(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    for (int32_t layer : LayerListParameter(parameters, "Layers2Delete"))
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(document, layer, 1);
    Refresh(document);
}

void TPlotwiseDocumentOperations::ResetDocument(win::IUnknown*, char*) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    CAMApi::CAMAPI_ReInitializeDocument(document);
}

void TPlotwiseDocumentOperations::ZoomMouseWheel(win::IUnknown*, char* parameters) {
    if (EngineDocumentHandle() == 0) return;
    DllApi::CAMAPI_OnMouseWheel(EngineWindowHandle(), IntegerParameter(parameters, "Flags"),
                                IntegerParameter(parameters, "ZDelta", 120),
                                IntegerParameter(parameters, "MouseXPos", 1),
                                IntegerParameter(parameters, "MouseYPos", 1));
}
