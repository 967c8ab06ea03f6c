/*
 * Declares the calls that create editor objects, place them on boards and exchange their
 * properties, with int32_t handles standing for the objects. The struct has no data members, so
 * whatever lasts between calls is kept outside it and found again by handle. An object is created
 * first and put on a board by a separate call; the query for its kind then passes its properties
 * through pointers the caller supplies. Pads and vias have further calls per layer, while
 * dimensions and classes have calls that reach their references and members by index.
 */
#pragma once
// Behaviour of the object entries: creating objects and putting them on boards, the queries of
// primitives, nets, classes, dimensions and components, the per-layer sizes and shapes of pads
// and vias, and the pad cache.
//
// A query of an unknown handle answers 1 and touches nothing. The per-layer size and shape of
// a pad answer the per-layer values once written, otherwise the pad's own size and shape (a
// via's size and the round shape 1). An object's bounding rectangle spans its two points.
#include "platform/boardmill/BehaviourSupport.h"

namespace boardmill {

// Many neighbouring parameters share one pointer type, so a swapped pair still compiles. Keep the
// order the same in declarations, definitions and callers.
struct TObjectBehaviour {
    // Takes a kind but no board, so placing the new object needs its returned handle passed to
    // PcbApi_AddObjectToContainer.
    int32_t PcbApi_CreateObject(uint8_t kind);
    int32_t PcbApi_CreateRuleObject(uint8_t ruleKind);
    // Board and object are both plain int32_t handles with the board first; the compiler cannot
    // catch them exchanged.
    int32_t PcbApi_AddObjectToContainer(int32_t board, int32_t object);
    int32_t PcbApi_DeleteObjectFromContainer(int32_t board, int32_t object);
    uint8_t PcbApi_GetObjectIdFromObjectHandle(int32_t object);
    // With no return value, the call has no status to report an unknown handle. This one fills 8
    // bits and PcbApi_GetObjectBitField3 fills 16, so their targets are not interchangeable.
    void PcbApi_GetObjectBitField2(uint8_t mode, int32_t object, uint8_t* field);
    void PcbApi_GetObjectBitField3(uint8_t mode, int32_t object, uint16_t* field);
    int32_t PcbApi_QueryObjectBoundingRectangle(int32_t object, int32_t* a, int32_t* b, int32_t* c,
                                                int32_t* d);
    // The stand-in imports nothing from a user.
    int32_t PcbApi_QueryObjectImport_FromUser(int32_t) { return kFailed; }
    int32_t PcbApi_QueryObjectGraphicallyInvalidate(int32_t object);

    // Here second comes before byte, whereas the track, via, fill, arc, text and pad queries take
    // byte before second. Copying an argument list between them needs that pair turned round.
    int32_t PcbApi_QueryPrimitive(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                  uint8_t* layer, int32_t* net, int32_t* second, uint8_t* byte);
    int32_t PcbApi_QueryTrack(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word, uint8_t* layer,
                              int32_t* net, uint8_t* byte, int32_t* second, int32_t* x, int32_t* y,
                              int32_t* x2, int32_t* y2, int32_t* width, int32_t* intA, int32_t* intB,
                              int32_t* intC);
    // Start and end layers use the numbering of kPcbLayerNames: a via from TopLayer to BottomLayer
    // has 1 and 32.
    int32_t PcbApi_QueryVia(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word, uint8_t* layer,
                            int32_t* net, uint8_t* byte, int32_t* second, int32_t* x, int32_t* y,
                            int32_t* size, int32_t* holeSize, uint8_t* startLayer, uint8_t* endLayer);
    int32_t PcbApi_QueryFill(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word, uint8_t* layer,
                             int32_t* net, uint8_t* byte, int32_t* second, int32_t* x, int32_t* y,
                             int32_t* x2, int32_t* y2, int32_t* intA, double* rotation);
    int32_t PcbApi_QueryArc(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word, uint8_t* layer,
                            int32_t* net, uint8_t* byte, int32_t* second, int32_t* x, int32_t* y,
                            int32_t* radius, double* startAngle, double* endAngle, int32_t* lineWidth,
                            int32_t* intA);
    int32_t PcbApi_QueryText(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word, uint8_t* layer,
                             int32_t* net, uint8_t* byte, int32_t* second, int32_t* x, int32_t* y,
                             int32_t* size, int32_t* textInt, double* rotation, uint8_t* textByte,
                             TPcbShortString* text, int32_t* width, int32_t* intB, int32_t* intC);
    // Sizes, the four unnamed integers and the hole size form a run of seven int32_t pointers, so
    // check each position by hand when changing a call.
    int32_t PcbApi_QueryPad(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word, uint8_t* layer,
                            int32_t* net, uint8_t* byte, int32_t* second, int32_t* x, int32_t* y,
                            int32_t* sizeX, int32_t* sizeY, int32_t* intA, int32_t* intB, int32_t* intC,
                            int32_t* intD, int32_t* holeSize, uint8_t* shape, uint8_t* byteA, uint8_t* byteB,
                            TPcbShortString* name, uint8_t* byteC, uint8_t* byteD, double* rotation);
    int32_t PcbApi_QueryPadStackMode(uint8_t mode, int32_t object, uint8_t* stackMode);
    // The two per-layer queries take no mode, so they have no way to ask for a write;
    // PcbApi_SetPadShapeOnLayer and PcbApi_SetPadSizeOnLayer do that.
    int32_t PcbApi_QueryPadOrViaShapeOnLayer(int32_t object, uint8_t layer, uint8_t* shape);
    int32_t PcbApi_QueryPadOrViaSizeOnLayer(int32_t object, uint8_t layer, int32_t* sizeX, int32_t* sizeY);
    int32_t PcbApi_SetPadShapeOnLayer(int32_t object, uint8_t layer, uint8_t shape);
    int32_t PcbApi_SetPadSizeOnLayer(int32_t object, uint8_t layer, int32_t sizeX, int32_t sizeY);
    // The pointer carries no length. A pad's cache is kPcbPadCacheValues long, so the caller
    // provides room for 16 integers.
    int32_t PcbApi_QueryPadCache(uint8_t mode, int32_t pad, int32_t* values);
    int32_t PcbApi_QueryPadConnectToLayer(uint8_t mode, int32_t pad, uint8_t layer, uint8_t* connect,
                                          int32_t* last);

    int32_t PcbApi_QueryFromTo(uint8_t mode, int32_t object, uint16_t* word, int32_t* x, int32_t* y,
                               uint8_t* fromLayer, int32_t* x2, int32_t* y2, uint8_t* toLayer, int32_t* net);
    int32_t PcbApi_QueryManualFromTo(uint8_t mode, int32_t object, uint16_t* word, TPcbShortString* textA,
                                     TPcbShortString* textB, TPcbShortString* textC, int32_t* value);
    // The last pointer is an array of kPcbCoordinateValues, 6 integers, unlike the single values
    // before it.
    int32_t PcbApi_QueryCoordinate(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                   uint8_t* byte, int32_t* x, int32_t* y, uint8_t* layer, int32_t* values);
    int32_t PcbApi_QueryDimension(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                  uint8_t* byte, int32_t* x, int32_t* y, int32_t* valueA, int32_t* valueB,
                                  uint8_t* layer, int32_t* values, int32_t* trailing);
    int32_t PcbApi_QueryExtDimension(uint8_t mode, int32_t object, TPcbDimensionExtRecord* fields);
    // Gives the bound for walking PcbApi_References_At; a dimension keeps at most
    // kPcbDimensionReferences, 200.
    int32_t PcbApi_References_Count(int32_t object, int32_t* count);
    int32_t PcbApi_References_At(uint8_t mode, int32_t object, int32_t index, int32_t* a, int32_t* b,
                                 int32_t* c, int32_t* d);
    // The vertex list is one longer than the segment count because it ends with a copy of the
    // first vertex: a square has 4 segments and 5 vertices. A caller that does not know the count
    // in advance needs room for kPcbPolygonVertices, 500 + 1 = 501 records.
    int32_t PcbApi_QueryPolygon(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                uint8_t* layer, int32_t* net, uint8_t* byte, uint8_t* byte1, uint8_t* byte2,
                                uint8_t* byte3, int32_t* valueA, int32_t* valueB, uint8_t* byteA,
                                uint8_t* byteB, int32_t* value, uint8_t* polygonMode, int32_t* segmentCount,
                                TPcbVertexRecord* vertices);
    // The name and second text travel as integers, not characters; the one parameter here that
    // holds characters is the TPcbShortString.
    int32_t PcbApi_QueryComponent(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                  uint8_t* layer, uint8_t* byte, int32_t* nameText, int32_t* secondText,
                                  TPcbShortString* text, uint8_t* byteA, uint8_t* byteB, int32_t* x,
                                  int32_t* y, int32_t* value, double* rotation, uint8_t* byteC);
    // Expects an array of kPcbComponentExValues, 4 integers, not a single value.
    int32_t PcbApi_QueryComponentEx(uint8_t mode, int32_t object, int32_t* values);
    // Expects an array of kPcbSourceLinks short strings. Each takes 256 bytes, one for the length
    // and 255 for characters, so the 7 links need 1792 bytes.
    int32_t PcbApi_QueryComponentSourceLinks(uint8_t mode, int32_t object, TPcbShortString* links);
    int32_t PcbApi_QueryComponentKind(uint8_t mode, int32_t object, uint8_t* kind);
    int32_t PcbApi_QueryComponentChannelOffset(uint8_t mode, int32_t object, int32_t* offset);
    int32_t PcbApi_QueryNet(uint8_t mode, int32_t object, uint16_t* word, TPcbShortString* name,
                            uint8_t* byte, int32_t* value);
    int32_t PcbApi_QueryClass(uint8_t mode, int32_t object, uint16_t* word, uint8_t* byteA, uint8_t* byteB,
                              TPcbShortString* name);
    int32_t PcbApi_GetMemberFromClassAt(int32_t object, int32_t index, TPcbShortString* name);
    int32_t PcbApi_AddMemberToClass(int32_t object, TPcbShortString* name);
    // The struct offers no removal of a single member, so taking one out means clearing the class
    // and adding the remaining names again.
    int32_t PcbApi_RemoveAllMembersFromClass(int32_t object);
};

} // namespace boardmill
