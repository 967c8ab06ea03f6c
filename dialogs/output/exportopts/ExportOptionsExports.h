#pragma once
// The export and HPGL import option dialogs as the engine calls them. Each returns 1 when OK
// stored its settings-file section, else 0 with nothing changed.
#include "platform/win/Export.h"

#include <cstdint>

// LayerFlags (501 entries, by layer number) and DCodeFilter (9993 entries, by D-code - 10) are
// written back on OK only; the layer flags are not read.
MODULE_EXPORT int32_t QUILLON_RunDXFExportDialog(int32_t* LayerFlags, int32_t* DCodeFilter);
// The picture's size in mils, for the pixel size shown.
MODULE_EXPORT int32_t QUILLON_RunExportBitmapDialog(int32_t WidthMils, int32_t HeightMils);
MODULE_EXPORT int32_t QUILLON_RunExportNetListDialog();
MODULE_EXPORT int32_t QUILLON_RunHpglImportDialog();
