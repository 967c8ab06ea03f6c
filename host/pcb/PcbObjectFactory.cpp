/*
 * Turns a bare editor handle into a model object filled from the editor. The reported kind selects
 * the class, and that class's own Transfer then reads the attributes. The description lookup
 * builds such an object just long enough to take its text.
 */
#include "host/pcb/PcbObjectFactory.h"

#include "host/pcb/PcbGroupObjects.h"
#include "host/pcb/PcbPad.h"
#include "host/pcb/PcbPrimitives.h"
#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbRules.h"

namespace host {
namespace {

// Only constructs; the caller does the reading. A new kind needs a case here, or its handles yield
// null.
std::unique_ptr<TPCBObject> CreateOfKind(uint8_t kind, int32_t handle) {
    switch (kind) {
    case kPcbArc:
        return std::make_unique<TPcbArc>(handle);
    case kPcbPad:
        return std::make_unique<TPcbPad>(handle);
    case kPcbVia:
        return std::make_unique<TPcbVia>(handle);
    case kPcbTrack:
        return std::make_unique<TPcbTrack>(handle);
    case kPcbText:
        return std::make_unique<TPcbText>(handle);
    case kPcbFill:
        return std::make_unique<TPcbFill>(handle);
    case kPcbFromTo:
        return std::make_unique<TPcbFromTo>(handle);
    case kPcbNet:
        return std::make_unique<TPcbNet>(handle);
    case kPcbComponent:
        return std::make_unique<TPcbComponent>(handle);
    case kPcbPolygon:
        return std::make_unique<TPcbPolygon>(handle);
    case kPcbDimension:
        return std::make_unique<TPcbDimension>(handle);
    case kPcbCoordinate:
        return std::make_unique<TPcbCoordinate>(handle);
    case kPcbObjectClass:
        return std::make_unique<TPCBObjectClass>(handle);
    case kPcbRule:
        return std::make_unique<TPcbRule>(handle);
    case kPcbManualFromTo:
        return std::make_unique<TPcbManualFromTo>(handle);
    case kPcbBoardOutline:
        return std::make_unique<TPcbBoardOutline>(handle);
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<TPCBObject> CreatePCBObjectFromHandle(int32_t objectHandle) {
    std::unique_ptr<TPCBObject> object =
        CreateOfKind(PcbApi_GetObjectIdFromObjectHandle(objectHandle) & 0x7F, objectHandle);
    // The read's answer is not checked: a non-null result means the kind was known, not that the
    // read succeeded.
    if (object) object->Transfer(kTransferRead);
    return object;
}

std::string GetPCBObjectDescription(int32_t objectHandle) {
    if (objectHandle == 0) return {};
    std::unique_ptr<TPCBObject> object = CreatePCBObjectFromHandle(objectHandle);
    // Covers an unknown kind, for which the factory returns null, as well as the ordinary case.
    return object ? object->GetText() : std::string();
}

} // namespace host
