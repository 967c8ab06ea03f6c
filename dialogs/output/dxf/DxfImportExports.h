#pragma once
// The DXF import dialogs as the engine calls them. Each returns 1 after OK, else 0 with
// nothing written. The out-buffers are the engine's, of the sizes in DxfImportInterface.h.
#include "platform/win/Export.h"

#include <cstdint>

// The import dialog: the merge definitions, text styles, layer names, the on/off and options
// texts per layer (lists joined by "<NEXT>"), the scale as typed and the units code.
MODULE_EXPORT int32_t QUILLON_RunOpenDxfDialog(char* Merges, char* Styles, char* Layers, char* OnOff,
                                               char* Options, char* Scale, int32_t* Units);
// The import wizard: the kind's per-layer preset (empty for custom options), the kind and the
// units code.
MODULE_EXPORT int32_t QUILLON_RunDxfWizardDialog(char* Preset, int32_t* ImportType, int32_t* Units);
MODULE_EXPORT int32_t QUILLON_RunDxfAdvancedDialog();
MODULE_EXPORT int32_t QUILLON_RunDxfTextDialog();
