#pragma once
// The print / print preview settings of a document. The scale edit always opens with "1.0";
// on OK its leading number is the scale. Fit to Page disables the scale and enables centring,
// User Scale the other way round; the page-mode buttons follow "Separate Page for Each Layer"
// when the user clicks it and are enabled on opening.
#include "dialogs/core/files/PrintInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TPrintPreviewDlg : public TDorvelDialog {
public:
    explicit TPrintPreviewDlg(int32_t Document);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const TPrintInfo& Info() const { return info; }

private:
    TPrintInfo info;

    ui::packs::TTeThemeGroupBox* AreaGrp = add<ui::packs::TTeThemeGroupBox>("AreaGrp", {8, 8, 150, 70});
    ui::packs::TTeRadioButton* DisplayRb =
        AreaGrp->add<ui::packs::TTeRadioButton>("DisplayRb", {12, 20, 120, 17});
    ui::packs::TTeRadioButton* ExtentsRb =
        AreaGrp->add<ui::packs::TTeRadioButton>("ExtentsRb", {12, 44, 120, 17});
    ui::packs::TTeThemeGroupBox* ColorGrp = add<ui::packs::TTeThemeGroupBox>("ColorGrp", {166, 8, 150, 70});
    ui::packs::TTeRadioButton* BlackWhiteRb =
        ColorGrp->add<ui::packs::TTeRadioButton>("BlackWhiteRb", {12, 20, 120, 17});
    ui::packs::TTeRadioButton* ColorRb =
        ColorGrp->add<ui::packs::TTeRadioButton>("ColorRb", {12, 44, 120, 17});
    ui::packs::TTeThemeGroupBox* ScaleGrp = add<ui::packs::TTeThemeGroupBox>("ScaleGrp", {8, 86, 308, 70});
    ui::packs::TTeRadioButton* FitToPageRb =
        ScaleGrp->add<ui::packs::TTeRadioButton>("FitToPageRb", {12, 20, 120, 17});
    ui::packs::TTeRadioButton* UserScaleRb =
        ScaleGrp->add<ui::packs::TTeRadioButton>("UserScaleRb", {12, 44, 120, 17});
    ui::packs::TTeEdit* teScale = ScaleGrp->add<ui::packs::TTeEdit>("teScale", {140, 42, 80, 21});
    ui::packs::TTeThemeGroupBox* OptionsGrp =
        add<ui::packs::TTeThemeGroupBox>("OptionsGrp", {8, 164, 308, 150});
    ui::packs::TTeThemeCheckBox* CenterImageCb =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("CenterImageCb", {12, 20, 200, 17});
    ui::packs::TTeThemeCheckBox* PrintHeaderCb =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("PrintHeaderCb", {12, 44, 200, 17});
    ui::packs::TTeThemeCheckBox* SeparatePageCb =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("SeparatePageCb", {12, 68, 200, 17});
    ui::packs::TTeRadioButton* SingleRb =
        OptionsGrp->add<ui::packs::TTeRadioButton>("SingleRb", {24, 96, 80, 17});
    ui::packs::TTeRadioButton* DoubleRb =
        OptionsGrp->add<ui::packs::TTeRadioButton>("DoubleRb", {112, 96, 80, 17});
    ui::packs::TTeRadioButton* QuadrantRb =
        OptionsGrp->add<ui::packs::TTeRadioButton>("QuadrantRb", {200, 96, 90, 17});
    ui::packs::TTeButton* PrinterSetupBtn = add<ui::packs::TTeButton>("PrinterSetupBtn", {8, 322, 100, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {160, 322, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {241, 322, 75, 25}, ui::mrCancel);

    void ApplyScaleChoice();
    void ApplySeparatePages();
};

} // namespace dialogs
