/*
 * Fills the two-column list of names and values and keeps a copy of each reported row in the
 * engine. AddReportRow adds a row and sends its "name|value" line; LoadInfoReport goes the other
 * way, reading the lines back by index, splitting them and adding rows without sending them again.
 * RebuildInfoReport ties this together: select the tab, clear, refresh the document, load. Flat
 * and grouped mode decide whether rows stand alone or hang under headers.
 */
#include "panel/InfoList.h"

#include "binding/CAMApi.h"
#include "panel/ListHelpers.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>

namespace plotwise {

using ui::packs::TdxTreeListNode;

namespace {

constexpr const char* kNameCaption = "Name";
constexpr const char* kValueCaption = "Value";
constexpr int32_t kFlatReport = 1;
constexpr int32_t kGroupedReport = 2;
// One place is kept for the closing zero, so with a 256-byte buffer a 300-character text is cut to
// 255.
constexpr size_t kMaxText = win::kTextBufferSize - 1;

std::string Cut(const std::string& text) {
    return text.substr(0, kMaxText);
}

} // namespace

// Works in place on the caller's line: "Layer:|2: Top" leaves "Layer:" and gives "2: Top". The
// value has to be copied out before the line is shortened, and any later "|" stays part of the
// value.
void SplitInfoRow(std::string& line, std::string& value) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos) {
        value.clear();
        return;
    }
    value = line.substr(bar + 1);
    line.resize(bar);
}

TInfoList::TInfoList(TPLOTWISEPanel& panel) : Panel(panel), ListControl(*panel.dxInfoTList) {
    using namespace ui::packs;
    SetUpList(ListControl, "Info Query", {{kNameCaption, 115}, {kValueCaption, 148}},
              toColumnSizing | toRowSelect | toAutoWidth);
}

// The kind is settled before any text is set, so a child without a parent or an unknown kind
// returns nullptr and leaves the list untouched. The parent is ignored for header and flat rows.
TdxTreeListNode* TInfoList::AddInfoRow(TdxTreeListNode* parent, const std::string& name, uint8_t kind,
                                       const std::string& value) {
    TdxTreeListNode* row = nullptr;
    switch (kind) {
    case kInfoHeader:
        row = ListControl.Add();
        row->ImageIndex = 0;
        row->SelectedIndex = 1;
        break;
    case kInfoFlat:
        row = ListControl.Add();
        break;
    case kInfoChild:
        if (!parent) return nullptr;
        row = parent->AddChild();
        break;
    default:
        return nullptr;
    }
    row->SetStrings(0, Cut(name));
    row->SetStrings(1, Cut(value));
    return row;
}

void TInfoList::SendInfoLine(const std::string& name, const std::string& value, int32_t level) {
    SendInfoText(name + "|" + value, level);
}

void TInfoList::SendInfoText(const std::string& text, int32_t level) {
    std::array<char, win::kTextBufferSize> line{};
    win::CopyToBuffer(line.data(), line.size(), text);
    CAMApi::CAMAPI_SetInfoQueryData(Panel.CachedEngineDocument, line.data(), level);
}

// Flat and child rows are both sent at level 2, so the level alone can't tell them apart later;
// LoadInfoReport uses the report type for that.
TdxTreeListNode* TInfoList::AddReportRow(TdxTreeListNode* parent, const std::string& name, uint8_t kind,
                                         const std::string& value) {
    TdxTreeListNode* row = AddInfoRow(parent, name, kind, value);
    SendInfoLine(name, value, kind == kInfoHeader ? kInfoHeaderLevel : kInfoRowLevel);
    return row;
}

void TInfoList::ClearInfoList() {
    ListControl.ClearNodes();
    ListControl.SetColumnCaption(0, kNameCaption);
    ListControl.SetColumnCaption(1, kValueCaption);
    ListControl.Invalidate();
}

void TInfoList::SetInfoTitle(const std::string& title) {
    ListControl.SetColumnCaption(0, Cut(title));
}

// Sorting is off so that rows stay in the order they were added, and a zero image width closes the
// gap that header icons need.
void TInfoList::SetFlatMode() {
    using namespace ui::packs;
    ListControl.SetOption(toShowRoot | toShowLines | toShowButtons, false);
    ListControl.Metrics.ImageWidth = 0;
    ListControl.SetOption(toAutoSort, false);
}

void TInfoList::SetGroupedMode() {
    using namespace ui::packs;
    ListControl.SetOption(toShowRoot | toShowLines | toShowButtons, true);
    ListControl.Metrics.ImageWidth = Panel.DrcNetImgList->Width();
    ListControl.SetOption(toAutoSort, true);
}

// Appends to what the list holds, so RebuildInfoReport clears it first. A report of another type
// still sets the title but adds no rows.
void TInfoList::LoadInfoReport(int32_t engineDocument) {
    const int32_t type = CAMApi::CAMAPI_GetInfoQueryType(engineDocument);
    if (type == kFlatReport) SetFlatMode();
    if (type == kGroupedReport) SetGroupedMode();
    std::array<char, win::kTextBufferSize> buffer{};
    CAMApi::CAMAPI_GetInfoQueryTitle(engineDocument, buffer.data());
    const std::string title(win::BufferText(buffer.data(), buffer.size()));
    SetInfoTitle(title.empty() ? kNameCaption : title);
    if (type != kFlatReport && type != kGroupedReport) return;

    const int32_t count = CAMApi::CAMAPI_GetInfoQuerySize(engineDocument);
    TdxTreeListNode* header = nullptr;
    for (int32_t index = 0; index < count; ++index) {
        // Buffer and level are reset for each row, so a call that fills nothing can't repeat the
        // previous row: level -1 matches neither branch below.
        buffer.fill(0);
        int32_t level = -1;
        CAMApi::CAMAPI_GetInfoQueryData(engineDocument, buffer.data(), &level, index);
        std::string name(win::BufferText(buffer.data(), buffer.size())), value;
        SplitInfoRow(name, value);
        if (type == kFlatReport) {
            if (level == kInfoRowLevel) AddInfoRow(nullptr, name, kInfoFlat, value);
        } else if (level == kInfoHeaderLevel) {
            header = AddInfoRow(nullptr, name, kInfoHeader, value);
        } else if (level == kInfoRowLevel) {
            // A row before any header has no parent to go under and is left out.
            AddInfoRow(header, name, kInfoChild, value);
        }
    }
}

void TInfoList::RebuildInfoReport() {
    Panel.SelectTab(kTabInfo);
    ListControl.BeginUpdate();
    ClearInfoList();
    // With no engine document the list simply stays empty under its default captions.
    if (Panel.RefreshEngineDocument() != 0) LoadInfoReport(Panel.CachedEngineDocument);
    ListControl.EndUpdate();
}

} // namespace plotwise
