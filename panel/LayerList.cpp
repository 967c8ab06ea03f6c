/*
 * Mirrors the layers of the engine's document as list rows and carries out the isolate operation.
 * RebuildLayerTree reads the current layer, asks for the name of each possible layer number and
 * adds a row for those that have one, then restores scroll position and selection. Rows hold no
 * layer pointer: LayerNoOfNode gets the number back from the second column's text. IsolateLayer
 * updates engine and icons directly and sets a shared flag that makes the next rebuild request do
 * nothing.
 */
#include "panel/LayerList.h"
#include "panel/EngineText.h"
#include "panel/ListHelpers.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"
#include "server/MacroSteps.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace plotwise {

using ui::packs::TdxTreeListNode;

bool TLayerList::SkipNextLayerRebuild = false;

namespace {

constexpr int32_t kOtherColourIcon = 6;
constexpr const char* kNoCurrentLayer = "No current layer";
constexpr const char* kCurrentLayerCaption = "Current Layer: ";
constexpr const char* kPrefGeneral = "PrefGeneral";
constexpr const char* kCurrentKey = "Current";

// The palette's colours in icon order: the icon of entry i is 6 + 2i.
constexpr std::array<int32_t, 50> kIconColours = {
    0x0000FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x800000, 0xC0C0C0, 0x808080, 0x000080,
    0x008080, 0x008000, 0x808000, 0x800080, 0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000,
    0xC080FF, 0xFF80FF, 0x00FF80, 0x40FF00, 0xC08000, 0xC08080, 0x404080, 0x4080FF, 0x804000, 0xFF8080,
    0x400080, 0x8000FF, 0x0080FF, 0x408000, 0xA00000, 0xFF0080, 0x000040, 0x004080, 0x004000, 0x404000,
    0x400000, 0x400040, 0x800040, 0x000000, 0x408080, 0x808040, 0xF3F0CF, 0x666DFD, 0x8BC6C9, 0xE2A7C4};

bool IsLayerNo(int32_t layer) {
    return layer >= 1 && layer <= kMaxLayerNo;
}

// Pads to three places, so 7 gives two blanks and "7", while 500 fills the width. LayerNoOfNode
// has to strip these blanks again.
std::string LayerNumberText(int32_t layer) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", layer);
    return text;
}

} // namespace

// The third palette entry, 0x00FFFF, gives 6 + 2 * 2 = 10, and callers add 1 for the current
// layer, giving 11. The first entry shares icon 6 with colours outside the palette. New colours
// must keep the order of the images.
int32_t LayerImageIndex(int32_t colour) {
    for (size_t i = 0; i < kIconColours.size(); ++i)
        if (kIconColours[i] == colour) return kOtherColourIcon + 2 * static_cast<int32_t>(i);
    return kOtherColourIcon;
}

TLayerList::TLayerList(TPLOTWISEPanel& panel) : Panel(panel), List(*panel.dxLayersTList) {
    using namespace ui::packs;
    SetUpList(List, "Layers", {{"Layer Name", 212}, {"Layer No", 60}},
              toColumnSizing | toMultiSelect | toAutoWidth);
    List.Metrics.StateImageWidth = 16;
    List.Metrics.ImageWidth = 16;
}

std::string TLayerList::LayerName(int32_t layer) const {
    std::array<char, win::kTextBufferSize> name{};
    CAMApi::CAMAPI_QueryLayerNameEx(kRead, Panel.CachedEngineDocument, layer, name.data());
    return std::string(win::BufferText(name.data(), name.size()));
}

int32_t TLayerList::ReadValue(TLayerQuery query, int32_t layer) const {
    int32_t value = 0;
    query(kRead, Panel.CachedEngineDocument, layer, &value);
    return value;
}

void TLayerList::WriteValue(TLayerQuery query, int32_t layer, int32_t value) const {
    query(kWrite, Panel.CachedEngineDocument, layer, &value);
}

// The engine gets the address of the local copy and may change it, so callers should store the
// returned value and not the one they passed.
int32_t TLayerList::WriteCurrentLayer(int32_t layer) const {
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kWrite, Panel.CachedEngineDocument, &layer);
    return layer;
}

int32_t TLayerList::ReadCurrentLayer() const {
    int32_t layer = 0;
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kRead, Panel.CachedEngineDocument, &layer);
    return layer;
}

// Panel.CurrentLayerNo must be up to date before this runs, since it decides which row gets the
// current-layer icon. An engine visibility value of 1 means hidden; any other value shows the
// layer.
TdxTreeListNode* TLayerList::AddLayerNode(int32_t layer, const std::string& name) {
    if (Panel.CachedEngineDocument == 0) return nullptr;
    TdxTreeListNode* node = List.Add();
    node->SetStrings(0, name.substr(0, win::kTextBufferSize - 1));
    node->SetStrings(1, LayerNumberText(layer));
    node->StateIndex = Visibility(layer) == 1 ? kStateHidden : kStateShown;
    node->ImageIndex = LayerImageIndex(Colour(layer)) + (layer == Panel.CurrentLayerNo ? 1 : 0);
    node->SelectedIndex = node->ImageIndex;
    return node;
}

int32_t TLayerList::LayerNoOfNode(const TdxTreeListNode* node) const {
    if (!node || Panel.CachedEngineDocument == 0) return 0;
    std::string_view text = node->Strings(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int32_t layer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), layer);
    // The whole text must be a number: "12a" or an empty text gives 0, which IsLayerNo rejects.
    return error == std::errc() && end == text.data() + text.size() ? layer : 0;
}

void TLayerList::SetBandCaption(std::string caption) {
    List.Bands(0).Caption = std::move(caption);
    List.Invalidate();
}

void TLayerList::ShowCurrentLayerCaption() {
    const std::string name = LayerName(Panel.CurrentLayerNo);
    // For a nameless layer the previous caption stays, unlike in RebuildLayerTree, which then
    // writes the "No current layer" text.
    if (!name.empty()) SetBandCaption(kCurrentLayerCaption + name);
}

void TLayerList::ApplySortMode() {
    using namespace ui::packs;
    // Mode 1 sorts down, 2 sorts up, and any other value leaves the rows in layer number order, as
    // RebuildLayerTree added them.
    const TdxTreeListColumnSort direction =
        Panel.LayerSortMode == 1 ? csDown : (Panel.LayerSortMode == 2 ? csUp : csNone);
    List.SetOption(toAutoSort, direction != csNone);
    List.SetColumnSort(0, direction);
    if (direction != csNone) List.ApplySort();
}

void TLayerList::RebuildLayerTree() {
    if (!Panel.LayerTreeUpdates || SkipNextLayerRebuild) {
        // The flag is used up even when updates are switched off, so one isolate suppresses at
        // most one request.
        SkipNextLayerRebuild = false;
        return;
    }
    if (Panel.RefreshEngineDocument() == 0) return;
    Panel.CurrentLayerNo = ReadCurrentLayer();
    // Taken before ClearNodes, because the old nodes are gone afterwards. The layer number is kept
    // instead of a position, since sorting or new layers can move the row.
    const int32_t topLayer = LayerNoOfNode(List.TopVisibleNode());

    List.BeginUpdate();
    List.ClearNodes();
    TdxTreeListNode* topNode = nullptr;
    TdxTreeListNode* clickedNode = nullptr;
    if (Panel.CachedEngineDocument > 0) {
        for (int32_t layer = 1; layer <= kMaxLayerNo; ++layer) {
            const std::string name = LayerName(layer);
            // An empty name means there is no such layer, so the numbers in the list can have
            // gaps.
            if (name.empty()) continue;
            TdxTreeListNode* node = AddLayerNode(layer, name);
            if (layer == topLayer) topNode = node;
            if (layer == Panel.ClickedLayerNo) clickedNode = node;
        }
        ApplySortMode();
    }
    List.EndUpdate();

    if (topNode) List.SetTopVisibleNode(topNode);
    List.ClearSelection();
    if (clickedNode) {
        clickedNode->SetSelected(true);
        clickedNode->SetFocused(true);
    }
    const std::string current = Panel.CachedEngineDocument > 0 ? LayerName(Panel.CurrentLayerNo) : "";
    SetBandCaption(current.empty() ? std::string(kNoCurrentLayer) : kCurrentLayerCaption + current);
}

// Changes only icons and writes nothing to the engine. Every other row gets the plain colour icon
// without the extra 1, because any of them may have been the current layer until now.
void TLayerList::MarkIsolated(TdxTreeListNode* isolated) {
    for (int32_t index = 0; index < List.Count(); ++index) {
        TdxTreeListNode* node = List.Items(index);
        if (node == isolated) continue;
        node->StateIndex = kStateHidden;
        const int32_t layer = LayerNoOfNode(node);
        if (IsLayerNo(layer)) node->ImageIndex = node->SelectedIndex = LayerImageIndex(Colour(layer));
    }
}

void TLayerList::IsolateLayer(TIsolateDirection direction, bool moveSelection) {
    const int32_t view = Panel.RefreshEngineView();
    if (Panel.CachedEngineDocument == 0 || view == 0 || List.SelectedCount() == 0) return;
    TdxTreeListNode* first = List.SelectedNodes(0);
    if (moveSelection) {
        first->SetSelected(false);
        first->SetFocused(false);
    }
    // Steps go from row to row and not by number: with layers 1 and 5 listed in that order, the
    // next one after 1 is 5. With several rows selected, only the first counts.
    TdxTreeListNode* target = direction == kIsolatePrevious ? first->GetPrevSibling()
                              : direction == kIsolateNext   ? first->GetNextSibling()
                                                            : first;
    if (!target) return;

    dialogs::TSettingsFile& settings = dialogs::SettingsFile();
    const int32_t savedCurrent = settings.ReadInteger(kPrefGeneral, kCurrentKey, 1);
    // The setting is 0 while the engine switches layers and is put back at the end, even if the
    // row had no valid number. A return added in between would leave it at 0.
    settings.WriteInteger(kPrefGeneral, kCurrentKey, 0);
    const int32_t layer = LayerNoOfNode(target);
    if (IsLayerNo(layer)) {
        // Remembered so that a later full rebuild selects and focuses this row again.
        Panel.ClickedLayerNo = layer;
        Panel.CurrentLayerNo = WriteCurrentLayer(layer);
        CAMApi::CAMAPI_OnLayerUpDown(view, layer);
        target->StateIndex = kStateShown;
        target->ImageIndex = target->SelectedIndex = LayerImageIndex(Colour(layer)) + 1;
        if (moveSelection) {
            target->SetSelected(true);
            target->SetFocused(true);
        }
        MarkIsolated(target);
        ShowCurrentLayerCaption();
        Panel.RecordStep("ViewIsolateLayer", {IntParameter("LayerNo", Panel.ClickedLayerNo)});
        SkipNextLayerRebuild = true;
    }
    settings.WriteInteger(kPrefGeneral, kCurrentKey, savedCurrent);
}

} // namespace plotwise
