/*
 * Forwards report-opening calls through one stored function pointer; storing nullptr turns them
 * back into no-ops.
 */
#include "dialogs/core/library/PluginFileOutput.h"

namespace dialogs {
namespace {
TSERVERAPI_LoadFileOutput loadFileOutput = nullptr;
} // namespace

void SetLoadFileOutputEntry(TSERVERAPI_LoadFileOutput entry) {
    loadFileOutput = entry;
}

void SERVERAPI_LoadFileOutput(const char* fileName, uint8_t open) {
    if (loadFileOutput) loadFileOutput(fileName, open);
}

} // namespace dialogs
