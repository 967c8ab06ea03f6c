#pragma once
// "Open Aperture File": an aperture list file and the aperture wizard format to read it with.
// OK is only taken with both named, each in at most 255 characters (the engine's buffers);
// Browse offers the files of the format's extension.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TApertureOpenDlg : public TDorvelDialog {
public:
    TApertureOpenDlg();
    ~TApertureOpenDlg() override;

    bool SetState_AllControls() override;
    bool RunDialog() override;
    bool GetState_AllControls() override;

    const std::string& FormatName() const { return formatName; }
    const std::string& FileName() const { return fileName; }

private:
    std::string formatName;
    std::string fileName;

    ui::TLabel* FormatLbl = add<ui::TLabel>("FormatLbl", {8, 12, 140, 13});
    TXPComboBox* ApertureFormat = add<TXPComboBox>("ApertureFormat", {8, 28, 260, 21});
    ui::TLabel* FileLbl = add<ui::TLabel>("FileLbl", {8, 60, 140, 13});
    ui::packs::TTeEdit* ApertureFile = add<ui::packs::TTeEdit>("ApertureFile", {8, 76, 260, 21});
    ui::packs::TTeButton* BrowseButton = add<ui::packs::TTeButton>("BrowseButton", {276, 74, 75, 25});
    ui::packs::TTeButton* OkButton = add<ui::packs::TTeButton>("OkButton", {194, 112, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelButton =
        add<ui::packs::TTeButton>("CancelButton", {276, 112, 75, 25}, ui::mrCancel);
    ui::TOpenDialog* FileOpenDlg;

    void BrowseButtonClick();
    // Why OK cannot hand the names over; nullptr when it can.
    const char* Refusal() const;
};

} // namespace dialogs
