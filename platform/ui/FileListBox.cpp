/*
 * Both setters store their value and call Update, which searches the folder afresh and replaces
 * the whole item list.
 */
#include "platform/ui/FileListBox.h"

#include "platform/win/FileSystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ui {

TFileListBox::TFileListBox(TComponent* owner) : TListBox(owner) {}

void TFileListBox::SetDirectory(std::string_view folder) {
    Directory_ = std::string(folder);
    Update();
}

void TFileListBox::SetMask(std::string_view mask) {
    Mask_ = std::string(mask);
    Update();
}

void TFileListBox::Update() {
    std::vector<std::string> names;
    if (!Directory_.empty() && win::DirectoryExists(Directory_)) {
        std::string pattern = Directory_;
        if (pattern.back() != '/' && pattern.back() != '\\') pattern += '/';
        for (const win::FindEntry& entry : win::FindFiles(pattern + Mask_))
            if (!entry.IsDirectory) names.push_back(entry.Name);
    }
    std::sort(names.begin(), names.end());
    Items().BeginUpdate();
    Items().Clear();
    for (std::string& name : names) Items().Add(std::move(name));
    Items().EndUpdate();
    // An index into the old list would point at some other name in the new one.
    SetItemIndex(-1);
}

} // namespace ui
