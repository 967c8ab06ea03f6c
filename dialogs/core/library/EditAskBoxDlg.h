#pragma once
// The input box: one text under a prompt. OK is enabled only while the text passes the text
// kind's check (TextKindValidation.h), from the start and after every change.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TEditAskBoxDlg : public TDorvelDialog {
public:
    TEditAskBoxDlg(std::string Prompt, std::string Value, int32_t Kind);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // The entered text, after OK.
    const std::string& Value() const { return value; }

private:
    std::string prompt;
    std::string value;
    int32_t kind;

    ui::packs::TTeThemeGroupBox* ValueGrp = add<ui::packs::TTeThemeGroupBox>("ValueGrp", {8, 8, 250, 112});
    ui::TLabel* PromptLbl = ValueGrp->add<ui::TLabel>("PromptLbl", {10, 20, 230, 54});
    ui::packs::TTeEdit* Edit1 = ValueGrp->add<ui::packs::TTeEdit>("Edit1", {10, 80, 230, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {98, 128, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {183, 128, 75, 25}, ui::mrCancel);

    void CheckValue();
};

} // namespace dialogs
