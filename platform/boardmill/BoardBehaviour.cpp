/*
 * Answers board queries by looking up the board's named fields from its handle and exchanging them
 * with the caller's variables, mode 1 reading and other modes storing. An unknown board is refused
 * before anything is exchanged, while a null variable is skipped and does not make a query fail.
 * Two things are read in either mode, the stack links of a layer and the outline handle; here
 * InsertLayerInStack and CreateBoardOutline set them. Iterators keep a list of handles and a
 * position, so a walk starts with CreateIterator and GetFirstObject, goes on with GetNextObject
 * until 0, and ends with DestroyIterator.
 */
#include "platform/boardmill/BoardBehaviour.h"

namespace boardmill {
namespace {

// Null stands for an unknown board, which the callers turn into kFailed. The pointer leads into
// the editor's own board, so a store through it changes the board at once.
TFields* BoardFields(int32_t handle) {
    TBoard* board = Editor().Board(handle);
    return board ? &board->Fields : nullptr;
}

// Layers count from 1. Layer 0 has to be refused because 0 in Previous or Next means that there is
// no neighbour.
bool ValidLayer(int32_t layer) {
    return layer >= 1 && layer <= kPcbLayerCount;
}

// The caller's array must have room for kPcbOptionBlockValues integers, as the whole block is
// exchanged in one go. The name is the prefix that keeps one option block apart from another on
// the same board.
int32_t ExchangeBlock(uint8_t mode, int32_t board, std::string_view name, int32_t* values) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    ExchangeArray(mode, *f, name, values, kPcbOptionBlockValues);
    return kDone;
}

// Fails just for an unknown board; a null flag still answers kDone with nothing exchanged.
int32_t ExchangeLayerValue(uint8_t mode, int32_t board, uint8_t layer, std::string_view name, uint8_t* flag) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    Exchange(mode, *f, LayerField(layer, name), flag);
    return kDone;
}

// One neighbour is enough, since the top layer has Previous 0 and the bottom layer has Next 0.
// This relies on a stack of at least two layers: a single layer would have no links and count as
// outside.
bool InStack(const TFields& f, int32_t layer) {
    return f.Integer(LayerField(layer, "Previous")) != 0 || f.Integer(LayerField(layer, "Next")) != 0;
}

// Shared by QueryLayer and QueryInternalPlane. Board and layer are checked before the first
// exchange, so kFailed leaves both the variables and the fields as they were. When storing,
// previousLayer and nextLayer are still filled from the stack, so whatever the caller put there is
// overwritten.
int32_t ExchangeLayer(uint8_t mode, uint8_t layer, int32_t board, TPcbShortString* name,
                      int32_t* copperThickness, uint8_t* layerFlag, uint8_t* layerUsed,
                      uint8_t* previousLayer, uint8_t* nextLayer, uint8_t* layerEnabled) {
    TFields* f = BoardFields(board);
    if (!f || !ValidLayer(layer)) return kFailed;
    Exchange(mode, *f, LayerField(layer, "Name"), name);
    Exchange(mode, *f, LayerField(layer, "CopperThickness"), copperThickness);
    Exchange(mode, *f, LayerField(layer, "Flag"), layerFlag);
    Exchange(mode, *f, LayerField(layer, "Used"), layerUsed);
    // The stack is the editor's: it changes only through InsertLayerInStack.
    Exchange(kRead, *f, LayerField(layer, "Previous"), previousLayer);
    Exchange(kRead, *f, LayerField(layer, "Next"), nextLayer);
    Exchange(mode, *f, LayerField(layer, "Enabled"), layerEnabled);
    return kDone;
}

} // namespace

// 0 means no board, for a null name as well as for one the editor does not find, so callers must
// test for it before using the handle.
int32_t TBoardBehaviour::PcbApi_GetBoardHandleFromFullFileName(TPcbShortString* fileName) {
    const TBoard* board = fileName ? Editor().BoardByFileName(PcbText(*fileName)) : nullptr;
    return board ? board->Handle : 0;
}

// The 0 given while there is no board is a window that SendCommand refuses, because it accepts
// kEditorWindow alone.
int32_t TBoardBehaviour::PcbApi_GetCurrentEditorWindow() {
    return Editor().AnyBoard() ? kEditorWindow : 0;
}

// The record array must hold kPcbBoardRecordValues integers. The outline variable is an output in
// both modes: a caller that stores a record gets the present outline handle back in it.
int32_t TBoardBehaviour::PcbApi_QueryBoard(uint8_t mode, int32_t board, int32_t* record, int32_t* outline) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    ExchangeArray(mode, *f, "Record", record, kPcbBoardRecordValues);
    // The outline is the editor's: CreateBoardOutline makes it.
    Exchange(kRead, *f, "Outline", outline);
    return kDone;
}

int32_t TBoardBehaviour::PcbApi_QueryBoardGridsEx(uint8_t mode, int32_t board, int32_t* grids) {
    return ExchangeBlock(mode, board, "Grid", grids);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardEngineeringChangeOrderOptions(uint8_t mode, int32_t board,
                                                                        int32_t* options) {
    return ExchangeBlock(mode, board, "ChangeOrder", options);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardOutputOptions(uint8_t mode, int32_t board, int32_t* options) {
    return ExchangeBlock(mode, board, "Output", options);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardGerberOptions(uint8_t mode, int32_t board, int32_t* options) {
    return ExchangeBlock(mode, board, "Gerber", options);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardPrinterOptions(uint8_t mode, int32_t board, int32_t* options) {
    return ExchangeBlock(mode, board, "Printer", options);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardAdvancedPlacerOptions(uint8_t mode, int32_t board,
                                                                int32_t* options) {
    return ExchangeBlock(mode, board, "Placer", options);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardOutputOptionsPlotLayers(uint8_t mode, int32_t board, uint8_t layer,
                                                                  uint8_t* flag) {
    return ExchangeLayerValue(mode, board, layer, "Plot", flag);
}

int32_t TBoardBehaviour::PcbApi_QueryBoardOutputOptionsFlipLayers(uint8_t mode, int32_t board, uint8_t layer,
                                                                  uint8_t* flag) {
    return ExchangeLayerValue(mode, board, layer, "Flip", flag);
}

// The pen number becomes part of the field name, so pen 2 uses Pen2.A and Pen2.B. A pen that was
// never stored reads as 0 for both values.
int32_t TBoardBehaviour::PcbApi_QueryBoardPrinterOptionsPlotterPen(uint8_t mode, int32_t board, int32_t pen,
                                                                   int32_t* valueA, int32_t* valueB) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    Exchange(mode, *f, IndexedField("Pen", pen) + ".A", valueA);
    Exchange(mode, *f, IndexedField("Pen", pen) + ".B", valueB);
    return kDone;
}

// The caller's array must hold four integers, kept as four numbered fields under the layer's
// Composite name.
int32_t TBoardBehaviour::PcbApi_QueryBoardPrinterOptionsCompositeLayer(uint8_t mode, int32_t board,
                                                                       uint8_t layer, int32_t* values) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    ExchangeArray(mode, *f, LayerField(layer, "Composite"), values, 4);
    return kDone;
}

int32_t TBoardBehaviour::PcbApi_QueryBoardLayerInfo(uint8_t mode, int32_t board, uint8_t layer,
                                                    int32_t* valueA, int32_t* valueB, int32_t* info) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    Exchange(mode, *f, LayerField(layer, "InfoA"), valueA);
    Exchange(mode, *f, LayerField(layer, "InfoB"), valueB);
    Exchange(mode, *f, LayerField(layer, "Info"), info);
    return kDone;
}

// The null board is passed on because ExchangeFields itself answers kFailed for it. The variable's
// type decides how a field is kept: the constants are stored as doubles, the heights as integers
// and the materials as text, and a field read as another type than it was stored gives 0 or an
// empty text.
int32_t TBoardBehaviour::PcbApi_QueryBoardExternalDielectrics(uint8_t mode, int32_t board,
                                                              TPcbShortString* materialA, uint8_t* typeA,
                                                              double* constantA, int32_t* heightA,
                                                              TPcbShortString* materialB, uint8_t* typeB,
                                                              double* constantB, int32_t* heightB) {
    TFields* f = BoardFields(board);
    return ExchangeFields(mode, f, Named("Dielectric1.Material", materialA), Named("Dielectric1.Type", typeA),
                          Named("Dielectric1.Constant", constantA), Named("Dielectric1.Height", heightA),
                          Named("Dielectric2.Material", materialB), Named("Dielectric2.Type", typeB),
                          Named("Dielectric2.Constant", constantB), Named("Dielectric2.Height", heightB));
}

// Gives the bound for QueryBoardLayerPairAt, whose indexes run from 0 to one below this count.
int32_t TBoardBehaviour::PcbApi_QueryBoardLayerPairsCount(int32_t board, int32_t* count) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    if (count) *count = int32_t(f->Integer("PairCount"));
    return kDone;
}

int32_t TBoardBehaviour::PcbApi_QueryBoardLayerPairAt(uint8_t mode, int32_t board, int32_t index,
                                                      uint8_t* firstLayer, uint8_t* secondLayer,
                                                      uint8_t* flagA, uint8_t* flagB) {
    TFields* f = BoardFields(board);
    // The bound holds for storing too, so a store can change an existing pair but not append one.
    // With a PairCount of 2, indexes 0 and 1 pass and 2 fails.
    if (!f || index < 0 || index >= f->Integer("PairCount")) return kFailed;
    const std::string name = IndexedField("Pair", index);
    Exchange(mode, *f, name + ".First", firstLayer);
    Exchange(mode, *f, name + ".Second", secondLayer);
    Exchange(mode, *f, name + ".FlagA", flagA);
    Exchange(mode, *f, name + ".FlagB", flagB);
    return kDone;
}

int32_t TBoardBehaviour::PcbApi_QueryLayer(uint8_t mode, uint8_t layer, int32_t board, TPcbShortString* name,
                                           int32_t* copperThickness, uint8_t* layerFlag, uint8_t* layerUsed,
                                           uint8_t* previousLayer, uint8_t* nextLayer,
                                           uint8_t* layerEnabled) {
    return ExchangeLayer(mode, layer, board, name, copperThickness, layerFlag, layerUsed, previousLayer,
                         nextLayer, layerEnabled);
}

// Works like QueryLayer with the net name of the plane added, and refuses a layer that is no plane
// before anything is exchanged.
int32_t TBoardBehaviour::PcbApi_QueryInternalPlane(uint8_t mode, uint8_t layer, int32_t board,
                                                   TPcbShortString* name, int32_t* copperThickness,
                                                   uint8_t* layerFlag, uint8_t* layerUsed,
                                                   uint8_t* previousLayer, uint8_t* nextLayer,
                                                   uint8_t* layerEnabled, TPcbShortString* planeNetName) {
    if (!IsPcbPlaneLayer(layer)) return kFailed;
    const int32_t answer = ExchangeLayer(mode, layer, board, name, copperThickness, layerFlag, layerUsed,
                                         previousLayer, nextLayer, layerEnabled);
    // BoardFields cannot be null here, since kDone from ExchangeLayer proves that the board
    // exists. Without that test an unknown board would be dereferenced.
    if (answer == kDone) Exchange(mode, *BoardFields(board), LayerField(layer, "PlaneNetName"), planeNetName);
    return answer;
}

int32_t TBoardBehaviour::PcbApi_QueryLayerDielectric(uint8_t mode, uint8_t layer, int32_t board,
                                                     TPcbShortString* material, uint8_t* type,
                                                     double* constant, int32_t* height) {
    TFields* f = BoardFields(board);
    if (!f || !ValidLayer(layer)) return kFailed;
    Exchange(mode, *f, LayerField(layer, "DielectricMaterial"), material);
    Exchange(mode, *f, LayerField(layer, "DielectricType"), type);
    Exchange(mode, *f, LayerField(layer, "DielectricConstant"), constant);
    Exchange(mode, *f, LayerField(layer, "DielectricHeight"), height);
    return kDone;
}

// Links the layer in above the reference, which must be in the stack already. With 5 above 6,
// inserting 7 at reference 6 finds 5 above, gives 7 the links Previous 5 and Next 6, then sets
// Previous of 6 and Next of 5 to 7, so the chain reads 5, 7, 6.
int32_t TBoardBehaviour::PcbApi_InsertLayerInStack(int32_t board, uint8_t layer, uint8_t referenceLayer) {
    TFields* f = BoardFields(board);
    if (!f || !ValidLayer(layer) || !ValidLayer(referenceLayer) || !InStack(*f, referenceLayer))
        return kFailed;
    // Linking a stacked layer again would leave its old neighbours pointing at it and break the
    // chain, and a layer linked to itself would make a loop. The answer is kDone, so repeating an
    // insertion does no harm.
    if (layer == referenceLayer || InStack(*f, layer)) return kDone;
    // Has to be read before the reference layer's Previous is overwritten below, or the old upper
    // neighbour would be lost.
    const int64_t above = f->Integer(LayerField(referenceLayer, "Previous"));
    f->Set(LayerField(layer, "Previous"), above);
    f->Set(LayerField(layer, "Next"), int64_t{referenceLayer});
    f->Set(LayerField(referenceLayer, "Previous"), int64_t{layer});
    // With 0 the reference was the top layer: nobody's Next needs changing, and the new layer
    // becomes the top.
    if (above != 0) f->Set(LayerField(int32_t(above), "Next"), int64_t{layer});
    return kDone;
}

// Calling it again keeps the existing outline. The test is on the object and not on the stored
// handle, so a handle whose object is gone leads to a new outline.
int32_t TBoardBehaviour::PcbApi_CreateBoardOutline(int32_t board) {
    TFields* f = BoardFields(board);
    if (!f) return kFailed;
    if (Editor().Object(int32_t(f->Integer("Outline")))) return kDone;
    const int32_t outline = Editor().CreateObject(kObjectBoardOutline);
    // An object that is on no board is passed over by the iterators and has no place in a saved
    // board, so creating it is not enough.
    Editor().AddToBoard(board, outline);
    f->Set("Outline", int64_t{outline});
    return kDone;
}

// Checks that the board exists and recomputes nothing.
int32_t TBoardBehaviour::PcbApi_UpdateBoardOutline(int32_t board) {
    return BoardFields(board) ? kDone : kFailed;
}

// The unnamed argument has no effect; the board, kind and layer are what the editor gets to choose
// the objects.
int32_t TBoardBehaviour::PcbApi_CreateIterator(int32_t board, uint8_t kind, uint8_t, uint8_t layer) {
    return Editor().CreateIterator(board, kind, layer);
}

int32_t TBoardBehaviour::PcbApi_DestroyIterator(int32_t iterator) {
    Editor().DestroyIterator(iterator);
    return kDone;
}

// Rewinds before stepping, so the same iterator can be walked again from its start. 0 means an
// unknown iterator or no object left to give.
int32_t TBoardBehaviour::PcbApi_GetFirstObject(int32_t iterator) {
    TIterator* found = Editor().Iterator(iterator);
    if (!found) return 0;
    found->Next = 0;
    return PcbApi_GetNextObject(iterator);
}

// The position moves on before the object is checked, so a skipped handle is not tried again. With
// handles 4, 5 and 6 and object 5 taken off the board, the calls give 4, 6 and then 0, and further
// calls keep giving 0.
int32_t TBoardBehaviour::PcbApi_GetNextObject(int32_t iterator) {
    TIterator* found = Editor().Iterator(iterator);
    while (found && found->Next < found->Handles.size()) {
        const int32_t handle = found->Handles[found->Next++];
        // An object taken off its board since the iterator was made is passed over.
        if (const TBoardObject* object = Editor().Object(handle); object && object->Board != 0) return handle;
    }
    return 0;
}

} // namespace boardmill
