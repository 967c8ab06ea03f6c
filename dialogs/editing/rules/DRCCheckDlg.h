#pragma once
// "PCB Design Check / Fix": the shown design rules in a grid, one row each: whether the rule is
// checked, its tolerance in mils and whether violations are fixed automatically. OK stores
// the grid in [DRC] (DRCRules.h); Open and Reset write [DRC] at once and fill the grid again,
// so a later Cancel keeps what they wrote. Save writes the grid as it stands to a rule file.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/rules/DRCRuleFile.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

class TDRCCheckDlg : public TDorvelDialog {
public:
    TDRCCheckDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    ui::packs::TAdvStringGrid* DRCGrid = add<ui::packs::TAdvStringGrid>("DRCGrid", {8, 8, 434, 378});
    ui::packs::TTeButton* OpenBtn = add<ui::packs::TTeButton>("OpenBtn", {8, 394, 75, 25});
    ui::packs::TTeButton* SaveBtn = add<ui::packs::TTeButton>("SaveBtn", {89, 394, 75, 25});
    ui::packs::TTeButton* ResetBtn = add<ui::packs::TTeButton>("ResetBtn", {170, 394, 75, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {286, 432, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {367, 432, 75, 25}, ui::mrCancel);

    void SetUpGrid();
    void FillGrid();
    std::vector<TDRCRecord> GridRecords() const;
    bool Ticked(int32_t col, int32_t row) const;

    void OpenBtnClick();
    void SaveBtnClick();
    void ResetBtnClick();
    void DRCGridClickCell(int32_t row, int32_t col);
    void DRCGridCellValidate(int32_t col, int32_t row, std::string& value, bool& valid);
};

} // namespace dialogs
