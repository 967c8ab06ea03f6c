#pragma once
// The Steps tab: the ODB++ steps of the engine's current document and, below each, its inserts
// ("... [n] ..." with n counted from 1). From it the user makes a step current, deletes,
// renames and adds steps, works on the inserts of the current step and starts moving objects.
#include "platform/ui/PopupMenu.h"
#include "platform/ui/packs/TreeList.h"

#include <cstdint>
#include <string>

namespace plotwise {

class TPLOTWISEPanel;

class TStepsList {
public:
    explicit TStepsList(TPLOTWISEPanel& panel);

    void ClearODBStepsTView();
    void SetODBStepsTitle(const std::string& title);
    void InsertODBStepsTreeItem(const std::string& text, uint8_t level);
    void Redraw();
    void RefreshStepsList();
    void ShowStepsReport();
    void SetSelectedODBStepsItem();
    // -1 without a current engine document or for a node that is no step.
    int32_t FindStepOfNode(const ui::packs::TdxTreeListNode& node);

    // The menu actions.
    void CurrentClick();
    void StepDeleteClick();
    void RenameClick();
    void AddInsertClick();
    void AddStepClick();
    void MoveObjectsClick();
    void ModifyInsertClick();
    void DeleteInsertClick();
    void ExplodeInsertClick();

private:
    TPLOTWISEPanel& Panel;
    ui::packs::TdxTreeList& List;
    ui::TMenuItem *ODBCurrentMnuItm, *ODBStepDeleteMnuItm, *ODBRenameMnuItm, *AddInsertMnuItm, *AddStepMnuItm,
        *ODBMoveObjectsMnuItm;
    ui::TMenuItem *ODBModifyMnuItm, *ODBDeleteMnuItem, *ODBExplodeMnuItm;
    // The step that inserts are added to; none once the nodes are gone.
    ui::packs::TdxTreeListNode* StepParentNode = nullptr;

    void CreateMenus();
    bool MenuReady();
    int32_t CurrentStep() const;
    int32_t StepCount() const;
    std::string StepName(int32_t step) const;
    void MakeCurrentAndZoom(int32_t step);
    template <class Action> void OnInsertOfCurrentStep(const char* refusal, Action action);
    void ListMouseDown(ui::TMouseButton button, int32_t x, int32_t y);
    void ListDblClick();
    void ListKeyDown(ui::WORD key);
};

} // namespace plotwise
