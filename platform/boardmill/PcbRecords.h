#pragma once
// The values the PCB editor exchanges by address besides plain numbers: its length-prefixed
// texts and the few records it passes whole. Both the editor stand-in and the system's binding
// use these, so they cannot disagree. Records keep their fields' order and types; they are not
// packed (both sides are built from this header).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A text of at most 255 characters with its length in the first byte.
struct TPcbShortString {
    uint8_t Length = 0;
    std::array<char, 255> Chars{};
};

inline TPcbShortString PcbShortString(std::string_view text) {
    TPcbShortString result;
    result.Length = static_cast<uint8_t>(std::min<size_t>(text.size(), result.Chars.size()));
    std::memcpy(result.Chars.data(), text.data(), result.Length);
    return result;
}
inline std::string PcbText(const TPcbShortString& text) {
    return std::string(text.Chars.data(), text.Length);
}

// Layers are numbered 0 to 82.
inline constexpr int32_t kPcbLayerCount = 82;
// A polygon holds at most 500 segments; its vertex list ends with a copy of the first vertex.
inline constexpr int32_t kPcbPolygonVertices = 501;
// A dimension keeps at most this many references.
inline constexpr int32_t kPcbDimensionReferences = 200;
// Values of the board record before its outline handle, and of each of the board's option
// blocks (grids, output, Gerber, printer, placer, engineering change orders).
inline constexpr int32_t kPcbBoardRecordValues = 6;
inline constexpr int32_t kPcbOptionBlockValues = 8;
// Values of a coordinate and of a component's extended query; strings of its source links.
inline constexpr int32_t kPcbCoordinateValues = 6;
inline constexpr int32_t kPcbComponentExValues = 4;
inline constexpr int32_t kPcbSourceLinks = 7;
// Values of a pad's cache.
inline constexpr int32_t kPcbPadCacheValues = 16;

// One polygon vertex: kind 0 is a straight segment; the rest is the editor's own.
struct TPcbVertexRecord {
    uint8_t Kind = 0;
    int32_t X = 0;
    int32_t Y = 0;
    std::array<uint8_t, 28> Rest{};
    friend bool operator==(const TPcbVertexRecord&, const TPcbVertexRecord&) = default;
};

// The extended fields of a dimension.
struct TPcbDimensionExtRecord {
    std::array<uint8_t, 4> Bytes{};
    std::array<int32_t, 8> Values{};
    std::array<TPcbShortString, 2> Texts{};
};

// The full record of a rule.
struct TPcbRuleRecord {
    uint8_t Kind = 0;
    std::array<uint8_t, 6> Bytes{};
    std::array<TPcbShortString, 4> Texts{};
    std::array<uint8_t, 2> MoreBytes{};
    std::array<int32_t, 4> Values{};
    std::array<TPcbShortString, 6> MoreTexts{};
};

// The editor's names of its layers 0 to 82, each at most 20 characters.
inline constexpr std::array<const char*, kPcbLayerCount + 1> kPcbLayerNames = {
    "NoLayer",       "TopLayer",        "InnerLayer1",    "InnerLayer2",    "InnerLayer3",
    "InnerLayer4",   "InnerLayer5",     "InnerLayer6",    "InnerLayer7",    "InnerLayer8",
    "InnerLayer9",   "InnerLayer10",    "InnerLayer11",   "InnerLayer12",   "InnerLayer13",
    "InnerLayer14",  "InnerLayer15",    "InnerLayer16",   "InnerLayer17",   "InnerLayer18",
    "InnerLayer19",  "InnerLayer20",    "InnerLayer21",   "InnerLayer22",   "InnerLayer23",
    "InnerLayer24",  "InnerLayer25",    "InnerLayer26",   "InnerLayer27",   "InnerLayer28",
    "InnerLayer29",  "InnerLayer30",    "BottomLayer",    "TopSilkscreen",  "BottomSilkscreen",
    "TopPaste",      "BottomPaste",     "TopSolder",      "BottomSolder",   "Plane1",
    "Plane2",        "Plane3",          "Plane4",         "Plane5",         "Plane6",
    "Plane7",        "Plane8",          "Plane9",         "Plane10",        "Plane11",
    "Plane12",       "Plane13",         "Plane14",        "Plane15",        "Plane16",
    "DrillGuide",    "KeepOut",         "Mech1",          "Mech2",          "Mech3",
    "Mech4",         "Mech5",           "Mech6",          "Mech7",          "Mech8",
    "Mech9",         "Mech10",          "Mech11",         "Mech12",         "Mech13",
    "Mech14",        "Mech15",          "Mech16",         "DrillDrawing",   "AllLayers",
    "RatsnestLayer", "BackgroundLayer", "RuleErrorLayer", "HighlightLayer", "FineGrid",
    "CoarseGrid",    "PadHoles",        "ViaHoles"};
// Internal planes; the other numbers from 1 to 82 are plain layers.
inline constexpr bool IsPcbPlaneLayer(int32_t layer) {
    return layer >= 39 && layer <= 54;
}
