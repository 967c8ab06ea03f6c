#pragma once
// Behaviour of the board entries: finding a board by its file name, the board record and its
// option blocks, layers, the layer stack and drill pairs, the outline, iterators, commands and
// events.
//
// The layer stack is a chain of layers through their Previous and Next fields. Inserting a
// layer puts it right above the reference layer; a layer already in the stack (TopLayer and
// BottomLayer from the start) stays where it is. CreateBoardOutline gives a board without one
// an outline polygon (kind 21) on the board. The stand-in has one editor window, 1, once a
// board exists; commands and events are only logged.
#include "platform/boardmill/BehaviourSupport.h"

namespace boardmill {

inline constexpr int32_t kEditorWindow = 1;

struct TBoardBehaviour {
    int32_t PcbApi_GetBoardHandleFromFullFileName(TPcbShortString* fileName);
    int32_t PcbApi_SendCommand(char*, char*, int16_t, int32_t window) { return window == kEditorWindow; }
    int32_t PcbApi_GetCurrentEditorWindow();

    int32_t PcbApi_QueryBoard(uint8_t mode, int32_t board, int32_t* record, int32_t* outline);
    int32_t PcbApi_QueryBoardGridsEx(uint8_t mode, int32_t board, int32_t* grids);
    int32_t PcbApi_QueryBoardEngineeringChangeOrderOptions(uint8_t mode, int32_t board, int32_t* options);
    int32_t PcbApi_QueryBoardOutputOptions(uint8_t mode, int32_t board, int32_t* options);
    int32_t PcbApi_QueryBoardGerberOptions(uint8_t mode, int32_t board, int32_t* options);
    int32_t PcbApi_QueryBoardPrinterOptions(uint8_t mode, int32_t board, int32_t* options);
    int32_t PcbApi_QueryBoardAdvancedPlacerOptions(uint8_t mode, int32_t board, int32_t* options);
    int32_t PcbApi_QueryBoardOutputOptionsPlotLayers(uint8_t mode, int32_t board, uint8_t layer,
                                                     uint8_t* flag);
    int32_t PcbApi_QueryBoardOutputOptionsFlipLayers(uint8_t mode, int32_t board, uint8_t layer,
                                                     uint8_t* flag);
    int32_t PcbApi_QueryBoardPrinterOptionsPlotterPen(uint8_t mode, int32_t board, int32_t pen,
                                                      int32_t* valueA, int32_t* valueB);
    int32_t PcbApi_QueryBoardPrinterOptionsCompositeLayer(uint8_t mode, int32_t board, uint8_t layer,
                                                          int32_t* values);
    int32_t PcbApi_QueryBoardLayerInfo(uint8_t mode, int32_t board, uint8_t layer, int32_t* valueA,
                                       int32_t* valueB, int32_t* info);
    int32_t PcbApi_QueryBoardExternalDielectrics(uint8_t mode, int32_t board, TPcbShortString* materialA,
                                                 uint8_t* typeA, double* constantA, int32_t* heightA,
                                                 TPcbShortString* materialB, uint8_t* typeB,
                                                 double* constantB, int32_t* heightB);
    int32_t PcbApi_QueryBoardLayerPairsCount(int32_t board, int32_t* count);
    int32_t PcbApi_QueryBoardLayerPairAt(uint8_t mode, int32_t board, int32_t index, uint8_t* firstLayer,
                                         uint8_t* secondLayer, uint8_t* flagA, uint8_t* flagB);

    int32_t PcbApi_QueryLayer(uint8_t mode, uint8_t layer, int32_t board, TPcbShortString* name,
                              int32_t* copperThickness, uint8_t* layerFlag, uint8_t* layerUsed,
                              uint8_t* previousLayer, uint8_t* nextLayer, uint8_t* layerEnabled);
    int32_t PcbApi_QueryInternalPlane(uint8_t mode, uint8_t layer, int32_t board, TPcbShortString* name,
                                      int32_t* copperThickness, uint8_t* layerFlag, uint8_t* layerUsed,
                                      uint8_t* previousLayer, uint8_t* nextLayer, uint8_t* layerEnabled,
                                      TPcbShortString* planeNetName);
    int32_t PcbApi_QueryLayerDielectric(uint8_t mode, uint8_t layer, int32_t board, TPcbShortString* material,
                                        uint8_t* type, double* constant, int32_t* height);
    int32_t PcbApi_InsertLayerInStack(int32_t board, uint8_t layer, uint8_t referenceLayer);
    int32_t PcbApi_CreateBoardOutline(int32_t board);
    int32_t PcbApi_UpdateBoardOutline(int32_t board);

    int32_t PcbApi_CreateIterator(int32_t board, uint8_t kind, uint8_t method, uint8_t layer);
    int32_t PcbApi_DestroyIterator(int32_t iterator);
    int32_t PcbApi_GetFirstObject(int32_t iterator);
    int32_t PcbApi_GetNextObject(int32_t iterator);
};

} // namespace boardmill
