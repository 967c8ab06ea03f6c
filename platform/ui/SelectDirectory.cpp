/*
 * Builds the dialog in code and runs it modally; the modal result set on each button decides
 * whether the edited text reaches the caller.
 */
#include "platform/ui/SelectDirectory.h"

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/win/FileSystem.h"

namespace ui {
namespace {
constexpr const char* kSelectDirectoryCaption = "Select Directory";
} // namespace

TSelectDirDlg::TSelectDirDlg(TComponent* owner) : TForm(owner) {
    SetName("SelectDirDlg");
    SetCaption(kSelectDirectoryCaption);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 330, 110);
    DirEdit = add<TEdit>("DirEdit", {8, 12, 306, 21});
    auto* okButton = add<TButton>("OKBtn", {158, 44, 75, 25}, mrOk);
    okButton->SetCaption("OK");
    okButton->SetDefault(true);
    // Its right edge, 239 + 75 = 314, lines up with that of the edit box, 8 + 306.
    auto* cancelButton = add<TButton>("CancelBtn", {239, 44, 75, 25}, mrCancel);
    cancelButton->SetCaption("Cancel");
    cancelButton->SetCancel(true);
}

bool SelectDirectory(std::string& directory) {
    auto dialog = CreateForm<TSelectDirDlg>(nullptr);
    dialog->DirEdit->SetText(directory.empty() ? win::GetCurrentDirectory() : directory);
    if (dialog->ShowModal() != mrOk) return false;
    // Written only after OK, which keeps the caller's string untouched on Cancel. The text is
    // passed on as typed, even when empty.
    directory = dialog->DirEdit->Text();
    return true;
}

} // namespace ui
