/*
 * Lets the user choose a folder and remembers the choice for the next run. Execute handles the
 * whole run itself, as this dialog does not use the TDorvelDialog protocol.
 */
#include "dialogs/core/library/GetDirectoryDialog.h"

#include "platform/win/FileSystem.h"
#include "platform/win/VirtualKeys.h"

namespace dialogs {
namespace {

constexpr const char* kCaption = "Choose Directory...";

// The static is built on first use and shared by all later dialogs, each of which lives for one
// run only.
std::string& Remembered() {
    static std::string folder = "C:\\";
    return folder;
}

} // namespace

TGetDirectoryDialog::TGetDirectoryDialog() : host::TServerDialog(nullptr) {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetColor(ui::clBtnFace);
    SetClientWidth(249);
    SetClientHeight(277);
    // Links the three controls: the drive box steers the list, and the list updates the label.
    DriveCbx->SetDirList(DirectoryLbx);
    DirectoryLbx->SetDirLabel(DirectoryLbl);
    DirectoryLbx->OnKeyDown = [this](ui::TObject*, win::WORD& Key, ui::TShiftState) {
        if (Key == win::VK_RIGHT) DirectoryLbx->OpenCurrent();
    };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TGetDirectoryDialog::Execute(std::string& Folder) {
    // An empty or vanished folder fails the check and falls back to the remembered one.
    DirectoryLbx->SetDirectory(win::DirectoryExists(Folder) ? Folder : Remembered());
    if (Caption().empty()) SetCaption(kCaption);
    if (ShowModal() != ui::mrOk) return false;
    Folder = DirectoryLbx->Directory();
    Remembered() = Folder;
    return true;
}

int32_t RunGetDirectoryDialog(std::string& Folder) {
    auto dialog = host::CreateServerDialog<TGetDirectoryDialog>();
    return dialog->Execute(Folder) ? 1 : 0;
}

} // namespace dialogs
