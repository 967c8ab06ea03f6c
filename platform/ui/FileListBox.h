#pragma once
// The class library's file list: the names (without folder) of the files of one folder that
// match the mask ("*.*" by default: every file), in name order; folders are not listed.
// Setting the folder or the mask lists again; a folder that does not exist lists nothing.
#include "platform/ui/ListBox.h"

#include <string>
#include <string_view>

namespace ui {

class TFileListBox : public TListBox {
public:
    explicit TFileListBox(TComponent* owner);

    const std::string& Directory() const { return Directory_; }
    void SetDirectory(std::string_view folder);
    const std::string& Mask() const { return Mask_; }
    void SetMask(std::string_view mask);
    // Lists the folder again.
    void Update();

private:
    std::string Directory_;
    std::string Mask_ = "*.*";
};

} // namespace ui
