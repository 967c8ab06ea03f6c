// The preference commands and their view-menu twins: each hands its settings to the engine,
// which keeps them; the document is left unmodified.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/ObjectSnapModes.h"
#include "server/PlotwiseDocumentOperations.h"

namespace {

using TDrawModeEntry = void (*)(int32_t window, int32_t gridOn, char* xGrid, char* yGrid, int32_t ortho,
                                int32_t blip, int32_t arcDirection, int32_t objectSnap, int32_t units);
using TBoxEntry = void (*)(int32_t window, char* filmBox, int32_t displayAtStartUp);

// Common body of PreferencesDrawMode and ViewGrid, which differ only in the entry they pass. Both
// entries must keep the TDrawModeEntry signature. Seven of its nine arguments are plain int32_t,
// so two of them swapped in the call below would still compile.
void SetDrawMode(TPlotwiseDocumentOperations& document, const char* parameters, TDrawModeEntry entry) {
    document.FocusEditorView();
    const int32_t gridOn = FlagParameter(parameters, "GridOn");
    // The grid sizes stay text all the way to the engine. The entry takes char*, so each value
    // gets a named TCommandText that lives until the call returns.
    TCommandText xGrid(TextParameter(parameters, "XGridSize"));
    TCommandText yGrid(TextParameter(parameters, "YGridSize"));
    const int32_t ortho = FlagParameter(parameters, "OrthoMode");
    const int32_t blip = FlagParameter(parameters, "BlipMode");
    // The listed text gives 1. Another text takes the fourth argument and an absent parameter the
    // fifth; here both are 0.
    const int32_t arcDirection = ChoiceParameter(parameters, "ArcDirection", {{"C - Clockwise", 1}}, 0, 0);
    const int32_t objectSnap = ChoiceParameter(parameters, "ObjectSnap", kObjectSnaps, 0, 0);
    const int32_t units = ChoiceParameter(parameters, "Units", {{"Metric", 1}}, 0, 0);
    entry(document.EngineWindowHandle(), gridOn, xGrid.data(), yGrid.data(), ortho, blip, arcDirection,
          objectSnap, units);
}

// Common body of PreferencesBox and EditBoundBox. The film box name goes on as text and is not
// checked here.
void SetFilmBox(TPlotwiseDocumentOperations& document, const char* parameters, TBoxEntry entry) {
    document.FocusEditorView();
    TCommandText filmBox(TextParameter(parameters, "CurrentFilmBox"));
    // The name is spelled as the platform's menus write it.
    const int32_t atStartUp = FlagParameter(parameters, "DisplayFimBoxAtStartUp");
    entry(document.EngineWindowHandle(), filmBox.data(), atStartUp);
}

} // namespace

// Reads each setting into a local before the single engine call, so a setting left out of the
// parameters is still sent, with its default, rather than skipped.
void TPlotwiseDocumentOperations::PreferencesGeneral(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t centerImage = FlagParameter(parameters, "CenterImageInDatabase");
    const int32_t autoRepeat = FlagParameter(parameters, "AutoRepeatFunctions");
    const int32_t apertureListInMils = FlagParameter(parameters, "ApertureListInMils");
    const int32_t snapInPickbox = FlagParameter(parameters, "ObjectSnapWithinPickbox");
    TCommandText pcbWidth(TextParameter(parameters, "DefaultPCBWidth"));
    TCommandText pcbHeight(TextParameter(parameters, "DefaultPCBHeight"));
    const int32_t translucent = FlagParameter(parameters, "DefaultViewTanslucent");
    const int32_t currentLayerLast = FlagParameter(parameters, "DrawCurrentLayerLast");
    TCommandText arcResolution(TextParameter(parameters, "ArcResolution"));
    // An absent SortLayers reaches the engine as "No". It is read before the text language but
    // passed after everything else, so the call must be matched to the entry's signature and not
    // to the order of these lines.
    TCommandText sortLayers(TextParameter(parameters, "SortLayers", "No"));
    TCommandText textLanguage(TextParameter(parameters, "DrawTextLanguage"));
    const int32_t ignoreSingleNets = FlagParameter(parameters, "IgnoreSingleNets");
    const int32_t validateNets = FlagParameter(parameters, "ValidateNets");
    DllApi::My_ID_PREF_GENERAL(EngineWindowHandle(), centerImage, autoRepeat, apertureListInMils,
                               snapInPickbox, pcbWidth.data(), pcbHeight.data(), translucent,
                               currentLayerLast, arcResolution.data(), textLanguage.data(), ignoreSingleNets,
                               validateNets, sortLayers.data());
}

void TPlotwiseDocumentOperations::PreferencesDrawMode(win::IUnknown*, char* parameters) {
    SetDrawMode(*this, parameters, DllApi::My_ID_PREF_DRAWMODE);
}

// Reads the same settings with the same defaults as PreferencesDrawMode, so a change to
// SetDrawMode reaches both commands.
void TPlotwiseDocumentOperations::ViewGrid(win::IUnknown*, char* parameters) {
    SetDrawMode(*this, parameters, DllApi::My_ID_VIEW_GRID);
}

void TPlotwiseDocumentOperations::PreferencesBox(win::IUnknown*, char* parameters) {
    SetFilmBox(*this, parameters, DllApi::My_ID_PREF_BOX);
}

void TPlotwiseDocumentOperations::EditBoundBox(win::IUnknown*, char* parameters) {
    SetFilmBox(*this, parameters, DllApi::My_ID_EDIT_BOUNDBOX);
}
