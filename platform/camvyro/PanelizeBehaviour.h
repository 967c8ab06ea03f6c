#pragma once
// Behaviour of the panelization dialogs' exchanges: the document keeps the edit array's values
// as the dialog last handed them over (mode 0) and answers them back (mode 1), and answers the
// bounds of the selection as a test seeded them.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TPanelizeBehaviour {
    // Extents: four int32, left, top, right, bottom.
    int32_t CAMAPI_QueryDocumentData_EditArrayInfo(int32_t mode, int32_t document, int32_t* useStepRepeat,
                                                   char* stepText, void* extents, int32_t* rows,
                                                   int32_t* columns, int32_t* yStep, int32_t* xStep,
                                                   int32_t* modifyMode, char* xDistance, char* yDistance,
                                                   int32_t* spacingMode, char* xGap, char* yGap);
    int32_t CAMAPI_QueryDocumentData_TrueRect(int32_t mode, int32_t document, double* left, double* top,
                                              double* right, double* bottom);
};

} // namespace camvyro
