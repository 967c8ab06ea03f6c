#pragma once
// What the homebase and the epoxy bar dialogs share: the two size combos (percentages of the
// flash), the layer for the result, the flash tolerance and whether the old objects go. The
// engine reads the choices from the dialog's section of the settings file after OK; nothing
// else is handed back.
//
// The size combos take only their items. OK is enabled exactly while the tolerance and both
// sizes are valid numbers of their kinds and, where the dialog forbids it, not both sizes "0".
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>
#include <vector>

namespace dialogs {

struct TFlashConversionSize {
    const char* Label;
    const char* Key;
    const char* Default;
    std::vector<const char*> Items;
    int32_t Kind;
    double Maximum; // the kind's upper bound unless lower
};

struct TFlashConversionKind {
    const char* Caption;
    const char* Section;
    const char* GroupCaption;
    TFlashConversionSize Width, Height;
    bool BothZeroRefused;
    const char* LayerLabel;
    const char* ToleranceLabel;
};

class TFlashConversionDlg : public TDorvelDialog {
public:
    explicit TFlashConversionDlg(const TFlashConversionKind& Kind);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    int32_t Layer() const { return layer; }

protected:
    ui::packs::TTeThemeGroupBox* SizeGrp = add<ui::packs::TTeThemeGroupBox>("SizeGrp", {8, 8, 300, 80});
    ui::TLabel* WidthLbl = SizeGrp->add<ui::TLabel>("WidthLbl", {12, 24, 130, 13});
    TXPComboBox* WidthCbx = SizeGrp->add<TXPComboBox>("WidthCbx", {150, 20, 80, 21});
    ui::TLabel* HeightLbl = SizeGrp->add<ui::TLabel>("HeightLbl", {12, 52, 130, 13});
    TXPComboBox* HeightCbx = SizeGrp->add<TXPComboBox>("HeightCbx", {150, 48, 80, 21});
    ui::packs::TTeThemeGroupBox* OtherGrp = add<ui::packs::TTeThemeGroupBox>("OtherGrp", {8, 96, 300, 104});
    ui::TLabel* LayerLbl = OtherGrp->add<ui::TLabel>("LayerLbl", {12, 24, 130, 13});
    TXPComboBox* LayerCbx = OtherGrp->add<TXPComboBox>("LayerCbx", {150, 20, 140, 21});
    ui::TLabel* ToleranceLbl = OtherGrp->add<ui::TLabel>("ToleranceLbl", {12, 52, 130, 13});
    ui::packs::TTeEdit* ToleranceEdt = OtherGrp->add<ui::packs::TTeEdit>("ToleranceEdt", {150, 48, 80, 21});
    ui::packs::TTeThemeCheckBox* DeleteChckBox =
        OtherGrp->add<ui::packs::TTeThemeCheckBox>("DeleteChckBox", {12, 78, 200, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, 208, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {233, 208, 75, 25}, ui::mrCancel);

    const TFlashConversionKind& kind;

private:
    int32_t layer = 0;
    int32_t deleteOld = 1;
    bool widthInvalid = false, heightInvalid = false, toleranceInvalid = false;

    void CheckWidth();
    void CheckHeight();
    void CheckTolerance();
    void UpdateOK();
};

} // namespace dialogs
