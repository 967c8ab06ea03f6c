#pragma once
// A pad of the object model, with its per-layer sizes and shapes. StackMode 0 gives one shape
// and size for all layers; 2 a shape and size per signal layer, transferred for layers 1 to 32
// only (the other entries of the tables are the caller's own).
#include "host/pcb/PcbObject.h"

#include <array>
#include <string>

namespace host {

inline constexpr uint8_t kStackModeSimple = 0;
inline constexpr uint8_t kStackModeFull = 2;
inline constexpr size_t kPadNameLimit = 20;

class TPcbPad : public TPCBObject {
public:
    explicit TPcbPad(int32_t objectHandle) : TPCBObject(objectHandle, kPcbPad) {}
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(SizeX)
    PCB_OWN_ATTRIBUTE(SizeY)
    PCB_OWN_ATTRIBUTE(PadIntA)
    PCB_OWN_ATTRIBUTE(PadIntB)
    PCB_OWN_ATTRIBUTE(PadIntC)
    PCB_OWN_ATTRIBUTE(PadIntD)
    PCB_OWN_ATTRIBUTE(HoleSize)
    PCB_OWN_ATTRIBUTE(Shape)
    PCB_OWN_ATTRIBUTE(PadByteA)
    PCB_OWN_ATTRIBUTE(PadByteB)
    PCB_OWN_ATTRIBUTE(Rotation)
    std::string GetName() const override { return Name; }
    void SetName(std::string value) override { Name = value.substr(0, kPadNameLimit); }

    // The editor's size (both tables updated) and shape on the layer; 0 when it answers non-zero.
    int32_t GetExtentXOnLayer(uint8_t layer) override;
    int32_t GetExtentYOnLayer(uint8_t layer) override;
    int32_t GetExtraFlagOnLayer(uint8_t layer) override;
    // The smaller of the two extents.
    int32_t GetWidthOnLayer(uint8_t layer) override;
    int32_t CornerX1OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerY1OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerX2OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerY2OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerX3OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerY3OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerX4OnLayer(uint8_t layer, int32_t margin) override;
    int32_t CornerY4OnLayer(uint8_t layer, int32_t margin) override;
    // The ends of the pad's centre line on the layer.
    int32_t GetXOnLayer(uint8_t layer) override;
    int32_t GetYOnLayer(uint8_t layer) override;
    int32_t GetX2OnLayer(uint8_t layer) override;
    int32_t GetY2OnLayer(uint8_t layer) override;

    // Stores the mode when it differs; answers it.
    uint8_t SetStackMode(uint8_t mode);

    int32_t SizeX = 0, SizeY = 0;
    int32_t PadIntA = 0, PadIntB = 0, PadIntC = 0, PadIntD = 0;
    int32_t HoleSize = 0;
    uint8_t Shape = 0;
    uint8_t PadByteA = 0, PadByteB = 0;
    std::string Name;
    uint8_t PadByteC = 0;
    double Rotation = 0;
    uint8_t PadByteD = 0;
    std::array<int32_t, kPcbLayerCount + 1> SizeXOnLayer{};
    std::array<int32_t, kPcbLayerCount + 1> SizeYOnLayer{};
    std::array<uint8_t, kPcbLayerCount + 1> ShapeOnLayer{};
    uint8_t StackMode = kStackModeSimple;

private:
    bool AskSizeOnLayer(uint8_t layer);
    void LayerCorner(int corner, uint8_t layer, int32_t margin, int32_t& x, int32_t& y);
    void CentreLine(uint8_t layer, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);
};

} // namespace host
