#pragma once
// What the user does in the layer list: the visibility and colour icons, a double click that
// makes a layer current, the arrow keys that isolate, Delete, and the pop-up menu on one layer
// or on a selection of several. Each action calls the engine and records its macro step.
#include "platform/ui/PopupMenu.h"
#include "platform/ui/packs/TreeList.h"

#include <cstdint>

namespace plotwise {

class TPLOTWISEPanel;
class TLayerList;

class TLayerListActions {
public:
    explicit TLayerListActions(TPLOTWISEPanel& panel);

    void dxLayersTListMouseDown(ui::TMouseButton button, int32_t x, int32_t y);
    void dxLayersTListDblClick();
    void dxLayersTListKeyDown(ui::WORD key, ui::TShiftState shift);
    void dxLayersTListKeyUp(ui::WORD key);

    // Fills the menu for the layer under the point or for the selection; false when no menu
    // is to open there.
    bool PrepareMenu(int32_t x, int32_t y);

    void OnMnuItemClick();
    void CurrentMnuItemClick();
    void LockMnuItemClick();
    void AllOnMnuItemClick();
    void AllOFFMnuItemClick();
    void IsolateMnuItemClick();
    void ScrollUpMnuItemClick();
    void ScrollDownMnuItemClick();
    void DeleteMnuItemClick();
    void RenameMnuItemClick();
    void AddMnuItemClick();

    ui::TMenuItem *LayerTypeMnuItem, *OnMnuItem, *CurrentMnuItem, *LockMnuItem, *AllOnMnuItem, *AllOFFMnuItem,
        *IsolateMnuItem, *ScrollUpMnuItem, *ScrollDownMnuItem, *DeleteMnuItem, *RenameMnuItem, *AddMnuItem;

private:
    TPLOTWISEPanel& Panel;
    ui::packs::TdxTreeList& List;
    TLayerList& Layers;
    // Where the mouse was last pressed on the list: a double click acts on that point.
    ui::TPoint LastPress{};
    // The lock flag "Lock Selected" (1) or "UnLock Selected" (0) gives every selected layer.
    int32_t selectionLockTarget = 1;

    void CreateMenu();
    void PrepareForLayer(int32_t layer);
    void PrepareForSelection();
    void ToggleVisibilityIcon(ui::packs::TdxTreeListNode& node, int32_t layer);
    void ChooseColour(ui::packs::TdxTreeListNode& node, int32_t layer);
    void SetSelectionOff(int32_t off);
    // All layers, or the selected ones, off (1) or on (0).
    void TurnAll(int32_t off);
    void DeleteKey();
    void ExtentsAndRedraw();
    bool HasDocument() const;
};

} // namespace plotwise
