// The LayerData family of the command table. The layer and display commands change the engine's
// document data directly instead of starting an engine command: they are what the panel records
// the user's layer actions into, so their parameters are the ones those steps carry; without an
// engine document each does nothing. The rest hand their work to the platform or to the outside
// import library: the about box, running and editing macro files, and the Zentrix ASCII import.
// None marks the document modified.
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "host/HostClient.h"
#include "host/HostMessageForm.h"
#include "platform/ui/FileDialog.h"
#include "platform/win/Buffer.h"
#include "server/CommandParameters.h"
#include "server/FileOutput.h"
#include "server/LoadTresselPCBLib.h"
#include "server/MacroSteps.h"
#include "server/ObjectSnapModes.h"
#include "server/PlotwiseDocumentOperations.h"
#include "server/TextHelpers.h"
#include "server/WorkspacePanel.h"

#include <array>
#include <optional>
#include <string>

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
constexpr const char* Flags = "Flags";
constexpr const char* LayerName = "LayerName";
constexpr const char* Layers2Delete = "Layers2Delete";
constexpr const char* Layers2TurnOnOff = "Layers2TurnOnOff";
constexpr const char* NewName = "NewName";
constexpr const char* SelectedColor = "SelectedColor";
constexpr const char* SnapMode = "SnapMode";
constexpr const char* ToggleLayerLock = "ToggleLayerLock";
constexpr const char* TurnLayerOnOff = "TurnLayerOnOff";
constexpr const char* TurnOnOff = "TurnOnOff";
constexpr const char* ZDelta = "ZDelta";
} // namespace parameter

namespace {

// Direction codes of the QueryDocumentData calls that take one: with 0 the engine takes the value
// behind the pointer, with 1 it fills it in.
constexpr int32_t kWrite = 0;
constexpr int32_t kRead = 1;
constexpr int32_t kShown = 0;
constexpr const char* kSetCurrentLayerEx = "SetCurrentLayerEx";

// "Off" (any case) is the engine's flag 1 (hidden, locked); anything else and absent are 0.
int32_t OffFlagParameter(const char* parameters, const char* name) {
    return ChoiceParameter(parameters, name, {{"Off", 1}}, 0, 0);
}

// Call this after a command's last change, not after each one: LayersOnOff and ViewDeleteLayers
// work through a whole list and then refresh once.
void Refresh(int32_t document) {
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    CAMApi::CAMAPI_Redraw();
}

void ShowLayer(int32_t document, int32_t layer) {
    int32_t shown = kShown;
    CAMApi::CAMAPI_QueryDocumentData_OnOff(kWrite, document, layer, &shown);
}

// The current layer is turned on as well, so stepping to a hidden layer makes it visible.
void MakeCurrentAndShow(int32_t document, int32_t layer) {
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kWrite, document, &layer);
    ShowLayer(document, layer);
}

// The units code and current aperture, read, changed by change, written back; then a redraw.
template <class F> void ChangeIntFields(int32_t document, F change) {
    // The write sends both fields together, so both are read first; otherwise changing one would
    // overwrite the other with 0. With units 1 and aperture 10 stored, a change that sets the
    // aperture to 25 writes back 1 and 25.
    int32_t units = 0, aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, document, &units, &aperture);
    change(units, aperture);
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kWrite, document, &units, &aperture);
    CAMApi::CAMAPI_Redraw();
}

// The numeric values matter: SetCurrentLayerEx casts the 0, 1 or 2 from ChoiceParameter to this
// type and also uses it as the index into kLayerSteps. A new step or another order has to be
// carried through all three places.
enum class TLayerStep { Next, Previous, NextSignalPlane };

struct TLayerStepName {
    TLayerStep Step;
    const char* Name; // as the step is recorded
};
// Lookup is by position, not by the Step field, so the entries must stand in enumerator order;
// swapped entries would record the wrong word.
constexpr TLayerStepName kLayerSteps[] = {
    {TLayerStep::Next, "Next"},
    {TLayerStep::Previous, "Previous"},
    {TLayerStep::NextSignalPlane, "NextSignalPlane"},
};

// Works out the target layer without changing the current one. Next and Previous stay put at the
// ends: with current 4 and top 4, Next gives 4; with current 1, Previous gives 1. NextSignalPlane
// leaves the choice to the engine.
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
    // A layer number that is missing or not whole ends the command before anything is changed.
    const std::optional<int32_t> layer = WholeIntegerParameter(parameters, parameter::LayerNo);
    if (!layer) return;
    MakeCurrentAndShow(document, *layer);
    Refresh(document);
}

// Steps from the current layer instead of taking a number. In place of Refresh it asks for the
// extents, rebuilds the panel's tree and then draws just the new layer.
void TPlotwiseDocumentOperations::SetCurrentLayerEx(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const std::optional<std::string> name = OptionalParameter(parameters, parameter::LayerName);
    if (!name) return;
    // A given name other than Next or Previous yields 2, NextSignalPlane. That word is not in the
    // choice list itself and is matched by this fallback, so a recorded NextSignalPlane step plays
    // back as the same step.
    const TLayerStep step =
        TLayerStep(ChoiceParameter(parameters, parameter::LayerName, {{"Next", 0}, {"Previous", 1}}, 2, 2));
    const int32_t current = SteppedLayer(document, step);
    MakeCurrentAndShow(document, current);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    IWorkspacePanel* panel = GetPanel();
    if (panel) panel->RebuildLayerTree();
    CAMApi::CAMAPI_DrawSingleLayer(current, 0);
    // The table's word is recorded, not the text given: a LayerName of "Other" is recorded as
    // NextSignalPlane. Without a panel nothing is recorded, but the step has still been carried
    // out.
    if (panel && panel->IsMacroRecording())
        RecordMacroStep(document, kSetCurrentLayerEx,
                        {{kMacroText, parameter::LayerName, kLayerSteps[static_cast<int>(step)].Name}});
}

void TPlotwiseDocumentOperations::SetCurrentDcode(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t dcode = IntegerParameter(parameters, parameter::Dcode);
    ChangeIntFields(document, [dcode](int32_t&, int32_t& aperture) { aperture = dcode; });
}

void TPlotwiseDocumentOperations::SetSnapMode(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    int32_t snap = ChoiceParameter(parameters, parameter::SnapMode, kObjectSnaps, 0, 0);
    // This call takes the document first and the direction second, the reverse of the other calls
    // here that take a direction. Both arguments are int32_t, so a swap would be easy to miss.
    CAMApi::CAMAPI_QueryDocumentData_GridSnap(document, kWrite, &snap);
    CAMApi::CAMAPI_Redraw();
}

void TPlotwiseDocumentOperations::SetUnits(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const std::optional<std::string> given = OptionalParameter(parameters, parameter::Units);
    const int32_t code = ChoiceParameter(parameters, parameter::Units, {{"Metric", 1}}, 0, 0);
    // "Metric" gives 1 and any other given value 0. Without a Units parameter the stored code is
    // kept, because the 0 that ChoiceParameter gives for an absent one would change it; the
    // write-back and redraw still happen.
    ChangeIntFields(document, [&](int32_t& units, int32_t&) {
        if (given) units = code;
    });
}

// Reads LayerNumber, where the other commands for a single numbered layer read LayerNo. No redraw
// is requested.
void TPlotwiseDocumentOperations::RenameLayer(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNumber);
    TCommandText name(TextParameter(parameters, parameter::NewName));
    CAMApi::CAMAPI_ExecDocumentMethod_RenameLayer(document, layer, name.data());
}

void TPlotwiseDocumentOperations::TurnLayerOnOff(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNo);
    int32_t off = OffFlagParameter(parameters, parameter::TurnLayerOnOff);
    CAMApi::CAMAPI_QueryDocumentData_OnOff(kWrite, document, layer, &off);
    Refresh(document);
}

// Sets a state rather than flipping it: "Off" writes 1 and anything else 0, so repeating the
// command with the same value writes the same state again.
void TPlotwiseDocumentOperations::LayerToggleLock(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNo);
    int32_t locked = OffFlagParameter(parameters, parameter::ToggleLayerLock);
    CAMApi::CAMAPI_QueryDocumentData_LockUnlock(kWrite, document, layer, &locked);
}

void TPlotwiseDocumentOperations::LayersOnOff(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t off = OffFlagParameter(parameters, parameter::TurnOnOff);
    for (int32_t layer : LayerListParameter(parameters, parameter::Layers2TurnOnOff)) {
        // Each layer gets a fresh copy because the engine receives an address; a value written
        // back for one layer cannot carry over to the next.
        int32_t value = off;
        CAMApi::CAMAPI_QueryDocumentData_OnOff(kWrite, document, layer, &value);
    }
    Refresh(document);
}

void TPlotwiseDocumentOperations::ChangeLayerColor(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNo);
    const std::optional<std::string> name = OptionalParameter(parameters, parameter::SelectedColor);
    // Without a SelectedColor the colour is 0 and is still written. The same variable then feeds
    // both the layer and the flash colour.
    int32_t colour = name ? ColorNameToColor(*name) : 0;
    CAMApi::CAMAPI_QueryDocumentData_LayerColor(kWrite, document, layer, &colour);
    CAMApi::CAMAPI_QueryDocumentData_FlashColor(kWrite, document, layer, &colour);
    Refresh(document);
}

void TPlotwiseDocumentOperations::ViewDeleteLayer(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(document, IntegerParameter(parameters, parameter::LayerNo),
                                                 1);
    Refresh(document);
}

void TPlotwiseDocumentOperations::ViewDeleteLayers(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    for (int32_t layer : LayerListParameter(parameters, parameter::Layers2Delete))
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(document, layer, 1);
    Refresh(document);
}

void TPlotwiseDocumentOperations::ResetDocument(win::IUnknown*, char*) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    CAMApi::CAMAPI_ReInitializeDocument(document);
}

// The document handle is only tested; the event goes to the engine by window handle. The delta
// falls back to 120 and each mouse position to 1.
void TPlotwiseDocumentOperations::ZoomMouseWheel(win::IUnknown*, char* parameters) {
    if (EngineDocumentHandle() == 0) return;
    DllApi::CAMAPI_OnMouseWheel(EngineWindowHandle(), IntegerParameter(parameters, parameter::Flags),
                                IntegerParameter(parameters, parameter::ZDelta, 120),
                                IntegerParameter(parameters, parameter::MouseXPos, 1),
                                IntegerParameter(parameters, parameter::MouseYPos, 1));
}

// The commands that hand their work to the platform or to the outside import library: the
// about box, running and editing macro files, and the Zentrix ASCII import. None marks the
// document modified.
namespace {

// Given to RunProcess as the size and used by MacroRun as the longest text allowed. The fixed
// parts take 30 characters (9 for FileName=, 10 for |Language=, 11 for ClientBasic), so a
// 225-character name fits and a 226-character one is refused.
constexpr int32_t kProcessParametersSize = 255;
constexpr const char* kHelpAboutProcess = "Client:HelpAbout";
constexpr const char* kRunMacroProcess = "Macro:RunMacro";
constexpr const char* kMacroLanguage = "ClientBasic";
constexpr const char* kMacroDialogTitle = "Open Macro File";
constexpr const char* kMacroFilter = "Macro Files (*.BAS)|*.BAS|All Files (*.*)|*.*";
constexpr const char* kZentrixFilter = "Zentrix ASCII Files (*.PCB)|*.PCB";
constexpr const char* kMacroNameSeparators = "|=";
constexpr const char* kMacroNameWithSeparator = "A macro file name cannot hold \"|\" or \"=\":\n";
constexpr const char* kMacroNameTooLong = "The macro file name is too long to be run:\n";

using TProcessParameters = std::array<char, win::kTextBufferSize>;

// The chosen file name; nothing when the user cancels. The dialog lives for this call only and
// keeps the class library's options unless others are named.
std::optional<std::string> ChooseFile(const char* title, const char* filter,
                                      std::optional<ui::TOpenOptions> options = std::nullopt) {
    ui::TOpenDialog dialog(nullptr);
    dialog.SetTitle(title);
    dialog.SetFilter(filter);
    // Filter indexes start at 1, so the dialog opens on the first pair of the filter text; for
    // macros that is *.BAS rather than *.*.
    dialog.SetFilterIndex(1);
    if (options) dialog.SetOptions(*options);
    if (!dialog.Execute()) return std::nullopt;
    return dialog.FileName();
}

std::optional<std::string> ChooseMacroFile() {
    return ChooseFile(kMacroDialogTitle, kMacroFilter);
}

// The import library is released however the import ends.
class TTresselImportBinding {
public:
    TTresselImportBinding() { LoadTresselPCBLib::BindTresselImport(); }
    ~TTresselImportBinding() { LoadTresselPCBLib::ReleaseTresselImport(); }
    TTresselImportBinding(const TTresselImportBinding&) = delete;
    TTresselImportBinding& operator=(const TTresselImportBinding&) = delete;
};

// Macro playback is flagged to the engine for as long as the platform runs the macro.
class TMacroPlaying {
public:
    explicit TMacroPlaying(int32_t document) : Document_(document) {
        CAMApi::CAMAPI_Set_MacroIsPlaying(Document_, 1);
    }
    // Uses the stored handle, so the flag is cleared on the document it was set on, even if
    // another one has become current meanwhile.
    ~TMacroPlaying() { CAMApi::CAMAPI_Set_MacroIsPlaying(Document_, 0); }
    TMacroPlaying(const TMacroPlaying&) = delete;
    TMacroPlaying& operator=(const TMacroPlaying&) = delete;

private:
    int32_t Document_;
};

} // namespace

void TPlotwiseDocumentOperations::AppAbout(win::IUnknown*, char*) {
    FocusEditorView();
    TProcessParameters parameters{};
    host::RunProcess(kHelpAboutProcess, parameters.data(), kProcessParametersSize, FirstView().get());
}

void TPlotwiseDocumentOperations::MacroEdit(win::IUnknown*, char*) {
    // Passing true leaves the decision to LoadFileOutput's own test of the current view;
    // cancelling the dialog does nothing.
    if (const std::optional<std::string> fileName = ChooseMacroFile()) LoadFileOutput(*fileName, true);
}

void TPlotwiseDocumentOperations::MacroRun(win::IUnknown*, char*) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    const std::optional<std::string> fileName = ChooseMacroFile();
    if (!fileName) return;
    // For C:\M\A.BAS this gives FileName=C:\M\A.BAS|Language=ClientBasic. The separator test below
    // looks at the name alone, since the full text holds both characters anyway.
    const std::string text = "FileName=" + *fileName + "|Language=" + kMacroLanguage;
    // The name is one parameter value: a separator in it would add parameters of its own, and a
    // cut would name another file.
    if (fileName->find_first_of(kMacroNameSeparators) != std::string::npos)
        return host::ShowErrorMessage(kMacroNameWithSeparator + *fileName);
    if (text.size() > kProcessParametersSize) return host::ShowErrorMessage(kMacroNameTooLong + *fileName);
    TProcessParameters parameters{};
    win::CopyToBuffer(parameters.data(), parameters.size(), text);
    // Stands after both refusals, so a refused name never sets the flag. It has to be a named
    // local: a temporary would be destroyed, and the flag cleared, before the macro starts.
    TMacroPlaying playing(document);
    host::RunProcess(kRunMacroProcess, parameters.data(), kProcessParametersSize, FirstView().get());
}

void TPlotwiseDocumentOperations::FileImportZentrixASCIIFile(win::IUnknown*, char*) {
    FocusEditorView();
    const std::optional<std::string> fileName =
        ChooseFile("", kZentrixFilter, ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
    if (!fileName) return;
    std::array<char, win::kTextBufferSize> name{};
    win::CopyToBuffer(name.data(), name.size(), *fileName);
    int32_t value = 0;
    // Created after the cancel check, so the library is bound only when there is a file to import.
    // As the last local it is destroyed first, once the import has returned.
    TTresselImportBinding binding;
    LoadTresselPCBLib::ImportFileIntoPlotwise(name.data(), &value);
}

} // namespace plotwise
