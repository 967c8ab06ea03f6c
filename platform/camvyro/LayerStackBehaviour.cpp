/*
 * Answers queries and edits on layer sets, stack order, layer names and the multi-selection, all
 * kept in the document. Every entry first turns its handle into a document and answers 0 without
 * one. Where a mode is used, kRead copies out to the caller and other modes write into the
 * document. The two lists addressed by index, sets and multi-selection, grow on a write and refuse
 * a read past their end.
 */
#include "platform/camvyro/LayerStackBehaviour.h"

#include <algorithm>

namespace camvyro {
namespace {

constexpr size_t kOrderTextSize = 513;

// The number keeps two layers of one name apart: layer 3 named top gives L3:top.
// CAMAPI_QueryDocumentData_LayerOrderEx both hands out and matches this text.
std::string OrderName(int32_t layer, const TEngineLayer& found) {
    return "L" + std::to_string(layer) + ":" + found.Name;
}

// A dot before the last slash belongs to a folder: jobs.v2/top has no extension, jobs/top.gbr has
// gbr.
std::string Extension(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    const size_t slash = fileName.find_last_of("/\\");
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string()
                                                                                   : fileName.substr(dot + 1);
}

std::string FileNameOnly(const std::string& fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

int32_t TLayerStackBehaviour::CAMAPI_QueryDocumentData_LayersSet(int32_t handle, int32_t mode, int32_t set,
                                                                 char* name, char* drillLayer,
                                                                 char* layerList) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || set < 0) return 0;
    if (mode == kRead) {
        if (size_t(set) >= document->LayerSets.size()) return 0;
        TEngineLayerSet& found = document->LayerSets[size_t(set)];
        ExchangeText(mode, name, found.Name);
        ExchangeText(mode, drillLayer, found.DrillLayer);
        ExchangeText(mode, layerList, found.Layers);
        return 1;
    }
    // Writing set 4 when there are 2 makes 5, and CAMAPI_QueryDocumentData_GetLayersSetsSize then
    // counts the unfilled sets 2 and 3 too. The reference is taken after the resize, which can
    // move the sets.
    if (size_t(set) >= document->LayerSets.size()) document->LayerSets.resize(size_t(set) + 1);
    TEngineLayerSet& target = document->LayerSets[size_t(set)];
    ExchangeText(mode, name, target.Name);
    ExchangeText(mode, drillLayer, target.DrillLayer);
    ExchangeText(mode, layerList, target.Layers);
    return 1;
}

int32_t TLayerStackBehaviour::CAMAPI_QueryDocumentData_DeleteLayersSets(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    document->LayerSets.clear();
    return 1;
}

int32_t TLayerStackBehaviour::CAMAPI_QueryDocumentData_GetLayersSetsSize(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? int32_t(document->LayerSets.size()) : 0;
}

// Counts the layers in use, not the table's length; the scan skips entry 0 because layers number
// from 1.
int32_t TLayerStackBehaviour::CAMAPI_QueryDocumentData_GetLayersOrderSize(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    return int32_t(std::count_if(document->Layers.begin() + 1, document->Layers.end(),
                                 [](const TEngineLayer& layer) { return layer.InUse(); }));
}

// The two modes use different texts. A read lists all layers in use, such as L1:top$2;L4:drill$0,
// and leaves order alone. A write wants one bare name, such as L1:top, and takes the new position
// from order; L1:top$2 passed back whole does not match layer 1.
int32_t TLayerStackBehaviour::CAMAPI_QueryDocumentData_LayerOrderEx(int32_t handle, int32_t mode, char* text,
                                                                    int32_t* order) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !text) return 0;
    if (mode == kRead) {
        std::string items;
        for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
            const TEngineLayer& found = document->Layers[size_t(layer)];
            if (!found.InUse()) continue;
            if (!items.empty()) items += ";";
            items += OrderName(layer, found) + "$" + std::to_string(found.PhysicalOrder);
        }
        WriteText(text, items, kOrderTextSize);
        return 1;
    }
    const std::string name = ReadText(text);
    for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
        TEngineLayer& found = document->Layers[size_t(layer)];
        if (!found.InUse() || OrderName(layer, found) != name) continue;
        // With order null the answer is still 1, so the call then just tests that the layer
        // exists.
        if (order) found.PhysicalOrder = *order;
        return 1;
    }
    return 0;
}

int32_t TLayerStackBehaviour::CAMAPI_IsLayersPhysicalOrderAssigned(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    return std::any_of(document->Layers.begin() + 1, document->Layers.end(),
                       [](const TEngineLayer& layer) { return layer.InUse() && layer.PhysicalOrder > 0; })
               ? 1
               : 0;
}

// A layer takes part when it is in use, has a file and its type contains the given text, so Drill
// also picks Drill Top. With no such layer the answer is 1. The comparison is case-sensitive: gbr
// and GBR differ.
int32_t TLayerStackBehaviour::CAMAPI_IsExtensionSameForAll(int32_t handle, char* layerType, int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    const std::string type = ReadText(layerType);
    // A flag marks the start because an empty extension is a real value: a first file without one
    // must still differ from a later .gbr.
    bool first = true;
    std::string extension;
    for (const TEngineLayer& layer : document->Layers) {
        if (!layer.InUse() || layer.FileName.empty() || layer.TypeName.find(type) == std::string::npos)
            continue;
        if (first) extension = Extension(layer.FileName);
        if (!first && Extension(layer.FileName) != extension) return 0;
        first = false;
    }
    return 1;
}

int32_t TLayerStackBehaviour::CAMAPI_QueryLayerNameNew(int32_t handle, int32_t layer, int32_t, char* name,
                                                       int32_t namingMode) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !document->ValidLayer(layer) || !document->Layers[size_t(layer)].InUse()) return 0;
    const TEngineLayer& found = document->Layers[size_t(layer)];
    // Mode 0 gives the layer's name; other modes give the file name without its folder, or the
    // name again for a layer without a file.
    WriteText(name, namingMode == 0 || found.FileName.empty() ? found.Name : FileNameOnly(found.FileName));
    return 1;
}

int32_t TLayerStackBehaviour::CAMAPI_QueryDocumentData_MultiSelection(int32_t mode, int32_t handle,
                                                                      int32_t index, int32_t* layer) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || index < 0 || !layer) return 0;
    // An index past the end fails on a read but lengthens the list on a write: index 3 in a list
    // of 1 makes it 4 long.
    if (size_t(index) >= document->MultiSelection.size()) {
        if (mode == kRead) return 0;
        document->MultiSelection.resize(size_t(index) + 1);
    }
    Exchange(mode, layer, document->MultiSelection[size_t(index)]);
    return 1;
}

int32_t TLayerStackBehaviour::CAMAPI_ExecDocumentMethod_ISCompressLayerTypesRequired(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    return document && document->LayerTypesNeedCompressing ? 1 : 0;
}

int32_t TLayerStackBehaviour::CAMAPI_ExecDocumentMethod_CompressLayerTypes(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Cleared before the notification, so code that asks
    // CAMAPI_ExecDocumentMethod_ISCompressLayerTypesRequired while handling it gets 0.
    document->LayerTypesNeedCompressing = false;
    Engine().NotifyLayersChanged(*document);
    return 1;
}

} // namespace camvyro
