#pragma once
// The names and folder of the output files of one document: a header text, the folder and
// three string lists (output names, original names, layer types).
#include "camdata/StringsList.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace dialogs {

class TTempFilesInfo {
public:
    explicit TTempFilesInfo(int32_t Document);
    // Header, folder and output names both ways; the original names and layer types are only
    // read.
    void Transfer(int32_t Direction);
    // The same through [ExportCentroid]; a write stores the folder and the output name only.
    void TransferIni(int32_t Direction);
    void SetFolder(std::string_view Text);

    int32_t Document;
    TCAMStringsList OutputNames;
    TCAMStringsList OriginalNames;
    TCAMStringsList LayerTypes;
    std::array<char, kListTextSize> Header{};
    std::array<char, kListTextSize> Folder{};
};

} // namespace dialogs
