/*
 * Exchanges the NC tool table with the engine tool by tool and finds tools by their D-code. Both
 * loops run from record 1 to 99 or to the last record, whichever comes first.
 */
#include "camdata/MillList.h"

#include "binding/CAMApi.h"

#include <algorithm>

namespace dialogs {

void ExchangeTool(int32_t Direction, int32_t ToolNumber, TNCToolRecord& Tool) {
    TNCToolRecord& t = Tool;
    CAMApi::CAMAPI_QueryDocumentData_MillList(Direction, ToolNumber, &t, &t.Size, &t.Comp, &t.Feed, &t.Speed,
                                              &t.ZAxis, &t.Tab, &t.Plate, &t.DCode, t.Comments.data(),
                                              &t.Used);
    t.Comments.back() = '\0'; // whatever the engine wrote, the comment stays terminated
}

void TCAMMillList::Transfer(int32_t Direction) {
    // This comes before the count is taken, so records it may add are exchanged too.
    FillOnFirstRead(Direction);
    const int32_t last = std::min(kToolUpperBound, List.Count() - 1);
    for (int32_t tool = 1; tool <= last; ++tool) ExchangeTool(Direction, tool, List.Items[tool]);
}

// 0 can mean "not found" because record 0 is not searched. Asking for DCode 0 finds the first tool
// without a D-code.
int32_t FindToolByDCode(const TCAMMillList& MillList, int32_t DCode) {
    const int32_t last = std::min(kToolUpperBound, MillList.List.Count() - 1);
    for (int32_t tool = 1; tool <= last; ++tool)
        if (MillList.List.Items[tool].DCode == DCode) return tool;
    return 0;
}

} // namespace dialogs
