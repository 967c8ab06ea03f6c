#pragma once
// The options of an HPGL import kept in [HPGLLOAD]: how pens are separated and the pen width
// as typed. OK stays disabled while the width is not a valid number.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TImportHpglDlg : public TDorvelDialog {
public:
    TImportHpglDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    ui::packs::TTeThemeGroupBox* PenGrp = add<ui::packs::TTeThemeGroupBox>("PenGrp", {8, 8, 160, 96});
    ui::packs::TTeRadioButton* LayersRb =
        PenGrp->add<ui::packs::TTeRadioButton>("LayersRb", {10, 20, 140, 17});
    ui::packs::TTeRadioButton* AperturesRb =
        PenGrp->add<ui::packs::TTeRadioButton>("AperturesRb", {10, 44, 140, 17});
    ui::packs::TTeRadioButton* NoneRb = PenGrp->add<ui::packs::TTeRadioButton>("NoneRb", {10, 68, 140, 17});
    ui::TLabel* SizeLbl = add<ui::TLabel>("SizeLbl", {8, 116, 70, 13});
    ui::packs::TTeEdit* SizeEdt = add<ui::packs::TTeEdit>("SizeEdt", {88, 112, 80, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {12, 144, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {93, 144, 75, 25}, ui::mrCancel);
    TNumberEditFields numbers{OKBtn};
};

} // namespace dialogs
