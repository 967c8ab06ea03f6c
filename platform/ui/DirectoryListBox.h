#pragma once
// The class library's folder list and drive box.
//
// Folder list (TDirectoryListBox):
// - Items: one per level of the current folder, from its root ("C:\", "/") down to the folder
//   itself, then the folder's sub-folders in name order; the folder's own item is selected.
// - Directory has no trailing separator, except at a root. A folder that does not exist can be
//   set: it shows its levels and no sub-folders.
// - A double click, or OpenCurrent, makes the selected item's folder the current one; every
//   change of the folder shows it in the linked label and drive box, then runs OnChange.
//
// Drive box (TDriveComboBox): a list-only combo box of drives: this system's root "/" and the
// drive of the linked folder list's folder ("C:") when it has one. A user's choice of a drive
// moves the linked folder list to that drive's root.
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"

#include <string>
#include <string_view>

namespace ui {

class TDriveComboBox;

class TDirectoryListBox : public TListBox {
public:
    explicit TDirectoryListBox(TComponent* owner);

    const std::string& Directory() const { return Directory_; }
    void SetDirectory(std::string_view path);
    // The folder an item stands for.
    std::string GetItemPath(int32_t index) const;
    void OpenCurrent();

    void SetDirLabel(TLabel* label);
    void SetDriveCombo(TDriveComboBox* combo) { DriveCombo_ = combo; }

    TNotifyEvent OnChange;

protected:
    void DblClick() override;

private:
    std::string Directory_;
    std::vector<std::string> Paths_; // the folder of each item
    TLabel* DirLabel_ = nullptr;
    TDriveComboBox* DriveCombo_ = nullptr;
};

class TDriveComboBox : public TComboBox {
public:
    explicit TDriveComboBox(TComponent* owner);

    void SetDirList(TDirectoryListBox* list);
    // Lists the drives again and shows the one of the folder.
    void ShowDriveOf(std::string_view folder);

protected:
    void Click() override;

private:
    TDirectoryListBox* DirList_ = nullptr;
};

// The drive of a path: "C:" for "C:\DATA", "/" for anything else.
std::string DriveOfPath(std::string_view path);

} // namespace ui
