#pragma once
// The client-side model of the PCB editor's objects: one class per kind of editor object, each
// caching the object's attributes in plain fields and copying them to (Transfer(0)) or from
// (Transfer(1)) the editor in one step. The model is a cache: a change reaches the editor only
// at the next Transfer(0), and a Transfer(1) overwrites every cached attribute of the class. A
// model object never owns its editor object.
//
// Every class answers the getters of the attributes it has a field for and sets them through
// the setters; for any other attribute the base answers its default (PcbAttributes.def) and
// the setter does nothing.
#include "host/pcb/PcbTypes.h"

#include <cstdint>
#include <string>

namespace host {

inline constexpr uint8_t kTransferWrite = 0;
inline constexpr uint8_t kTransferRead = 1;

class TPCBObject {
public:
    explicit TPCBObject(int32_t objectHandle, uint8_t kind = 0)
        : ObjectHandle(objectHandle), ObjectKind(kind) {}
    virtual ~TPCBObject() = default;
    TPCBObject(const TPCBObject&) = delete;
    TPCBObject& operator=(const TPCBObject&) = delete;

    // The editor query's answer, 0 as a rule for success.
    virtual int32_t Transfer(uint8_t mode);
    virtual int32_t QueryBounds(int32_t& a, int32_t& b, int32_t& c, int32_t& d);
    virtual bool ImportFromUser();
    virtual int32_t GraphicallyInvalidate();

    // The flag accessors.
    virtual bool FlagsABit4() const { return Bit(FlagsA, 4); }
    virtual bool FlagsBBit4() const { return Bit(FlagsB, 4); }
    virtual bool FlagsBBit0() const { return Bit(FlagsB, 0); }
    virtual bool FlagsBBit1() const { return Bit(FlagsB, 1); }
    virtual bool FlagsBBit3() const { return Bit(FlagsB, 3); }
    virtual bool FlagsBBit5() const { return Bit(FlagsB, 5); }
    virtual bool FlagsBBit6() const { return Bit(FlagsB, 6); }
    virtual void SetFlagsABit4(bool value) { SetBit(FlagsA, 4, value); }
    virtual bool FlagsABit3() const { return Bit(FlagsA, 3); }
    // Writes the object.
    virtual void SetFlagsABit3(bool value);
    virtual bool FlagsABit8Clear() const { return !Bit(FlagsA, 8); }
    // True clears the bit, False sets it; then writes the object.
    virtual void SetFlagsABit8Clear(bool value);
    virtual bool Covered() const { return FlagsCBit1() || FlagsCBit2(); }
    virtual void SetCovered(bool value);
    virtual bool FlagsCBit1() const { return Bit(FlagsC, 1); }
    virtual void SetFlagsCBit1(bool value) { SetBit(FlagsC, 1, value); }
    virtual bool FlagsCBit2() const { return Bit(FlagsC, 2); }
    virtual void SetFlagsCBit2(bool value) { SetBit(FlagsC, 2, value); }
    virtual bool FlagsABit11() const { return Bit(FlagsA, 11); }
    virtual void SetFlagsABit11(bool value) { SetBit(FlagsA, 11, value); }
    virtual bool FlagsABit13() const { return Bit(FlagsA, 13); }
    virtual void SetFlagsABit13(bool value) { SetBit(FlagsA, 13, value); }
    virtual bool FlagsABit12() const { return Bit(FlagsA, 12); }
    virtual void SetFlagsABit12(bool value) { SetBit(FlagsA, 12, value); }
    virtual bool FlagsABit14() const { return Bit(FlagsA, 14); }
    virtual void SetFlagsABit14(bool value) { SetBit(FlagsA, 14, value); }
    virtual bool FlagsABit15() const { return Bit(FlagsA, 15); }
    virtual void SetFlagsABit15(bool value) { SetBit(FlagsA, 15, value); }

    // The getters.
#define PCB_ATTRIBUTE(name, type, get, set)                                                                  \
    using TAttr##name = type;                                                                                \
    virtual type Get##name() const {                                                                         \
        return get;                                                                                          \
    }
#define PCB_BOUND(name) virtual int32_t Get##name();
#include "host/pcb/PcbAttributes.def"
#undef PCB_ATTRIBUTE
#undef PCB_BOUND

    // The corners of the object's rectangle grown by the margin on each side.
    virtual int32_t CornerX1(int32_t margin);
    virtual int32_t CornerY1(int32_t margin);
    virtual int32_t CornerX2(int32_t margin);
    virtual int32_t CornerY2(int32_t margin);
    virtual int32_t CornerX3(int32_t margin);
    virtual int32_t CornerY3(int32_t margin);
    virtual int32_t CornerX4(int32_t margin);
    virtual int32_t CornerY4(int32_t margin);

    // The on-layer getters: the attribute (or corner) when layer is the object's, else 0.
    virtual int32_t GetSizeOnLayer(uint8_t layer);
    virtual int32_t GetExtentXOnLayer(uint8_t layer);
    virtual int32_t GetExtentYOnLayer(uint8_t layer);
    virtual int32_t GetExtraFlagOnLayer(uint8_t layer);
    virtual int32_t GetWidthOnLayer(uint8_t layer);
    virtual int32_t CornerX1OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerY1OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerX2OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerY2OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerX3OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerY3OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerX4OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t CornerY4OnLayer(uint8_t layer, int32_t margin);
    virtual int32_t GetXOnLayer(uint8_t layer);
    virtual int32_t GetYOnLayer(uint8_t layer);
    virtual int32_t GetX2OnLayer(uint8_t layer);
    virtual int32_t GetY2OnLayer(uint8_t layer);

    // The setters.
#define PCB_ATTRIBUTE(name, type, get, set)                                                                  \
    virtual void Set##name([[maybe_unused]] type value) {                                                    \
        set                                                                                                  \
    }
#define PCB_BOUND(name)
#include "host/pcb/PcbAttributes.def"
#undef PCB_ATTRIBUTE
#undef PCB_BOUND

    int32_t ObjectHandle = 0;
    uint8_t ObjectKind = 0;
    int32_t X = 0, Y = 0;
    uint16_t FlagsA = 0;
    uint8_t FlagsB = 0;
    uint16_t FlagsC = 0;
    uint16_t ObjectWord = 0;
    uint8_t Layer = 0;
    uint8_t ObjectByte = 0;
    int32_t NetHandle = 0;
    int32_t SecondHandle = 0;

protected:
    // The two bit fields of every class with them.
    void TransferBitFields(uint8_t mode);
    // A corner (1 to 4) of a rectangle w by h about (cx, cy) turned by rotation degrees.
    static void Corner(int corner, double cx, double cy, double w, double h, double rotation, int32_t& x,
                       int32_t& y);
    void BaseCorner(int corner, int32_t margin, int32_t& x, int32_t& y);

    template <class Bits> static bool Bit(Bits bits, int bit) {
        return (bits >> bit) & 1u;
    }
    template <class Bits> static void SetBit(Bits& bits, int bit, bool value) {
        bits = value ? Bits(bits | (1u << bit)) : Bits(bits & ~(1u << bit));
    }
};

// Overrides the getter and setter of an attribute the class has a field of that name for.
#define PCB_OWN_ATTRIBUTE(name)                                                                              \
    TAttr##name Get##name() const override {                                                                 \
        return name;                                                                                         \
    }                                                                                                        \
    void Set##name(TAttr##name value) override {                                                             \
        name = value;                                                                                        \
    }

} // namespace host
