#pragma once
// The group objects of the object model: coordinates, dimensions, polygons and the board
// outline, components, nets and object classes.
#include "host/pcb/PcbObject.h"

#include <array>
#include <string>
#include <vector>

namespace host {

class TPcbGroupObject : public TPCBObject {
public:
    using TPCBObject::TPCBObject;
};

// Transfer only.
class TPcbCoordinate : public TPcbGroupObject {
public:
    explicit TPcbCoordinate(int32_t objectHandle) : TPcbGroupObject(objectHandle, kPcbCoordinate) {}
    int32_t Transfer(uint8_t mode) override;

    std::array<int32_t, kPcbCoordinateValues> Values{};
};

// Transfer only; at most kPcbDimensionReferences references are read and written.
class TPcbDimension : public TPcbGroupObject {
public:
    explicit TPcbDimension(int32_t objectHandle);
    int32_t Transfer(uint8_t mode) override;

    int32_t ValueA = 0, ValueB = 0;
    std::array<int32_t, 5> Values{};
    int32_t Trailing = 0;
    TPcbDimensionExtRecord Extended;
    std::array<std::array<int32_t, 4>, kPcbDimensionReferences> References{};
    int32_t ReferenceCount = 0;
};

class TPcbPolygon : public TPcbGroupObject {
public:
    explicit TPcbPolygon(int32_t objectHandle, uint8_t kind = kPcbPolygon)
        : TPcbGroupObject(objectHandle, kind) {}
    int32_t Transfer(uint8_t mode) override;

    uint8_t PolygonMode = 0; // 1 for the plane polygons the export makes, 0 for the board outline
    uint8_t PolygonByte1 = 0, PolygonByte2 = 0, PolygonByte3 = 0;
    int32_t PolygonValueA = 0, PolygonValueB = 0;
    int32_t PolygonValue = 0;
    int32_t SegmentCount = 0;
    // SegmentCount + 1 of them are in use, the last equal to the first.
    std::array<TPcbVertexRecord, kPcbPolygonVertices> Vertices{};
    uint8_t PolygonByteA = 0, PolygonByteB = 0;
};

class TPcbBoardOutline : public TPcbPolygon {
public:
    explicit TPcbBoardOutline(int32_t objectHandle) : TPcbPolygon(objectHandle, kPcbBoardOutline) {}
};

class TPcbComponent : public TPcbGroupObject {
public:
    explicit TPcbComponent(int32_t objectHandle) : TPcbGroupObject(objectHandle, kPcbComponent) {}
    int32_t Transfer(uint8_t mode) override;
    // The text of the component's name text object.
    std::string GetName() const override;
    double GetRotation() const override { return Rotation; }

    int32_t ChannelOffset = 0;
    uint8_t ComponentKind = 0;
    int32_t NameTextHandle = 0, SecondTextHandle = 0;
    std::string ComponentText; // at most 250 characters
    uint8_t ComponentByteA = 0, ComponentByteB = 0;
    int32_t ComponentValue = 0;
    double Rotation = 0;
    uint8_t ComponentByteC = 0;
    std::array<int32_t, kPcbComponentExValues> ExValues{};
    std::array<std::string, kPcbSourceLinks> SourceLinks;
};

class TPcbNet : public TPcbGroupObject {
public:
    explicit TPcbNet(int32_t objectHandle) : TPcbGroupObject(objectHandle, kPcbNet) {}
    int32_t Transfer(uint8_t mode) override;
    std::string GetName() const override { return Name; }

    std::string Name;
    uint8_t NetByte = 0;
    int32_t NetValue = 0;
};

class TPCBObjectClass : public TPCBObject {
public:
    explicit TPCBObjectClass(int32_t objectHandle) : TPCBObject(objectHandle, kPcbObjectClass) {}
    // Read appends the editor's member names to Members; any other mode replaces the
    // editor's members with Members. The last answer (1 after a complete read).
    int32_t Transfer(uint8_t mode) override;
    PCB_OWN_ATTRIBUTE(Name)

    std::string Name;
    uint8_t ClassByteA = 0, ClassByteB = 0;
    std::vector<std::string> Members;
};

} // namespace host
