#pragma once
// The Nets tab: the nets of the engine's current document with their lengths, longest first.
// A click or a key zooms the engine view to one net; Shift or Ctrl with several nets selected
// zooms to all of them.
#include "platform/ui/packs/TreeList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plotwise {

class TPLOTWISEPanel;

class TNetsList {
public:
    explicit TNetsList(TPLOTWISEPanel& panel);

    void ClearNetsList();
    void InsertNetsTreeItem(const std::string& name, const std::string& length, uint8_t level);
    void Redraw();
    void RefreshNetsList();
    void SetNetlistReport();
    // Nodes go, the captions stay.
    void RemoveAllNodes();

    // "$Net<n>" gives n (none when that is no number); any other name is asked of the engine.
    std::optional<int32_t> NetNumberOfNode(const ui::packs::TdxTreeListNode& node) const;

    // Nets of the last zoom to several nets made from the keyboard; one for the whole library.
    static int32_t LastZoomedNetCount;

private:
    TPLOTWISEPanel& Panel;
    ui::packs::TdxTreeList& List;

    void SortLongestFirst();
    void ZoomToNet(const ui::packs::TdxTreeListNode* node);
    void ZoomToSelection();
    void CheckEngineHandles();
    void ListClick();
    void ListKeyDown(ui::WORD key, ui::TShiftState shift);
    void ListKeyUp(ui::WORD key, ui::TShiftState shift);
    void ListMouseUp(ui::TMouseButton button, ui::TShiftState shift);
};

} // namespace plotwise
