#pragma once
// "Vector to Outline": traces become outlines in one of three modes, drawn with a D-code of the
// list (the default round, a polygon, or an aperture of the document) on the chosen layer.
// Kept in [Vect2Out]; the D-code is kept as its list position.
#include "camdata/ApertureList.h"
#include "dialogs/editing/tools/VectorToolDlg.h"
#include "platform/ui/Image.h"

namespace dialogs {

class TVect2OutDlg : public TVectorToolDlg {
public:
    TVect2OutDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // After OK: 0, 1 or 2.
    int32_t Mode() const { return mode; }
    // After OK: the D-code the outlines are drawn with.
    int32_t DCode() const { return dcode; }

private:
    TCAMApertureList apertures;
    int32_t mode = 2;
    int32_t dcode = 0;

    ui::packs::TTeThemeGroupBox* ModeGrpBox =
        add<ui::packs::TTeThemeGroupBox>("ModeGrpBox", {8, 68, 300, 92});
    ui::packs::TTeRadioButton* Mode1RadioBtn =
        ModeGrpBox->add<ui::packs::TTeRadioButton>("Mode1RadioBtn", {10, 20, 86, 17});
    ui::packs::TTeRadioButton* Mode2RadioBtn =
        ModeGrpBox->add<ui::packs::TTeRadioButton>("Mode2RadioBtn", {106, 20, 86, 17});
    ui::packs::TTeRadioButton* Mode3RadioBtn =
        ModeGrpBox->add<ui::packs::TTeRadioButton>("Mode3RadioBtn", {202, 20, 86, 17});
    ui::TImage* Mode1Img = ModeGrpBox->add<ui::TImage>("Mode1Img", {10, 42, 86, 40});
    ui::TImage* Mode2Img = ModeGrpBox->add<ui::TImage>("Mode2Img", {106, 42, 86, 40});
    ui::TImage* Mode3Img = ModeGrpBox->add<ui::TImage>("Mode3Img", {202, 42, 86, 40});
    ui::packs::TTeThemeGroupBox* DCodeGrpBox =
        add<ui::packs::TTeThemeGroupBox>("DCodeGrpBox", {8, 168, 300, 52});
    TXPComboBox* DCodeCbx = DCodeGrpBox->add<TXPComboBox>("DCodeCbx", {10, 20, 280, 21});

    void FillDCodes();
    int32_t ChosenDCode() const;
};

} // namespace dialogs
