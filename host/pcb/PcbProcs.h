#pragma once
// The binding of the PCB editor's entry points: bound by name from the editor library the
// platform has already loaded (never loaded or freed here), and wrapped. A wrapper calls its
// function when it is bound and otherwise answers its default (PcbEntries.def), writing nothing
// into the caller's variables. Binding again replaces every pointer; it is cheap, and is done
// each time the caller has just made sure the editor runs.
#include "platform/boardmill/PcbEntries.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace host {

// How a binding finds an entry: by exact name, nullptr when the editor lacks it.
using TPcbLookup = std::function<void*(std::string_view name)>;

// Binds every name from the loaded module "Boardmill.dll"; every pointer is null when it is
// not loaded.
void BindPcbApi();
void BindPcbApiFrom(const TPcbLookup& lookup);

// The cache values 1 to 16 of a pad (Value(n)), with the plane-connection byte of each plane
// layer 39 to 54 and the last reference the plane queries share.
struct TPcbPadCache {
    std::array<int32_t, kPcbPadCacheValues> Values{};
    std::array<uint8_t, 16> PlaneConnect{};
    int32_t Last = 0;
    int32_t& Value(int32_t number) { return Values[size_t(number - 1)]; }
};

// The hand-written wrappers: each passes the editor a private copy of the caller's text.
int32_t PcbApi_GetBoardHandleFromFullFileName(std::string_view fileName);
int32_t PcbApi_AddMemberToClass(int32_t object, std::string_view name);
void PcbApi_SetState_AddSubscope(int32_t rule, uint8_t scope, uint8_t kind, std::string_view text,
                                 uint8_t byteA, uint8_t byteB, int32_t valueA, int32_t valueB, int32_t valueC,
                                 int32_t valueD);
// The cache query, then the plane connection of each layer 39 to 54 in turn (only when that
// entry is bound too); the cache query's answer, 0 and no plane calls when it is unbound.
int32_t PcbApi_QueryPadCache(uint8_t mode, int32_t pad, TPcbPadCache& cache);

#define PCB_ENTRY(name, result, unbound, params, args, binding) PCB_GENERATED_##binding(result name params;)
#define PCB_VOID(name, params, args, binding) PCB_GENERATED_##binding(void name params;)
#include "platform/boardmill/PcbEntries.def"
#undef PCB_ENTRY
#undef PCB_VOID

// Value x 10000 in double precision, rounded to the nearest 32-bit integer, halves to even.
int32_t ToPcbCoord(double value);
double DegToRadian(double degrees);
inline int32_t MinInteger(int32_t a, int32_t b) {
    return a < b ? a : b;
}
inline int32_t MaxInteger(int32_t a, int32_t b) {
    return a > b ? a : b;
}

} // namespace host
