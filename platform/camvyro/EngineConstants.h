#pragma once
// The numbers the engine and its callers share: D-code and table ranges, the primitive lists
// the walks number, the item lists and the size of the cursor text a walk is handed. The
// stand-in keeps its database by them and the system asks the engine with them.
#include <cstddef>
#include <cstdint>

namespace camvyro {

inline constexpr int32_t kFirstDCode = 10;                              // D10, aperture index 0
inline constexpr int32_t kLastDCode = 9999;                             // D9999
inline constexpr int32_t kApertureCount = kLastDCode - kFirstDCode + 1; // index = D-code - 10
inline constexpr int32_t kFirstToolAperture = 9490; // the apertures of the NC tools start here
inline constexpr int32_t kLayerCount = 500;         // layers 1 to 500
inline constexpr int32_t kToolCount = 99;           // NC tools 1 to 99
inline constexpr int32_t kBlockCount = 100;         // blocks 0 to 99 (list 7)

// Primitive lists as the walks number them.
enum TBeamList : int32_t {
    kListAll = 0,
    kListSelection = 1,
    kListLayer = 4,   // index: the layer number
    kListOutline = 5, // the board outline head, also the sales quote's border selection
    kListTrace = 6,   // the sales quote's minimum-trace selection
    kListBlock = 7,   // index: the block 0 to 99
    kListQuery = 8,   // the objects of the last query
};

// Lists of texts read item by item.
enum TItemList : int32_t {
    kItemListBlocks = 0,     // the block table
    kItemListStepRepeat = 5, // the step-and-repeat table
};

// The cursor text of a walk ("primitive|count") and other list items come in buffers of this
// size.
inline constexpr size_t kCursorTextSize = 256;

// The aperture list hands a custom aperture's text in a buffer of this size: a macro of many
// primitives runs far past the usual text buffer.
inline constexpr size_t kCustomApertureTextSize = 32768;

} // namespace camvyro
