#pragma once
// The drawing modes of [DrawSettings] (grid, object snap, ortho and blips, arc direction,
// units) and the named grid sizes of [GridUnits] the user picks from. The units in force are
// the current document's; the named sizes are shown and kept in them, converted from the
// units they were stored in. Grid sizes are kept in mils. Written on OK only.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

class TPrefDrawingModesDlg : public TDorvelDialog {
public:
    TPrefDrawingModesDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    bool metric = false; // the units in force
    double gridX = 100, gridY = 100;

    ui::packs::TTeThemeGroupBox* GridGrp = add<ui::packs::TTeThemeGroupBox>("GridGrp", {8, 8, 250, 80});
    ui::packs::TTeThemeCheckBox* GridOnChk =
        GridGrp->add<ui::packs::TTeThemeCheckBox>("GridOnChk", {10, 20, 100, 17});
    ui::TLabel* SizeLbl = GridGrp->add<ui::TLabel>("SizeLbl", {10, 48, 100, 13});
    TXPComboBox* SizeCbx = GridGrp->add<TXPComboBox>("SizeCbx", {120, 44, 120, 21});
    ui::packs::TTeThemeGroupBox* SnapGrp = add<ui::packs::TTeThemeGroupBox>("SnapGrp", {8, 96, 250, 52});
    TXPComboBox* SnapCbx = SnapGrp->add<TXPComboBox>("SnapCbx", {10, 20, 230, 21});
    ui::packs::TTeThemeGroupBox* ModesGrp = add<ui::packs::TTeThemeGroupBox>("ModesGrp", {266, 8, 150, 72});
    ui::packs::TTeThemeCheckBox* OrthoChk =
        ModesGrp->add<ui::packs::TTeThemeCheckBox>("OrthoChk", {10, 20, 120, 17});
    ui::packs::TTeThemeCheckBox* BlipsChk =
        ModesGrp->add<ui::packs::TTeThemeCheckBox>("BlipsChk", {10, 44, 120, 17});
    ui::packs::TTeThemeGroupBox* UnitsGrp = add<ui::packs::TTeThemeGroupBox>("UnitsGrp", {266, 88, 150, 72});
    ui::packs::TTeRadioButton* EnglishRb =
        UnitsGrp->add<ui::packs::TTeRadioButton>("EnglishRb", {10, 20, 130, 17});
    ui::packs::TTeRadioButton* MetricRb =
        UnitsGrp->add<ui::packs::TTeRadioButton>("MetricRb", {10, 44, 130, 17});
    ui::packs::TTeThemeGroupBox* ArcGrp = add<ui::packs::TTeThemeGroupBox>("ArcGrp", {8, 156, 250, 52});
    ui::packs::TTeRadioButton* ClockwiseRb =
        ArcGrp->add<ui::packs::TTeRadioButton>("ClockwiseRb", {10, 22, 100, 17});
    ui::packs::TTeRadioButton* CounterClockwiseRb =
        ArcGrp->add<ui::packs::TTeRadioButton>("CounterClockwiseRb", {120, 22, 120, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {260, 216, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {341, 216, 75, 25}, ui::mrCancel);

    std::vector<std::string> ShownSizes() const;
    void ShowSizes(const std::vector<std::string>& Sizes);
    void ShowSizeLabel();
    void UnitsClicked();
};

} // namespace dialogs
