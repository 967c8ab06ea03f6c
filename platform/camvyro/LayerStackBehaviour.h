#pragma once
// Behaviour of the layer stack entries: named layer sets, the physical layer order, the layers
// chosen for a merge or copy, and the compression of layer types.
//
// - The order text lists the layers in use by number, "L<n>:<name>$<physical>" joined by ";";
//   a write names an entry by the text before its "$" and sets that layer's physical place.
// - A layer set is written at its index (the list grows to it); reads past the end give nothing.
// - A layer's extension is the part of its file name after the last "."; the extensions are the
//   same for all when every layer whose type holds the text has the same one (or none has a file).
// - Naming mode 0 gives a layer's name; any other its file name without the folder, or the name
//   when it has no file.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TLayerStackBehaviour {
    int32_t CAMAPI_QueryDocumentData_LayersSet(int32_t document, int32_t mode, int32_t set, char* name,
                                               char* drillLayer, char* layerList);
    int32_t CAMAPI_QueryDocumentData_DeleteLayersSets(int32_t document);
    int32_t CAMAPI_QueryDocumentData_GetLayersSetsSize(int32_t document);
    int32_t CAMAPI_QueryDocumentData_GetLayersOrderSize(int32_t document);
    int32_t CAMAPI_QueryDocumentData_LayerOrderEx(int32_t document, int32_t mode, char* text, int32_t* order);
    int32_t CAMAPI_IsLayersPhysicalOrderAssigned(int32_t document);
    int32_t CAMAPI_IsExtensionSameForAll(int32_t document, char* layerType, int32_t flag);
    int32_t CAMAPI_QueryLayerNameNew(int32_t document, int32_t layer, int32_t flag, char* name,
                                     int32_t namingMode);
    int32_t CAMAPI_QueryDocumentData_MultiSelection(int32_t mode, int32_t document, int32_t index,
                                                    int32_t* layer);
    int32_t CAMAPI_ExecDocumentMethod_ISCompressLayerTypesRequired(int32_t document);
    int32_t CAMAPI_ExecDocumentMethod_CompressLayerTypes(int32_t document);
};

} // namespace camvyro
