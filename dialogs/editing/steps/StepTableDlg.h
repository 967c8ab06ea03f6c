#pragma once
// The steps table: every listed step with its object count. Delete (after a question) removes
// the chosen step at once, whatever ends the dialog; OK makes the chosen step the current one.
// A document without listed steps shows nothing.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"

#include <cstdint>

namespace dialogs {

class TStepTableDlg : public TDorvelDialog {
public:
    // CountInOwnList 0: the current step's objects are those of the working list, as the
    // engine shows them; otherwise they are counted in the step's own list like any other.
    TStepTableDlg(int32_t CurrentStep, uint8_t CountInOwnList);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t document = 0;
    int32_t view = 0;
    int32_t currentStep;
    uint8_t countInOwnList;
    int32_t chosenStep = 0; // the step of the row the user last chose; 0 for none

    ui::packs::TdxTreeList* StepsTList = add<ui::packs::TdxTreeList>("StepsTList", {8, 8, 280, 240});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {132, 256, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {213, 256, 75, 25}, ui::mrCancel);

    int32_t ObjectCount(int32_t step) const;
    void FillList();
    void StepsTListKeyDown(ui::WORD& key);
    void DeleteChosenStep();
};

} // namespace dialogs
