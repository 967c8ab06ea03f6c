#pragma once
// The quick load: every file of one folder is read into the document with one number format,
// one set of load options and one aperture rule. The folder is chosen with a drive box and a
// folder list (Right opens the selected folder); the file list shows what will be read.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/files/QuickLoadInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/DirectoryListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TQuickLoadDlg : public TDorvelDialog {
public:
    explicit TQuickLoadDlg(int32_t Document);

    bool GetState_AllControls() override;

    const TQuickLoadInfo& Info() const { return info; }

private:
    TQuickLoadInfo info;

    ui::TDriveComboBox* DriveCbx = add<ui::TDriveComboBox>("DriveCbx", {8, 8, 200, 21});
    ui::TLabel* FolderLbl = add<ui::TLabel>("FolderLbl", {8, 36, 200, 13});
    ui::TDirectoryListBox* FolderLbx = add<ui::TDirectoryListBox>("FolderLbx", {8, 54, 200, 160});
    ui::TFileListBox* FileLbx = add<ui::TFileListBox>("FileLbx", {216, 8, 200, 206});
    ui::TLabel* OptionsLbl = add<ui::TLabel>("OptionsLbl", {8, 224, 300, 13});
    TXPComboBox* RuleCbx = add<TXPComboBox>("RuleCbx", {8, 244, 200, 21});
    ui::packs::TTeButton* OptionsBtn = add<ui::packs::TTeButton>("OptionsBtn", {216, 242, 95, 25});
    ui::packs::TTeButton* UnitsBtn = add<ui::packs::TTeButton>("UnitsBtn", {321, 242, 95, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {260, 276, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {341, 276, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
