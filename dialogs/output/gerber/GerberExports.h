#pragma once
// The exports of the Gerber export: the whole export of one layer, whether it wrote its
// files, and the progress window its tasks run under.
#include "platform/win/Export.h"

#include <cstdint>

MODULE_EXPORT void QUILLON_RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines,
                                           int32_t FireRes, uint8_t Mode);
// How the last QUILLON_RunExportGerber went: 1 when every file of the layer was written, else 0
// with the reason ("top.gbr: No space left on device") copied into Reason.
MODULE_EXPORT int32_t QUILLON_ExportGerberResult(char* Reason, int32_t ReasonSize);
// Writer: the Gerber writer of tasks 6 and 7, else nothing. Answers 1.
MODULE_EXPORT int32_t QUILLON_RunProgressBarDialog(uint8_t Kind, int32_t Total, int32_t* Result,
                                                   void* Writer);
