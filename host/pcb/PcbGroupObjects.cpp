/*
 * Copies coordinates, dimensions, polygons, components, nets and object classes between their
 * cached fields and the editor. A Transfer moves the shared bit fields first, then hands its field
 * addresses to a main query, with the mode choosing the direction. Strings pass through a text
 * field that is finished after the query and before the string is used again. Component names are
 * not cached here but looked up through the object factory.
 */
#include "host/pcb/PcbGroupObjects.h"

#include "host/pcb/PcbObjectFactory.h"
#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbTransfer.h"

#include <algorithm>

namespace host {
namespace {
constexpr size_t kComponentTextLimit = 250;
}

int32_t TPcbCoordinate::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryCoordinate(mode, ObjectHandle, &FlagsA, &ObjectWord, &ObjectByte, &X, &Y, &Layer,
                                  Values.data());
}

TPcbDimension::TPcbDimension(int32_t objectHandle) : TPcbGroupObject(objectHandle, kPcbDimension) {
    // Set at construction because Transfer hands this record to the editor in both modes, a first
    // read included.
    Extended.Bytes[0] = 8;
}

int32_t TPcbDimension::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    // The & evaluates both sides, so the extended record moves whatever the first query answers.
    const int32_t answer = PcbApi_QueryDimension(mode, ObjectHandle, &FlagsA, &ObjectWord, &ObjectByte, &X,
                                                 &Y, &ValueA, &ValueB, &Layer, Values.data(), &Trailing) &
                           PcbApi_QueryExtDimension(mode, ObjectHandle, &Extended);
    PcbApi_References_Count(ObjectHandle, &ReferenceCount);
    // Keeps the loop inside the References array; a count of -1 becomes 0 and skips it.
    ReferenceCount = std::clamp(ReferenceCount, 0, kPcbDimensionReferences);
    for (int32_t i = 0; i < ReferenceCount; ++i) {
        auto& r = References[size_t(i)];
        PcbApi_References_At(mode, ObjectHandle, i, &r[0], &r[1], &r[2], &r[3]);
    }
    return answer;
}

int32_t TPcbPolygon::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryPolygon(mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &NetHandle, &ObjectByte,
                               &PolygonByte1, &PolygonByte2, &PolygonByte3, &PolygonValueA, &PolygonValueB,
                               &PolygonByteA, &PolygonByteB, &PolygonValue, &PolygonMode, &SegmentCount,
                               Vertices.data());
}

int32_t TPcbComponent::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    PcbApi_QueryComponentChannelOffset(mode, ObjectHandle, &ChannelOffset);
    PcbApi_QueryComponentKind(mode, ObjectHandle, &ComponentKind);
    TPcbTextField text(ComponentText);
    // The rotation is the editor's: a write hands it a copy.
    double rotation = Rotation;
    const int32_t answer = PcbApi_QueryComponent(
        mode, ObjectHandle, &FlagsA, &ObjectWord, &Layer, &ObjectByte, &NameTextHandle, &SecondTextHandle,
        text.Data(), &ComponentByteA, &ComponentByteB, &X, &Y, &ComponentValue, &rotation, &ComponentByteC);
    text.Finish(mode);
    if (mode == kTransferRead) {
        Rotation = rotation;
        // The min lets resize only shorten: 300 characters become 250, while 40 stay 40 instead of
        // being padded with null characters.
        ComponentText.resize(std::min(ComponentText.size(), kComponentTextLimit));
    }
    PcbApi_QueryComponentEx(mode, ObjectHandle, ExValues.data());
    TPcbTextFields links(SourceLinks);
    PcbApi_QueryComponentSourceLinks(mode, ObjectHandle, links.Data());
    links.Finish(mode);
    return answer;
}

std::string TPcbComponent::GetName() const {
    // Reads the text object afresh on each call. NameTextHandle comes from a Transfer, so before
    // the first read it is 0 and the name is empty.
    return GetPCBObjectDescription(NameTextHandle);
}

int32_t TPcbNet::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    TPcbTextField name(Name);
    const int32_t answer = PcbApi_QueryNet(mode, ObjectHandle, &ObjectWord, name.Data(), &NetByte, &NetValue);
    name.Finish(mode);
    return answer;
}

int32_t TPCBObjectClass::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    TPcbTextField name(Name);
    int32_t answer =
        PcbApi_QueryClass(mode, ObjectHandle, &ObjectWord, &ClassByteA, &ClassByteB, name.Data());
    name.Finish(mode);
    if (mode == kTransferRead) {
        TPcbShortString member;
        // An answer of 1 marks the end of the list, so it replaces the class query's own answer as
        // the result.
        for (int32_t index = 0; (answer = PcbApi_GetMemberFromClassAt(ObjectHandle, index, &member)) != 1;
             ++index)
            Members.push_back(PcbText(member));
        return answer;
    }
    // Clearing first makes the write a replacement; otherwise names dropped from Members would
    // stay in the editor's class. With Members empty, the removal's answer is returned.
    answer = PcbApi_RemoveAllMembersFromClass(ObjectHandle);
    for (const std::string& member : Members) answer = PcbApi_AddMemberToClass(ObjectHandle, member);
    return answer;
}

} // namespace host
