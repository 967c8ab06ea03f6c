/*
 * Moves tool names, drill sizes and tool records between the engine and three lists, one engine
 * call per index. A read fills the lists and notes the last index in use; a write sends only
 * entries marked Modified. Reading comes first, because it reserves the lists and sets the bounds
 * that a later kToolWriteFound relies on.
 */
#include "dialogs/core/ToolTableData.h"

#include "binding/CAMApi.h"

#include <algorithm>

namespace dialogs {
namespace {

// Entries first to last that the list holds.
template <class Record> int32_t LastHeld(const TCAMList<Record>& list, int32_t last) {
    // An empty list gives -1, so the loops that use this bound do not run at all.
    return std::min(last, list.Count() - 1);
}

} // namespace

TToolListData::TToolListData(uint8_t Kind) : Kind(Kind) {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
}

void TToolListData::Transfer(int32_t Mode) {
    const bool read = Mode == kToolRead;
    // Space is reserved on the first read only; later reads refill the same entries.
    if (read && !Filled) {
        Names.Reserve(kToolApertureUpperBound);
        Sizes.Reserve(kToolApertureUpperBound);
        Tools.Reserve(kToolUpperBound);
        Filled = 1;
    }
    const bool found = Mode == kToolWriteFound;
    TransferNames(Mode, found ? Names.UpperBound : kLastToolAperture);
    TransferSizes(Mode, found ? Names.UpperBound : kLastToolAperture);
    // The used flags are refreshed after names and sizes and before the tool records are read.
    if (read) CAMApi::CAMAPI_UpdateToolsUsedFlag(Document);
    TransferTools(Mode, found ? Tools.UpperBound : kToolUpperBound);
    // For a Kind other than 0 the whole tool range counts as found, whatever the sizes are.
    if (read && Kind != 0) Tools.UpperBound = kToolUpperBound;
}

void TToolListData::TransferNames(int32_t Mode, int32_t Last) {
    for (int32_t index = kFirstToolAperture; index <= LastHeld(Names, Last); ++index) {
        TToolShapeName& name = Names.Items[index];
        if (Mode != kToolRead && !name.Modified) continue;
        CAMApi::CAMAPI_QueryDocumentData_ShapeList(Mode, index, name.Text.data());
        // Ends the text inside its buffer, whatever the engine wrote there.
        name.Text.back() = '\0';
        if (Mode == kToolRead && name.Text[0] != '\0') Names.UpperBound = index;
    }
}

void TToolListData::TransferSizes(int32_t Mode, int32_t Last) {
    for (int32_t index = kFirstToolAperture; index <= LastHeld(Sizes, Last); ++index) {
        TToolApertureSize& size = Sizes.Items[index];
        if (Mode != kToolRead && !size.Modified) continue;
        CAMApi::CAMAPI_QueryDocumentData_XYList(Mode, index, &size.X, &size.Y);
        if (Mode == kToolRead && (size.X > 0 || size.Y > 0)) Sizes.UpperBound = index;
    }
}

void TToolListData::TransferTools(int32_t Mode, int32_t Last) {
    for (int32_t tool = 1; tool <= LastHeld(Tools, Last); ++tool) {
        TNCToolRecord& record = Tools.Items[tool];
        if (Mode != kToolRead && !record.Modified) continue;
        ExchangeTool(Mode, tool, record);
        if (Mode == kToolRead && Kind == 0 && record.Size > 0) Tools.UpperBound = tool;
    }
}

TToolTableData::TToolTableData(int32_t Document, int32_t Kind)
    : Document(Document), ListData(static_cast<uint8_t>(Kind)), Kind(Kind) {}

void TToolTableData::Transfer(int32_t Direction) {
    DocumentData.Transfer(Direction);
    ListData.Transfer(Direction);
}

} // namespace dialogs
