#pragma once
// Flash to homebase conversion: flashes become a homebase shape, inward or outward, with an
// edge factor of width and height percentages; kept in [Homebase].
#include "dialogs/editing/tools/FlashConversionDlg.h"

namespace dialogs {

class THomebaseDlg : public TFlashConversionDlg {
public:
    THomebaseDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    ui::packs::TTeThemeGroupBox* DirectionGrp =
        add<ui::packs::TTeThemeGroupBox>("DirectionGrp", {316, 8, 150, 80});
    ui::packs::TTeRadioButton* InwardRadioBtn =
        DirectionGrp->add<ui::packs::TTeRadioButton>("InwardRadioBtn", {12, 24, 120, 17});
    ui::packs::TTeRadioButton* OutwardRadioBtn =
        DirectionGrp->add<ui::packs::TTeRadioButton>("OutwardRadioBtn", {12, 52, 120, 17});
};

} // namespace dialogs
