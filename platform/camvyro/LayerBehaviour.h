/*
 * Declares the layer entries on a struct with no data members, so nothing is kept in it between
 * calls. Five value entries do no work of their own; each hands its arguments to
 * ExchangeLayerValue with a pointer to the TEngineLayer field it stands for. The two
 * CAMAPI_ViewLayers entries likewise share SetAllOff, which they aim at Current() rather than at a
 * document number from the caller.
 */
#pragma once
// Behaviour of the layer entries: names, types, colours, flags, the current layer and the
// layer walks. Layers 1 to 500; a layer is in use while it has a name.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TLayerBehaviour {
    int32_t CAMAPI_QueryLayerName(int32_t layer, int32_t mode, char* name);
    // The numbers come in another order than in the entry above: layer then mode there; mode,
    // document, layer here. All are int32_t, so a mixed-up call still compiles.
    int32_t CAMAPI_QueryLayerNameEx(int32_t mode, int32_t document, int32_t layer, char* name);
    int32_t CAMAPI_QueryLayerType(int32_t mode, int32_t document, int32_t layer, char* typeName);
    int32_t CAMAPI_QueryDocumentData_CurrentLayer(int32_t mode, int32_t document, int32_t* layer);
    int32_t CAMAPI_QueryDocumentData_LayerColor(int32_t mode, int32_t d, int32_t layer, int32_t* value) {
        return ExchangeLayerValue(mode, d, layer, value, &TEngineLayer::Color);
    }
    int32_t CAMAPI_QueryDocumentData_FlashColor(int32_t mode, int32_t d, int32_t layer, int32_t* value) {
        return ExchangeLayerValue(mode, d, layer, value, &TEngineLayer::FlashColor);
    }
    // Exchanges the Off field as it is, so 0 means the layer is on, matching the 0 that
    // CAMAPI_ViewLayersAllOn passes.
    int32_t CAMAPI_QueryDocumentData_OnOff(int32_t mode, int32_t d, int32_t layer, int32_t* value) {
        return ExchangeLayerValue(mode, d, layer, value, &TEngineLayer::Off);
    }
    int32_t CAMAPI_QueryDocumentData_LockUnlock(int32_t mode, int32_t d, int32_t layer, int32_t* value) {
        return ExchangeLayerValue(mode, d, layer, value, &TEngineLayer::Locked);
    }
    // This is DrawOrder; PhysicalOrder is a separate field, reached through
    // CAMAPI_QueryDocumentData_LayerOrderEx.
    int32_t CAMAPI_QueryDocumentData_LayerOrder(int32_t mode, int32_t d, int32_t layer, int32_t* position) {
        return ExchangeLayerValue(mode, d, layer, position, &TEngineLayer::DrawOrder);
    }
    int32_t CAMAPI_QueryDocumentData_CompFiles(int32_t mode, int32_t document, int32_t layer, char* fileName);
    int32_t CAMAPI_QueryDocumentData_DeleteLayer(int32_t document, int32_t layer, int32_t flag);
    void CAMAPI_ExecDocumentMethod_RenameLayer(int32_t document, int32_t layer, char* name);
    void CAMAPI_OnLayerUpDown(int32_t view, int32_t layer);
    void CAMAPI_DrawAddlayer(int32_t document);
    int32_t CAMAPI_CountValidLayers(int32_t document);
    int32_t CAMAPI_QueryDocumentData_StringMatch(int32_t document, int32_t kind, char* text);
    int32_t CAMAPI_GetTopLayer(int32_t document, int32_t current);
    int32_t CAMAPI_GetNextValidLayer(int32_t document, int32_t current, int32_t top);
    int32_t CAMAPI_GetPrevValidLayer(int32_t document, int32_t current);
    int32_t CAMAPI_GetNextSignalLayer(int32_t document, int32_t current, int32_t top);
    int32_t CAMAPI_QueryDocumentData_FindEmptyLayer(int32_t document, int32_t flag);
    int32_t CAMAPI_QueryDocumentData_FindLayerNameMatch(int32_t document, char* name);
    int32_t CAMAPI_QueryDocumentData_LayerNameUsed(int32_t document, char* name, int32_t layer);
    void CAMAPI_ViewLayersAllOn() { SetAllOff(Current(), 0); }
    void CAMAPI_ViewLayersAllOff() { SetAllOff(Current(), 1); }
    void My_ID_VIEW_LAYERS_ALLON(int32_t window);
    void My_ID_VIEW_LAYERS_ALLOFF(int32_t window);
    void My_ID_VIEW_ISOLATE_LAYER(int32_t window, int32_t layer);
    void My_ID_DRAW_ADDLAYER(int32_t window, char* name);

    // Names a free layer; answers its number, 0 when all 500 are in use.
    static int32_t AddLayer(TEngineDocument& document, const std::string& name);

private:
    // The member pointer picks the field, so another int32_t field of a layer needs just one more
    // forwarding entry; a text such as Name does not fit this signature.
    static int32_t ExchangeLayerValue(int32_t mode, int32_t document, int32_t layer, int32_t* value,
                                      int32_t TEngineLayer::*field);
    static void SetAllOff(TEngineDocument* document, int32_t off);
};

} // namespace camvyro
