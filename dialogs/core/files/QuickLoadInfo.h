#pragma once
// What the quick load hands the engine: the Gerber number format and load options, the
// aperture rule, the folder and the files to read from it.
#include "camdata/GerbOptions.h"
#include "camdata/GerbSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

class TQuickLoadInfo {
public:
    explicit TQuickLoadInfo(int32_t Document) : Document(Document) {}
    // The engine fills the format and options; handing back is one call per file (index from
    // 0), or one call with index -1 and no file name when there is none.
    void Transfer(int32_t Direction);

    int32_t Document;
    TGerbOptions Options;
    TGerbSettings Settings;
    std::string ApertureRule;
    std::string Folder;
    std::vector<std::string> Files;
};

} // namespace dialogs
