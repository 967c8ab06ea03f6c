#pragma once
// The name tables of the PCB object model and the object kinds the editor reports.
#include "platform/boardmill/PcbRecords.h"

#include <array>
#include <cstdint>

namespace host {

// The editor's names of layers 0 to 82; 1 to 32 are signal layers, 39 to 54 internal planes.
inline constexpr const auto& LayerNames = kPcbLayerNames;
inline constexpr uint8_t kMultiLayer = 74;

// Design-rule kind names by rule kind, each at most 21 characters.
extern const std::array<const char*, 50> PcbRuleKindNames;
inline constexpr uint8_t kRuleClearance = 0;
inline constexpr uint8_t kRuleWidth = 2;
inline constexpr uint8_t kRulePlaneConnect = 6;
inline constexpr uint8_t kRuleSolderMaskExpansion = 13;
inline constexpr uint8_t kRuleShortCircuit = 15;
inline constexpr uint8_t kRuleMinimumAnnularRing = 19;

// PcbObjectKind: the kind byte of each class of the model.
enum TPcbObjectKind : uint8_t {
    kPcbArc = 1,
    kPcbPad = 2,
    kPcbVia = 3,
    kPcbTrack = 4,
    kPcbText = 5,
    kPcbFill = 6,
    kPcbFromTo = 7,
    kPcbNet = 8,
    kPcbComponent = 9,
    kPcbPolygon = 10,
    kPcbDimension = 11,
    kPcbCoordinate = 12,
    kPcbObjectClass = 13,
    kPcbRule = 14,
    kPcbManualFromTo = 15,
    kPcbBoardOutline = 21,
};

inline constexpr bool IsSignalLayer(int32_t layer) {
    return layer >= 1 && layer <= 32;
}
inline constexpr bool IsElectricalLayer(int32_t layer) {
    return IsSignalLayer(layer) || IsPcbPlaneLayer(layer);
}

} // namespace host
