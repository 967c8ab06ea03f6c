/*
 * Keeps a table of pointers to the PCB editor's functions and calls the editor through it.
 * PcbEntries.def is expanded three times here under different macro definitions: to declare the
 * pointers, to bind them by name and to define the wrappers. BindPcbApi or BindPcbApiFrom has to
 * run before a wrapper can reach the editor; until then the pointers are null and the wrappers
 * fall back to their defaults.
 */
#include "host/pcb/PcbProcs.h"

#include "platform/win/Modules.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace host {
namespace {

struct TEntries {
#define PCB_ENTRY(name, result, unbound, params, args, binding) result(*name) params = nullptr;
#define PCB_VOID(name, params, args, binding) void(*name) params = nullptr;
#include "platform/boardmill/PcbEntries.def"
#undef PCB_ENTRY
#undef PCB_VOID
};
// Shared by the binding functions and the wrappers; null in a slot is the sole sign that an entry
// is unbound.
TEntries entries;

} // namespace

void BindPcbApiFrom(const TPcbLookup& lookup) {
// The entry's identifier is also the text looked up, so renaming it in the .def changes what is
// searched for. The cast takes the signature from the .def on trust: it must match the library's
// function, as the compiler cannot check it.
#define PCB_BIND(name) entries.name = reinterpret_cast<decltype(entries.name)>(lookup(#name));
#define PCB_ENTRY(name, result, unbound, params, args, binding) PCB_BIND(name)
#define PCB_VOID(name, params, args, binding) PCB_BIND(name)
#include "platform/boardmill/PcbEntries.def"
#undef PCB_ENTRY
#undef PCB_VOID
#undef PCB_BIND
}

void BindPcbApi() {
    const win::HMODULE library = win::GetModuleHandle(boardmill::kEditorLibraryName);
    // With no module the lookup still runs for each name and yields null, which clears pointers
    // left by an earlier binding.
    BindPcbApiFrom([library](std::string_view name) -> void* {
        return library != 0 ? win::GetProcAddress(library, name) : nullptr;
    });
}

int32_t PcbApi_GetBoardHandleFromFullFileName(std::string_view fileName) {
    TPcbShortString copy = PcbShortString(fileName);
    return entries.PcbApi_GetBoardHandleFromFullFileName
               ? entries.PcbApi_GetBoardHandleFromFullFileName(&copy)
               : 0;
}

int32_t PcbApi_AddMemberToClass(int32_t object, std::string_view name) {
    TPcbShortString copy = PcbShortString(name);
    // Unbound answers 1 here, unlike the 0 of the board-handle wrapper above.
    return entries.PcbApi_AddMemberToClass ? entries.PcbApi_AddMemberToClass(object, &copy) : 1;
}

void PcbApi_SetState_AddSubscope(int32_t rule, uint8_t scope, uint8_t kind, std::string_view text,
                                 uint8_t byteA, uint8_t byteB, int32_t valueA, int32_t valueB, int32_t valueC,
                                 int32_t valueD) {
    TPcbShortString copy = PcbShortString(text);
    if (entries.PcbApi_SetState_AddSubscope)
        entries.PcbApi_SetState_AddSubscope(rule, scope, kind, &copy, byteA, byteB, valueA, valueB, valueC,
                                            valueD);
}

int32_t PcbApi_QueryPadCache(uint8_t mode, int32_t pad, TPcbPadCache& cache) {
    if (!entries.PcbApi_QueryPadCache) return 0;
    const int32_t answer = entries.PcbApi_QueryPadCache(mode, pad, cache.Values.data());
    // Runs whatever the cache query answered. Layer 39 fills PlaneConnect[0] and layer 54 fills
    // PlaneConnect[15]; each call gets the same Last.
    if (entries.PcbApi_QueryPadConnectToLayer)
        for (uint8_t layer = 39; layer <= 54; ++layer)
            entries.PcbApi_QueryPadConnectToLayer(mode, pad, layer, &cache.PlaneConnect[layer - 39u],
                                                  &cache.Last);
    return answer;
}

// args brings its own parentheses and must name the parameters in params. The default is converted
// to the result type.
#define PCB_ENTRY(name, result, unbound, params, args, binding)                                              \
    PCB_GENERATED_##binding(result name params { return entries.name ? entries.name args : result(unbound); })
#define PCB_VOID(name, params, args, binding)                                                                \
    PCB_GENERATED_##binding(void name params {                                                               \
        if (entries.name) entries.name args;                                                                 \
    })
#include "platform/boardmill/PcbEntries.def"
#undef PCB_ENTRY
#undef PCB_VOID

int32_t ToPcbCoord(double value) {
    // 1.23456 scales to 12345.6 and gives 12346; a scaled 2.5 gives 2 and 3.5 gives 4.
    const double scaled = std::nearbyint(value * 10000.0);
    // Written as a negated comparison so that NaN, which compares false, also ends here instead of
    // reaching the cast, where it would be undefined. On the upper side 300000 scales to
    // 3000000000 and is held at 2147483647.
    if (!(scaled >= double(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
    if (scaled > double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(scaled);
}

double DegToRadian(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace host
