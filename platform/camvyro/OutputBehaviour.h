#pragma once
// Behaviour of the output dialogs' exchanges: the header, folder and string lists of the files
// an output command is about to write, and the view's film box. A list answers its upper index
// (-1 when empty); an entry beyond it is neither read nor written.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TOutputBehaviour {
    int32_t CAMAPI_QueryHeaderFolderNames(int32_t mode, int32_t document, char* header, char* folder);
    int32_t CAMAPI_QueryListSize(int32_t kind, int32_t document, int32_t* upper);
    int32_t CAMAPI_QueryStringsList(int32_t mode, int32_t document, int32_t kind, int32_t index, char* entry);
    // Corner and size: two int32 each, X then Y.
    int32_t CAMAPI_QueryViewData_BoundBox(int32_t mode, int32_t view, int32_t* corner, int32_t* size);
};

} // namespace camvyro
