/*
 * Adds, names, finds, deletes and shows the layers of a document. Calls arrive with a document
 * handle, a view or a window, are resolved to a document, and then work on its Layers array, where
 * numbers run from 1 to kLayerCount. A layer number is a fixed slot: deleting empties the slot and
 * moves no other layer. Changes to names, types and visibility are followed by
 * NotifyLayersChanged, so a new call that alters these should do the same.
 */
#include "platform/camvyro/LayerBehaviour.h"

#include "platform/camvyro/HookBehaviour.h"

#include <algorithm>

namespace camvyro {
namespace {

// Takes a null document, so callers can pass a lookup result straight in, and a non-null answer
// also proves that the document exists. The slot need not be in use; callers that care test InUse
// themselves.
TEngineLayer* LayerOf(TEngineDocument* document, int32_t layer) {
    return document && document->ValidLayer(layer) ? &document->Layers[layer] : nullptr;
}

// The comparison is exact, case included, so "top" is not a signal type.
bool IsSignalType(const std::string& type) {
    return type == "Top" || type == "Bottom" || type == "Internal";
}

// The first layer in use after `from` that passes the test, 0 when none.
template <class Test> int32_t NextLayer(const TEngineDocument& document, int32_t from, Test test) {
    // The search starts after `from` and never before slot 1: from = 0 or -5 starts at 1, and from
    // = kLayerCount finds nothing.
    for (int32_t layer = std::max(from + 1, 1); layer <= kLayerCount; ++layer)
        if (document.Layers[layer].InUse() && test(document.Layers[layer])) return layer;
    return 0;
}

// For callers that want any layer in use; NextLayer has already made that test.
bool AnyLayer(const TEngineLayer&) {
    return true;
}

} // namespace

// Takes the lowest free slot and returns its number, or 0 when all are taken. Names are not
// compared, so two layers can end up with the same one.
int32_t TLayerBehaviour::AddLayer(TEngineDocument& document, const std::string& name) {
    for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
        if (document.Layers[layer].InUse()) continue;
        // Resets the slot first, so nothing of an earlier layer shows through in the new one.
        document.Layers[layer] = TEngineLayer{};
        // An empty name is replaced by one made from the slot: slot 3 becomes "Layer3".
        document.Layers[layer].Name = name.empty() ? "Layer" + std::to_string(layer) : name;
        Engine().NotifyLayersChanged(document);
        return layer;
    }
    return 0;
}

// The pointer to member chooses which int32_t field is exchanged, so one body serves each such
// field with the same checks and the same notification.
int32_t TLayerBehaviour::ExchangeLayerValue(int32_t mode, int32_t handle, int32_t layer, int32_t* value,
                                            int32_t TEngineLayer::*field) {
    TEngineDocument* document = DocumentOf(handle);
    TEngineLayer* found = LayerOf(document, layer);
    if (!found) return 0;
    Exchange(mode, value, found->*field);
    // Only a write notifies; a read leaves the layers as they were.
    if (mode == kWrite) Engine().NotifyLayersChanged(*document);
    return 1;
}

// Works on the current document and returns 0 for success and 1 for failure, the reverse of the
// calls that take a document handle.
int32_t TLayerBehaviour::CAMAPI_QueryLayerName(int32_t layer, int32_t mode, char* name) {
    TEngineLayer* found = LayerOf(Current(), layer);
    if (!found || !found->InUse()) return 1;
    // The mode chooses a format here, not a direction: mode 1 gives "L3: Top" for layer 3, any
    // other mode gives "Top".
    WriteText(name, mode == 1 ? "L" + std::to_string(layer) + ": " + found->Name : found->Name);
    return 0;
}

int32_t TLayerBehaviour::CAMAPI_QueryLayerNameEx(int32_t mode, int32_t handle, int32_t layer, char* name) {
    TEngineDocument* document = DocumentOf(handle);
    TEngineLayer* found = LayerOf(document, layer);
    if (!found) return 0;
    ExchangeText(mode, name, found->Name);
    if (mode == kWrite) Engine().NotifyLayersChanged(*document);
    return 1;
}

int32_t TLayerBehaviour::CAMAPI_QueryLayerType(int32_t mode, int32_t handle, int32_t layer, char* typeName) {
    TEngineDocument* document = DocumentOf(handle);
    TEngineLayer* found = LayerOf(document, layer);
    if (!found) return 0;
    ExchangeText(mode, typeName, found->TypeName);
    if (mode == kWrite) Engine().NotifyLayersChanged(*document);
    return 1;
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_CurrentLayer(int32_t mode, int32_t handle, int32_t* layer) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !layer) return 0;
    // Does not use Exchange because a write must be checked first: a number outside the valid
    // range is refused with 0 and the current layer stays. Any mode other than kRead counts as a
    // write.
    if (mode == kRead)
        *layer = document->CurrentLayer;
    else if (document->ValidLayer(*layer))
        document->CurrentLayer = *layer;
    else
        return 0;
    return 1;
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_CompFiles(int32_t mode, int32_t handle, int32_t layer,
                                                            char* fileName) {
    TEngineLayer* found = LayerOf(DocumentOf(handle), layer);
    if (!found) return 0;
    // The text here is a path, so the limit passed is win::MAX_PATH.
    ExchangeText(mode, fileName, found->FileName, win::MAX_PATH);
    return 1;
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_DeleteLayer(int32_t handle, int32_t layer, int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    if (!LayerOf(document, layer)) return 0;
    // The handles are gathered first because removing primitives inside the loop would change the
    // vector being walked.
    std::vector<int32_t> doomed;
    for (const TEnginePrimitive& primitive : document->Primitives)
        if (primitive.Layer == layer) doomed.push_back(primitive.Handle);
    Engine().RemovePrimitives(*document, doomed);
    // The slot is emptied, not erased, so the layers after it keep their numbers.
    document->Layers[layer] = TEngineLayer{};
    Engine().NotifyLayersChanged(*document);
    return 1;
}

void TLayerBehaviour::CAMAPI_ExecDocumentMethod_RenameLayer(int32_t handle, int32_t layer, char* name) {
    TEngineDocument* document = DocumentOf(handle);
    if (TEngineLayer* found = LayerOf(document, layer)) {
        found->Name = ReadText(name);
        Engine().NotifyLayersChanged(*document);
    }
}

void TLayerBehaviour::CAMAPI_OnLayerUpDown(int32_t view, int32_t layer) {
    TEngineView* found = Engine().View(view);
    TEngineDocument* document = found ? DocumentOf(found->Document) : nullptr;
    // LayerOf also covers an unknown view or document, so the current layer changes only for a
    // valid number.
    if (LayerOf(document, layer)) document->CurrentLayer = layer;
}

void TLayerBehaviour::CAMAPI_DrawAddlayer(int32_t handle) {
    if (TEngineDocument* document = DocumentOf(handle)) AddLayer(*document, "");
}

int32_t TLayerBehaviour::CAMAPI_CountValidLayers(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Counting starts at the second element because slot 0 is not a layer number.
    return static_cast<int32_t>(std::count_if(document->Layers.begin() + 1, document->Layers.end(),
                                              [](const TEngineLayer& layer) { return layer.InUse(); }));
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_StringMatch(int32_t handle, int32_t kind, char* text) {
    // Kind 0 counts the layers of a type, kind 3 the steps of a name.
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    const std::string type = ReadText(text);
    // For kind 3 the text is a step name in spite of the variable's name. Kinds other than 0 and 3
    // answer 0.
    if (kind == 3)
        return static_cast<int32_t>(std::count_if(document->Steps.begin(), document->Steps.end(),
                                                  [&](const TEngineStep& s) { return s.Name == type; }));
    if (kind != 0) return 0;
    return static_cast<int32_t>(
        std::count_if(document->Layers.begin() + 1, document->Layers.end(),
                      [&](const TEngineLayer& l) { return l.InUse() && l.TypeName == type; }));
}

int32_t TLayerBehaviour::CAMAPI_GetTopLayer(int32_t handle, int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    const int32_t top = document ? NextLayer(*document, 0, AnyLayer) : 0;
    // Without any layer in use, or without a document, the answer is 1 and not 0, so the caller
    // still gets a layer number.
    return top == 0 ? 1 : top;
}

int32_t TLayerBehaviour::CAMAPI_GetNextValidLayer(int32_t handle, int32_t current, int32_t top) {
    TEngineDocument* document = DocumentOf(handle);
    const int32_t next = document ? NextLayer(*document, current, AnyLayer) : 0;
    // Past the last layer the caller's own top value is returned, which closes the circle: with 2
    // and 5 in use and top = 2, 2 leads to 5 and 5 back to 2.
    return next == 0 ? top : next;
}

int32_t TLayerBehaviour::CAMAPI_GetPrevValidLayer(int32_t handle, int32_t current) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 1;
    // The start is capped at kLayerCount, so a current number that is too high cannot index past
    // the array.
    for (int32_t layer = std::min(current - 1, kLayerCount); layer >= 1; --layer)
        if (document->Layers[layer].InUse()) return layer;
    // Nothing lies below, so the search wraps to the highest layer in use: with 2 and 5 in use, 2
    // leads to 5. If the current layer is the only one, it is returned itself.
    for (int32_t layer = kLayerCount; layer >= 1; --layer)
        if (document->Layers[layer].InUse()) return layer;
    return 1;
}

int32_t TLayerBehaviour::CAMAPI_GetNextSignalLayer(int32_t handle, int32_t current, int32_t top) {
    TEngineDocument* document = DocumentOf(handle);
    // Layers of other types are skipped; the return to top works as in CAMAPI_GetNextValidLayer.
    const auto signal = [](const TEngineLayer& layer) { return IsSignalType(layer.TypeName); };
    const int32_t next = document ? NextLayer(*document, current, signal) : 0;
    return next == 0 ? top : next;
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_FindEmptyLayer(int32_t handle, int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Only finds the slot and does not reserve it: until a layer is added there, a second call
    // gives the same number.
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        if (!document->Layers[layer].InUse()) return layer;
    return 0;
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_FindLayerNameMatch(int32_t handle, char* name) {
    TEngineDocument* document = DocumentOf(handle);
    const std::string wanted = ReadText(name);
    // An empty name is refused here because it would otherwise match the first slot that has no
    // name.
    if (!document || wanted.empty()) return 0;
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        if (document->Layers[layer].Name == wanted) return layer;
    return 0;
}

int32_t TLayerBehaviour::CAMAPI_QueryDocumentData_LayerNameUsed(int32_t handle, char* name, int32_t layer) {
    const int32_t found = CAMAPI_QueryDocumentData_FindLayerNameMatch(handle, name);
    // A match on the asking layer itself is not a clash: with "Top" only on layer 2, asking for
    // layer 2 gives 0 and for layer 3 gives 1.
    return found != 0 && found != layer ? 1 : 0;
}

void TLayerBehaviour::SetAllOff(TEngineDocument* document, int32_t off) {
    if (!document) return;
    // Runs over the whole array, free slots included, and notifies once after the loop, not for
    // each layer.
    for (TEngineLayer& layer : document->Layers) layer.Off = off;
    Engine().NotifyLayersChanged(*document);
}

void TLayerBehaviour::My_ID_VIEW_LAYERS_ALLON(int32_t window) {
    SetAllOff(THookBehaviour::DocumentOfWindow(window), 0);
}

void TLayerBehaviour::My_ID_VIEW_LAYERS_ALLOFF(int32_t window) {
    SetAllOff(THookBehaviour::DocumentOfWindow(window), 1);
}

void TLayerBehaviour::My_ID_VIEW_ISOLATE_LAYER(int32_t window, int32_t layer) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    // Checked before the loop, since an invalid number would match no slot and turn every layer
    // off.
    if (!LayerOf(document, layer)) return;
    for (int32_t other = 1; other <= kLayerCount; ++other)
        document->Layers[other].Off = other == layer ? 0 : 1;
    Engine().NotifyLayersChanged(*document);
}

void TLayerBehaviour::My_ID_DRAW_ADDLAYER(int32_t window, char* name) {
    // An empty name is allowed and gets the default that AddLayer makes; the new number is not
    // reported back.
    if (TEngineDocument* document = THookBehaviour::DocumentOfWindow(window))
        AddLayer(*document, ReadText(name));
}

} // namespace camvyro
