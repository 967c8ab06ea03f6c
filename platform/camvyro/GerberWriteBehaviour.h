#pragma once
// Behaviour of Gerber output. As the real engine, the stand-in does not write Gerber itself: the
// output command keeps its number format, options and Gerber type in the document, then asks the
// dialogs library (Quillon.dll, already loaded beside the engine) to write each layer it names,
// found by the layer's name, into a file of that name in the folder. The number format, polygon
// apertures and negative-image flags are the answers the writer asks for. An export that fails
// shows why itself and leaves its code as the thread's last error, which the engine keeps in its
// log as GerberWriteFailed(file, code).
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TGerberWriteBehaviour {
    void My_ID_GERBER_WRITE(int32_t window, char* folder, char* files, int32_t integerDigits,
                            int32_t decimalDigits, int32_t units, int32_t coordinateType,
                            int32_t zeroSuppression, int32_t useStepRepeat, int32_t compositeFiles,
                            int32_t arcsG75, int32_t fireResolution, int32_t polygons2VectorFill,
                            int32_t gerberType);
    int32_t CAMAPI_QueryDocumentData_IntFieldsEx(int32_t mode, int32_t document, int32_t* type,
                                                 int32_t* units, int32_t* zero, int32_t* lead,
                                                 int32_t* trail);
    int32_t CAMAPI_QueryDocumentData_IntFieldsGerb(int32_t mode, int32_t document, int32_t* step,
                                                   int32_t* composite, int32_t* circular,
                                                   int32_t* fireResolution, int32_t* vector);
    // Fills the four D-codes of the document's polygon pairs.
    int32_t CAMAPI_QueryDocumentData_GetPolyApts(int32_t document, void* record);
    // Answers the layer's negative-image flag after the exchange; 0 for an unknown layer.
    int32_t CAMAPI_QueryDocumentData_CompFlagNeg(int32_t mode, int32_t document, int32_t layer,
                                                 int32_t* negative);
};

} // namespace camvyro
