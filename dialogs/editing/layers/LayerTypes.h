#pragma once
// The layer type names the engine and the layer dialogs exchange as text, and the rules that
// read them.
#include <array>
#include <cstdint>
#include <string_view>

namespace dialogs {

inline constexpr int32_t kFirstLayer = 1;
inline constexpr int32_t kLastLayer = 500;
// Per-layer flag arrays are indexed by layer number; the larger ones run to 1000.
inline constexpr size_t kLayerFlagCount = 1001;
inline constexpr size_t kLockFlagCount = 501;

inline constexpr std::array<const char*, 25> kLayerTypeNames = {
    "Top",         "Bottom",      "Internal",    "Neg Plane",  "Pos Plane", "Drill Top", "Drill Bot",
    "Drill Int",   "Silk Top",    "Silk Bot",    "Mask Top",   "Mask Bot",  "Paste Top", "Paste Bot",
    "Rout/Mill",   "Insulator",   "Refdes Top",  "Refdes Bot", "Temporary", "Border",    "Dark Image",
    "Clear Image", "Netlist Top", "Netlist Bot", "Netlist Int"};

// "Top", "Bottom", "Internal" and "Neg Plane", compared exactly.
bool IsSignalOrPlaneType(std::string_view Type);
// A change between these two types that the engine has to hear of: they differ and one of
// them is a signal or plane type.
bool IsSignalOrPlaneChange(std::string_view OldType, std::string_view NewType);
// "Clear Image" in any letter case.
bool IsClearImageType(std::string_view Type);

// The layer of a row text "L<n>: <name>": the one to three digits between the leading "L"
// and the ":"; 0 when the text has none.
int32_t PickTextLayer(std::string_view Text);

} // namespace dialogs
