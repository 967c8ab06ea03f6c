/*
 * Reads and edits the per-document lists behind the panel's trees: steps with their inserts,
 * design-rule errors, nets, info lines and the macro. Entries look their document up from a
 * handle, a view or a window, and check an index with At or StepOf before using it; a failed
 * lookup ends in a neutral result instead of an error. The lists live in the engine's documents,
 * so what one call stores is what a later query or refresh sees. The refresh entries clear the
 * plug-in's tree first and then send the list again from its start.
 */
#include "platform/camvyro/ReportBehaviour.h"

#include "platform/camvyro/HookBehaviour.h"

#include <algorithm>
#include <cctype>

namespace camvyro {
namespace {

// The signed index comes straight from the caller, so the negative test has to precede the cast:
// -1 as size_t would be a huge number. With 3 items, 0 to 2 give a pointer and 3 gives nullptr.
// The pointer leads into the vector, so an insertion or erasure can leave it dangling.
template <class T> T* At(std::vector<T>& items, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[static_cast<size_t>(index)]
                                                                   : nullptr;
}

// Covers an unknown document and a bad step index in one test. Callers that get a step back may
// therefore use the document without checking it again, as DeleteStep and AssignCurrentStep do.
TEngineStep* StepOf(int32_t document, int32_t step) {
    TEngineDocument* found = DocumentOf(document);
    return found ? At(found->Steps, step) : nullptr;
}

const char* kNewInsert = "0,0,0,0,1,1,0,0,0";

// The size test must come first: std::equal gets no end for b and would run past a shorter one.
// The casts to unsigned char matter because std::tolower is undefined for negative char values.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

int32_t TReportBehaviour::CAMAPI_QueryDocumentData_StepName(int32_t mode, int32_t document, int32_t step,
                                                            char* name) {
    TEngineStep* found = StepOf(document, step);
    if (!found) return 0;
    ExchangeText(mode, name, found->Name);
    return 1;
}

int32_t TReportBehaviour::CAMAPI_QueryDocumentData_StepNameSize(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? static_cast<int32_t>(document->Steps.size()) : 0;
}

// Answers 0 for an unknown document as well as when the first step is current, so 0 alone does not
// prove that the document exists.
int32_t TReportBehaviour::CAMAPI_QueryDocumentData_StepNumber(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? document->CurrentStep : 0;
}

int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_DeleteStep(int32_t handle, int32_t step) {
    TEngineDocument* document = DocumentOf(handle);
    // StepOf also fails for an unknown document, so past this line the document pointer is not
    // null and the erase position is valid.
    if (!StepOf(handle, step)) return 0;
    document->Steps.erase(document->Steps.begin() + step);
    // Keeps the current index inside the shortened list. With 3 steps and step 2 current, deleting
    // one leaves size 2; 2 >= 2, so step 0 becomes current. An emptied list gives 0 too.
    if (document->CurrentStep >= static_cast<int32_t>(document->Steps.size())) document->CurrentStep = 0;
    Engine().NotifyChanged(*document);
    return 1;
}

int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_AssignCurrentStep(int32_t handle, int32_t step) {
    if (!StepOf(handle, step)) return 0;
    DocumentOf(handle)->CurrentStep = step;
    return 1;
}

int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_IsStepNested(int32_t document, int32_t step) {
    TEngineStep* found = StepOf(document, step);
    return found && found->Nested ? 1 : 0;
}

// Answers the zero-based index of the first match, so 0 is a hit and -1 means no match or no
// document. With steps "", "pcb", "Panel", the name "PANEL" gives 2.
int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_FindStep(int32_t handle, char* name, int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return -1;
    // Step names are found without regard to case; a free place (no name) is never found.
    const std::string wanted = ReadText(name);
    for (size_t step = 0; step < document->Steps.size(); ++step)
        if (!wanted.empty() && SameText(document->Steps[step].Name, wanted))
            return static_cast<int32_t>(step);
    return -1;
}

// The new insert goes to the end, so the indexes of the step's existing inserts stay valid for
// DeleteInsert and DatabaseInsert.
void TReportBehaviour::CAMAPI_ExecDocumentMethod_OnAddInsert(int32_t document, int32_t step) {
    if (TEngineStep* found = StepOf(document, step)) found->Inserts.push_back(kNewInsert);
}

void TReportBehaviour::CAMAPI_ExecDocumentMethod_DeleteInsert(int32_t document, int32_t step,
                                                              int32_t insert) {
    TEngineStep* found = StepOf(document, step);
    // insert counts from 0, while the steps tree shows numbers from 1: the line "[1] ..." is
    // insert 0. Erasing moves the later inserts down by one index.
    if (found && At(found->Inserts, insert)) found->Inserts.erase(found->Inserts.begin() + insert);
}

int32_t TReportBehaviour::CAMAPI_QueryDocumentData_DatabaseInsert(int32_t mode, int32_t document,
                                                                  int32_t step, int32_t insert, char* text) {
    TEngineStep* found = StepOf(document, step);
    std::string* entry = found ? At(found->Inserts, insert) : nullptr;
    if (!entry) return 0;
    ExchangeText(mode, text, *entry);
    return 1;
}

// Steps 1 on with a name, the current one at level 1 and the others at level 0, each followed by
// its inserts at level 2 as "[n] ..." (n from 1).
void TReportBehaviour::CAMAPI_ExecDocumentMethod_RefreshODBStepsTree(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return;
    TPluginCallbacks& plugin = Engine().Plugin;
    if (plugin.CAMClearODBStepsTView) plugin.CAMClearODBStepsTView(document->PluginDocument);
    // Tested after the clearing, so a plug-in that exports only the clear entry still gets its
    // tree emptied.
    if (!plugin.CAMDBInsertODBStepsTreeItem) return;
    // With steps "", "pcb", "panel", step 2 current and one insert in "panel", the plug-in
    // receives "pcb" at level 0, "panel" at level 1 and "[1] ..." at level 2.
    for (size_t number = 1; number < document->Steps.size(); ++number) {
        const TEngineStep& step = document->Steps[number];
        if (step.Name.empty()) continue;
        const uint8_t level = static_cast<int32_t>(number) == document->CurrentStep ? 1 : 0;
        plugin.CAMDBInsertODBStepsTreeItem(document->PluginDocument, TPluginCallbacks::Text(step.Name),
                                           level);
        for (size_t insert = 0; insert < step.Inserts.size(); ++insert) {
            const std::string text = "[" + std::to_string(insert + 1) + "] " + step.Inserts[insert];
            plugin.CAMDBInsertODBStepsTreeItem(document->PluginDocument, TPluginCallbacks::Text(text), 2);
        }
    }
}

int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_RefreshDrcTree(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    TPluginCallbacks& plugin = Engine().Plugin;
    if (plugin.CAMClearDrcTView) plugin.CAMClearDrcTView(document->PluginDocument);
    for (const TEngineDrcError& error : document->DrcErrors)
        if (plugin.CAMDBInsertDrcTreeItem)
            plugin.CAMDBInsertDrcTreeItem(document->PluginDocument, TPluginCallbacks::Text(error.Text), 0);
    // Counts the document's errors, not the items sent: the number is the same when the plug-in
    // has no insert entry.
    return static_cast<int32_t>(document->DrcErrors.size());
}

// Takes the error out by its place in the whole list, whatever its check, and sends no change
// notice, unlike the two fix entries below.
int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_ClearDrcTreeItem(int32_t handle, int32_t item) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !At(document->DrcErrors, item)) return 0;
    document->DrcErrors.erase(document->DrcErrors.begin() + item);
    return 1;
}

int32_t TReportBehaviour::CAMAPI_DRCChecks_FixOneItem(int32_t handle, int32_t check, int32_t item) {
    TEngineDocument* document = DocumentOf(handle);
    TEngineDrcError* error = document ? At(document->DrcErrors, item) : nullptr;
    // item indexes the whole error list, not the errors of one check. The check must match as
    // well, so an index that now points to another check's error removes nothing.
    if (!error || error->Check != check) return 0;
    document->DrcErrors.erase(document->DrcErrors.begin() + item);
    Engine().NotifyChanged(*document);
    return 1;
}

int32_t TReportBehaviour::CAMAPI_DRCChecks_FixAll(int32_t handle, int32_t check) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    const size_t before = document->DrcErrors.size();
    // Errors with checks 3, 5, 3 and check 3 shrink the list from 3 to 1, so the answer is 2. The
    // order of the remaining errors is kept.
    std::erase_if(document->DrcErrors, [check](const TEngineDrcError& e) { return e.Check == check; });
    const auto fixed = static_cast<int32_t>(before - document->DrcErrors.size());
    // Listeners hear of a change only when something was removed; a check without errors answers 0
    // quietly.
    if (fixed > 0) Engine().NotifyChanged(*document);
    return fixed;
}

int32_t TReportBehaviour::CAMAPI_ExecDocumentMethod_RefreshNetsTree(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    TPluginCallbacks& plugin = Engine().Plugin;
    if (plugin.CAMClearNetsTView) plugin.CAMClearNetsTView(document->PluginDocument);
    for (const std::string& net : document->Nets)
        if (plugin.CAMDBInsertNetsTreeItem)
            plugin.CAMDBInsertNetsTreeItem(document->PluginDocument, TPluginCallbacks::Text(net),
                                           const_cast<char*>(""), 0);
    return static_cast<int32_t>(document->Nets.size());
}

void TReportBehaviour::CAMAPI_ZoomNets(int32_t view, int32_t* nets, int32_t count) {
    TEngineView* found = Engine().View(view);
    TEngineDocument* document = found ? DocumentOf(found->Document) : nullptr;
    // A null array is ignored even with count 0, and a negative count would form an invalid range.
    // A count of 0 with a real pointer empties the kept list.
    if (!document || !nets || count < 0) return;
    document->ZoomedNets.assign(nets, nets + count);
}

void TReportBehaviour::CAMAPI_GetNetNameFromNetNo(int32_t handle, int32_t net, char* name) {
    TEngineDocument* document = DocumentOf(handle);
    // Net numbers start at 1, so net 1 is Nets[0]. Number 0 becomes index -1, which At refuses,
    // and the caller's buffer is left as it was.
    if (const std::string* found = document ? At(document->Nets, net - 1) : nullptr) WriteText(name, *found);
}

int32_t TReportBehaviour::CAMAPI_GetNetNoFromNetName(int32_t handle, char* name) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // The comparison is exact, including case, unlike the step search. The place found is raised
    // by 1, which leaves 0 free to mean not found.
    auto it = std::find(document->Nets.begin(), document->Nets.end(), ReadText(name));
    return it == document->Nets.end() ? 0 : static_cast<int32_t>(it - document->Nets.begin()) + 1;
}

int32_t TReportBehaviour::CAMAPI_CountNets(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    // Separates "no netlist" (-1, also for an unknown document) from a netlist that holds no nets
    // (0).
    return document && document->HasNetlist ? static_cast<int32_t>(document->Nets.size()) : -1;
}

void TReportBehaviour::CAMAPI_SetInfoQueryData(int32_t handle, char* line, int32_t level) {
    // Lines pile up in call order, and that order is the zero-based index GetInfoQueryData takes;
    // GetInfoQuerySize gives its upper bound.
    if (TEngineDocument* document = DocumentOf(handle)) document->Info.push_back({ReadText(line), level});
}

int32_t TReportBehaviour::CAMAPI_GetInfoQuerySize(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? static_cast<int32_t>(document->Info.size()) : 0;
}

int32_t TReportBehaviour::CAMAPI_GetInfoQueryType(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? document->InfoType : 0;
}

void TReportBehaviour::CAMAPI_GetInfoQueryData(int32_t handle, char* line, int32_t* level, int32_t index) {
    TEngineDocument* document = DocumentOf(handle);
    TEngineInfoLine* found = document ? At(document->Info, index) : nullptr;
    // Leaves both line and level untouched for an index outside the list.
    if (!found) return;
    WriteText(line, found->Text);
    Exchange(kRead, level, found->Level);
}

void TReportBehaviour::CAMAPI_GetInfoQueryTitle(int32_t handle, char* title) {
    if (TEngineDocument* document = DocumentOf(handle)) WriteText(title, document->InfoTitle);
}

int32_t TReportBehaviour::CAMAPI_RecordMacroCommand(int32_t handle, int32_t kind, char* name, char* value) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Stores the command whether or not Recording is set; the caller decides when to record.
    document->Macro.push_back({kind, ReadText(name), ReadText(value)});
    return 1;
}

void TReportBehaviour::CAMAPI_Set_MacroIsPlaying(int32_t handle, int32_t playing) {
    if (TEngineDocument* document = DocumentOf(handle)) document->MacroPlaying = playing != 0;
}

int32_t TReportBehaviour::CAMAPI_QueryDocumentData_IsRecording(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document && document->Recording ? 1 : 0;
}

// Starts a fresh recording: the commands of an earlier one are dropped. The macro entries above
// take a document handle, but this one and MacroStopRecording find the document through its
// window.
void TReportBehaviour::MacroRecord(int32_t window, char* fileName) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    if (!document) return;
    document->Recording = true;
    document->MacroFile = ReadText(fileName, win::MAX_PATH);
    document->Macro.clear();
}

void TReportBehaviour::MacroStopRecording(int32_t window) {
    // Only the flag changes; the recorded commands and the file name stay with the document until
    // the next MacroRecord.
    if (TEngineDocument* document = THookBehaviour::DocumentOfWindow(window)) document->Recording = false;
}

} // namespace camvyro
