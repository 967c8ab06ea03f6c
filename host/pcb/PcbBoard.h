#pragma once
// The board of one PCB document in the object model: its layers and layer stack, drill layer
// pairs and option blocks. Its option blocks are carried unchanged between a read and a write;
// the system reads none of their values but the board outline's handle.
#include "host/pcb/PcbObject.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class TLayerObject {
public:
    TLayerObject(int32_t boardHandle, uint8_t layerNumber);
    virtual ~TLayerObject() = default;
    // The layer query's answer; the dielectric follows it.
    int32_t Transfer(uint8_t mode);
    // The layer query alone (for a plane, the plane query).
    virtual int32_t TransferLayer(uint8_t mode);

    int32_t BoardHandle;
    uint8_t LayerNumber;
    std::string Name;
    int32_t CopperThickness = 14000;
    std::string DielectricMaterial = "FR-4";
    uint8_t DielectricType = 1;
    double DielectricConstant = 4.8;
    int32_t DielectricHeight = 126000;
    uint8_t LayerFlag = 0;
    uint8_t LayerUsed = 0;
    uint8_t PreviousLayer = 0; // the layer above in the stack, 0 for none
    uint8_t NextLayer = 0;     // the layer below, 0 for none
    uint8_t LayerEnabled = 0;

protected:
    int32_t TransferDielectric(uint8_t mode);
};

class TInternalPlane : public TLayerObject {
public:
    TInternalPlane(int32_t boardHandle, uint8_t layerNumber) : TLayerObject(boardHandle, layerNumber) {}
    int32_t TransferLayer(uint8_t mode) override;

    std::string PlaneNetName = "(No Net)";
};

struct TPcblayerPair {
    std::string Name; // built on read, never written
    uint8_t FirstLayer = 0, SecondLayer = 0;
    uint8_t PairFlagB = 0, PairFlagA = 0;
};

struct TPcbDielectric {
    std::string Material = "FR-4";
    uint8_t Type = 1;
    double Constant = 4.8;
    int32_t Height = 126000;
};

// Sets of object kinds (bits 0 to 20 count) and of layers 0 to 82.
using TPcbKindSet = uint32_t;
using TPcbLayerSet = std::array<bool, kPcbLayerCount + 1>;
using TPcbIterationCallback = std::function<void(int32_t objectHandle)>;

inline constexpr int32_t kOutputLayers = 109;
inline constexpr int32_t kPlotterPens = 8;
using TPcbOptionBlock = std::array<int32_t, kPcbOptionBlockValues>;

class TPcbBoard {
public:
    explicit TPcbBoard(int32_t boardHandle);
    virtual ~TPcbBoard() = default;
    TPcbBoard(const TPcbBoard&) = delete;
    TPcbBoard& operator=(const TPcbBoard&) = delete;

    // The board query's answer; the layers, options and pairs follow it.
    virtual int32_t Transfer(uint8_t mode);
    void TransferLayerPairs(uint8_t mode);

    TLayerObject* Layer(uint8_t number) { return Layers[number - 1].get(); }
    // The first layer, by number, with no layer above it; nullptr when none.
    TLayerObject* FirstStackLayer();
    // The layer below the given one; nullptr at the bottom.
    TLayerObject* NextStackLayer(const TLayerObject& layer);

    // 1 without a call for the handle 0.
    int32_t AddObject(int32_t objectHandle);
    int32_t DeleteObject(int32_t objectHandle);
    void IterateObjects(const TPcbIterationCallback& callback, TPcbKindSet kinds, uint8_t iterationMethod,
                        const TPcbLayerSet& layers);

    int32_t BoardHandle;
    std::array<int32_t, kPcbBoardRecordValues> BoardRecord{};
    int32_t BoardOutlineHandle = 0;
    std::array<std::unique_ptr<TLayerObject>, kPcbLayerCount> Layers;
    std::array<int32_t, kPcbLayerCount + 1> LayerInfo{}; // indexed by layer 1 to 82
    std::vector<TPcblayerPair> LayerPairs;
    TPcbOptionBlock Grids{}, OutputOptions{}, GerberOptions{}, PrinterOptions{}, PlacerOptions{},
        ChangeOrderOptions{};
    std::array<uint8_t, kOutputLayers + 1> PlotLayers{}, FlipLayers{};
    std::array<std::array<int32_t, 2>, kPlotterPens + 1> PlotterPens{};
    std::array<std::array<int32_t, 4>, kPcbLayerCount + 1> CompositeLayers{};
    TPcbDielectric DielectricA, DielectricB;

private:
    int32_t StackPosition(uint8_t layer);
    std::string PairName(const TPcblayerPair& pair);
};

// A layer set holding the given layers.
TPcbLayerSet PcbLayers(std::initializer_list<uint8_t> layers);

} // namespace host
