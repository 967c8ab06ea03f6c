/*
 * Asks for one line of text and lets OK through only when the text suits its kind. The starting
 * text goes into the edit before showing and comes back on OK, while CheckValue keeps the button
 * in step.
 */
#include "dialogs/core/library/EditAskBoxDlg.h"

#include "camdata/QuillonUtils.h"
#include "dialogs/core/TextKindValidation.h"

namespace dialogs {
namespace {
constexpr const char* kCaption = "Enter Value";
constexpr const char* kValueGroupCaption = "Value";
} // namespace

TEditAskBoxDlg::TEditAskBoxDlg(std::string Prompt, std::string Value, int32_t Kind)
    : prompt(std::move(Prompt)), value(std::move(Value)), kind(Kind) {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(266);
    SetClientHeight(161);
    ValueGrp->SetCaption(kValueGroupCaption);
    PromptLbl->SetAutoSize(false);
    PromptLbl->SetWordWrap(true);
    Edit1->SetMaxLength(int32_t(kShortTextLimit));
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    Edit1->OnChange = [this](ui::TObject*) { CheckValue(); };
}

bool TEditAskBoxDlg::SetState_AllControls() {
    PromptLbl->SetCaption(prompt);
    Edit1->SetText(value);
    // Checks the starting text explicitly, so OK is right before the user has typed anything.
    CheckValue();
    return true;
}

bool TEditAskBoxDlg::GetState_AllControls() {
    // Runs only after OK, so after a cancel Value() still gives the starting text.
    value = Edit1->Text();
    return true;
}

void TEditAskBoxDlg::CheckValue() {
    OKBtn->SetEnabled(ValidateTextKind(Edit1->Text(), kind));
}

} // namespace dialogs
