/*
 * Declares a modal dialog for the digit counts, units, type and zero suppression of a
 * TGerbSettings, and the function that runs it. The controls are built by the member initialisers,
 * before the constructor body sets their captions. The dialog works straight on the caller's
 * settings and keeps the summary itself until the run function fetches it.
 */
#pragma once
// The number-format dialog, opened from buttons of other dialogs. On OK the controls go into
// the caller's settings and the summary text is rebuilt; otherwise both stay as they were.
#include "camdata/GerbSettings.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

// Member initialisers run in declaration order, so each group box must stay declared above the
// controls that are added to it.
class TGerbSettingsDlg : public TDorvelDialog {
public:
    TGerbSettingsDlg(std::string Caption, TGerbSettings& Settings, bool Short);

    // Checks one radio button in each group, whatever values the settings hold.
    bool SetState_AllControls() override;
    // Has no failing path: it answers true even when a digit field was unusable and kept its old
    // number.
    bool GetState_AllControls() override;

    // Empty until an OK has stored the settings; the reference is valid only while the dialog
    // lives.
    const std::string& Summary() const { return summary; }

private:
    std::string caption;
    // The caller's own object, not a copy, so the store on OK is visible to the caller at once.
    TGerbSettings& settings;
    // Passed on unchanged to GerbSettingsSummary; it has no effect on the controls.
    bool shortSummary;
    std::string summary;

    // Bounds are left, top, width and height: this box ends at 8 + 160 = 168, and the next starts
    // 8 further on, at 176.
    ui::packs::TTeThemeGroupBox* DigitsGrp = add<ui::packs::TTeThemeGroupBox>("DigitsGrp", {8, 8, 160, 76});
    ui::TLabel* IntegerLbl = DigitsGrp->add<ui::TLabel>("IntegerLbl", {12, 22, 60, 13});
    ui::packs::TTeEdit* IntegerEdt = DigitsGrp->add<ui::packs::TTeEdit>("IntegerEdt", {90, 18, 25, 21});
    ui::TLabel* DecimalLbl = DigitsGrp->add<ui::TLabel>("DecimalLbl", {12, 48, 60, 13});
    ui::packs::TTeEdit* DecimalEdt = DigitsGrp->add<ui::packs::TTeEdit>("DecimalEdt", {90, 44, 25, 21});
    ui::packs::TTeThemeGroupBox* UnitsGrp = add<ui::packs::TTeThemeGroupBox>("UnitsGrp", {176, 8, 140, 76});
    // Radio buttons exclude one another within their parent, so units, type and zero suppression
    // each need a group box of their own.
    ui::packs::TTeRadioButton* EnglishRb =
        UnitsGrp->add<ui::packs::TTeRadioButton>("EnglishRb", {12, 20, 110, 17});
    ui::packs::TTeRadioButton* MetricRb =
        UnitsGrp->add<ui::packs::TTeRadioButton>("MetricRb", {12, 46, 110, 17});
    ui::packs::TTeThemeGroupBox* TypeGrp = add<ui::packs::TTeThemeGroupBox>("TypeGrp", {8, 92, 160, 76});
    ui::packs::TTeRadioButton* AbsoluteRb =
        TypeGrp->add<ui::packs::TTeRadioButton>("AbsoluteRb", {12, 20, 130, 17});
    ui::packs::TTeRadioButton* IncrementalRb =
        TypeGrp->add<ui::packs::TTeRadioButton>("IncrementalRb", {12, 46, 130, 17});
    ui::packs::TTeThemeGroupBox* ZeroGrp = add<ui::packs::TTeThemeGroupBox>("ZeroGrp", {176, 92, 140, 96});
    ui::packs::TTeRadioButton* LeadingRb =
        ZeroGrp->add<ui::packs::TTeRadioButton>("LeadingRb", {12, 20, 110, 17});
    ui::packs::TTeRadioButton* TrailingRb =
        ZeroGrp->add<ui::packs::TTeRadioButton>("TrailingRb", {12, 44, 110, 17});
    ui::packs::TTeRadioButton* NoneRb = ZeroGrp->add<ui::packs::TTeRadioButton>("NoneRb", {12, 68, 110, 17});
    // The modal result given here ends the run as OK, which is what leads to GetState_AllControls.
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {160, 200, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {241, 200, 75, 25}, ui::mrCancel);
};

// 1 on OK, with Settings stored and Summary set (cut to MaxLen characters); else 0 with both
// unchanged.
int32_t RunGerbSettingsDialog(const std::string& Caption, TGerbSettings& Settings, std::string& Summary,
                              int32_t MaxLen, bool Short);

} // namespace dialogs
