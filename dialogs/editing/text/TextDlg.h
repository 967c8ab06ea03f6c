#pragma once
// The text to draw and its style, asked before the engine draws a new text (values from
// [Text] of the settings file) or shown for an existing one (values from the caller). On OK
// every value goes to [Text], where the engine reads bold, fill and quality; the caller gets
// the others.
// - The font is a standard SHX stroke font (a style name with ".") or a TrueType font (no ".");
//   each kind remembers its own name while the user switches between them.
// - TrueType text uses the character set of the user's language preference.
// - OK is enabled only while every number is valid, the height is not 0 and there is text.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>

namespace dialogs {

struct TTextValues {
    double Height = 0, Rotation = 0, XScale = 0, Quality = 0;
    int32_t Bold = 0, Fill = 0, Italic = 0, Mirror = 0, Justify = 0, TrueType = 0;
    std::string Style, Text;
};

class TTextDlg : public TDorvelDialog {
public:
    // Edit mode shows Values; draw mode reads the settings file instead.
    TTextDlg(bool EditMode, TTextValues Values);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const TTextValues& Values() const { return values; }

private:
    enum TNumberField { kHeight, kRotation, kXScale, kQuality, kNumberFields };

    bool editMode;
    TTextValues values;
    int32_t charset = 0;
    std::string shxName, trueTypeName;
    std::array<bool, kNumberFields> invalid{};
    bool noText = false;

    ui::packs::TTeThemeGroupBox* FontGrp = add<ui::packs::TTeThemeGroupBox>("FontGrp", {8, 8, 340, 72});
    ui::packs::TTeRadioButton* StandardRadioBtn =
        FontGrp->add<ui::packs::TTeRadioButton>("StandardRadioBtn", {10, 18, 120, 17});
    ui::packs::TTeRadioButton* TrueTypeRadioBtn =
        FontGrp->add<ui::packs::TTeRadioButton>("TrueTypeRadioBtn", {10, 42, 120, 17});
    ui::packs::TTeButton* SelectFontBtn =
        FontGrp->add<ui::packs::TTeButton>("SelectFontBtn", {140, 18, 75, 25});
    ui::TLabel* StyleLbl = FontGrp->add<ui::TLabel>("StyleLbl", {140, 48, 190, 13});

    ui::packs::TTeThemeGroupBox* OptionsGrp =
        add<ui::packs::TTeThemeGroupBox>("OptionsGrp", {8, 88, 340, 100});
    ui::packs::TTeThemeCheckBox* MirrorChckBox =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("MirrorChckBox", {10, 18, 80, 17});
    ui::packs::TTeThemeCheckBox* ItalicChckBox =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("ItalicChckBox", {10, 42, 80, 17});
    ui::TLabel* JustifyLbl = OptionsGrp->add<ui::TLabel>("JustifyLbl", {10, 70, 50, 13});
    ui::packs::TTeComboBox* JustifyCbx =
        OptionsGrp->add<ui::packs::TTeComboBox>("JustifyCbx", {60, 66, 110, 21});
    ui::TLabel* HeightLbl = OptionsGrp->add<ui::TLabel>("HeightLbl", {180, 18, 60, 13});
    ui::packs::TTeEdit* HeightEdt = OptionsGrp->add<ui::packs::TTeEdit>("HeightEdt", {250, 16, 80, 21});
    ui::TLabel* RotateLbl = OptionsGrp->add<ui::TLabel>("RotateLbl", {180, 44, 60, 13});
    ui::packs::TTeEdit* RotateEdt = OptionsGrp->add<ui::packs::TTeEdit>("RotateEdt", {250, 40, 80, 21});
    ui::TLabel* XScaleLbl = OptionsGrp->add<ui::TLabel>("XScaleLbl", {180, 70, 60, 13});
    ui::packs::TTeEdit* XScaleEdt = OptionsGrp->add<ui::packs::TTeEdit>("XScaleEdt", {250, 66, 80, 21});

    ui::packs::TTeThemeGroupBox* TrueTypeOptGrpBox =
        add<ui::packs::TTeThemeGroupBox>("TrueTypeOptGrpBox", {8, 196, 340, 48});
    ui::packs::TTeThemeCheckBox* BoldChckBox =
        TrueTypeOptGrpBox->add<ui::packs::TTeThemeCheckBox>("BoldChckBox", {10, 20, 60, 17});
    ui::packs::TTeThemeCheckBox* FillFontChckBox =
        TrueTypeOptGrpBox->add<ui::packs::TTeThemeCheckBox>("FillFontChckBox", {80, 20, 80, 17});
    ui::TLabel* QualityLbl = TrueTypeOptGrpBox->add<ui::TLabel>("QualityLbl", {180, 22, 60, 13});
    ui::packs::TTeEdit* QualityEdt =
        TrueTypeOptGrpBox->add<ui::packs::TTeEdit>("QualityEdt", {250, 18, 80, 21});

    ui::packs::TTeThemeGroupBox* MessageGrp =
        add<ui::packs::TTeThemeGroupBox>("MessageGrp", {8, 252, 340, 120});
    ui::TMemo* MessageText = MessageGrp->add<ui::TMemo>("MessageText", {10, 18, 320, 64});
    ui::packs::TTeButton* ImportTextBtn =
        MessageGrp->add<ui::packs::TTeButton>("ImportTextBtn", {10, 88, 100, 25});

    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {192, 380, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {273, 380, 75, 25}, ui::mrCancel);

    void ShowValues();
    void ShowFontKind(bool TrueType);
    void SelectFont();
    void ImportText();
    void NumberChanged(TNumberField Field);
    ui::TCustomEdit* NumberEdit(TNumberField Field) const;
    // The value a number field shows, in the dialog's values.
    double& NumberValue(TNumberField Field);
};

} // namespace dialogs
