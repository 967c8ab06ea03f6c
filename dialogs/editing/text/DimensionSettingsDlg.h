#pragma once
// The settings of dimension labels, kept in [Dimension] of the settings file where the engine
// reads them: height, horizontal scale, SHX style, decimal accuracy and the offset from the
// dimension line. The texts are stored as the user typed them; OK is enabled only while the
// three numbers are valid.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TDimensionSettingsDlg : public TDorvelDialog {
public:
    TDimensionSettingsDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    std::string style;

    ui::TImage* Picture = add<ui::TImage>("Picture", {8, 8, 200, 150});
    ui::TLabel* HeightLbl = add<ui::TLabel>("HeightLbl", {220, 12, 140, 13});
    ui::packs::TTeEdit* HeightEdt = add<ui::packs::TTeEdit>("HeightEdt", {370, 8, 80, 21});
    ui::TLabel* XScaleLbl = add<ui::TLabel>("XScaleLbl", {220, 40, 140, 13});
    ui::packs::TTeEdit* XScaleEdt = add<ui::packs::TTeEdit>("XScaleEdt", {370, 36, 80, 21});
    ui::TLabel* AccuracyLbl = add<ui::TLabel>("AccuracyLbl", {220, 68, 140, 13});
    ui::packs::TTeComboBox* AccurracyCbx = add<ui::packs::TTeComboBox>("AccurracyCbx", {370, 64, 80, 21});
    ui::TLabel* OffsetLbl = add<ui::TLabel>("OffsetLbl", {220, 96, 140, 13});
    ui::packs::TTeEdit* OffsetTextEdt = add<ui::packs::TTeEdit>("OffsetTextEdt", {370, 92, 80, 21});
    ui::TLabel* lblStyle = add<ui::TLabel>("lblStyle", {220, 124, 140, 13});
    ui::packs::TTeButton* FontBtn = add<ui::packs::TTeButton>("FontBtn", {370, 120, 80, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {294, 168, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {375, 168, 75, 25}, ui::mrCancel);
    TNumberEditFields numbers{OKBtn};

    void ChooseFont();
};

} // namespace dialogs
