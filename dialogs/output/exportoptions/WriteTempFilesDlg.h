#pragma once
// The files an output is about to write: one checked row per file, whose name can be edited,
// the output folder, and a pop-up menu to write, select or deselect rows and to change every
// file's extension. On OK an unchecked row hands an empty name back (the engine skips it).
// The rows come from the engine, or for the centroid export from the settings file.
#include "camdata/TempFilesInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dialogs {

// What is being written, as the caption names it.
enum TOutputKind : uint8_t { kWriteGerber = 0, kWriteODB = 1, kWriteCentroid = 7 };

// The check image of a row.
inline constexpr int32_t kRowUnchecked = 1;
inline constexpr int32_t kRowChecked = 2;

class TWriteTempFilesDlg : public TDorvelDialog {
public:
    // FromSettings 0: the lists are the engine's for Document; 1: [ExportCentroid]'s.
    TWriteTempFilesDlg(int32_t Document, uint8_t Kind, uint8_t FromSettings);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    uint8_t kind;
    uint8_t fromSettings;
    std::unique_ptr<TTempFilesInfo> info;
    std::vector<int32_t> entryOfRow; // the output-name entry each row stands for
    std::vector<bool> emptyName;     // by row: its name was edited to nothing

    ui::packs::TdxTreeList* FilesList = add<ui::packs::TdxTreeList>("FilesList", {8, 8, 425, 200});
    ui::packs::TTeEdit* FolderEdt = add<ui::packs::TTeEdit>("FolderEdt", {8, 216, 393, 21});
    ui::packs::TTeButton* BrowseBtn = add<ui::packs::TTeButton>("BrowseBtn", {408, 216, 25, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {277, 246, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {358, 246, 75, 25}, ui::mrCancel);
    ui::packs::TTePopupMenu* FilesMenu = new ui::packs::TTePopupMenu(this); // held by the dialog
    ui::TMenuItem* WriteItem = nullptr;
    bool folderChanged = false;

    void BuildList();
    void BuildMenu();
    void FillRows();
    bool IsChecked(int32_t row) const;
    void SetChecked(int32_t row, bool checked);
    void Toggle(ui::packs::TdxTreeListNode* node);
    void CheckAll(bool checked);
    bool AnyChecked() const;
    bool AnyEmptyName() const;
    // OK is offered while some row is checked and no row's name is empty.
    void UpdateOK();
    void MoveCurrent(int32_t step);
    void ChangeExtensions();
    void ChooseFolder();
    void NameEdited(ui::packs::TdxTreeListNode* node, const std::string& text);
};

// Appends "\" to a folder that does not end with a separator.
std::string WithTrailingSeparator(std::string Folder);

} // namespace dialogs
