/*
 * Edits the caller's Gerber options in place through a reference. Nothing is written to them
 * before OK, so a cancel needs no undo.
 */
#include "dialogs/core/library/GerbOptionsDlg.h"

#include "dialogs/core/library/FlagControls.h"

#include <memory>
#include <string>

namespace dialogs {

// Options is kept by reference and must outlive the dialog.
TGerbOprionsDlg::TGerbOprionsDlg(TGerbOptions& Options) : options(Options) {
    SetCaption("Import Gerber Options");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(260);
    SetClientHeight(129);
    GerbArc360->SetCaption("&Use 360 Degree Arcs as default");
    NewLine->SetCaption("End Gerber Block at Newline");
    EndCharLbl->SetCaption("End of Gerber Block Character");
    EndCharEdt->SetMaxLength(1);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TGerbOprionsDlg::SetState_AllControls() {
    // Only an exact 1 shows as checked; another value, such as 2, shows unchecked and is stored as
    // 0 on OK.
    NewLine->SetChecked(options.Newline == 1);
    GerbArc360->SetChecked(options.Arc360 == 1);
    // Only 1 to 255 can be shown as one character; other codes leave the field empty.
    const bool isCharacter = options.EndString > 0 && options.EndString < 256;
    EndCharEdt->SetText(isCharacter ? std::string(1, static_cast<char>(options.EndString)) : std::string());
    return true;
}

bool TGerbOprionsDlg::GetState_AllControls() {
    uint8_t flag = 0;
    GetCheckBoxChecked(NewLine, flag);
    options.Newline = flag;
    GetCheckBoxChecked(GerbArc360, flag);
    options.Arc360 = flag;
    const std::string& end = EndCharEdt->Text();
    // An empty field keeps the old code. The unsigned cast keeps high characters positive: byte
    // 0xE9 is stored as 233, not -23.
    if (!end.empty()) options.EndString = static_cast<unsigned char>(end.front());
    return true;
}

int32_t RunGerbOptionsDialog(TGerbOptions& Options) {
    auto dialog = CreateDorvelDialog<TGerbOprionsDlg>(Options);
    return ExportResult(dialog->RunDialog());
}

} // namespace dialogs
