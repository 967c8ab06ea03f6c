#pragma once
// The layers taking part in a merge into a new layer (mode 1) or a copy (mode 0). On OK the
// chosen layer numbers go to the engine one by one, entry 0 upwards, and the new name to the
// settings file. Any other mode looks like a merge and checks nothing.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TMultiSelectDlg : public TDorvelDialog {
public:
    explicit TMultiSelectDlg(uint8_t Mode);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    uint8_t mode;
    int32_t document = 0;
    bool selectAllNext = true;

    ui::TLabel* NewLayerLbl = add<ui::TLabel>("NewLayerLbl", {8, 12, 60, 13});
    ui::packs::TTeEdit* NewLayerEdt = add<ui::packs::TTeEdit>("NewLayerEdt", {72, 8, 180, 21});
    ui::packs::TTeListBox* LayersLB = add<ui::packs::TTeListBox>("LayersLB", {8, 36, 244, 220});
    ui::packs::TTeButton* SelectAllBtn = add<ui::packs::TTeButton>("SelectAllBtn", {8, 264, 90, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {96, 298, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {177, 298, 75, 25}, ui::mrCancel);

    bool Merging() const { return mode == 1; }
    bool Copying() const { return mode == 0; }
    void SelectAllClick();
};

// 1 when the choice was confirmed and handed to the engine, else 0.
int32_t RunMultiSelectDialog(uint8_t Mode);

} // namespace dialogs
