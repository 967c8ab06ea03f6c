#pragma once
// What the engine asks of an open-file dialog (filter, title, the operating system's
// open-dialog flags) and the files the user chose.
#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

class TOpenDialogInfo {
public:
    explicit TOpenDialogInfo(int32_t Document) : Document(Document) {}
    // The engine fills filter, title and flags; handing back is one call per chosen file.
    void Transfer(int32_t Direction);

    int32_t Document;
    std::string Filter; // at most 255 characters
    std::string Title;  // at most 255 characters
    int32_t Flags = 0;
    std::vector<std::string> Files;
};

} // namespace dialogs
