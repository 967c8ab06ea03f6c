/*
 * Reads the current document's NC tools and converts between tools and the one-line texts of the
 * combo boxes. ToolEntries and ToolEntryPosition share the filter IsListed, so positions match the
 * entries. ChosenToolNumber goes the other way through ReadToolEntry, which relies on the blanks
 * and colons ToolEntryText writes; the two have to change together.
 */
#include "dialogs/output/nc/NCToolEntries.h"

#include "binding/CAMApi.h"
#include "camdata/GlobalDocumentData.h"
#include "camdata/QuillonUtils.h"
#include "camdata/Units.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>
#include <cstdio>

namespace dialogs {
double DisplayDivisor(int32_t UnitsCode) {
    return EngineUnitsPerUnit(UnitsCode != 0);
}

std::string ToolEntryText(int32_t ToolNumber, const TNCToolRecord& Tool, double Divisor) {
    return "Tool# " + std::to_string(ToolNumber) + ": " + FixedText(Tool.Size / Divisor, 4) +
           "  C:" + FixedText(Tool.Comp / Divisor, 4) + "  Z:" + FixedText(Tool.ZAxis / Divisor, 4);
}

namespace {

int32_t LastTool(const TCAMMillList& MillList) {
    return std::min(kToolUpperBound, MillList.List.Count() - 1);
}

// Does no range check; the callers keep Tool between 1 and LastTool.
bool IsListed(const TCAMMillList& MillList, int32_t Tool) {
    return MillList.List.Items[size_t(Tool)].DCode > 0;
}

} // namespace

std::vector<std::string> ToolEntries(const TCAMMillList& MillList, double Divisor) {
    std::vector<std::string> entries;
    for (int32_t tool = 1; tool <= LastTool(MillList); ++tool)
        if (IsListed(MillList, tool))
            entries.push_back(ToolEntryText(tool, MillList.List.Items[size_t(tool)], Divisor));
    return entries;
}

int32_t ToolEntryPosition(const TCAMMillList& MillList, int32_t ToolNumber) {
    if (ToolNumber < 1 || ToolNumber > LastTool(MillList) || !IsListed(MillList, ToolNumber)) return 0;
    int32_t position = 0;
    // With tools 1, 4 and 7 listed, tool 7 has two listed tools before it and so position 2.
    for (int32_t tool = 1; tool < ToolNumber; ++tool)
        if (IsListed(MillList, tool)) ++position;
    return position;
}

TDocumentTools::TDocumentTools() {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
    TGlobalDocumentData documentData;
    // The transfer comes before the copies below, and the divisor after the units code it is
    // derived from.
    documentData.Transfer(kEngineFills);
    UnitsCode = documentData.UnitsCode;
    CurrentAperture = documentData.CurrentAperture;
    Divisor = DisplayDivisor(UnitsCode);
    MillList->Transfer(kEngineFills);
}

TNCToolRecord* TDocumentTools::Tool(int32_t ToolNumber) const {
    if (ToolNumber < 1 || ToolNumber > kToolUpperBound || ToolNumber >= MillList->List.Count())
        return nullptr;
    // The record still belongs to MillList, so the pointer mustn't outlive this object.
    return &MillList->List.Items[size_t(ToolNumber)];
}

void TDocumentTools::MakeToolDCodeCurrent(const TNCToolRecord& Tool) const {
    // The engine call takes both fields together, so the units code read earlier goes along with
    // the new aperture. D-code 12 is sent as 2.
    int32_t units = UnitsCode, aperture = Tool.DCode - kDCodeOffset;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineWrites, Document, &units, &aperture);
}

TToolEntry ReadToolEntry(std::string_view Text) {
    TToolEntry entry;
    const size_t blank = Text.find(' ');
    const size_t colon = Text.find(':');
    if (blank != std::string_view::npos && colon != std::string_view::npos && colon > blank)
        entry.ToolNumber = IntegerFromText(Text.substr(blank + 1, colon - blank - 1));
    // In "Tool# 3: 0.0320  C:0.0320" the first blank and the first colon enclose the 3. Searching
    // from that colon finds ": " at once, and the size "0.0320" ends at the next blank. A part
    // that isn't found leaves its field 0.
    const size_t sizeStart = Text.find(": ", colon == std::string_view::npos ? 0 : colon);
    if (sizeStart != std::string_view::npos) {
        std::string_view rest = Text.substr(sizeStart + 2);
        entry.Size = FloatFromText(rest.substr(0, rest.find(' ')));
    }
    return entry;
}

void ShowInvalidToolSelected() {
    ui::MessageDlg("Invalid Tool Selected!\n\nPlease Try Again.", ui::mtError, {ui::mbOK}, 0);
}

} // namespace dialogs

namespace dialogs {

int32_t ChosenToolNumber(std::string_view Text, int32_t Unchanged) {
    if (Text.find(':') == std::string_view::npos) return Unchanged;
    const TToolEntry entry = ReadToolEntry(Text);
    // This is the printed size with four decimals: a stored 0.4 in an inch document shows as
    // 0.0000 and is refused.
    if (entry.Size > 0) return entry.ToolNumber;
    ShowInvalidToolSelected();
    return -1;
}

} // namespace dialogs
