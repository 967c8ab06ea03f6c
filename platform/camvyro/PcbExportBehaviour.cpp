/*
 * Answers questions about a document's PCB tables, mostly by position. The tables already lie on
 * the document: the create and generate entries only report success or failure, while the build
 * entries for split planes and rules store a selector (BuiltPlane, BuiltRuleKind) by which later
 * size and position calls pick their list. The build call therefore has to come before those, and
 * another build changes what the same position means. In the size and position entries an unknown
 * document or a position outside the table gives 0 or leaves the outputs as they were.
 */
#include "platform/camvyro/PcbExportBehaviour.h"

#include "platform/win/Paths.h"

#include <fstream>
#include <sstream>

namespace camvyro {
namespace {

TEnginePcbTables* TablesOf(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? &document->Pcb : nullptr;
}

// Turns a caller's position into a pointer, null when it is negative or past the end. The pointer
// aims into the vector itself, so it holds only as long as the vector is alive and unchanged.
template <class T> const T* At(const std::vector<T>& items, int32_t position) {
    return position >= 0 && size_t(position) < items.size() ? &items[size_t(position)] : nullptr;
}

// The member pointer chooses which list of handles to measure. The stackup has another element
// type and is counted on its own below.
int32_t Count(int32_t handle, std::vector<int32_t> TEnginePcbTables::*table) {
    TEnginePcbTables* tables = TablesOf(handle);
    return tables ? int32_t((tables->*table).size()) : 0;
}

// Converts to the type of the caller's variable; a null address is skipped, so a caller may leave
// out a number it does not need.
template <class T, class V> void Put(T* address, V value) {
    if (address) *address = static_cast<T>(value);
}

// Builds nothing: 0 stands for success and -1 for failure. A table named in FailingBuilds fails
// even for a known document.
int32_t Built(int32_t handle, std::string_view table) {
    const TEnginePcbTables* tables = TablesOf(handle);
    return tables && !tables->FailingBuilds.contains(std::string(table)) ? 0 : -1;
}

bool OnSignalLayer(const TEnginePrimitive* p) {
    return p && p->LayerType >= 0 && p->LayerType <= 2;
}

// The padstack numbers of the elements, one per run, and each run's count of elements on
// signal layers.
std::vector<std::pair<int32_t, int32_t>> Padstacks(TEngineDocument& document) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t handle : document.Pcb.PadstackElements) {
        const TEnginePrimitive* p = document.Primitive(handle);
        // An element whose handle finds no primitive gets the number -1. It still takes part in
        // the runs, so it can shift the positions of the padstacks after it.
        const int32_t number = p ? p->PadstackNo : -1;
        // Only neighbours are compared: the numbers 5, 5, 7, 5 give three runs, the last a second
        // one for 5. A run starts with a count of 0, so one without elements on signal layers
        // keeps its position.
        if (runs.empty() || runs.back().first != number) runs.push_back({number, 0});
        if (OnSignalLayer(p)) ++runs.back().second;
    }
    return runs;
}

// The answer points into runs, which is why the caller owns that vector and must keep it while
// using the pointer. The runs are worked out anew on each call, so they follow changes to the
// element list.
const std::pair<int32_t, int32_t>* Padstack(int32_t handle, int32_t padstack,
                                            std::vector<std::pair<int32_t, int32_t>>& runs) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return nullptr;
    runs = Padstacks(*document);
    return At(runs, padstack);
}

// Null when nothing is stored for the chosen plane; callers treat that like an empty list.
const std::vector<TEngineSplitPlane>* BuiltSplitPlanes(const TEnginePcbTables& tables) {
    auto it = tables.SplitPlanes.find(tables.BuiltPlane);
    return it == tables.SplitPlanes.end() ? nullptr : &it->second;
}

const std::vector<TEngineRule>* BuiltRules(const TEnginePcbTables& tables) {
    auto it = tables.Rules.find(tables.BuiltRuleKind);
    return it == tables.Rules.end() ? nullptr : &it->second;
}

} // namespace

int32_t TPcbExportBehaviour::CAMAPI_CreatePadStacks(int32_t document) {
    return Built(document, "PadStacks");
}
int32_t TPcbExportBehaviour::CAMAPI_CreateTraces(int32_t document) {
    return Built(document, "Traces");
}
int32_t TPcbExportBehaviour::CAMAPI_GenerateStackup(int32_t document) {
    return Built(document, "Stackup");
}

int32_t TPcbExportBehaviour::CAMAPI_GetPadstackSize(int32_t document) {
    return Count(document, &TEnginePcbTables::PadstackElements);
}
int32_t TPcbExportBehaviour::CAMAPI_GetTracesSize(int32_t document) {
    return Count(document, &TEnginePcbTables::Traces);
}
int32_t TPcbExportBehaviour::CAMAPI_GetStackupSize(int32_t document) {
    TEnginePcbTables* tables = TablesOf(document);
    return tables ? int32_t(tables->Stackup.size()) : 0;
}

int32_t TPcbExportBehaviour::CAMAPI_SplitPlanesSize(int32_t document) {
    TEnginePcbTables* tables = TablesOf(document);
    const auto* planes = tables ? BuiltSplitPlanes(*tables) : nullptr;
    return planes ? int32_t(planes->size()) : 0;
}

// The type is the one last given to CAMAPI_BuildDRCRuleByType, not an argument of this call.
int32_t TPcbExportBehaviour::CAMAPI_GetRuleSizeByType(int32_t document) {
    TEnginePcbTables* tables = TablesOf(document);
    const auto* rules = tables ? BuiltRules(*tables) : nullptr;
    return rules ? int32_t(rules->size()) : 0;
}

// The position counts single elements, not padstacks: for the numbers 5, 5, 7 it runs from 0 to 2,
// while padstack positions run from 0 to 1.
int32_t TPcbExportBehaviour::CAMAPI_GetBeamByPosition(int32_t document, int32_t position) {
    TEnginePcbTables* tables = TablesOf(document);
    const int32_t* found = tables ? At(tables->PadstackElements, position) : nullptr;
    return found ? *found : 0;
}

int32_t TPcbExportBehaviour::CAMAPI_GetTraceBeamByPosition(int32_t document, int32_t position) {
    TEnginePcbTables* tables = TablesOf(document);
    const int32_t* found = tables ? At(tables->Traces, position) : nullptr;
    return found ? *found : 0;
}

// An answer of 0 can mean that there is no such padstack or that none of its elements is on a
// signal layer.
int32_t TPcbExportBehaviour::CAMAPI_GetPadstackSizeEx(int32_t document, int32_t padstack) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    const auto* found = Padstack(document, padstack, runs);
    return found ? found->second : 0;
}

int32_t TPcbExportBehaviour::CAMAPI_IsBlindBurriedVia(int32_t document, int32_t padstack) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    const auto* found = Padstack(document, padstack, runs);
    if (!found) return 0;
    // The tables need no null check here, since a run was found and that takes a known document.
    const auto& blind = TablesOf(document)->BlindBuriedPadstacks;
    return std::find(blind.begin(), blind.end(), found->first) != blind.end() ? 1 : 0;
}

void TPcbExportBehaviour::CAMAPI_GetStackupItemByPosition(int32_t document, int32_t position, int32_t* kind,
                                                          int32_t* second, int32_t* index) {
    TEnginePcbTables* tables = TablesOf(document);
    const TEngineStackItem* item = tables ? At(tables->Stackup, position) : nullptr;
    if (!item) return;
    Put(kind, item->Kind);
    Put(second, item->Second);
    Put(index, item->Index);
}

void TPcbExportBehaviour::CAMAPI_GetNetByPosition(int32_t handle, int32_t position, char* name,
                                                  int32_t* first, int32_t* second) {
    TEngineDocument* document = DocumentOf(handle);
    const std::string* net = document ? At(document->Nets, position) : nullptr;
    if (!net) return;
    WriteText(name, *net);
    // The number handed out is one-based: position 0 answers 1.
    Put(first, position + 1);
    Put(second, 0);
}

void TPcbExportBehaviour::CAMAPI_GetNetForPlane(int32_t document, int32_t plane, char* name) {
    TEnginePcbTables* tables = TablesOf(document);
    if (!tables) return;
    auto it = tables->PlaneNets.find(plane);
    // A plane without a net writes an empty name, whereas an unknown document leaves the buffer as
    // it was.
    WriteText(name, it == tables->PlaneNets.end() ? std::string() : it->second);
}

void TPcbExportBehaviour::CAMAPI_BuildSplitPlanes(int32_t document, int32_t plane) {
    if (TEnginePcbTables* tables = TablesOf(document)) tables->BuiltPlane = plane;
}

int32_t TPcbExportBehaviour::CAMAPI_GetSplitPlaneByPosition(int32_t document, int32_t position, char* name) {
    TEnginePcbTables* tables = TablesOf(document);
    const auto* planes = tables ? BuiltSplitPlanes(*tables) : nullptr;
    const TEngineSplitPlane* plane = planes ? At(*planes, position) : nullptr;
    if (!plane) return 0;
    WriteText(name, plane->Net);
    // The net name goes out through the buffer and the plane's primitive is the result, so 0 is
    // kept for nothing found.
    return plane->Primitive;
}

// Takes a view, unlike the other entries: the kind is stored on that view's document, and the rule
// queries that follow are given the document's handle.
void TPcbExportBehaviour::CAMAPI_BuildDRCRuleByType(int32_t view, int32_t kind) {
    const TEngineView* found = Engine().View(view);
    if (TEnginePcbTables* tables = found ? TablesOf(found->Document) : nullptr) tables->BuiltRuleKind = kind;
}

void TPcbExportBehaviour::CAMAPI_GetRuleByPosition(int32_t document, int32_t position, int32_t* field1,
                                                   double* value1, double* value2, double* value3,
                                                   char* scopeA, char* scopeB) {
    TEnginePcbTables* tables = TablesOf(document);
    const auto* rules = tables ? BuiltRules(*tables) : nullptr;
    const TEngineRule* rule = rules ? At(*rules, position) : nullptr;
    if (!rule) return;
    Put(field1, rule->Field1);
    Put(value1, rule->Value1);
    Put(value2, rule->Value2);
    Put(value3, rule->Value3);
    if (scopeA) WriteText(scopeA, rule->ScopeA);
    if (scopeB) WriteText(scopeB, rule->ScopeB);
}

int32_t TPcbExportBehaviour::CAMAPI_ExistsAnySolderLayer(int32_t document) {
    TEnginePcbTables* tables = TablesOf(document);
    return tables && tables->HasSolderLayer ? 1 : 0;
}

int32_t TPcbExportBehaviour::CAMAPI_ExistsAnyPasteLayer(int32_t document) {
    TEnginePcbTables* tables = TablesOf(document);
    return tables && tables->HasPasteLayer ? 1 : 0;
}

void TPcbExportBehaviour::CAMAPI_QueryDocumentData_PCBAddress(int32_t document, char* fileName) {
    if (TEnginePcbTables* tables = TablesOf(document); tables && fileName)
        WriteText(fileName, tables->PcbAddress);
}

void TPcbExportBehaviour::CAMAPI_LoadRules(int32_t document, char* path) {
    TEnginePcbTables* tables = TablesOf(document);
    if (!tables || !path) return;
    // Binary mode keeps the line endings of the rule file as they are.
    std::ifstream in(win::ResolvePath(ReadText(path)), std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened still adds an entry, an empty one, so the list grows by one for
    // each call with a known document and a path.
    if (in) text << in.rdbuf();
    tables->LoadedRules.push_back(text.str());
}

} // namespace camvyro
