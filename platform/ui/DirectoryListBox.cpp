/*
 * Keeps a folder list and a drive box in step with one current folder. SetDirectory is the centre:
 * it splits a path into root and levels, adds the sub-folders it finds, rebuilds the items, then
 * updates the linked label and drive box. A double click leads back into it with the chosen item's
 * path, and a click in the drive box leads into it with a drive's root. Paths_ runs parallel to
 * the list items, so both have to be rebuilt together and in the same order.
 */
#include "platform/ui/DirectoryListBox.h"

#include "platform/win/FileSystem.h"

#include <cctype>

namespace ui {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool HasDriveLetter(std::string_view path) {
    // The cast matters because isalpha is undefined for negative char values.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// The root of a path with its separator ("C:\", "/"), or "" for a relative path.
std::string RootOf(std::string_view path) {
    if (HasDriveLetter(path)) return std::string(path.substr(0, 2)) + (path.size() > 2 ? path[2] : '\\');
    if (!path.empty() && IsSeparator(path[0])) return std::string(1, path[0]);
    return "";
}

// Separators of a folder are those it was written with: "\" when it holds no "/".
char SeparatorOf(std::string_view path) {
    // A path with neither separator, or with both, gets "/".
    return path.find('/') != std::string_view::npos || path.find('\\') == std::string_view::npos ? '/' : '\\';
}

// Runs of separators and a trailing one yield no empty levels: "a//b/" gives "a" and "b".
std::vector<std::string> Levels(std::string_view rest) {
    std::vector<std::string> levels;
    std::string level;
    for (char c : rest) {
        if (!IsSeparator(c)) {
            level += c;
        } else if (!level.empty()) {
            levels.push_back(level);
            level.clear();
        }
    }
    if (!level.empty()) levels.push_back(level);
    return levels;
}

// A root already ends in its separator, so "C:\" and "DATA" give "C:\DATA" without doubling it. An
// empty folder, the start of a relative path, adds none.
std::string Joined(const std::string& folder, const std::string& name, char separator) {
    if (folder.empty()) return name;
    return IsSeparator(folder.back()) ? folder + name : folder + separator + name;
}

} // namespace

std::string DriveOfPath(std::string_view path) {
    return HasDriveLetter(path) ? std::string(path.substr(0, 2)) : "/";
}

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TListBox(owner) {
    // No label, drive box or handler is linked yet, so this only fills the list.
    SetDirectory(win::GetCurrentDirectory());
}

// For "C:\DATA\SUB" the first items are "C:\", "DATA" and "SUB", with the paths "C:\", "C:\DATA"
// and "C:\DATA\SUB"; sub-folders follow.
void TDirectoryListBox::SetDirectory(std::string_view path) {
    const std::string root = RootOf(path);
    const char separator = SeparatorOf(path);
    std::vector<std::string> names;
    Paths_.clear();
    std::string folder = root;
    if (!root.empty()) {
        names.push_back(root);
        Paths_.push_back(root);
    }
    for (const std::string& level : Levels(path.substr(root.size()))) {
        folder = Joined(folder, level, separator);
        names.push_back(level);
        Paths_.push_back(folder);
    }
    Directory_ = folder;
    // Taken before the sub-folders are appended, so it is the index of the folder itself: 2 for
    // "C:\DATA\SUB", and -1 for an empty path.
    const int32_t current = int32_t(Paths_.size()) - 1;
    for (const win::FindEntry& entry : win::FindFiles(Joined(folder, "*", separator))) {
        if (!entry.IsDirectory) continue;
        names.push_back(entry.Name);
        Paths_.push_back(Joined(folder, entry.Name, separator));
    }
    Items().Clear();
    for (const std::string& name : names) Items().Add(name);
    SetItemIndex(current);
    if (DirLabel_) DirLabel_->SetCaption(Directory_);
    if (DriveCombo_) DriveCombo_->ShowDriveOf(Directory_);
    // Runs last, so a handler finds the items, label and drive box already showing the new folder.
    if (OnChange) OnChange(this);
}

std::string TDirectoryListBox::GetItemPath(int32_t index) const {
    // Answers a copy, which OpenCurrent depends on: SetDirectory clears Paths_ while it is still
    // reading the path it was given.
    return index >= 0 && size_t(index) < Paths_.size() ? Paths_[size_t(index)] : std::string();
}

void TDirectoryListBox::OpenCurrent() {
    if (ItemIndex() >= 0) SetDirectory(GetItemPath(ItemIndex()));
}

void TDirectoryListBox::SetDirLabel(TLabel* label) {
    DirLabel_ = label;
    if (DirLabel_) DirLabel_->SetCaption(Directory_);
}

void TDirectoryListBox::DblClick() {
    TListBox::DblClick();
    OpenCurrent();
}

TDriveComboBox::TDriveComboBox(TComponent* owner) : TComboBox(owner) {
    SetStyle(csDropDownList);
    ShowDriveOf(win::GetCurrentDirectory());
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
    DirList_ = list;
    if (!list) return;
    list->SetDriveCombo(this);
    ShowDriveOf(list->Directory());
}

void TDriveComboBox::ShowDriveOf(std::string_view folder) {
    const std::string drive = DriveOfPath(folder);
    Items().Clear();
    Items().Add("/");
    // The root is already listed, so it is not added a second time.
    if (drive != "/") Items().Add(drive);
    SetItemIndex(Items().IndexOf(drive));
}

void TDriveComboBox::Click() {
    TComboBox::Click();
    if (!DirList_ || ItemIndex() < 0) return;
    // A copy is needed because SetDirectory calls back into ShowDriveOf, which clears these items.
    const std::string drive = Items().Strings(ItemIndex());
    // Choosing the drive already in use leaves the list in its present folder instead of jumping
    // to the root.
    if (DriveOfPath(DirList_->Directory()) != drive)
        DirList_->SetDirectory(drive == "/" ? "/" : drive + "\\");
}

} // namespace ui
