/*
 * Shows the named layers as a tree list in draw order and turns the rearranged list back into
 * positions for the engine. SetState_AllControls loads positions, which is indexed by layer
 * number; BuildRows inverts it into row texts and ShowRows puts them into the tree. Dragging
 * changes only the tree, so on OK StorePositions reads the order from there, finding each layer by
 * the number in its row text. The direction decides at each of these steps which end of the list
 * is drawn first.
 */
#include "dialogs/editing/layers/LayersSortDlg.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "platform/win/Buffer.h"

#include <algorithm>

namespace dialogs {
namespace {

using ui::packs::TdxTreeListNode;

constexpr const char* kCaption = "View / Change Layers Order";

} // namespace

TLayersSortDlg::TLayersSortDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(344);
    SetClientHeight(423);
    DrawFromGrp->SetCaption(" Draw from ");
    TopToBottomRB->SetCaption("&Top to Bottom");
    BottomToTopRB->SetCaption("&Bottom to Top");
    CurrentLayerGrp->SetCaption(" Current Layer ");
    CurrentLastCB->SetCaption("Draw &Current Layer Last");
    LayersTList->CreateColumn();
    LayersTList->CreateColumn();
    LayersTList->SetColumnCaption(0, "Layer");
    LayersTList->SetColumnCaption(1, "Type");
    LayersTList->SetColumnWidth(0, 200);
    LayersTList->SetOptions(ui::packs::toRowSelect | ui::packs::toShowGrid | ui::packs::toColumnSizing);
    LayersTList->DragMode = ui::packs::dmAutomatic;
    // Asked during a drag; the drop handler below then relies on this answer and checks nothing
    // itself.
    LayersTList->OnDragOverNode = [this](ui::TObject*, TdxTreeListNode* source, TdxTreeListNode* target,
                                         bool& accept) { accept = MayDrag(source, target); };
    LayersTList->OnDragDropNode = [this](ui::TObject*, TdxTreeListNode* source, TdxTreeListNode* target) {
        MoveRow(source, target);
    };
    // Rebuilds the rows from positions, which still holds the loaded order, because drags touch
    // only the tree.
    const auto directionChanged = [this](ui::TObject*) {
        direction = TopToBottomRB->Checked() ? 0 : 1;
        BuildRows();
        ShowRows();
    };
    TopToBottomRB->OnClick = directionChanged;
    BottomToTopRB->OnClick = directionChanged;
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kEngineFills, document, &currentLayer);
}

std::string TLayersSortDlg::LayerName(int32_t layer) const {
    char name[win::kTextBufferSize] = {};
    CAMApi::CAMAPI_QueryLayerName(layer, 0, name);
    return std::string(win::BufferText(name, sizeof name));
}

std::string TLayersSortDlg::LayerType(int32_t layer) const {
    char type[win::kTextBufferSize] = {};
    CAMApi::CAMAPI_QueryLayerType(kEngineFills, document, layer, type);
    return std::string(win::BufferText(type, sizeof type));
}

bool TLayersSortDlg::SetState_AllControls() {
    // The index is the layer number and the value its place in the draw order. Slot 0 is
    // transferred as well, although rows are looked up from kFirstLayer on.
    for (size_t index = 0; index < positions.size(); ++index)
        CAMApi::CAMAPI_QueryDocumentData_LayerOrder(kEngineFills, document, int32_t(index),
                                                    &positions[index]);
    // Drawing the current layer last is the default when nothing is stored; a stored value other
    // than 1 turns it off.
    currentLast = SettingsFile().ReadInteger(kPrefGeneralSection, "Current", 1) == 1;
    // Must be set before the radio button is chosen from it below. A stored value other than 1
    // means top to bottom.
    direction = SettingsFile().ReadInteger(kPrefGeneralSection, "Draw", 0) == 1 ? 1 : 0;
    // A current layer without a name gets no row, so there would be nothing to pin.
    currentApart = currentLast && !LayerName(currentLayer).empty();
    CurrentLastCB->SetChecked(currentLast);
    // Checking a radio button in code rebuilds the rows through its click handler.
    (TopToBottom() ? TopToBottomRB : BottomToTopRB)->SetChecked(true);
    BuildRows();
    ShowRows();
    return true;
}

// The pinned current layer goes to the drawn-last end: the bottom when reading top to bottom,
// otherwise the top. With L2, L1, L3 at positions 1, 2, 3 and L1 pinned, the rows are L2, L3, L1
// or, from the bottom, L1, L3, L2. Both lists are cleared first, so repeated calls don't add rows
// twice.
void TLayersSortDlg::BuildRows() {
    rowTexts.clear();
    rowTypes.clear();
    if (currentApart && !TopToBottom()) AddRow(currentLayer, LayerName(currentLayer));
    if (TopToBottom())
        for (int32_t position = kFirstLayer; position <= kLastLayer; ++position) AddPositionRow(position);
    else
        for (int32_t position = kLastLayer; position >= kFirstLayer; --position) AddPositionRow(position);
    if (currentApart && TopToBottom()) AddRow(currentLayer, LayerName(currentLayer));
}

void TLayersSortDlg::AddPositionRow(int32_t position) {
    const auto first = positions.begin() + kFirstLayer;
    // Searches for the layer that holds this position. If two layers hold the same one, the
    // lower-numbered layer is found and the other gets no row from it.
    const auto holder = std::find(first, first + kLastLayer, position);
    if (holder == first + kLastLayer) return;
    const int32_t layer = int32_t(holder - positions.begin());
    // BuildRows adds the pinned layer itself; without this test it would be listed twice.
    if (currentApart && layer == currentLayer) return;
    const std::string name = LayerName(layer);
    if (!name.empty()) AddRow(layer, name);
}

void TLayersSortDlg::AddRow(int32_t layer, const std::string& name) {
    // The number after the L is the row's only link to its layer: StorePositions gets it back from
    // this text, so a change of format must be matched there.
    rowTexts.push_back("L" + std::to_string(layer) + ": " + name);
    rowTypes.push_back(LayerType(layer));
}

void TLayersSortDlg::ShowRows() {
    LayersTList->BeginUpdate();
    LayersTList->ClearNodes();
    for (size_t row = 0; row < rowTexts.size(); ++row) {
        TdxTreeListNode* node = LayersTList->Add();
        node->SetStrings(0, rowTexts[row]);
        node->SetStrings(1, rowTypes[row]);
        node->ImageIndex = node->SelectedIndex = 0;
    }
    LayersTList->EndUpdate();
}

// Keeps the pinned row in place: it can be neither dragged nor used as a target. Without a pinned
// row every drop is accepted.
bool TLayersSortDlg::MayDrag(const TdxTreeListNode* source, const TdxTreeListNode* target) const {
    if (!currentApart) return true;
    if (!TopToBottom()) {
        const TdxTreeListNode* first = LayersTList->TopNode();
        return source != first && target != first;
    }
    const TdxTreeListNode* last = LayersTList->Items(LayersTList->Count() - 1);
    // A drop on no node would put the row at the very end, below the pinned one, so it is refused
    // here. Read from the bottom, the pinned row is at the other end and such a drop does no harm.
    return target != nullptr && source != last && target != last;
}

// Moves a row by adding a copy, placing it at the target and deleting the original. The texts must
// be copied before the deletion, and without a target the copy stays at the end of the list.
void TLayersSortDlg::MoveRow(TdxTreeListNode* source, TdxTreeListNode* target) {
    TdxTreeListNode* moved = LayersTList->Add();
    moved->SetStrings(0, source->Strings(0));
    moved->SetStrings(1, source->Strings(1));
    moved->ImageIndex = moved->SelectedIndex = 0;
    if (target) moved->MoveTo(target, ui::packs::natInsert);
    source->Delete();
    LayersTList->ClearSelection();
    LayersTList->SetFocusedNode(moved);
    moved->SetSelected(true);
}

bool TLayersSortDlg::GetState_AllControls() {
    // Comes first, because the positions depend on the direction in which the list was filled.
    StorePositions();
    currentLast = CurrentLastCB->Checked();
    direction = TopToBottomRB->Checked() ? 0 : 1;
    SettingsFile().WriteInteger(kPrefGeneralSection, "Current", currentLast ? 1 : 0);
    SettingsFile().WriteInteger(kPrefGeneralSection, "Draw", direction);
    int32_t view = 0;
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    int32_t flag = currentLast ? 1 : 0;
    CAMApi::CAMAPI_QueryViewData_CurrentLayerLast(kEngineWrites, view, &flag);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    // Comes after the positions and the view's flag are written, so that the drawing uses both.
    CAMApi::CAMAPI_Redraw();
    return true;
}

void TLayersSortDlg::StorePositions() {
    // Zero marks a layer as not yet placed, which the second loop below relies on.
    positions.fill(0);
    const int32_t count = LayersTList->Count();
    for (int32_t row = 0; row < count; ++row) {
        const int32_t layer = PickTextLayer(LayersTList->Items(row)->Strings(0));
        if (layer < kFirstLayer || layer > kLastLayer) continue;
        // With three rows, top to bottom gives 1, 2, 3 and bottom to top gives 3, 2, 1, so
        // position 1 is drawn first either way.
        positions[size_t(layer)] = TopToBottom() ? row + 1 : count - row;
    }
    // Layers without a row continue after the listed ones: with three rows, the lowest-numbered of
    // them gets 4, the next 5.
    int32_t next = count;
    for (int32_t layer = kFirstLayer; layer <= kLastLayer; ++layer)
        if (positions[size_t(layer)] == 0) positions[size_t(layer)] = ++next;
    for (size_t index = 0; index < positions.size(); ++index)
        CAMApi::CAMAPI_QueryDocumentData_LayerOrder(kEngineWrites, document, int32_t(index),
                                                    &positions[index]);
}

int32_t RunLayersSortDialog() {
    auto dialog = CreateDorvelDialog<TLayersSortDlg>();
    return ExportResult(dialog->RunDialog());
}

} // namespace dialogs
