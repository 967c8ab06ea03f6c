/*
 * Provides the base behaviour of the model objects: transfers, flag changes, bounds and corner
 * geometry. Corner getters go through BaseCorner, which builds a rectangle from the object's
 * virtual getters, and then Corner, which turns it about its centre. A subclass can therefore
 * change its corners just by overriding those getters. Macros generate the repetitive getters, and
 * the on-layer ones answer only for the cached Layer.
 */
#include "host/pcb/PcbObject.h"

#include "host/pcb/PcbProcs.h"

#include <cmath>
#include <cstdlib>

namespace host {

void TPCBObject::TransferBitFields(uint8_t mode) {
    // Only FlagsB and FlagsC move here; FlagsA travels with a class's main query, so a Transfer
    // override needs both steps.
    PcbApi_GetObjectBitField2(mode, ObjectHandle, &FlagsB);
    PcbApi_GetObjectBitField3(mode, ObjectHandle, &FlagsC);
}

int32_t TPCBObject::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    // This query leaves X and Y untouched; classes with a position pass them in their own
    // Transfer.
    return PcbApi_QueryPrimitive(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &SecondHandle,
                                 &ObjectByte);
}

int32_t TPCBObject::QueryBounds(int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
    return PcbApi_QueryObjectBoundingRectangle(ObjectHandle, &a, &b, &c, &d);
}

bool TPCBObject::ImportFromUser() {
    return PcbApi_QueryObjectImport_FromUser(ObjectHandle) == 0;
}

int32_t TPCBObject::GraphicallyInvalidate() {
    return PcbApi_QueryObjectGraphicallyInvalidate(ObjectHandle);
}

void TPCBObject::SetFlagsABit3(bool value) {
    SetBit(FlagsA, 3, value);
    // The virtual Transfer writes every attribute the class transfers, not just this flag. Read
    // the object first, or fields still at their defaults go to the editor as well.
    Transfer(kTransferWrite);
}

void TPCBObject::SetFlagsABit8Clear(bool value) {
    SetBit(FlagsA, 8, !value);
    Transfer(kTransferWrite);
}

void TPCBObject::SetCovered(bool value) {
    // Covered is true when either bit is set, so both must change for false to take effect. This
    // touches the cache only; the caller still has to write the object.
    SetFlagsCBit1(value);
    SetFlagsCBit2(value);
}

// Each getter makes its own query for all four bounds and keeps one. The array starts at zero, and
// the query's answer is not looked at.
#define PCB_BOUND_GETTER(name, index)                                                                        \
    int32_t TPCBObject::Get##name() {                                                                        \
        int32_t bounds[4] = {};                                                                              \
        QueryBounds(bounds[0], bounds[1], bounds[2], bounds[3]);                                             \
        return bounds[index];                                                                                \
    }
PCB_BOUND_GETTER(Bound1, 0)
PCB_BOUND_GETTER(Bound2, 1)
PCB_BOUND_GETTER(Bound3, 2)
PCB_BOUND_GETTER(Bound4, 3)
#undef PCB_BOUND_GETTER

void TPCBObject::Corner(int corner, double cx, double cy, double w, double h, double rotation, int32_t& x,
                        int32_t& y) {
    // Corners 1 to 4 are (-,-), (+,-), (-,+) and (+,+) from the centre, so going round the
    // rectangle is 1, 2, 4, 3. With w 100 and h 40, corner 2 has dx 50 and dy -20.
    const double dx = (corner == 1 || corner == 3) ? -w / 2 : w / 2;
    const double dy = (corner == 1 || corner == 2) ? -h / 2 : h / 2;
    // Happens, for instance, when both ends share a Y and the margin is 0. Rotation is then
    // ignored: w 100 about (10, 5) gives x -40 or 60 and y 5.
    if (h == 0) {
        // A line has no extent to turn.
        x = int32_t(std::nearbyint(cx + dx));
        y = int32_t(cy);
        return;
    }
    const double r = DegToRadian(rotation);
    // Turns the offset about the centre before rounding. At 90 degrees about (0, 0), the offset
    // (50, -20) becomes (20, 50).
    x = int32_t(std::nearbyint(cx + dx * std::cos(r) - dy * std::sin(r)));
    y = int32_t(std::nearbyint(cy + dx * std::sin(r) + dy * std::cos(r)));
}

void TPCBObject::BaseCorner(int corner, int32_t margin, int32_t& x, int32_t& y) {
    // Subtracting as double avoids integer overflow for distant ends. X 100, X2 300 and margin 10
    // give w 220.
    const double w = std::abs(double(GetX2()) - X) + 2.0 * margin;
    const double h = std::abs(double(GetY2()) - Y) + 2.0 * margin;
    // Halving before adding keeps the sum within int32_t, at the cost of dropping odd halves. For
    // X 100 and X2 300 the centre is 200, so with w 220 and no rotation corner 1 lies at x 90.
    const double cx = double(X / 2 + GetX2() / 2);
    const double cy = double(Y / 2 + GetY2() / 2);
    Corner(corner, cx, cy, w, h, GetRotation(), x, y);
}

// X and Y are computed together and one is discarded, so a point costs two calculations. The
// on-layer forms test the layer first and do no geometry on a mismatch.
#define PCB_CORNER(number)                                                                                   \
    int32_t TPCBObject::CornerX##number(int32_t margin) {                                                    \
        int32_t x = 0, y = 0;                                                                                \
        BaseCorner(number, margin, x, y);                                                                    \
        return x;                                                                                            \
    }                                                                                                        \
    int32_t TPCBObject::CornerY##number(int32_t margin) {                                                    \
        int32_t x = 0, y = 0;                                                                                \
        BaseCorner(number, margin, x, y);                                                                    \
        return y;                                                                                            \
    }                                                                                                        \
    int32_t TPCBObject::CornerX##number##OnLayer(uint8_t layer, int32_t margin) {                            \
        return layer == Layer ? CornerX##number(margin) : 0;                                                 \
    }                                                                                                        \
    int32_t TPCBObject::CornerY##number##OnLayer(uint8_t layer, int32_t margin) {                            \
        return layer == Layer ? CornerY##number(margin) : 0;                                                 \
    }
PCB_CORNER(1)
PCB_CORNER(2)
PCB_CORNER(3)
PCB_CORNER(4)
#undef PCB_CORNER

#define PCB_ON_LAYER(getter, value)                                                                          \
    int32_t TPCBObject::getter(uint8_t layer) {                                                              \
        return layer == Layer ? int32_t(value) : 0;                                                          \
    }
PCB_ON_LAYER(GetSizeOnLayer, GetSize())
PCB_ON_LAYER(GetExtentXOnLayer, GetExtentX())
PCB_ON_LAYER(GetExtentYOnLayer, GetExtentY())
PCB_ON_LAYER(GetExtraFlagOnLayer, GetExtraFlag())
PCB_ON_LAYER(GetWidthOnLayer, GetWidth())
PCB_ON_LAYER(GetXOnLayer, GetX())
PCB_ON_LAYER(GetYOnLayer, GetY())
PCB_ON_LAYER(GetX2OnLayer, GetX2())
PCB_ON_LAYER(GetY2OnLayer, GetY2())
#undef PCB_ON_LAYER

} // namespace host
