#pragma once
// Behaviour of the primitive entries: the walks over the primitive lists and the exchange of
// one primitive's record, path and points.
//
// Walk convention: GetFirstBeamEx starts a walk over one list and answers its first primitive
// (above 0) or 0 for an empty list; every GetNextBeamEx then writes "n|1" for the next primitive
// n, from the first one on, and "0|0" after the last, so a caller that stops at a continuation
// of 0 has seen every primitive. GetNextBeamEx_ continues the walk of list 0 the same way and
// answers the primitive itself. Lists: 0 all primitives outside blocks, 1 the selection,
// 4 the primitives of layer `index`, 5 the board outline head, 6 the sales quote's trace
// selection, 7 block `index` (also the own objects of the ODB++ step of that number), 8 the
// objects of the last query.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TBeamBehaviour {
    int32_t CAMAPI_QueryDocumentData_GetFirstBeamEx(int32_t document, int32_t list, int32_t index);
    int32_t CAMAPI_QueryDocumentData_GetNextBeamEx(int32_t document, int32_t list, int32_t index,
                                                   char* cursor);
    int32_t CAMAPI_QueryDocumentData_GetNextBeamEx_(int32_t document, int32_t list);
    int32_t CAMAPI_QueryDocumentData_GetHeadBeam(int32_t document, int32_t list, int32_t index);
    int32_t CAMAPI_QueryDocumentData_GetLastBeamEx(int32_t document, int32_t list, int32_t index);
    int32_t CAMAPI_QueryDocumentData_GetPrevBeamEx(int32_t document, int32_t list, int32_t index,
                                                   char* cursor);
    int32_t CAMAPI_QueryDocumentData_GetBeamCount(int32_t document, int32_t list, int32_t index);
    int32_t CAMAPI_QueryDocumentData_GetBeamData(int32_t primitive, int32_t* data);
    int32_t CAMAPI_QueryBeamData(int32_t mode, int32_t document, int32_t primitive, uint8_t* block,
                                 int32_t* value1, int32_t* kind, int32_t* dcode, int32_t* layer,
                                 int32_t* listItem, int32_t* step, int32_t* skipOutline, char* textRecord,
                                 double* x, double* y, int32_t* pathCount, int32_t* drawCode,
                                 int32_t* holeSpan, int32_t* value2, char* notes, char* part, char* refDes,
                                 int32_t* net);
    int32_t CAMAPI_QueryBeamData_GCodeList(int32_t mode, int32_t document, int32_t primitive, int32_t index,
                                           double* x, double* y, double* bulge, int32_t* code);
    int32_t CAMAPI_QueryBeamData_PointsList(int32_t mode, int32_t document, int32_t primitive, int32_t index,
                                            int32_t* x, int32_t* y);
    int32_t CAMAPI_QueryBeamData_DRCSize(int32_t mode, int32_t document, int32_t primitive);
    int32_t CAMAPI_QueryBeamData_ADRC(int32_t mode, int32_t document, int32_t primitive, int32_t index);
    int32_t CAMAPI_QueryBeamData_PadstackNo(int32_t document, int32_t primitive);
    int32_t CAMAPI_QueryBeamData_IntPlaneLayerNo(int32_t document, int32_t primitive);
    int32_t CAMAPI_CheckType(int32_t document, int32_t primitive);
    int32_t CAMAPI_ExecDocumentMethod_IsBeamClosed(int32_t document, int32_t primitive);
    int32_t CAMAPI_ExecDocumentMethod_IsBeamCircle(int32_t document, int32_t primitive);
    int32_t CAMAPI_QueryDocumentData_GetBeamData_BeamRect(int32_t primitive, int32_t* rect);
    // The extents of one layer's primitives (layer 0: all of them), or all zero when it has none.
    int32_t CAMAPI_QueryDocumentData_RectList(int32_t document, int32_t layer, int32_t* rect);
    // The same for the primitives of the layers switched on.
    int32_t CAMAPI_QueryDocumentData_GetDisplayExtents(int32_t document, int32_t* rect);
    int32_t CAMAPI_QueryDocumentData_MinMaxLoad(int32_t mode, int32_t document, int32_t* minimum,
                                                int32_t* maximum);
    int32_t CAMAPI_QueryDocumentData_ExtOffset(int32_t mode, int32_t document, double* x, double* y);
    int32_t CAMAPI_QueryDocumentData_FindBeam(int32_t document, int32_t primitive, int32_t, int32_t);
    void CAMAPI_QueryDocumentData_BeamRemoveAt(int32_t document, int32_t position, int32_t, int32_t);
    // Empties the selections (lists 1, 6 and 8); deletes the primitives of the other lists.
    void CAMAPI_QueryDocumentData_BeamRemoveAll(int32_t document, int32_t list, int32_t);
    void CAMAPI_QueryDocumentData_DeleteList(int32_t document, int32_t list, int32_t zero) {
        CAMAPI_QueryDocumentData_BeamRemoveAll(document, list, zero);
    }
    int32_t CAMAPI_QueryDocumentData_GetListItem(int32_t selector, int32_t document, int32_t index,
                                                 char* item);
    int32_t CAMAPI_QueryDocumentData_GetListUB(int32_t list, int32_t document, int32_t* upper);
    // The highest sub-layer of the layer's primitives; -1 for a layer without primitives.
    int32_t CAMAPI_QueryDocumentData_GetCompFlag(int32_t document, int32_t layer);

    // The handles of one list, in list order.
    static std::vector<int32_t> ListHandles(const TEngineDocument& document, int32_t list, int32_t index);
};

} // namespace camvyro
