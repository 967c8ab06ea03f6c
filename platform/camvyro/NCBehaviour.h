#pragma once
// Behaviour of the NC option entries: the import and export options and the chosen tool of a
// document, kept as the dialogs hand them over and answered back as they are. The export
// header is at most 512 characters and its zero (a 513-byte buffer).
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

inline constexpr size_t kNCHeaderBufferSize = 513;

struct TNCBehaviour {
    int32_t CAMAPI_QueryDrillMillImportInfo(int32_t mode, int32_t document, int32_t* lead, int32_t* trail,
                                            int32_t* units, int32_t* zero, int32_t* type, double* toolSize);
    int32_t CAMAPI_Query_DrillMillToolNumber(int32_t mode, int32_t document, int32_t* tool);
    int32_t CAMAPI_QueryDrillMillExportInfo(int32_t mode, int32_t document, int32_t* lead, int32_t* trail,
                                            int32_t* units, int32_t* zero, int32_t* type, int32_t* layer,
                                            uint8_t* step, uint8_t* report, char* header);
};

} // namespace camvyro
