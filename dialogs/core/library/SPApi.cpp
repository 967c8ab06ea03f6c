/*
 * Resolves the spreadsheet server's entry points by name into a single table that stays empty
 * until BindSpreadAPI has run.
 */
#include "dialogs/core/library/SPApi.h"

#include "platform/win/Modules.h"

namespace dialogs {
namespace {

TSpreadApi spreadApi;

// Expanded from the entry list itself, so name i belongs to slot i.
constexpr const char* kSpreadEntryNames[] = {
#define SPREAD_ENTRY(name) #name,
#include "platform/outside/SpreadEntries.def"
#undef SPREAD_ENTRY
};

} // namespace

void BindSpreadAPI() {
    spreadApi = TSpreadApi{};
    spreadApi.Module = win::GetModuleHandle(spread::kSpreadLibraryName);
    if (spreadApi.Module == 0) return;
    for (size_t i = 0; i < spreadApi.Entries.size(); ++i)
        spreadApi.Entries[i] = win::GetProcAddress(spreadApi.Module, kSpreadEntryNames[i]);
}

const TSpreadApi& SpreadApi() {
    return spreadApi;
}

} // namespace dialogs
