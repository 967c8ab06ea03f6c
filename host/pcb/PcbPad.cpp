/*
 * Moves a pad between its cache and the editor, and derives its outline on a given layer. Transfer
 * includes the per-layer tables only in full stack mode. The on-layer getters instead ask the
 * editor on each call and store the answers in those same tables, so they can overwrite table
 * edits not yet written. Corners and centre lines combine these live sizes with the cached X, Y
 * and Rotation, which must therefore be read beforehand.
 */
#include "host/pcb/PcbPad.h"

#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbTransfer.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
constexpr uint8_t kLastStackLayer = 32;
bool InTables(uint8_t layer) {
    // The tables have kPcbLayerCount + 1 entries and are indexed by layer number directly, so
    // kPcbLayerCount itself is the last valid index.
    return layer <= kPcbLayerCount;
}
} // namespace

int32_t TPcbPad::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    TPcbTextField name(Name);
    const int32_t answer = PcbApi_QueryPad(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle,
                                           &ObjectByte, &SecondHandle, &X, &Y, &SizeX, &SizeY, &PadIntA,
                                           &PadIntB, &PadIntC, &PadIntD, &HoleSize, &Shape, &PadByteA,
                                           &PadByteB, name.Data(), &PadByteC, &PadByteD, &Rotation);
    name.Finish(mode);
    // Only shortens, never pads; SetName applies the same limit to names set by a caller.
    if (mode == kTransferRead) Name.resize(std::min(Name.size(), kPadNameLimit));
    // After a failed pad query neither the stack mode nor the tables are touched.
    if (answer != 0) return answer;
    PcbApi_QueryPadStackMode(mode, ObjectHandle, &StackMode);
    // A read has just filled StackMode and a write has just sent it, so the same test serves both
    // directions.
    if (StackMode != kStackModeFull) return 0;
    for (uint8_t layer = 1; layer <= kLastStackLayer; ++layer) {
        // The per-layer calls take no mode, unlike the main query, so reading and writing need
        // separate functions.
        if (mode == kTransferRead) {
            PcbApi_QueryPadOrViaShapeOnLayer(ObjectHandle, layer, &ShapeOnLayer[layer]);
            PcbApi_QueryPadOrViaSizeOnLayer(ObjectHandle, layer, &SizeXOnLayer[layer], &SizeYOnLayer[layer]);
        } else {
            PcbApi_SetPadShapeOnLayer(ObjectHandle, layer, ShapeOnLayer[layer]);
            PcbApi_SetPadSizeOnLayer(ObjectHandle, layer, SizeXOnLayer[layer], SizeYOnLayer[layer]);
        }
    }
    return 0;
}

uint8_t TPcbPad::SetStackMode(uint8_t mode) {
    // Changes the cache only. Fill the tables before writing in full mode, since the next write
    // sends them as they stand.
    if (StackMode != mode) StackMode = mode;
    return mode;
}

bool TPcbPad::AskSizeOnLayer(uint8_t layer) {
    // The range check must stay first: it stops the table entries from being addressed for a layer
    // beyond them. One successful query refreshes both sizes.
    return InTables(layer) && PcbApi_QueryPadOrViaSizeOnLayer(ObjectHandle, layer, &SizeXOnLayer[layer],
                                                              &SizeYOnLayer[layer]) == 0;
}

int32_t TPcbPad::GetExtentXOnLayer(uint8_t layer) {
    return AskSizeOnLayer(layer) ? SizeXOnLayer[layer] : 0;
}

int32_t TPcbPad::GetExtentYOnLayer(uint8_t layer) {
    return AskSizeOnLayer(layer) ? SizeYOnLayer[layer] : 0;
}

int32_t TPcbPad::GetExtraFlagOnLayer(uint8_t layer) {
    if (!InTables(layer) || PcbApi_QueryPadOrViaShapeOnLayer(ObjectHandle, layer, &ShapeOnLayer[layer]) != 0)
        return 0;
    return ShapeOnLayer[layer];
}

int32_t TPcbPad::GetWidthOnLayer(uint8_t layer) {
    return MinInteger(GetExtentXOnLayer(layer), GetExtentYOnLayer(layer));
}

void TPcbPad::LayerCorner(int corner, uint8_t layer, int32_t margin, int32_t& x, int32_t& y) {
    // A layer without a size counts as 0 by 0, leaving just the margin: margin 5 gives a 10 by 10
    // square about the pad's centre, and margin 0 the centre itself.
    const double w = double(GetExtentXOnLayer(layer)) + 2.0 * margin;
    const double h = double(GetExtentYOnLayer(layer)) + 2.0 * margin;
    Corner(corner, X, Y, w, h, Rotation, x, y);
}

// These replace the base versions, which answer 0 off the object's own Layer; a pad is measured on
// whichever layer is asked for.
#define PCB_PAD_CORNER(number)                                                                               \
    int32_t TPcbPad::CornerX##number##OnLayer(uint8_t layer, int32_t margin) {                               \
        int32_t x = 0, y = 0;                                                                                \
        LayerCorner(number, layer, margin, x, y);                                                            \
        return x;                                                                                            \
    }                                                                                                        \
    int32_t TPcbPad::CornerY##number##OnLayer(uint8_t layer, int32_t margin) {                               \
        int32_t x = 0, y = 0;                                                                                \
        LayerCorner(number, layer, margin, x, y);                                                            \
        return y;                                                                                            \
    }
PCB_PAD_CORNER(1)
PCB_PAD_CORNER(2)
PCB_PAD_CORNER(3)
PCB_PAD_CORNER(4)
#undef PCB_PAD_CORNER

void TPcbPad::CentreLine(uint8_t layer, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
    // Half extents. The line stops short of the pad's edge by half the smaller extent: a 100 by 40
    // pad gives a 50 and b 20, so without rotation its ends lie 30 either side of X.
    const int32_t a = GetExtentXOnLayer(layer) / 2;
    const int32_t b = GetExtentYOnLayer(layer) / 2;
    double dx = 0, dy = 0;
    if (a > b) {
        const double r = DegToRadian(Rotation);
        dx = (a - b) * std::cos(r);
        dy = (a - b) * std::sin(r);
    } else if (a < b) {
        // The long side runs along y at rotation 0, so the angle is taken from 90 degrees. A 40 by
        // 100 pad then has dx about 0 and dy -30, which puts the first end at Y + 30. Equal
        // extents skip both branches, and both ends fall on the centre.
        const double t = DegToRadian(90.0 - Rotation);
        dx = (b - a) * std::cos(t);
        dy = -(b - a) * std::sin(t);
    }
    x1 = int32_t(std::nearbyint(X - dx));
    y1 = int32_t(std::nearbyint(Y - dy));
    x2 = int32_t(std::nearbyint(X + dx));
    y2 = int32_t(std::nearbyint(Y + dy));
}

// Each getter works out the whole line again, with two size queries for a layer within the tables,
// so fetching all four coordinates costs eight.
#define PCB_PAD_END(getter, index)                                                                           \
    int32_t TPcbPad::getter(uint8_t layer) {                                                                 \
        int32_t ends[4] = {};                                                                                \
        CentreLine(layer, ends[0], ends[1], ends[2], ends[3]);                                               \
        return ends[index];                                                                                  \
    }
PCB_PAD_END(GetXOnLayer, 0)
PCB_PAD_END(GetYOnLayer, 1)
PCB_PAD_END(GetX2OnLayer, 2)
PCB_PAD_END(GetY2OnLayer, 3)
#undef PCB_PAD_END

} // namespace host
