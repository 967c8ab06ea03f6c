#pragma once
// The Drc tab: one row per check category the engine reports, its errors below it. A click or
// a key that moves the focus zooms the engine to the error; the pop-up menu fixes one error or
// every error of a category, except for the checks that cannot be fixed automatically.
#include "platform/ui/PopupMenu.h"
#include "platform/ui/packs/TreeList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plotwise {

class TPLOTWISEPanel;

// The engine's check number of the first check name in the text; -1 for none.
int32_t DrcCheckIndex(const std::string& text);
// The error number between the first "(" and ")" of a text holding "Ref("; none otherwise.
std::optional<int32_t> DrcRefOfText(const std::string& text);
// What the fix menu item of a node reads and whether it is enabled.
struct TDrcFixItem {
    std::string Caption;
    bool Enabled;
};
TDrcFixItem DrcFixItemFor(const ui::packs::TdxTreeListNode& node);

class TDrcList {
public:
    explicit TDrcList(TPLOTWISEPanel& panel);

    void ClearDrcTView();
    void SetDrcTitle(const std::string& title);
    void InsertDrcTreeItem(const std::string& text, uint8_t level);
    void Redraw();
    void RefreshDrcTree();
    void ShowDrcReport();
    // Nodes go, the captions stay.
    void RemoveAllNodes();

    void FixDRCErrorMnuClick();

private:
    TPLOTWISEPanel& Panel;
    ui::packs::TdxTreeList& List;
    ui::TMenuItem* FixDRCErrorMnuItm;
    // The category that errors are added to; none once the nodes are gone.
    ui::packs::TdxTreeListNode* DrcParentNode = nullptr;

    bool Ready();
    void ZoomTo(const ui::packs::TdxTreeListNode* node);
    void ListClick();
    void ListKeyDown(ui::WORD key);
    void ListKeyUp(ui::WORD key);
    void ListMouseDown(ui::TMouseButton button, int32_t x, int32_t y);
    ui::packs::TdxTreeListNode* FindCategory(const std::string& name) const;
    void SelectAndShow(ui::packs::TdxTreeListNode* node);
};

} // namespace plotwise
