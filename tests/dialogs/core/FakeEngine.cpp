#include "FakeEngine.h"

#include "binding/CAMApi.h"
#include "binding/EngineLibrary.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace fake {
namespace {

// Registering and loading must use the same path, since the module is found by it.
constexpr const char* kModulePath = PROJECT_BIN_DIR "/FakeCAMVyro.so";
constexpr size_t kText = 256;

std::unique_ptr<TFakeEngine>& Current() {
    static std::unique_ptr<TFakeEngine> engine;
    return engine;
}
// Valid only between SetUp and TearDown; outside them the holder is empty and the dereference is
// undefined.
TFakeEngine& E() {
    return *Current();
}

void Log(const char* name) {
    E().Calls.push_back(name);
}

// Mode 1 reads: the engine's value goes out to the caller. Other modes write: the caller's value
// is kept. A null address skips that one field, so a caller can ask for part of an entry. The
// casts let the two sides differ in type.
template <class T, class V> void Swap(int32_t mode, T* address, V& value) {
    if (!address) return;
    if (mode == 1)
        *address = static_cast<T>(value);
    else
        value = static_cast<V>(*address);
}
// The text form of Swap, with the same modes and the same null rule. The size is the room the
// caller's buffer is taken to have, so a caller with a smaller buffer than 256 would be overrun or
// read past its end.
void SwapText(int32_t mode, char* buffer, std::string& value, size_t size = kText) {
    if (!buffer) return;
    if (mode == 1)
        win::CopyToBuffer(buffer, size, value);
    else
        value = win::BufferText(buffer, size);
}

// Gives the last valid index, not the count: three strings give 2 and an empty list gives -1.
// Asking for an unknown kind creates an empty list for it.
int32_t ListSizeOf(std::map<int32_t, std::vector<std::string>>& lists, int32_t kind, int32_t* upper) {
    *upper = static_cast<int32_t>(lists[kind].size()) - 1;
    return 1;
}

// The list grows to reach the index in both directions. Writing index 4 into an empty list leaves
// 0 to 3 as empty strings, and ListSizeOf then reports 4. Reading past the end gives an empty text
// and lengthens the list as well.
int32_t StringsEntry(std::map<int32_t, std::vector<std::string>>& lists, int32_t mode, int32_t kind,
                     int32_t index, char* entry) {
    auto& list = lists[kind];
    if (index < 0) return 0;
    if (index >= static_cast<int32_t>(list.size())) list.resize(index + 1);
    SwapText(mode, entry, list[index]);
    return 1;
}

int32_t QueryListSize(int32_t kind, int32_t, int32_t* upper) {
    Log("QueryListSize");
    return ListSizeOf(E().Lists, kind, upper);
}
int32_t QueryStringsList(int32_t mode, int32_t, int32_t kind, int32_t index, char* entry) {
    Log("QueryStringsList");
    return StringsEntry(E().Lists, mode, kind, index, entry);
}
int32_t QueryNewListSize(int32_t kind, int32_t, int32_t* upper) {
    Log("QueryNewListSize");
    return ListSizeOf(E().NewLists, kind, upper);
}
int32_t QueryNewStringsList(int32_t mode, int32_t, int32_t kind, int32_t index, char* entry) {
    Log("QueryNewStringsList");
    return StringsEntry(E().NewLists, mode, kind, index, entry);
}

int32_t HeaderFolderNames(int32_t mode, int32_t, char* header, char* folder) {
    Log("QueryHeaderFolderNames");
    SwapText(mode, header, E().Header), SwapText(mode, folder, E().Folder);
    return 1;
}

int32_t IntFieldsEx(int32_t mode, int32_t, int32_t* type, int32_t* units, int32_t* zero, int32_t* lead,
                    int32_t* trail) {
    Log("QueryDocumentData_IntFieldsEx");
    auto& g = E().GerberFormat;
    Swap(mode, type, g[0]), Swap(mode, units, g[1]), Swap(mode, zero, g[2]), Swap(mode, lead, g[3]);
    Swap(mode, trail, g[4]);
    return 1;
}
int32_t IntFieldsGerb(int32_t mode, int32_t, int32_t* step, int32_t* composite, int32_t* circular,
                      int32_t* fireResolution, int32_t* vector) {
    Log("QueryDocumentData_IntFieldsGerb");
    auto& g = E().GerberOptions;
    Swap(mode, step, g[0]), Swap(mode, composite, g[1]), Swap(mode, circular, g[2]);
    Swap(mode, fireResolution, g[3]), Swap(mode, vector, g[4]);
    return 1;
}

// The step and the distance arguments run in opposite orders: yStep stands before xStep, but
// xDistance before yDistance. The pairs must be kept as they are when a field is added.
int32_t EditArrayInfo(int32_t mode, int32_t, int32_t* useStepRepeat, char* stepText, void* extents,
                      int32_t* rows, int32_t* columns, int32_t* yStep, int32_t* xStep, int32_t* modifyMode,
                      char* xDistance, char* yDistance, int32_t* spacingMode, char* xGap, char* yGap) {
    Log("QueryDocumentData_EditArrayInfo");
    auto& a = E().Array;
    Swap(mode, useStepRepeat, a.UseStepRepeat), SwapText(mode, stepText, a.StepText);
    // The rectangle arrives untyped and is taken as four 32-bit integers in a row.
    auto* rect = static_cast<int32_t*>(extents);
    for (size_t i = 0; i < 4; ++i) Swap(mode, rect + i, a.Extents[i]);
    Swap(mode, rows, a.Rows), Swap(mode, columns, a.Columns), Swap(mode, yStep, a.YStep);
    Swap(mode, xStep, a.XStep), Swap(mode, modifyMode, a.ModifyMode), SwapText(mode, xDistance, a.XDistance);
    SwapText(mode, yDistance, a.YDistance), Swap(mode, spacingMode, a.SpacingMode);
    SwapText(mode, xGap, a.XGap), SwapText(mode, yGap, a.YGap);
    return 1;
}

// The mode is the second argument here, not the first as in most entries. Only mode 0 adds sets:
// writing set 2 into an empty list makes three rows, the first two blank. Reading past the end
// returns 0 and leaves the caller's buffers untouched.
int32_t LayersSet(int32_t, int32_t mode, int32_t set, char* name, char* drillLayer, char* layerList) {
    Log("QueryDocumentData_LayersSet");
    auto& sets = E().Sets;
    if (set < 0) return 0;
    if (mode == 0 && set >= static_cast<int32_t>(sets.size())) sets.resize(set + 1);
    if (set >= static_cast<int32_t>(sets.size())) return 0;
    SwapText(mode, name, sets[set].Name), SwapText(mode, drillLayer, sets[set].DrillLayer);
    SwapText(mode, layerList, sets[set].Layers);
    return 1;
}
int32_t DeleteLayersSets(int32_t) {
    Log("QueryDocumentData_DeleteLayersSets");
    E().Sets.clear();
    return 1;
}
int32_t GetLayersSetsSize(int32_t) {
    return Log("QueryDocumentData_GetLayersSetsSize"), int32_t(E().Sets.size());
}
// The size is whatever the test put into OrderSize; it does not follow OrderText or the written
// rows.
int32_t GetLayersOrderSize(int32_t) {
    return Log("QueryDocumentData_GetLayersOrderSize"), E().OrderSize;
}
// Reading and writing use separate stores. A read hands out OrderText and leaves the order
// argument alone, while each write is appended to OrderWritten, so a test can check the sequence
// of writes.
int32_t LayerOrderEx(int32_t, int32_t mode, char* text, int32_t* order) {
    Log("QueryDocumentData_LayerOrderEx");
    if (mode == 1)
        win::CopyToBuffer(text, 513, E().OrderText);
    else
        E().OrderWritten.emplace_back(text, *order);
    return 1;
}

// The format array is filled as lead, trail, units, zero, type, which differs from the Gerber
// array, where type comes first.
int32_t DrillMillImportInfo(int32_t mode, int32_t, int32_t* lead, int32_t* trail, int32_t* units,
                            int32_t* zero, int32_t* type, double* toolSize) {
    Log("QueryDrillMillImportInfo");
    auto& f = E().DrillFormat;
    Swap(mode, lead, f[0]), Swap(mode, trail, f[1]), Swap(mode, units, f[2]), Swap(mode, zero, f[3]);
    Swap(mode, type, f[4]), Swap(mode, toolSize, E().ToolSize);
    return 1;
}
int32_t DrillMillToolNumber(int32_t mode, int32_t, int32_t* tool) {
    Log("Query_DrillMillToolNumber");
    Swap(mode, tool, E().ToolNumber);
    return 1;
}
// Shares DrillFormat with the import entry, so a format written through one is read back through
// the other. The header is exchanged with a 513 byte buffer instead of the default 256.
int32_t DrillMillExportInfo(int32_t mode, int32_t, int32_t* lead, int32_t* trail, int32_t* units,
                            int32_t* zero, int32_t* type, int32_t* layer, uint8_t* step, uint8_t* report,
                            char* header) {
    Log("QueryDrillMillExportInfo");
    auto& f = E().DrillFormat;
    Swap(mode, lead, f[0]), Swap(mode, trail, f[1]), Swap(mode, units, f[2]), Swap(mode, zero, f[3]);
    Swap(mode, type, f[4]), Swap(mode, layer, E().DrillLayer), Swap(mode, step, E().DrillStep);
    Swap(mode, report, E().DrillReport), SwapText(mode, header, E().DrillHeader, 513);
    return 1;
}

// The cast drops the signatures, so the compiler cannot check that a function's parameters match
// what the wrapper passes; a change to either side has to be made by hand on the other. Names
// carry the "CAMAPI_" prefix in this table but not in the call log.
win::testing::SymbolTable Symbols() {
#define FAKE_ENTRY(name, function)                                                                           \
    { "CAMAPI_" name, reinterpret_cast<void*>(&function) }
    return {
        FAKE_ENTRY("QueryListSize", QueryListSize),
        FAKE_ENTRY("QueryStringsList", QueryStringsList),
        FAKE_ENTRY("QueryNewListSize", QueryNewListSize),
        FAKE_ENTRY("QueryNewStringsList", QueryNewStringsList),
        FAKE_ENTRY("QueryHeaderFolderNames", HeaderFolderNames),
        FAKE_ENTRY("QueryDocumentData_IntFieldsEx", IntFieldsEx),
        FAKE_ENTRY("QueryDocumentData_IntFieldsGerb", IntFieldsGerb),
        FAKE_ENTRY("QueryDocumentData_EditArrayInfo", EditArrayInfo),
        FAKE_ENTRY("QueryDocumentData_LayersSet", LayersSet),
        FAKE_ENTRY("QueryDocumentData_DeleteLayersSets", DeleteLayersSets),
        FAKE_ENTRY("QueryDocumentData_GetLayersSetsSize", GetLayersSetsSize),
        FAKE_ENTRY("QueryDocumentData_GetLayersOrderSize", GetLayersOrderSize),
        FAKE_ENTRY("QueryDocumentData_LayerOrderEx", LayerOrderEx),
        FAKE_ENTRY("QueryDrillMillImportInfo", DrillMillImportInfo),
        FAKE_ENTRY("Query_DrillMillToolNumber", DrillMillToolNumber),
        FAKE_ENTRY("QueryDrillMillExportInfo", DrillMillExportInfo),
    };
#undef FAKE_ENTRY
}

// Set by SetUp before Bind, which looks names up in it, and released by TearDown.
win::HMODULE module = 0;

} // namespace

// Compares whole names, so "QueryListSize" counts its calls and "CAMAPI_QueryListSize" gives 0.
int TFakeEngine::Count(const std::string& entry) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), entry));
}

void TransferTest::SetUp() {
    // The stand-in stays loaded for the whole run: what its libraries allocate when they are
    // loaded stays theirs (and known to the leak checker) instead of an unloaded module's.
    static void* const keptLoaded = dlopen(PROJECT_BIN_DIR "/CAMVyro.so", RTLD_NOW | RTLD_LOCAL);
    (void)keptLoaded;
    ScratchFolders::SetUp();
    ASSERT_TRUE(standIn.Loaded()) << "CAMVyro.so not found in " PROJECT_BIN_DIR;
    // A new engine for each test, so no lists, options or logged calls carry over.
    Current() = std::make_unique<TFakeEngine>();
    win::testing::RegisterModule(kModulePath, Symbols());
    module = win::LoadLibrary(kModulePath);
    ASSERT_NE(module, 0);
    Bind();
    document = Control().CreateDocument();
    // Tests count from here, without the calls made while setting up.
    Control().ClearLog();
}

// The wrappers are unbound first so that none keeps an address in a module about to be released.
// The engine goes after the module, since the entries work on it.
void TransferTest::TearDown() {
    Unbind();
    win::FreeLibrary(module);
    win::testing::ClearModules();
    Current().reset();
    ScratchFolders::TearDown();
}

void TransferTest::Bind() {
    const TEngineLookup fakeLookup = LookupIn(module);
    const std::map<std::string, void*> exports = Control().Exports();
    // The lookup refers to local variables, so it may be used only while this call runs.
    CAMApi::BindCAMApiFrom([&](std::string_view name) -> void* {
        const std::string key(name);
        // Tested with count because operator[] would insert a null entry for every name asked. An
        // override that holds null also ends the search and leaves the entry unbound.
        if (overrides.count(key)) return overrides[key];
        if (void* entry = fakeLookup(name)) return entry;
        auto it = exports.find(key);
        return it == exports.end() ? nullptr : it->second;
    });
}

// Binds everything anew, so it also ends the effect of an earlier Unbind. Calls that reach the
// override are not added to the fake's log.
void TransferTest::Override(const std::string& entry, void* function) {
    overrides[entry] = function;
    Bind();
}

TFakeEngine& TransferTest::Fake() {
    return E();
}

int TransferTest::StandInCount(const std::string& entry) {
    int count = 0;
    for (const camvyro::TLogCall& call : standIn.Control().Calls()) count += call.Name == entry;
    return count;
}

// One element per call, in the order of the log, and an empty result when the entry was not
// called.
std::vector<std::vector<camvyro::TLogValue>> TransferTest::StandInArguments(const std::string& entry) {
    std::vector<std::vector<camvyro::TLogValue>> calls;
    for (const camvyro::TLogCall& call : standIn.Control().Calls())
        if (call.Name == entry) calls.push_back(call.Arguments);
    return calls;
}

// The overrides are kept, so the next Bind brings them back.
void TransferTest::Unbind() {
    CAMApi::BindCAMApiFrom([](std::string_view) -> void* { return nullptr; });
}

} // namespace fake
