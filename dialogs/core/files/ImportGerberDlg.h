/*
 * Builds the Gerber import options dialog out of member initialisers, around one TGerberImportInfo
 * that carries the values between the engine and the controls. SetState_AllControls moves values
 * to the controls, and GetState_AllControls moves them back and on to the engine. The controls are
 * held as plain pointers that the add calls return.
 */
#pragma once
// The Gerber import options: number format and load options (each in its own dialog), the
// dialect (a button that cycles RS-274, RS-274-X, Fire9000), automatic format detection, and
// for RS-274D files the aperture file and the aperture rule.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/files/GerberImportInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TImportGerberDlg : public TDorvelDialog {
public:
    explicit TImportGerberDlg(int32_t Document);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // After GetState_AllControls this holds what was sent; before it, the controls may be ahead of
    // it.
    const TGerberImportInfo& Info() const { return info; }

private:
    TGerberImportInfo info;

    // Initialisers run in declaration order, before the constructor body, so a group box must be
    // declared above the controls it adds.
    ui::packs::TTeThemeGroupBox* GerberGrp = add<ui::packs::TTeThemeGroupBox>("GerberGrp", {8, 8, 360, 110});
    ui::TLabel* SettingsLbl = GerberGrp->add<ui::TLabel>("SettingsLbl", {12, 20, 336, 13});
    ui::packs::TTeButton* SettingsBtn =
        GerberGrp->add<ui::packs::TTeButton>("SettingsBtn", {12, 42, 100, 25});
    ui::packs::TTeButton* LoadOptionsBtn =
        GerberGrp->add<ui::packs::TTeButton>("LoadOptionsBtn", {120, 42, 100, 25});
    ui::packs::TTeButton* GerberTypeBtn =
        GerberGrp->add<ui::packs::TTeButton>("GerberTypeBtn", {228, 42, 120, 25});
    ui::packs::TTeThemeCheckBox* AutoDetectCb =
        GerberGrp->add<ui::packs::TTeThemeCheckBox>("AutoDetectCb", {12, 80, 240, 17});
    ui::packs::TTeThemeGroupBox* ApertureGrp =
        add<ui::packs::TTeThemeGroupBox>("ApertureGrp", {8, 126, 360, 110});
    ui::packs::TTeButton* ApertureFileBtn =
        ApertureGrp->add<ui::packs::TTeButton>("ApertureFileBtn", {12, 20, 100, 25});
    ui::packs::TTeEdit* ApertureFileEdt =
        ApertureGrp->add<ui::packs::TTeEdit>("ApertureFileEdt", {120, 22, 228, 21});
    ui::TLabel* RuleLbl = ApertureGrp->add<ui::TLabel>("RuleLbl", {12, 58, 140, 13});
    TXPComboBox* RuleCbx = ApertureGrp->add<TXPComboBox>("RuleCbx", {12, 76, 200, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {212, 244, 75, 25}, ui::mrOk);
    // Ends at 293 + 75 = 368, level with the group boxes (8 + 360), leaving 8 of the client width
    // of 376.
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {293, 244, 75, 25}, ui::mrCancel);

    void ChooseApertureFile();
};

} // namespace dialogs
