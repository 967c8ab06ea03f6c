#pragma once
// The number-format dialog, opened from buttons of other dialogs. On OK the controls go into
// the caller's settings and the summary text is rebuilt; otherwise both stay as they were.
#include "dialogs/core/GerbSettings.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"

#include <string>

namespace dialogs {

class TGerbSettingsDlg : public TDorvelDialog {
public:
    TGerbSettingsDlg(std::string Caption, TGerbSettings& Settings, bool Short);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const std::string& Summary() const { return summary; }

private:
    std::string caption;
    TGerbSettings& settings;
    bool shortSummary;
    std::string summary;

    ui::TGroupBox* DigitsGrp = add<ui::TGroupBox>("DigitsGrp", {8, 8, 160, 76});
    ui::TLabel* IntegerLbl = DigitsGrp->add<ui::TLabel>("IntegerLbl", {12, 22, 60, 13});
    ui::TEdit* IntegerEdt = DigitsGrp->add<ui::TEdit>("IntegerEdt", {90, 18, 25, 21});
    ui::TLabel* DecimalLbl = DigitsGrp->add<ui::TLabel>("DecimalLbl", {12, 48, 60, 13});
    ui::TEdit* DecimalEdt = DigitsGrp->add<ui::TEdit>("DecimalEdt", {90, 44, 25, 21});
    ui::TGroupBox* UnitsGrp = add<ui::TGroupBox>("UnitsGrp", {176, 8, 140, 76});
    ui::TRadioButton* EnglishRb = UnitsGrp->add<ui::TRadioButton>("EnglishRb", {12, 20, 110, 17});
    ui::TRadioButton* MetricRb = UnitsGrp->add<ui::TRadioButton>("MetricRb", {12, 46, 110, 17});
    ui::TGroupBox* TypeGrp = add<ui::TGroupBox>("TypeGrp", {8, 92, 160, 76});
    ui::TRadioButton* AbsoluteRb = TypeGrp->add<ui::TRadioButton>("AbsoluteRb", {12, 20, 130, 17});
    ui::TRadioButton* IncrementalRb = TypeGrp->add<ui::TRadioButton>("IncrementalRb", {12, 46, 130, 17});
    ui::TGroupBox* ZeroGrp = add<ui::TGroupBox>("ZeroGrp", {176, 92, 140, 96});
    ui::TRadioButton* LeadingRb = ZeroGrp->add<ui::TRadioButton>("LeadingRb", {12, 20, 110, 17});
    ui::TRadioButton* TrailingRb = ZeroGrp->add<ui::TRadioButton>("TrailingRb", {12, 44, 110, 17});
    ui::TRadioButton* NoneRb = ZeroGrp->add<ui::TRadioButton>("NoneRb", {12, 68, 110, 17});
    ui::TButton* OKBtn = add<ui::TButton>("OKBtn", {160, 200, 75, 25}, ui::mrOk);
    ui::TButton* CancelBtn = add<ui::TButton>("CancelBtn", {241, 200, 75, 25}, ui::mrCancel);
};

// 1 on OK, with Settings stored and Summary set (cut to MaxLen characters); else 0 with both
// unchanged.
int32_t RunGerbSettingsDialog(const std::string& Caption, TGerbSettings& Settings, std::string& Summary,
                              int32_t MaxLen, bool Short);

} // namespace dialogs
