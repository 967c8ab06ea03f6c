#pragma once
// The folder chooser: a drive box and a folder list whose label shows the folder. It opens at
// the caller's folder when that exists, else at the folder chosen last in this library's life
// ("C:\" until one is chosen), and on OK the chosen folder becomes the one remembered.
#include "host/ServerDialog.h"
#include "platform/ui/DirectoryListBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TGetDirectoryDialog : public host::TServerDialog {
public:
    TGetDirectoryDialog();

    // True on OK, with Folder the chosen folder; otherwise Folder is left as it was.
    bool Execute(std::string& Folder);

    // No system buttons on its frame, themed or not.
    ui::TBorderIcons GetBorderIcons() const override { return 0; }

private:
    ui::TDriveComboBox* DriveCbx = add<ui::TDriveComboBox>("DriveCbx", {8, 8, 233, 21});
    ui::TLabel* DirectoryLbl = add<ui::TLabel>("DirectoryLbl", {8, 36, 233, 13});
    ui::TDirectoryListBox* DirectoryLbx = add<ui::TDirectoryListBox>("DirectoryLbx", {8, 54, 233, 180});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {85, 244, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {166, 244, 75, 25}, ui::mrCancel);
};

// Runs the dialog from Folder; 1 with Folder the choice on OK, else 0 with Folder unchanged.
int32_t RunGetDirectoryDialog(std::string& Folder);

} // namespace dialogs
