/*
 * Fills the nets list from the engine's document and turns clicks, keys and selections in it into
 * zooms of the engine view. A refresh clears the rows, asks the engine for the nets and sorts them
 * by length inside one list update. Single rows go through ZoomToNet and several rows through
 * ZoomToSelection, and both get their numbers from NetNumberOfNode. Plain arrow keys act on the
 * press; other keys and Shift or Ctrl selections act on the release.
 */
#include "panel/NetsList.h"
#include "panel/EngineText.h"

#include "binding/CAMApi.h"
#include "panel/ListHelpers.h"
#include "panel/NaturalOrder.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/win/Buffer.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WinTypes.h"
#include "server/PlotwiseInterfaces.h"

#include <array>
#include <charconv>

namespace plotwise {

using ui::packs::TdxTreeListNode;

int32_t TNetsList::LastZoomedNetCount = 0;

namespace {

constexpr const char* kUnnamedNet = "$Net";

} // namespace

TNetsList::TNetsList(TPLOTWISEPanel& panel) : Panel(panel), List(*panel.dxNetsTList) {
    using namespace ui::packs;
    SetUpList(List, "Nets", {{"Net Name", 150}, {"Length", 113}},
              toColumnSizing | toRowSelect | toMultiSelect | toAutoWidth | toAutoSort | toHeaderSort |
                  toMultiSort | toIncSearch | toShowGrid);
    // Must come after SetUpList, which installs plain natural order; the lengths need comparing by
    // value.
    List.OnCompare = ValueThenNaturalNodeOrder();
    List.GridLineColor = ui::TColor(0xE8E8E8);
    List.OnClick = [this](ui::TObject*) { ListClick(); };
    List.OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState shift) { ListKeyDown(key, shift); };
    // The two release handlers run inside RunHandler because CheckEngineHandles throws when a
    // handle is 0. Click and key press return quietly without a document instead.
    List.OnKeyUp = [this](ui::TObject*, ui::WORD& key, ui::TShiftState shift) {
        RunHandler([&] { ListKeyUp(key, shift); });
    };
    List.OnMouseUp = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState shift, int32_t, int32_t) {
        RunHandler([&] { ListMouseUp(button, shift); });
    };
}

void TNetsList::RemoveAllNodes() {
    List.ClearNodes();
}

// The length caption follows the document's units, which the engine writes into Panel.UnitsCode.
// Without a document the rows still go, but the captions stay as they were.
void TNetsList::ClearNetsList() {
    RemoveAllNodes();
    if (Panel.RefreshEngineDocument() != 0) {
        int32_t aperture = 0;
        CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, Panel.CachedEngineDocument, &Panel.UnitsCode,
                                                   &aperture);
        List.SetColumnCaption(0, "Net Name");
        List.SetColumnCaption(1, Panel.UnitsCode == 0 ? "Length (Inch)" : "Length (mm)");
    }
    Redraw();
}

void TNetsList::InsertNetsTreeItem(const std::string& name, const std::string& length, uint8_t level) {
    // Only top-level entries become rows; deeper levels are dropped.
    if (level != 0) return;
    TdxTreeListNode* node = List.Add();
    node->SetStrings(0, name);
    node->SetStrings(1, length);
    node->ImageIndex = 0;
    node->SelectedIndex = 1;
}

void TNetsList::Redraw() {
    List.Invalidate();
}

// The name column's sort is cleared first so that length, descending, is the key set here.
void TNetsList::SortLongestFirst() {
    using namespace ui::packs;
    List.SetOption(toAutoSort, true);
    List.SetColumnSort(0, csNone);
    List.SetColumnSort(1, csDown);
}

void TNetsList::RefreshNetsList() {
    if (Panel.RefreshEngineDocument() == 0) return;
    ClearNetsList();
    List.BeginUpdate();
    CAMApi::CAMAPI_ExecDocumentMethod_RefreshNetsTree(Panel.CachedEngineDocument);
    SortLongestFirst();
    List.EndUpdate();
}

void TNetsList::SetNetlistReport() {
    using namespace ui::packs;
    Panel.SelectTab(kTabNets);
    ClearNetsList();
    List.SetOption(toShowRoot | toShowButtons, false);
    List.SetOption(toShowLines, true);
    Panel.RefreshEngineDocument();
    List.BeginUpdate();
    CAMApi::CAMAPI_ExecDocumentMethod_SetNetlistReport(Panel.CachedEngineDocument);
    SortLongestFirst();
    List.EndUpdate();
}

// "$Net12" gives 12, while "$Net" alone, "$Net12a" or a number too large for int32_t gives none.
std::optional<int32_t> TNetsList::NetNumberOfNode(const TdxTreeListNode& node) const {
    // Cut to leave room for the terminating zero in the buffer passed to the engine.
    const std::string name = node.Strings(0).substr(0, win::kTextBufferSize - 1);
    if (name.find(kUnnamedNet) == std::string::npos) {
        std::array<char, win::kTextBufferSize> buffer{};
        win::CopyToBuffer(buffer.data(), buffer.size(), name);
        return CAMApi::CAMAPI_GetNetNoFromNetName(Panel.CachedEngineDocument, buffer.data());
    }
    if (name.size() <= 4) return std::nullopt;
    int32_t number = 0;
    const char* first = name.data() + 4;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

void TNetsList::ZoomToNet(const TdxTreeListNode* node) {
    if (!node) return;
    const auto number = NetNumberOfNode(*node);
    if (!number) return;
    int32_t nets[1] = {*number};
    CAMApi::CAMAPI_ZoomNets(Panel.RefreshEngineView(), nets, 1);
}

// Uses the cached view handle, so callers run CheckEngineHandles first.
void TNetsList::ZoomToSelection() {
    const int32_t count = List.SelectedCount();
    std::vector<int32_t> nets(static_cast<size_t>(count), 0);
    size_t next = 0;
    for (int32_t i = 0; i < count; ++i)
        if (const auto number = NetNumberOfNode(*List.SelectedNodes(i))) nets[next++] = *number;
    CAMApi::CAMAPI_ZoomNets(Panel.CachedEngineView, nets.data(), count);
}

// Both handles are refreshed before either is tested.
void TNetsList::CheckEngineHandles() {
    Panel.RefreshEngineDocument();
    Panel.RefreshEngineView();
    if (Panel.CachedEngineDocument == 0) throw EPanelCheck("Invalid document handle !!!");
    if (Panel.CachedEngineView == 0) throw EPanelCheck("Invalid view handle !!!");
}

void TNetsList::ListClick() {
    if (Panel.RefreshEngineDocument() != 0 && List.Count() > 0) ZoomToNet(List.FocusedNode());
}

// The press arrives before the list moves its focus, so the row about to be reached is worked out
// here: the previous sibling for Up, the first child or else the next sibling for Down. At either
// end there is no target and the view stays.
void TNetsList::ListKeyDown(ui::WORD key, ui::TShiftState shift) {
    if ((shift & (ui::ssShift | ui::ssCtrl)) != 0) return;
    if (Panel.RefreshEngineDocument() == 0 || List.Count() == 0) return;
    TdxTreeListNode* focused = List.FocusedNode();
    if (!focused) return;
    TdxTreeListNode* target = nullptr;
    if (key == win::VK_UP)
        target = focused->GetPrevSibling();
    else if (key == win::VK_DOWN)
        target = focused->HasChildren() ? focused->GetFirstChild() : focused->GetNextSibling();
    if (target) ZoomToNet(target);
}

// Without Shift or Ctrl, and for Return or Ctrl+Home and Ctrl+End, the focused net is zoomed.
// Otherwise the whole selection is.
void TNetsList::ListKeyUp(ui::WORD key, ui::TShiftState shift) {
    CheckEngineHandles();
    if (List.Count() == 0) return;
    const bool shiftOrCtrl = (shift & (ui::ssShift | ui::ssCtrl)) != 0;
    const bool ctrlHomeEnd = (shift & ui::ssCtrl) != 0 && (key == win::VK_HOME || key == win::VK_END);
    if (!shiftOrCtrl || key == win::VK_RETURN || ctrlHomeEnd) {
        if (IsFocusMovingKey(key)) ZoomToNet(List.FocusedNode());
        return;
    }
    const int32_t count = List.SelectedCount();
    // Zooms only when the number of selected nets has changed: growing from 2 to 3 zooms, another
    // release with 3 does not.
    if (count == 0 || count == LastZoomedNetCount) return;
    LastZoomedNetCount = count;
    ZoomToSelection();
}

// A plain click is left to ListClick; only a left release with Shift or Ctrl zooms to the
// selection.
void TNetsList::ListMouseUp(ui::TMouseButton button, ui::TShiftState shift) {
    CheckEngineHandles();
    if (button != ui::mbLeft || (shift & (ui::ssShift | ui::ssCtrl)) == 0) return;
    if (List.Count() == 0 || List.SelectedCount() == 0) return;
    ZoomToSelection();
    // Has the engine's window repaint at once instead of waiting for its next paint message.
    if (Panel.DocumentInfo) win::UpdateWindow(Panel.DocumentInfo->EngineWindowHandle());
}

} // namespace plotwise
