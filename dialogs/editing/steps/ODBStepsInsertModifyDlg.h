#pragma once
// One insert of an ODB++ step: the inserted step placed at a base point as columns by rows of
// copies a distance apart, rotated and possibly mirrored. Added (a new insert into the parent
// step) or modified (the parent's insert of that index, read from the engine). The result is
// the insert text: nine integers joined by "," (InsertText.h).
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/steps/InsertText.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <cstdint>
#include <string>

namespace dialogs {

class TODBStepsInsertModifyDlg : public TDorvelDialog {
public:
    TODBStepsInsertModifyDlg(bool Modify, int32_t ParentStep, int32_t InsertIndex);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    std::string Result; // the insert text, on OK

private:
    // The number fields in the order of their invalid flags.
    enum TInsertField : size_t { kBaseX, kBaseY, kDistanceX, kDistanceY, kColumns, kRows, kFieldCount };

    bool modify;
    int32_t parentStep, insertIndex;
    int32_t document = 0;
    TInsertValues values;
    std::array<uint8_t, kFieldCount> invalid{};
    bool settingTexts = false;

    ui::packs::TTeThemeGroupBox* StepGrp = add<ui::packs::TTeThemeGroupBox>("StepGrp", {8, 8, 300, 52});
    TXPComboBox* StepCbx = StepGrp->add<TXPComboBox>("StepCbx", {12, 20, 276, 21});
    ui::packs::TTeThemeGroupBox* PlaceGrp = add<ui::packs::TTeThemeGroupBox>("PlaceGrp", {8, 66, 300, 132});
    ui::TLabel* BaseLbl = PlaceGrp->add<ui::TLabel>("BaseLbl", {12, 24, 80, 13});
    ui::packs::TTeEdit* BaseXEdt = PlaceGrp->add<ui::packs::TTeEdit>("BaseXEdt", {100, 20, 90, 21});
    ui::packs::TTeEdit* BaseYEdt = PlaceGrp->add<ui::packs::TTeEdit>("BaseYEdt", {198, 20, 90, 21});
    ui::TLabel* DistanceLbl = PlaceGrp->add<ui::TLabel>("DistanceLbl", {12, 52, 80, 13});
    ui::packs::TTeEdit* DistXEdt = PlaceGrp->add<ui::packs::TTeEdit>("DistXEdt", {100, 48, 90, 21});
    ui::packs::TTeEdit* DistYEdt = PlaceGrp->add<ui::packs::TTeEdit>("DistYEdt", {198, 48, 90, 21});
    ui::TLabel* ArrayLbl = PlaceGrp->add<ui::TLabel>("ArrayLbl", {12, 80, 80, 13});
    ui::packs::TTeEdit* ColumnsEdt = PlaceGrp->add<ui::packs::TTeEdit>("ColumnsEdt", {100, 76, 90, 21});
    ui::packs::TTeEdit* RowsEdt = PlaceGrp->add<ui::packs::TTeEdit>("RowsEdt", {198, 76, 90, 21});
    ui::TLabel* RotationLbl = PlaceGrp->add<ui::TLabel>("RotationLbl", {12, 108, 80, 13});
    TXPComboBox* RotationCbx = PlaceGrp->add<TXPComboBox>("RotationCbx", {100, 104, 90, 21});
    ui::packs::TTeThemeCheckBox* MirrorChk =
        PlaceGrp->add<ui::packs::TTeThemeCheckBox>("MirrorChk", {198, 106, 90, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, 206, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {233, 206, 75, 25}, ui::mrCancel);

    std::array<ui::packs::TTeEdit*, kFieldCount> Edits() const {
        return {BaseXEdt, BaseYEdt, DistXEdt, DistYEdt, ColumnsEdt, RowsEdt};
    }
    void SetUpAdding();
    void SetUpModifying();
    void ShowValues();
    void FieldChange(size_t field);
    bool FieldInvalid(size_t field) const;
    void UpdateOK();
};

} // namespace dialogs
