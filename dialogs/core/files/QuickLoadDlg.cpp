/*
 * Collects a folder's files and shared import options for one quick load. The constructor links
 * the drive box, folder list and file list so that a choice in one updates the next, then fills
 * info from the engine. The two option buttons edit info directly; GetState_AllControls adds the
 * files, folder and rule and sends everything.
 */
#include "dialogs/core/files/QuickLoadDlg.h"

#include "camdata/TransferDirection.h"
#include "dialogs/core/files/ImportDialogParts.h"
#include "dialogs/core/library/GerbOptionsDlg.h"
#include "platform/win/VirtualKeys.h"

namespace dialogs {

namespace {

constexpr const char* kCaption = "File Import - Quick Load";
constexpr const char* kSettingsCaption = "File(s) Import Settings";
// What the label shows until the number format is changed.
constexpr const char* kDesignSummary = "Start Units:  2.3 Trail Metric";

} // namespace

TQuickLoadDlg::TQuickLoadDlg(int32_t Document) : info(Document) {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(424);
    SetClientHeight(309);
    OptionsLbl->SetCaption(kDesignSummary);
    OptionsBtn->SetCaption("O&ptions...");
    UnitsBtn->SetCaption("&Units...");
    RuleCbx->SetTransparent(false);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    DriveCbx->SetDirList(FolderLbx);
    FolderLbx->SetDirLabel(FolderLbl);
    FolderLbx->OnChange = [this](ui::TObject*) { FileLbx->SetDirectory(FolderLbx->Directory()); };
    FolderLbx->OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
        if (key == win::VK_RIGHT) FolderLbx->OpenCurrent();
    };
    // OnChange reports later changes, so the starting folder is given to the file list here.
    FileLbx->SetDirectory(FolderLbx->Directory());
    OptionsBtn->OnClick = [this](ui::TObject*) { RunGerbOptionsDialog(info.Options); };
    UnitsBtn->OnClick = [this](ui::TObject*) {
        ChangeImportSettings(kSettingsCaption, info.Settings, *OptionsLbl);
    };

    FillApertureRuleCombo(*RuleCbx);
    info.Transfer(kEngineFills);
}

bool TQuickLoadDlg::GetState_AllControls() {
    // Every file the list shows is read, whatever is selected in it.
    info.Files.clear();
    // The order in the list becomes the index each file is sent with.
    for (int32_t i = 0; i < FileLbx->Count(); ++i) info.Files.push_back(FileLbx->Items()[i]);
    info.Folder = FolderLbx->Directory();
    info.ApertureRule = RuleCbx->Text();
    // An empty list still makes one call, with index -1.
    info.Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
