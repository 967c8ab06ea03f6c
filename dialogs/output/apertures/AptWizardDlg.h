/*
 * Declares the wizard as one dialog class whose default member initializers build the whole
 * window: a tab control, its three pages, the controls on each page and the buttons below. Since
 * C++ initializes members in declaration order, the order of the declarations is also the order of
 * construction. ParseLineFormats works on TLineFormatDecl records, the type that the line-format
 * parser fills for one template. RunApertureWizard is the one function declared outside the class.
 */
#pragma once
// "Aperture Wizard": creates and edits aperture wizard formats, one rule file each
// (APTWIZ\<name>.awr below the library folder, section [APTWIZ]): the file extension, where
// the definitions start and stop, units and scale, and up to 29 line-format templates. Save
// checks every template first and lists every problem on the "Parse Errors" page instead of
// writing. Closing the wizard gives Cancel: its work is the files it saved.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/apertures/LineFormatParser.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

class TAptWizardDlg : public TDorvelDialog {
public:
    TAptWizardDlg();
    ~TAptWizardDlg() override;

    bool SetState_AllControls() override;

private:
    // Columns count from 0, so kColumnCount is 3. A new column goes before it to keep the count
    // right.
    enum TColumn : int32_t { kIdCol, kShapeCol, kFormatCol, kColumnCount };

    uint8_t lineFormat = 0; // the rule file's LineFormat: 0 when the templates are the grid's

    // Must stay above the three pages, because their initializers call AddPage through this
    // pointer. The pages in turn must stay above the controls added to them.
    ui::packs::TKsCustomTabControl* tePages =
        add<ui::packs::TKsCustomTabControl>("tePages", {8, 8, 512, 330});
    ui::TTabSheet* SettingsPage = tePages->AddPage("SettingsPage", "Settings");
    ui::TTabSheet* LineFormatsPage = tePages->AddPage("LineFormatsPage", "Line Formats");
    ui::TTabSheet* ParseErrorsPage = tePages->AddPage("ParseErrorsPage", "Parse Errors");

    // The rows of this page are 28 apart (box tops at 8, 36, 64 and so on to 176). A label is 13
    // high beside a 21 high box, so it sits 4 lower to be centred on it.
    ui::TLabel* WizardNameLbl = SettingsPage->add<ui::TLabel>("WizardNameLbl", {8, 12, 120, 13});
    TXPComboBox* WizardNameBox = SettingsPage->add<TXPComboBox>("WizardNameBox", {136, 8, 200, 21});
    ui::TLabel* ExtensionLbl = SettingsPage->add<ui::TLabel>("ExtensionLbl", {8, 40, 120, 13});
    ui::packs::TTeEdit* ExtensionBox =
        SettingsPage->add<ui::packs::TTeEdit>("ExtensionBox", {136, 36, 80, 21});
    ui::TLabel* MoveToLbl = SettingsPage->add<ui::TLabel>("MoveToLbl", {8, 68, 120, 13});
    ui::packs::TTeEdit* MoveToBox = SettingsPage->add<ui::packs::TTeEdit>("MoveToBox", {136, 64, 200, 21});
    ui::TLabel* StopAtLbl = SettingsPage->add<ui::TLabel>("StopAtLbl", {8, 96, 120, 13});
    ui::packs::TTeEdit* StopAtBox = SettingsPage->add<ui::packs::TTeEdit>("StopAtBox", {136, 92, 200, 21});
    ui::TLabel* SkipAdditionalLbl = SettingsPage->add<ui::TLabel>("SkipAdditionalLbl", {8, 124, 120, 13});
    ui::packs::TTeComboBox* SkipAdditionalBox =
        SettingsPage->add<ui::packs::TTeComboBox>("SkipAdditionalBox", {136, 120, 80, 21});
    ui::TLabel* UnitsLbl = SettingsPage->add<ui::TLabel>("UnitsLbl", {8, 152, 120, 13});
    ui::packs::TTeComboBox* UnitsBox =
        SettingsPage->add<ui::packs::TTeComboBox>("UnitsBox", {136, 148, 80, 21});
    ui::TLabel* ScaleLbl = SettingsPage->add<ui::TLabel>("ScaleLbl", {8, 180, 120, 13});
    ui::packs::TTeEdit* ScaleBox = SettingsPage->add<ui::packs::TTeEdit>("ScaleBox", {136, 176, 80, 21});
    ui::packs::TTeThemeCheckBox* MultipleCheckBox =
        SettingsPage->add<ui::packs::TTeThemeCheckBox>("MultipleCheckBox", {8, 208, 200, 17});
    ui::TLabel* MultipleLbl = SettingsPage->add<ui::TLabel>("MultipleLbl", {212, 210, 120, 13});

    // The grid ends at 8 + 240 = 248, which leaves room for the row of controls at 254 to 256.
    ui::packs::TAdvStringGrid* LineFormatGrid =
        LineFormatsPage->add<ui::packs::TAdvStringGrid>("LineFormatGrid", {8, 8, 496, 240});
    TXPComboBox* AptWizParamsCbx = LineFormatsPage->add<TXPComboBox>("AptWizParamsCbx", {8, 256, 200, 21});
    ui::packs::TTeButton* ShapeButton =
        LineFormatsPage->add<ui::packs::TTeButton>("ShapeButton", {216, 254, 75, 25});
    ui::packs::TTeButton* ClearFormatsButton =
        LineFormatsPage->add<ui::packs::TTeButton>("ClearFormatsButton", {400, 254, 100, 25});

    ui::TLabel* ErrorsLbl = ParseErrorsPage->add<ui::TLabel>("ErrorsLbl", {8, 8, 300, 13});
    ui::TMemo* dxErrorTranscript = ParseErrorsPage->add<ui::TMemo>("dxErrorTranscript", {8, 28, 496, 260});

    // Save and Clear are given no modal result here, unlike Exit with its mrCancel. The three
    // buttons are 6 apart and end at 445 + 75 = 520, flush with the right edge of tePages (8 +
    // 512).
    ui::packs::TTeButton* SaveButton = add<ui::packs::TTeButton>("SaveButton", {283, 346, 75, 25});
    ui::packs::TTeButton* ExitButton =
        add<ui::packs::TTeButton>("ExitButton", {364, 346, 75, 25}, ui::mrCancel);
    ui::packs::TTeButton* ClearButton = add<ui::packs::TTeButton>("ClearButton", {445, 346, 75, 25});

    std::string RuleFileName(const std::string& Name) const;
    void ClearSettings();
    void ClearFormats();
    void WizardNameBoxChange();
    void InsertTemplateText(bool ShapeKeyword);
    bool ParseLineFormats(std::vector<TLineFormatDecl>& Formats);
    void SaveButtonClick();
};

int32_t RunApertureWizard();

} // namespace dialogs
