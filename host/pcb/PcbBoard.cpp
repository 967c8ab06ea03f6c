/*
 * Mirrors a board held by the PCB system and moves it in either direction: the mode given to
 * Transfer decides whether the same sequence of queries reads or writes. The layers form a linked
 * stack through their previous and next numbers, and the names of layer pairs are built from that
 * stack. Objects on the board are not stored here; they are added, deleted and iterated by handle.
 */
#include "host/pcb/PcbBoard.h"

#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbTransfer.h"

namespace host {
namespace {
constexpr uint8_t kStackReference = 32;
// Bits from this one up in a kind set are ignored.
constexpr int32_t kKindBits = 21;
} // namespace

// The number indexes LayerNames directly, so it must be a valid layer number.
TLayerObject::TLayerObject(int32_t boardHandle, uint8_t layerNumber)
    : BoardHandle(boardHandle), LayerNumber(layerNumber), Name(LayerNames[layerNumber]) {}

// The text field stands in for the string during the query and is finished with the same mode
// after it returns, as in the other transfers here.
int32_t TLayerObject::TransferDielectric(uint8_t mode) {
    TPcbTextField material(DielectricMaterial);
    const int32_t answer =
        PcbApi_QueryLayerDielectric(mode, LayerNumber, BoardHandle, material.Data(), &DielectricType,
                                    &DielectricConstant, &DielectricHeight);
    material.Finish(mode);
    return answer;
}

int32_t TLayerObject::Transfer(uint8_t mode) {
    const int32_t answer = TransferLayer(mode);
    // The dielectric's answer is dropped, so a caller learns only whether the layer query worked.
    TransferDielectric(mode);
    return answer;
}

int32_t TLayerObject::TransferLayer(uint8_t mode) {
    TPcbTextField name(Name);
    const int32_t answer =
        PcbApi_QueryLayer(mode, LayerNumber, BoardHandle, name.Data(), &CopperThickness, &LayerFlag,
                          &LayerUsed, &PreviousLayer, &NextLayer, &LayerEnabled);
    name.Finish(mode);
    return answer;
}

// Replaces only the layer query. Transfer still adds the dielectric, so a plane goes through the
// same two steps as any other layer.
int32_t TInternalPlane::TransferLayer(uint8_t mode) {
    TPcbTextField name(Name), net(PlaneNetName);
    const int32_t answer =
        PcbApi_QueryInternalPlane(mode, LayerNumber, BoardHandle, name.Data(), &CopperThickness, &LayerFlag,
                                  &LayerUsed, &PreviousLayer, &NextLayer, &LayerEnabled, net.Data());
    name.Finish(mode);
    net.Finish(mode);
    return answer;
}

TPcbBoard::TPcbBoard(int32_t boardHandle) : BoardHandle(boardHandle) {
    for (uint8_t number = 1; number <= kPcbLayerCount; ++number) {
        // Layer numbers start at 1 and array slots at 0. The class chosen here decides which query
        // the layer uses in every later transfer.
        if (IsPcbPlaneLayer(number))
            Layers[number - 1] = std::make_unique<TInternalPlane>(boardHandle, number);
        else
            Layers[number - 1] = std::make_unique<TLayerObject>(boardHandle, number);
    }
}

int32_t TPcbBoard::Transfer(uint8_t mode) {
    // Only this answer is returned. A failure here does not stop the queries below, and their own
    // answers are ignored.
    const int32_t answer = PcbApi_QueryBoard(mode, BoardHandle, BoardRecord.data(), &BoardOutlineHandle);
    for (uint8_t layer = 1; layer <= kPcbLayerCount; ++layer) {
        // The two values the board does not keep are handed over as 0.
        int32_t valueA = 0, valueB = 0;
        PcbApi_QueryBoardLayerInfo(mode, BoardHandle, layer, &valueA, &valueB, &LayerInfo[layer]);
    }
    // Must come before the layer pairs, whose names need the layers' names and stack links.
    for (auto& layer : Layers) layer->Transfer(mode);
    PcbApi_QueryBoardGridsEx(mode, BoardHandle, Grids.data());
    // The second two pairs of the grid block follow the first two.
    Grids[4] = Grids[0];
    Grids[5] = Grids[1];
    Grids[6] = Grids[2];
    Grids[7] = Grids[3];
    PcbApi_QueryBoardOutputOptions(mode, BoardHandle, OutputOptions.data());
    // Tables indexed by layer or pen have one extra element, so the numbers from 1 are used as
    // they are and element 0 stays unused.
    for (uint8_t layer = 1; layer <= kOutputLayers; ++layer) {
        PcbApi_QueryBoardOutputOptionsPlotLayers(mode, BoardHandle, layer, &PlotLayers[layer]);
        PcbApi_QueryBoardOutputOptionsFlipLayers(mode, BoardHandle, layer, &FlipLayers[layer]);
    }
    PcbApi_QueryBoardGerberOptions(mode, BoardHandle, GerberOptions.data());
    PcbApi_QueryBoardPrinterOptions(mode, BoardHandle, PrinterOptions.data());
    for (int32_t pen = 1; pen <= kPlotterPens; ++pen)
        PcbApi_QueryBoardPrinterOptionsPlotterPen(mode, BoardHandle, pen, &PlotterPens[size_t(pen)][0],
                                                  &PlotterPens[size_t(pen)][1]);
    for (uint8_t layer = 1; layer <= kPcbLayerCount; ++layer)
        PcbApi_QueryBoardPrinterOptionsCompositeLayer(mode, BoardHandle, layer,
                                                      CompositeLayers[layer].data());
    PcbApi_QueryBoardAdvancedPlacerOptions(mode, BoardHandle, PlacerOptions.data());
    PcbApi_QueryBoardEngineeringChangeOrderOptions(mode, BoardHandle, ChangeOrderOptions.data());
    TransferLayerPairs(mode);
    TPcbTextField materialA(DielectricA.Material), materialB(DielectricB.Material);
    PcbApi_QueryBoardExternalDielectrics(mode, BoardHandle, materialA.Data(), &DielectricA.Type,
                                         &DielectricA.Constant, &DielectricA.Height, materialB.Data(),
                                         &DielectricB.Type, &DielectricB.Constant, &DielectricB.Height);
    materialA.Finish(mode);
    materialB.Finish(mode);
    return answer;
}

TLayerObject* TPcbBoard::FirstStackLayer() {
    for (auto& layer : Layers)
        if (layer->PreviousLayer == 0) return layer.get();
    return nullptr;
}

TLayerObject* TPcbBoard::NextStackLayer(const TLayerObject& layer) {
    const uint8_t next = layer.NextLayer;
    // A link of 0 or beyond the last layer ends the stack, which also keeps Layer from indexing
    // outside the array.
    return next >= 1 && next <= kPcbLayerCount ? Layer(next) : nullptr;
}

// Counts electrical layers from the top down to the given one. In a stack of electrical, other,
// electrical, the two electrical layers get 1 and 2. A non-electrical layer gets 0, and an
// electrical one that is not in the stack gets the full count.
int32_t TPcbBoard::StackPosition(uint8_t layer) {
    if (!IsElectricalLayer(layer)) return 0;
    int32_t position = 0;
    // A stack that loops back on itself is walked once.
    int32_t steps = 0;
    for (TLayerObject* at = FirstStackLayer(); at && steps < kPcbLayerCount;
         at = NextStackLayer(*at), ++steps) {
        if (IsElectricalLayer(at->LayerNumber)) ++position;
        if (at->LayerNumber == layer) return position;
    }
    return position;
}

std::string TPcbBoard::PairName(const TPcblayerPair& pair) {
    auto name = [this](uint8_t layer) {
        return layer >= 1 && layer <= kPcbLayerCount ? Layer(layer)->Name : std::string();
    };
    // The upper layer is named first: for positions 4 and 2 the second layer leads. Equal
    // positions keep the stored order, and a number outside the layers gives an empty name.
    if (StackPosition(pair.SecondLayer) >= StackPosition(pair.FirstLayer))
        return name(pair.FirstLayer) + " - " + name(pair.SecondLayer);
    return name(pair.SecondLayer) + " - " + name(pair.FirstLayer);
}

void TPcbBoard::TransferLayerPairs(uint8_t mode) {
    // Writing sends each pair under its index in the list; neither the number of pairs nor their
    // names are sent.
    if (mode != kTransferRead) {
        for (size_t i = 0; i < LayerPairs.size(); ++i) {
            TPcblayerPair& p = LayerPairs[i];
            PcbApi_QueryBoardLayerPairAt(mode, BoardHandle, int32_t(i), &p.FirstLayer, &p.SecondLayer,
                                         &p.PairFlagA, &p.PairFlagB);
        }
        return;
    }
    // Cleared before the count is asked for, so a failed count leaves an empty list and not the
    // pairs of an earlier read.
    LayerPairs.clear();
    int32_t count = 0;
    if (PcbApi_QueryBoardLayerPairsCount(BoardHandle, &count) != 0) return;
    for (int32_t index = 0; index < count; ++index) {
        TPcblayerPair pair;
        PcbApi_QueryBoardLayerPairAt(mode, BoardHandle, index, &pair.FirstLayer, &pair.SecondLayer,
                                     &pair.PairFlagA, &pair.PairFlagB);
        // Uses the names and links the layers hold now, so on its own this method relies on an
        // earlier layer transfer.
        pair.Name = PairName(pair);
        LayerPairs.push_back(std::move(pair));
    }
}

int32_t TPcbBoard::AddObject(int32_t objectHandle) {
    return objectHandle == 0 ? 1 : PcbApi_AddObjectToContainer(BoardHandle, objectHandle);
}

int32_t TPcbBoard::DeleteObject(int32_t objectHandle) {
    return objectHandle == 0 ? 1 : PcbApi_DeleteObjectFromContainer(BoardHandle, objectHandle);
}

void TPcbBoard::IterateObjects(const TPcbIterationCallback& callback, TPcbKindSet kinds,
                               uint8_t iterationMethod, const TPcbLayerSet& layers) {
    // Each chosen kind and layer gets its own iterator, kinds outermost: kinds 0 and 2 on two
    // layers make four iterators, with kind 0 finished on both layers before kind 2 starts.
    for (int32_t kind = 0; kind < kKindBits; ++kind) {
        if (!((kinds >> kind) & 1u)) continue;
        // Layer 0 takes part too, unlike in the loops of Transfer.
        for (uint8_t layer = 0; layer <= kPcbLayerCount; ++layer) {
            if (!layers[layer]) continue;
            const int32_t iterator =
                PcbApi_CreateIterator(BoardHandle, uint8_t(kind), iterationMethod, layer);
            // The handle 0 ends the iteration, so the callback never receives it.
            for (int32_t object = PcbApi_GetFirstObject(iterator); object != 0;
                 object = PcbApi_GetNextObject(iterator))
                callback(object);
            PcbApi_DestroyIterator(iterator);
        }
    }
}

TPcbLayerSet PcbLayers(std::initializer_list<uint8_t> layers) {
    TPcbLayerSet set{};
    for (uint8_t layer : layers)
        if (layer <= kPcbLayerCount) set[layer] = true;
    return set;
}

} // namespace host
