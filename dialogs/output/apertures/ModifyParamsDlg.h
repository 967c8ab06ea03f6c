#pragma once
// "Aperture Data": the shape parameters of one parametric aperture of the aperture table
// editor (corners, spokes and gaps, rings), shown over the row's parameter cell. Each value is
// checked while it is typed; OK stays disabled while one is invalid or too large for the
// aperture's size. OK gives the new parameter text, built from the values as typed.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>

namespace dialogs {

class TModifyParamsDlg : public TDorvelDialog {
public:
    TModifyParamsDlg(int32_t Left, int32_t Top, const std::string& ShapeName, const std::string& SizeText,
                     const std::string& ParamText);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const std::string& ParamText() const { return paramText; }

private:
    enum TValue { kFirstValue, kRingCount, kSecondValue, kAirGap, kValueCount };

    int32_t shape;
    double x = 0, y = 0;
    std::array<bool, kValueCount> invalid{};
    std::string paramText;
    int32_t left, top;

    ui::TLabel* AngleLbl = add<ui::TLabel>("AngleLbl", {8, 12, 100, 13});
    ui::packs::TTeEdit* AngleEdt = add<ui::packs::TTeEdit>("AngleEdt", {116, 8, 121, 21});
    ui::TLabel* NumSpokesLbl = add<ui::TLabel>("NumSpokesLbl", {8, 40, 100, 13});
    TXPComboBox* SpokesCbx = add<TXPComboBox>("SpokesCbx", {116, 36, 121, 21});
    ui::packs::TTeEdit* NumRingsEdt = add<ui::packs::TTeEdit>("NumRingsEdt", {116, 36, 121, 21});
    ui::TLabel* SpokeWidthLbl = add<ui::TLabel>("SpokeWidthLbl", {8, 68, 100, 13});
    ui::packs::TTeEdit* SpokeWidthEdt = add<ui::packs::TTeEdit>("SpokeWidthEdt", {116, 64, 121, 21});
    ui::TLabel* AirGapLbl = add<ui::TLabel>("AirGapLbl", {8, 96, 100, 13});
    ui::packs::TTeEdit* AirGapEdt = add<ui::packs::TTeEdit>("AirGapEdt", {116, 92, 121, 21});
    ui::packs::TTeThemeGroupBox* CornersGrpBox =
        add<ui::packs::TTeThemeGroupBox>("CornersGrpBox", {8, 120, 229, 64});
    ui::packs::TTeThemeCheckBox* UpperLeftChckBox =
        CornersGrpBox->add<ui::packs::TTeThemeCheckBox>("UpperLeftChckBox", {8, 18, 100, 17});
    ui::packs::TTeThemeCheckBox* UpperRightChckBox =
        CornersGrpBox->add<ui::packs::TTeThemeCheckBox>("UpperRightChckBox", {116, 18, 100, 17});
    ui::packs::TTeThemeCheckBox* LowerLeftChckBox =
        CornersGrpBox->add<ui::packs::TTeThemeCheckBox>("LowerLeftChckBox", {8, 40, 100, 17});
    ui::packs::TTeThemeCheckBox* LowerRightChckBox =
        CornersGrpBox->add<ui::packs::TTeThemeCheckBox>("LowerRightChckBox", {116, 40, 100, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {80, 192, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {162, 192, 75, 25}, ui::mrCancel);

    ui::packs::TTeEdit* ValueEdit(TValue Value) const;
    void ValueChanged(TValue Value);
    std::array<ui::packs::TTeThemeCheckBox*, 4> CornerBoxes() const;
};

// Shows the dialog at Left, Top for one row; on OK ParamText takes the new text (at most
// MaxLen characters) and the answer is 1, else ParamText stays and the answer is 0.
int32_t RunModifyParamsDialog(int32_t Left, int32_t Top, const std::string& ShapeName,
                              const std::string& SizeText, std::string& ParamText, uint8_t MaxLen);

} // namespace dialogs
