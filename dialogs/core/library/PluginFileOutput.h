#pragma once
// The plug-in's export through which the dialogs library opens a report file in the host.
// Its slot is empty at load; the dialog that finds the plug-in in the process fills it.
#include <cstdint>

namespace dialogs {

extern "C" using TSERVERAPI_LoadFileOutput = void(*)(const char* fileName, int32_t open);
inline constexpr const char* kLoadFileOutputExport = "SERVERAPI_LoadFileOutput";

void SetLoadFileOutputEntry(TSERVERAPI_LoadFileOutput entry);
// Calls the plug-in with the same two arguments; does nothing while the slot is empty.
void SERVERAPI_LoadFileOutput(const char* fileName, uint8_t open);

} // namespace dialogs
