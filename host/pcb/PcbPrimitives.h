/*
 * Caches editor objects as plain fields, one class per kind. A constructor only records the handle
 * and kind, so a new object shows the defaults below until Transfer is called with the read mode.
 * Setting a field changes the cache alone; the editor sees it when Transfer runs in a writing
 * mode. Fields used by Transfer but not declared here, such as X, Y, Layer and NetHandle, come
 * from TPCBObject.
 */
#pragma once
// The primitives of the object model other than pads: tracks, vias, fills, arcs, texts and the
// two kinds of connection.
#include "host/pcb/PcbObject.h"

#include <string>

namespace host {

class TPcbTrack : public TPCBObject {
public:
    explicit TPcbTrack(int32_t objectHandle) : TPCBObject(objectHandle, kPcbTrack) {}
    // Passes the fields below by address, so their types must stay those of the wrapper's
    // parameters: a layer is one byte, a coordinate 32 bits, an angle a double.
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(X2)
    PCB_OWN_ATTRIBUTE(Y2)
    PCB_OWN_ATTRIBUTE(Width)
    PCB_OWN_ATTRIBUTE(ExtraIntA)
    PCB_OWN_ATTRIBUTE(ExtraIntB)
    PCB_OWN_ATTRIBUTE(ExtraIntC)

    int32_t X2 = 0, Y2 = 0;
    int32_t Width = 0;
    int32_t ExtraIntA = 0, ExtraIntB = 0, ExtraIntC = 0;
};

class TPcbVia : public TPCBObject {
public:
    explicit TPcbVia(int32_t objectHandle) : TPCBObject(objectHandle, kPcbVia) {}
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(Size)
    PCB_OWN_ATTRIBUTE(HoleSize)
    PCB_OWN_ATTRIBUTE(StartLayer)
    PCB_OWN_ATTRIBUTE(EndLayer)
    // The editor's size and shape of the via on the layer; 0 when it answers non-zero.
    int32_t GetSizeOnLayer(uint8_t layer) override;
    // The shape byte widened to an int, so a result lies between 0 and 255.
    int32_t GetExtraFlagOnLayer(uint8_t layer) override;

    int32_t Size = 0;
    int32_t HoleSize = 0;
    uint8_t StartLayer = 0, EndLayer = 0;
};

class TPcbFill : public TPCBObject {
public:
    // The fill is held as two points, X and Y from the base with X2 and Y2 from here, and a
    // Rotation kept apart from them.
    explicit TPcbFill(int32_t objectHandle) : TPCBObject(objectHandle, kPcbFill) {}
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(X2)
    PCB_OWN_ATTRIBUTE(Y2)
    PCB_OWN_ATTRIBUTE(ExtraIntA)
    PCB_OWN_ATTRIBUTE(Rotation)

    int32_t X2 = 0, Y2 = 0;
    int32_t ExtraIntA = 0;
    double Rotation = 0;
};

// X and Y are the centre.
class TPcbArc : public TPCBObject {
public:
    explicit TPcbArc(int32_t objectHandle) : TPCBObject(objectHandle, kPcbArc) {}
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(Radius)
    PCB_OWN_ATTRIBUTE(StartAngle)
    PCB_OWN_ATTRIBUTE(EndAngle)
    PCB_OWN_ATTRIBUTE(LineWidth)
    PCB_OWN_ATTRIBUTE(ExtraIntA)

    int32_t Radius = 0;
    double StartAngle = 0, EndAngle = 0;
    int32_t LineWidth = 0;
    int32_t ExtraIntA = 0;
};

class TPcbText : public TPCBObject {
public:
    explicit TPcbText(int32_t objectHandle) : TPCBObject(objectHandle, kPcbText) {}
    int32_t Transfer(uint8_t mode) override;
    // Width is not in this list: its accessors are overridden by hand below.
    PCB_OWN_ATTRIBUTE(Size)
    PCB_OWN_ATTRIBUTE(TextIntAttr)
    PCB_OWN_ATTRIBUTE(Rotation)
    PCB_OWN_ATTRIBUTE(TextByteAttr)
    PCB_OWN_ATTRIBUTE(Text)
    PCB_OWN_ATTRIBUTE(ExtraIntB)
    PCB_OWN_ATTRIBUTE(ExtraIntC)
    // Width is answered by both getters and written by the LineWidth setter.
    int32_t GetWidth() const override { return Width; }
    int32_t GetLineWidth() const override { return Width; }
    // Alters the cached Width only, the same field the text query receives, so a later writing
    // Transfer carries it to the editor.
    void SetLineWidth(int32_t value) override { Width = value; }

    int32_t Size = 0;
    int32_t TextIntAttr = 0;
    double Rotation = 0;
    uint8_t TextByteAttr = 0;
    // Crosses to the editor as a TPcbShortString, so after a read it holds what that copy held.
    std::string Text;
    int32_t Width = 0;
    int32_t ExtraIntB = 0, ExtraIntC = 0;
};

class TPcbFromTo : public TPCBObject {
public:
    explicit TPcbFromTo(int32_t objectHandle) : TPCBObject(objectHandle, kPcbFromTo) {}
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(X2)
    PCB_OWN_ATTRIBUTE(Y2)
    PCB_OWN_ATTRIBUTE(FromLayer)
    PCB_OWN_ATTRIBUTE(ToLayer)

    int32_t X2 = 0, Y2 = 0;
    // One layer for each end, kept apart from the base's Layer, which the from-to query does not
    // fill.
    uint8_t FromLayer = 0, ToLayer = 0;
};

// Transfer only; its kind stays 0.
class TPcbManualFromTo : public TPCBObject {
public:
    explicit TPcbManualFromTo(int32_t objectHandle) : TPCBObject(objectHandle) {}
    int32_t Transfer(uint8_t mode) override;

    // The query receives these in the order A, B, C, each through its own copy.
    std::string TextA, TextB, TextC;
    int32_t Value = 0;
};

} // namespace host
