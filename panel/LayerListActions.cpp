/*
 * Binds the layer list's mouse and key events and its pop-up menu to engine calls on one layer or
 * on a selection. A right press, the Return key or the Delete key first settles
 * Panel.MultiSelection. PrepareMenu or PrepareForSelection then stores the target in
 * Panel.ClickedLayerNo or Panel.SelectedLayers and rewrites the shared menu items to match. The
 * click handlers take no arguments and read that stored state, so the menu has to be prepared
 * before one of them runs. Visibility is handled throughout as an "off" flag: 0 means shown and 1
 * means hidden.
 */
#include "panel/LayerListActions.h"
#include "panel/EngineText.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "panel/LayerList.h"
#include "panel/ListHelpers.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WinTypes.h"
#include "server/QuillonApi.h"
#include "server/TextHelpers.h"

#include <array>

namespace plotwise {

using ui::packs::TdxTreeListNode;

namespace {

// Callers test the result of LayerNoOfNode with this, so 0, which they treat as "no layer", fails
// along with numbers above kMaxLayerNo.
bool IsLayerNo(int32_t layer) {
    return layer >= 1 && layer <= kMaxLayerNo;
}

// A press beside the icons and the label, such as on the empty part of a row, starts no action and
// opens no menu.
bool OnNodePart(ui::packs::TdxTreeListHitPart part) {
    using namespace ui::packs;
    return part == htStateIcon || part == htIcon || part == htLabel;
}

// A key of 0 leaves the item's shortcut as it was; it does not remove one set earlier.
void SetItem(ui::TMenuItem* item, const char* caption, ui::WORD key = 0) {
    item->SetCaption(caption);
    if (key) item->SetShortCut(ui::TShortCut(key));
}

// Deleting every layer empties the document; one slip of the selection must not do that.
bool ConfirmDeletingAll(int32_t count) {
    const std::string text =
        "Delete all " + std::to_string(count) + " layers? The document will be left empty.";
    return ui::MessageDlg(text, ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0) == ui::mrYes;
}

} // namespace

// The panel must already own its list, its layers object and LVThemePopupMenu, because the
// references are bound and the menu is filled here. The handlers capture this, so the object has
// to live as long as the list can raise events.
TLayerListActions::TLayerListActions(TPLOTWISEPanel& panel)
    : Panel(panel), List(*panel.dxLayersTList), Layers(panel.Layers()) {
    CreateMenu();
    // With the list's own context menu suppressed, the right-button branch of
    // dxLayersTListMouseDown is what opens the menu for the mouse.
    OpenMenusOnPress(List);
    List.OnMouseDown = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState, int32_t x, int32_t y) {
        dxLayersTListMouseDown(button, x, y);
    };
    List.OnDblClick = [this](ui::TObject*) { dxLayersTListDblClick(); };
    // The key is passed on by value, so the handler cannot change the one the list handed in.
    List.OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState shift) {
        dxLayersTListKeyDown(key, shift);
    };
    List.OnKeyUp = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { dxLayersTListKeyUp(key); };
}

// The items are created once and their pointers kept, because PrepareForLayer and
// PrepareForSelection relabel the same items. IsolateMnuItem, for example, turns into the lock
// command of a selection and RenameMnuItem into the compress command, and their click handlers
// branch on Panel.MultiSelection to match.
void TLayerListActions::CreateMenu() {
    ui::TPopupMenu& menu = *Panel.LVThemePopupMenu;
    // It has no click handler; its caption only shows the layer's type.
    LayerTypeMnuItem = AddMenuItem(menu, "LayerTypeMnuItem", "Type: ");
    AddMenuItem(menu, "N4", "-");
    OnMnuItem = AddMenuItem(menu, "OnMnuItem", "&ON", [this] { OnMnuItemClick(); });
    CurrentMnuItem = AddMenuItem(menu, "CurrentMnuItem", "&Current", [this] { CurrentMnuItemClick(); });
    LockMnuItem = AddMenuItem(menu, "LockMnuItem", "&Lock", [this] { LockMnuItemClick(); });
    AddMenuItem(menu, "N1", "-");
    AllOnMnuItem = AddMenuItem(menu, "AllOnMnuItem", "All O&N", [this] { AllOnMnuItemClick(); });
    AllOFFMnuItem = AddMenuItem(menu, "AllOFFMnuItem", "All O&FF", [this] { AllOFFMnuItemClick(); });
    IsolateMnuItem = AddMenuItem(menu, "IsolateMnuItem", "&Isolate", [this] { IsolateMnuItemClick(); });
    AddMenuItem(menu, "N2", "-");
    ScrollUpMnuItem = AddMenuItem(menu, "ScrollUpMnuItem", "Scroll &Up", [this] { ScrollUpMnuItemClick(); });
    ScrollDownMnuItem =
        AddMenuItem(menu, "ScrollDownMnuItem", "Scroll &Down", [this] { ScrollDownMnuItemClick(); });
    AddMenuItem(menu, "N3", "-");
    DeleteMnuItem = AddMenuItem(menu, "DeleteMnuItem", "&Delete", [this] { DeleteMnuItemClick(); });
    RenameMnuItem = AddMenuItem(menu, "RenameMnuItem", "&Rename", [this] { RenameMnuItemClick(); });
    AddMnuItem = AddMenuItem(menu, "AddMnuItem", "&Add Layer...", [this] { AddMnuItemClick(); });
}

// Tests the cached handle without asking the engine for a new one, so it is as current as the last
// refresh of that handle.
bool TLayerListActions::HasDocument() const {
    return Panel.CachedEngineDocument != 0;
}

// Shared last step of the edits that change a layer's visibility, colour or existence: the extents
// are queried first, then the view is redrawn.
void TLayerListActions::ExtentsAndRedraw() {
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(Panel.CachedEngineDocument);
    CAMApi::CAMAPI_Redraw();
}

// The right button leads to the menu. The left button acts at once on the visibility icon or the
// colour icon, and on the label it only remembers the layer, leaving the rest to the double click.
void TLayerListActions::dxLayersTListMouseDown(ui::TMouseButton button, int32_t x, int32_t y) {
    using namespace ui::packs;
    // Stored ahead of every early return, because the double-click event brings no coordinates and
    // hit-tests this point instead.
    LastPress = {x, y};
    if (!HasDocument() || List.SelectedCount() == 0) return;
    const TdxTreeListHitInfo hit = List.GetHitInfo({x, y});
    if (button == ui::mbRight) {
        // Set on each right press that finds a selection, so the menu handlers do not act on the
        // state of an earlier menu: 1 selected row gives false, 2 give true.
        Panel.MultiSelection = List.SelectedCount() >= 2;
        if (!hit.Node || !OnNodePart(hit.Part)) return;
        if (PrepareMenu(x, y)) PopupAt(*Panel.LVThemePopupMenu, List, x, y);
        return;
    }
    if (button != ui::mbLeft || !hit.Node || !OnNodePart(hit.Part)) return;
    const int32_t layer = Layers.LayerNoOfNode(hit.Node);
    if (layer == 0) return;
    Panel.ClickedLayerNo = layer;
    if (hit.Part == htStateIcon)
        ToggleVisibilityIcon(*hit.Node, layer);
    else if (hit.Part == htIcon)
        ChooseColour(*hit.Node, layer);
}

// The node's icon is flipped first and the engine is then told what the icon now shows. For a
// shown layer StateIndex becomes kStateHidden, DrawSingleLayer gets 1 and the macro step gets the
// "off" text. The step is recorded only if the editor took the focus.
void TLayerListActions::ToggleVisibilityIcon(TdxTreeListNode& node, int32_t layer) {
    node.StateIndex = node.StateIndex == kStateHidden ? kStateShown : kStateHidden;
    List.Invalidate();
    CAMApi::CAMAPI_DrawSingleLayer(layer, node.StateIndex == kStateShown ? 0 : 1);
    if (Panel.FocusEditor())
        Panel.RecordStep("TurnLayerOnOff",
                         {IntParameter("LayerNo", layer),
                          TextParameter("TurnLayerOnOff", OnOffText(node.StateIndex == kStateHidden))});
}

// The dialog opens at the lower left corner of the row and hands its choice back through the
// settings file, not through its return value.
void TLayerListActions::ChooseColour(TdxTreeListNode& node, int32_t layer) {
    const ui::TRect row = List.ScreenRowRect(&node);
    // Any result but 1 ends the action before the layer or the macro is touched.
    if (QuillonApi::QUILLON_RunColorSelectDialog(row.Left, row.Bottom) != 1) return;
    int32_t colour = dialogs::SettingsFile().ReadInteger("SelectedColor", "Color", 255);
    // The layer colour and the flash colour are written together so that the two stay equal.
    CAMApi::CAMAPI_QueryDocumentData_LayerColor(kWrite, Panel.CachedEngineDocument, layer, &colour);
    CAMApi::CAMAPI_QueryDocumentData_FlashColor(kWrite, Panel.CachedEngineDocument, layer, &colour);
    ExtentsAndRedraw();
    Panel.RecordStep("ChangeLayerColor", {IntParameter("LayerNo", layer),
                                          TextParameter("SelectedColor", ColorToColorName(colour))});
}

// Panel.MultiSelection must be set before the call, since it decides the branch; for a selection
// the point is not used. When the point has no layer, ClickedLayerNo keeps its old value and the
// menu stays closed.
bool TLayerListActions::PrepareMenu(int32_t x, int32_t y) {
    if (Panel.MultiSelection) {
        PrepareForSelection();
        return true;
    }
    const int32_t layer = Layers.LayerNoOfNode(List.GetNodeAt(x, y));
    if (layer == 0) return false;
    Panel.ClickedLayerNo = layer;
    PrepareForLayer(layer);
    return true;
}

// Undoes whatever PrepareForSelection did to the shared items, then sets the check marks for this
// layer. A caption or enabled state changed there has to be restored here, or it would carry over
// into the next single-layer menu.
void TLayerListActions::PrepareForLayer(int32_t layer) {
    // The shortcuts set here name the same keys that dxLayersTListKeyDown handles: Right for all
    // on, Left for isolate, Up and Down for scrolling, and Delete.
    SetItem(AllOnMnuItem, "All O&N", win::VK_RIGHT);
    SetItem(AllOFFMnuItem, "All O&FF");
    SetItem(IsolateMnuItem, "&Isolate", win::VK_LEFT);
    SetItem(DeleteMnuItem, "&Delete", win::VK_DELETE);
    SetItem(ScrollUpMnuItem, "Scroll &Up", win::VK_UP);
    SetItem(ScrollDownMnuItem, "Scroll &Down", win::VK_DOWN);
    SetItem(RenameMnuItem, "&Rename");
    for (ui::TMenuItem* item :
         {OnMnuItem, CurrentMnuItem, LockMnuItem, AllOnMnuItem, AllOFFMnuItem, IsolateMnuItem,
          ScrollUpMnuItem, ScrollDownMnuItem, DeleteMnuItem, RenameMnuItem, AddMnuItem})
        item->SetEnabled(true);
    CurrentMnuItem->SetChecked(layer == Panel.CurrentLayerNo);
    // The flag means "off", so the ON item is checked when it is 0.
    OnMnuItem->SetChecked(Layers.Visibility(layer) == 0);
    LockMnuItem->SetChecked(Layers.LockFlag(layer) != 0);
    // The buffer starts zeroed, so if the engine writes no type the text is empty and the caption
    // reads "Undefined".
    std::array<char, win::kTextBufferSize> type{};
    CAMApi::CAMAPI_QueryLayerType(kRead, Panel.CachedEngineDocument, layer, type.data());
    const std::string typeName(win::BufferText(type.data(), type.size()));
    LayerTypeMnuItem->SetCaption("Type: " + (typeName.empty() ? std::string("Undefined") : typeName));
}

// Takes a snapshot of the selected layer numbers, which the menu handlers use later instead of the
// list's live selection. At least one row must be selected, because the first entry is the
// reference for the comparison below; the right press and the Return key come here with two or
// more.
void TLayerListActions::PrepareForSelection() {
    Panel.SelectedLayers.clear();
    for (int32_t i = 0; i < List.SelectedCount(); ++i)
        Panel.SelectedLayers.push_back(Layers.LayerNoOfNode(List.SelectedNodes(i)));
    SetItem(LayerTypeMnuItem, "Type: Multiple Selection");
    SetItem(AllOnMnuItem, "Turn &ON Selected...");
    SetItem(AllOFFMnuItem, "Turn &OFF Selected...");
    SetItem(IsolateMnuItem, "&Lock Selected...");
    SetItem(DeleteMnuItem, "&Delete Selected...", win::VK_DELETE);
    SetItem(RenameMnuItem, "&Compress Layers...");
    SetItem(ScrollUpMnuItem, "Scroll &Up", win::VK_UP);
    SetItem(ScrollDownMnuItem, "Scroll &Down", win::VK_DOWN);
    // These three items describe a single layer, so they are unchecked and disabled until
    // PrepareForLayer enables them again.
    for (ui::TMenuItem* item : {OnMnuItem, CurrentMnuItem, LockMnuItem}) {
        item->SetChecked(false);
        item->SetEnabled(false);
    }
    for (ui::TMenuItem* item : {ScrollUpMnuItem, ScrollDownMnuItem, AddMnuItem}) item->SetEnabled(false);

    // The walk stops at the first layer that differs from the first; only the property that
    // stopped it counts as mixed.
    const int32_t first = Panel.SelectedLayers.front();
    const int32_t firstOff = Layers.Visibility(first);
    const int32_t firstLock = Layers.LockFlag(first);
    bool visibilityMixed = false, lockMixed = false;
    for (size_t i = 1; i < Panel.SelectedLayers.size(); ++i) {
        const int32_t layer = Panel.SelectedLayers[i];
        if (Layers.Visibility(layer) != firstOff) {
            visibilityMixed = true;
            break;
        }
        if (Layers.LockFlag(layer) != firstLock) {
            lockMixed = true;
            break;
        }
    }
    // Only a command that would change something is offered. With off flags 0 and 0 just the OFF
    // item is enabled, with 1 and 1 just the ON item, and with 0 and 1 both.
    AllOnMnuItem->SetEnabled(visibilityMixed || firstOff != 0);
    AllOFFMnuItem->SetEnabled(visibilityMixed || firstOff == 0);
    // A lock difference found by the walk disables the item. Otherwise the first layer's flag
    // picks the direction: 1 gives target 0 and the "UnLock" caption, 0 gives target 1 and the
    // "Lock" caption.
    IsolateMnuItem->SetEnabled(!lockMixed);
    // The item does what its caption says to every selected layer, whatever each was before.
    selectionLockTarget = !lockMixed && firstLock != 0 ? 0 : 1;
    IsolateMnuItem->SetCaption(selectionLockTarget == 0 ? "&UnLock Selected..." : "&Lock Selected...");
    // The engine decides whether there is anything to compress; only a result above 0 enables the
    // item.
    RenameMnuItem->SetEnabled(
        CAMApi::CAMAPI_ExecDocumentMethod_ISCompressLayerTypesRequired(Panel.CachedEngineDocument) > 0);
}

// The flag is read again at the click and inverted, so the check mark in the menu plays no part: 0
// (shown) is written back as 1 (off), any other value as 0.
void TLayerListActions::OnMnuItemClick() {
    if (!HasDocument() || Panel.MultiSelection) return;
    const int32_t layer = Panel.ClickedLayerNo;
    const int32_t off = Layers.Visibility(layer) == 0 ? 1 : 0;
    Layers.SetVisibility(layer, off);
    ExtentsAndRedraw();
    Panel.RecordStep("TurnLayerOnOff",
                     {IntParameter("LayerNo", layer), TextParameter("TurnLayerOnOff", OnOffText(off))});
}

// It makes no visibility call of its own, whereas the double click also turns the layer on.
void TLayerListActions::CurrentMnuItemClick() {
    if (!HasDocument() || Panel.MultiSelection) return;
    Layers.WriteCurrentLayer(Panel.ClickedLayerNo);
    ExtentsAndRedraw();
    if (Panel.FocusEditor())
        Panel.RecordStep("SetCurrentLayer", {IntParameter("LayerNo", Panel.ClickedLayerNo)});
}

void TLayerListActions::LockMnuItemClick() {
    if (!HasDocument() || Panel.MultiSelection) return;
    const int32_t layer = Panel.ClickedLayerNo;
    // Only a flag of exactly 1 counts as locked here and becomes 0; any other value becomes 1.
    const int32_t locked = Layers.LockFlag(layer) == 1 ? 0 : 1;
    Layers.SetLockFlag(layer, locked);
    Panel.RecordStep("LayerToggleLock",
                     {IntParameter("LayerNo", layer), TextParameter("ToggleLayerLock", OnOffText(locked))});
}

// Works on the snapshot taken by PrepareForSelection, so it must follow it. The whole selection
// goes into one macro step as a list of layers, not one step per layer.
void TLayerListActions::SetSelectionOff(int32_t off) {
    for (int32_t layer : Panel.SelectedLayers) Layers.SetVisibility(layer, off);
    Panel.MultiSelection = false;
    if (Panel.MacroRecording) {
        Panel.RecordStep("LayersOnOff",
                         {TextParameter("Layers2TurnOnOff", LayerListText(Panel.SelectedLayers)),
                          TextParameter("TurnOnOff", OnOffText(off))});
        RecordMacroStart(Panel.CachedEngineDocument);
    }
    ExtentsAndRedraw();
}

void TLayerListActions::AllOnMnuItemClick() {
    TurnAll(0);
}

void TLayerListActions::AllOFFMnuItemClick() {
    TurnAll(1);
}

// The two menu items mean "all layers" or "selected layers" depending on the menu that was
// prepared, so the mode is checked here rather than in the click handlers. Both modes end by
// giving the focus to the editor.
void TLayerListActions::TurnAll(int32_t off) {
    if (!HasDocument()) return;
    if (Panel.MultiSelection) {
        SetSelectionOff(off);
    } else if (off) {
        CAMApi::CAMAPI_ViewLayersAllOff();
        Panel.RecordStep("ViewLayersAllOff");
    } else {
        CAMApi::CAMAPI_ViewLayersAllOn();
        Panel.RecordStep("ViewLayersAllOn");
    }
    Panel.FocusEditor();
}

// In a selection's menu this item is the lock command. It writes the flag PrepareForSelection
// chose with the caption, so every selected layer ends up equal instead of being toggled one by
// one.
void TLayerListActions::IsolateMnuItemClick() {
    if (!HasDocument()) return;
    if (!Panel.MultiSelection) {
        Layers.IsolateLayer(kIsolateSame, false);
        return;
    }
    for (int32_t layer : Panel.SelectedLayers) Layers.SetLockFlag(layer, selectionLockTarget);
}

// The scroll items pass true as the second argument, where the arrow keys pass false.
void TLayerListActions::ScrollUpMnuItemClick() {
    if (HasDocument() && !Panel.MultiSelection) Layers.IsolateLayer(kIsolatePrevious, true);
}

void TLayerListActions::ScrollDownMnuItemClick() {
    if (HasDocument() && !Panel.MultiSelection) Layers.IsolateLayer(kIsolateNext, true);
}

// Deletes the clicked layer, or the snapshot of a selection. If the snapshot covers the whole
// list, the user is asked first and the document is reinitialized after the deletions.
void TLayerListActions::DeleteMnuItemClick() {
    if (!HasDocument()) return;
    if (!Panel.MultiSelection) {
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(Panel.CachedEngineDocument, Panel.ClickedLayerNo, 1);
        Panel.RecordStep("ViewDeleteLayer", {IntParameter("LayerNo", Panel.ClickedLayerNo)});
        ExtentsAndRedraw();
        return;
    }
    // Worked out before anything is deleted: 5 rows with 5 layers in the snapshot is "all", 5 rows
    // with 4 is not. A refusal returns with the document untouched.
    const bool all = List.Count() == static_cast<int32_t>(Panel.SelectedLayers.size());
    if (all && !ConfirmDeletingAll(List.Count())) return;
    for (int32_t layer : Panel.SelectedLayers)
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(Panel.CachedEngineDocument, layer, 1);
    if (all) CAMApi::CAMAPI_ReInitializeDocument(Panel.CachedEngineDocument);
    Panel.MultiSelection = false;
    if (Panel.MacroRecording) {
        Panel.RecordStep("ViewDeleteLayers",
                         {TextParameter("Layers2Delete", LayerListText(Panel.SelectedLayers))});
        RecordMacroStart(Panel.CachedEngineDocument);
        // Recorded after the deletion step, in the order in which the engine was called above.
        if (all) RecordMacroProcess(Panel.CachedEngineDocument, "ResetDocument");
    }
    ExtentsAndRedraw();
}

// In a selection's menu this item is the compress command. The tree is rebuilt after either branch
// so that it shows the result.
void TLayerListActions::RenameMnuItemClick() {
    if (!HasDocument()) return;
    if (Panel.MultiSelection) {
        // Lives only to the end of this block, so the old cursor is back before the tree is
        // rebuilt.
        THourglass hourglass;
        CAMApi::CAMAPI_ExecDocumentMethod_CompressLayerTypes(Panel.CachedEngineDocument);
    } else {
        char empty[win::kTextBufferSize] = {};
        CAMApi::CAMAPI_ExecDocumentMethod_RenameLayer(Panel.CachedEngineDocument, Panel.ClickedLayerNo,
                                                      empty);
    }
    Panel.RebuildLayerTree();
}

void TLayerListActions::AddMnuItemClick() {
    if (!Panel.MultiSelection) CAMApi::CAMAPI_DrawAddlayer(Panel.CachedEngineDocument);
}

// Makes the layer current only for a double click on the label of the first selected row. The two
// icons are left out because a single press on them has already acted.
void TLayerListActions::dxLayersTListDblClick() {
    using namespace ui::packs;
    if (!HasDocument() || List.SelectedCount() == 0) return;
    const TdxTreeListHitInfo hit = List.GetHitInfo(LastPress);
    if (!hit.Node || hit.Part != htLabel || hit.Node != List.SelectedNodes(0)) return;
    const int32_t layer = Layers.LayerNoOfNode(hit.Node);
    if (!IsLayerNo(layer)) return;
    // Keeps the number WriteCurrentLayer returns, and the macro step at the end records that
    // number rather than the one asked for.
    Panel.CurrentLayerNo = Layers.WriteCurrentLayer(layer);
    // The layer is turned on before the extents are queried and the tree is rebuilt, so both see
    // it as visible.
    Layers.SetVisibility(layer, 0);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(Panel.CachedEngineDocument);
    Panel.RebuildLayerTree();
    CAMApi::CAMAPI_DrawSingleLayer(layer, 0);
    Layers.ShowCurrentLayerCaption();
    if (Panel.FocusEditor())
        Panel.RecordStep("SetCurrentLayer", {IntParameter("LayerNo", Panel.CurrentLayerNo)});
}

// Keys with Shift or Ctrl are left to the list, which uses them to extend the selection.
void TLayerListActions::dxLayersTListKeyDown(ui::WORD key, ui::TShiftState shift) {
    if ((shift & (ui::ssShift | ui::ssCtrl)) != 0) return;
    switch (key) {
    case win::VK_LEFT:
        Layers.IsolateLayer(kIsolateSame, false);
        Panel.FocusEditor();
        break;
    // Up and Down make no FocusEditor call, unlike Left and Right.
    case win::VK_UP:
        Layers.IsolateLayer(kIsolatePrevious, false);
        break;
    case win::VK_DOWN:
        Layers.IsolateLayer(kIsolateNext, false);
        break;
    case win::VK_RIGHT:
        CAMApi::CAMAPI_ViewLayersAllOn();
        if (Panel.FocusEditor()) Panel.RecordStep("ViewLayersAllOn");
        break;
    case win::VK_DELETE:
        DeleteKey();
        break;
    // With fewer than two rows selected the key does nothing here. PrepareForSelection is called
    // directly because there is no mouse point for PrepareMenu, and MultiSelection has to be set
    // first for the handlers of the items.
    case win::VK_RETURN:
        // The selection's menu, opened at the first selected row.
        if (List.SelectedCount() >= 2) {
            Panel.MultiSelection = true;
            const ui::TRect row = List.RowRect(List.SelectedNodes(0));
            PrepareForSelection();
            PopupAt(*Panel.LVThemePopupMenu, List, row.Left, row.Bottom);
        }
        break;
    default:
        break;
    }
}

// Works from the list's live selection, not from Panel.SelectedLayers, because no menu has been
// prepared when the key is pressed.
void TLayerListActions::DeleteKey() {
    Panel.MultiSelection = List.SelectedCount() > 1;
    if (List.SelectedCount() == 0) return;
    if (!Panel.MultiSelection) {
        // The number has to be read before DeleteSelection, which removes the node it comes from.
        const int32_t layer = Layers.LayerNoOfNode(List.SelectedNodes(0));
        if (!IsLayerNo(layer)) return;
        List.DeleteSelection();
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(Panel.CachedEngineDocument, layer, 1);
        ExtentsAndRedraw();
        Panel.RecordStep("ViewDeleteLayer", {IntParameter("LayerNo", layer)});
        return;
    }
    const bool all = List.SelectedCount() == List.Count();
    if (all && !ConfirmDeletingAll(List.Count())) return;
    // Here the engine deletes first and the rows go afterwards, because the loop still reads the
    // layer numbers from the selected nodes.
    for (int32_t i = 0; i < List.SelectedCount(); ++i) {
        const int32_t layer = Layers.LayerNoOfNode(List.SelectedNodes(i));
        if (!IsLayerNo(layer)) return;
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(Panel.CachedEngineDocument, layer, 1);
    }
    List.DeleteSelection();
    if (all) CAMApi::CAMAPI_ReInitializeDocument(Panel.CachedEngineDocument);
    ExtentsAndRedraw();
    Panel.MultiSelection = false;
}

// By the time the key is released the list has moved its own focus, so the isolation follows with
// kIsolateSame. Up and Down are handled on the press instead, with the previous or next layer.
void TLayerListActions::dxLayersTListKeyUp(ui::WORD key) {
    if (IsPageKey(key)) Layers.IsolateLayer(kIsolateSame, false);
}

} // namespace plotwise
