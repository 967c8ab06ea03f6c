/*
 * Exchanges one primitive with the engine: first its plain fields, then its two path lists, and on
 * a read the extra numbers and design-rule sizes. The order matters on a read, because the path
 * count that arrives with the fields sets how far the lists go. Both lists share one Transfer and
 * differ only in the engine call made by Exchange.
 */
#include "camdata/BeamData.h"

#include "binding/CAMApi.h"

#include <algorithm>

namespace dialogs {
namespace {

// Keeps text that fills its array from running past the end, at the cost of the last byte:
// TextRecord holds at most 512 characters.
template <size_t N> void Terminate(std::array<char, N>& text) {
    text.back() = '\0';
}

} // namespace

template <class Record> void TBeamPathList<Record>::Transfer(int32_t Direction) {
    auto& list = this->List;
    if (list.UpperBound < 0) return;
    // Entries are kept for the life of the list, so a later, shorter path reuses them.
    if (Direction == kEngineFills) {
        // Reserve only grows the list. After a path of 100 entries and then one of 5, there are
        // still 100 items but the upper bound is 4, so users must go by the upper bound and not by
        // Count.
        list.Reserve(list.UpperBound);
        this->Filled = true;
    }
    const int32_t last = std::min(list.UpperBound, list.Count() - 1);
    for (int32_t index = 0; index <= last; ++index) Exchange(Direction, index, list.Items[index]);
}

template <>
void TBeamPathList<TGCodeRecord>::Exchange(int32_t Direction, int32_t Index, TGCodeRecord& Entry) {
    CAMApi::CAMAPI_QueryBeamData_GCodeList(Direction, owner.Document, owner.Primitive, Index, &Entry.X,
                                           &Entry.Y, &Entry.Bulge, &Entry.Code);
}

template <>
void TBeamPathList<TPointRecord>::Exchange(int32_t Direction, int32_t Index, TPointRecord& Entry) {
    CAMApi::CAMAPI_QueryBeamData_PointsList(Direction, owner.Document, owner.Primitive, Index, &Entry.X,
                                            &Entry.Y);
}

// These stand after the specializations of Exchange, which must be declared before Transfer is
// instantiated. They also supply Transfer to other source files, since its body is only here.
template class TBeamPathList<TGCodeRecord>;
template class TBeamPathList<TPointRecord>;

TBeamData::TBeamData(int32_t Document, int32_t Primitive) : Document(Document), Primitive(Primitive) {}

void TBeamData::Transfer(int32_t Direction) {
    CAMApi::CAMAPI_QueryBeamData(Direction, Document, Primitive, Block.data(), &Value1, &Kind, &DCode, &Layer,
                                 &ListItem, &Step, &SkipOutline, TextRecord.data(), &X, &Y, &PathCount,
                                 &DrawCode, &HoleSpan, &Value2, Notes.data(), Part.data(), RefDes.data(),
                                 &Net);
    if (Direction == kEngineFills) {
        Terminate(TextRecord), Terminate(Notes), Terminate(Part), Terminate(RefDes);
        // A count of 5 gives indexes 0 to 4; a flash with count 0 gives -1, and the list's
        // Transfer returns at once. On a write the bounds are left alone, so whoever changes a
        // path sets them along with PathCount.
        GCodes.List.UpperBound = PathCount - 1;
        Points.List.UpperBound = PathCount - 1;
    }
    GCodes.Transfer(Direction);
    Points.Transfer(Direction);
    if (Direction == kEngineFills) ReadExtras();
}

void TBeamData::ReadExtras() {
    PadstackNo = CAMApi::CAMAPI_QueryBeamData_PadstackNo(Document, Primitive);
    PlaneLayerNo = CAMApi::CAMAPI_QueryBeamData_IntPlaneLayerNo(Document, Primitive);
    if (!WantDRCSizes) return;
    DRCSizeCount = CAMApi::CAMAPI_QueryBeamData_DRCSize(kEngineFills, Document, Primitive);
    // A negative count converted to size_t would ask for a huge vector. With max, -1 gives an
    // empty one, and the loop below does not run.
    DRCSizes.assign(static_cast<size_t>(std::max(DRCSizeCount, 0)), 0);
    for (int32_t i = 0; i < DRCSizeCount; ++i)
        DRCSizes[i] = CAMApi::CAMAPI_QueryBeamData_ADRC(kEngineFills, Document, Primitive, i);
}

} // namespace dialogs
