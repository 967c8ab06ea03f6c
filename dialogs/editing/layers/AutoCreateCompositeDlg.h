#pragma once
// The polarity the engine gives the composites it creates by itself, kept in the settings
// file: [CompositeAuto] "Polarity", 0 positive (the default), 1 negative.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TAutoCreateCompositeDlg : public TDorvelDialog {
public:
    TAutoCreateCompositeDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    ui::packs::TTeThemeGroupBox* PolarityGrp =
        add<ui::packs::TTeThemeGroupBox>("PolarityGrp", {8, 8, 240, 68});
    ui::packs::TTeRadioButton* PositiveRB =
        PolarityGrp->add<ui::packs::TTeRadioButton>("PositiveRB", {10, 18, 220, 17});
    ui::packs::TTeRadioButton* NegativeRB =
        PolarityGrp->add<ui::packs::TTeRadioButton>("NegativeRB", {10, 42, 220, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {92, 84, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {173, 84, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
