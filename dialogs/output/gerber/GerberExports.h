#pragma once
// The exports of the Gerber export: the whole export of one layer and the progress window its
// tasks run under.
#include "platform/win/Export.h"

#include <cstdint>

// Leaves the thread's last error (platform/win/LastError.h) at ERROR_SUCCESS when every file of
// the layer was written. Otherwise it shows the reason ("top.gbr: No space left on device") in
// the platform's error box and leaves a failure code: ERROR_DISK_FULL when the disk had no room,
// else ERROR_WRITE_FAULT.
MODULE_EXPORT void QUILLON_RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines,
                                           int32_t FireRes, uint8_t Mode);
// Writer: the Gerber writer of tasks 6 and 7, else nothing. Answers 1.
MODULE_EXPORT int32_t QUILLON_RunProgressBarDialog(uint8_t Kind, int32_t Total, int32_t* Result,
                                                   void* Writer);
