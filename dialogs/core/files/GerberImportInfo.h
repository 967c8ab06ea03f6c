#pragma once
// The Gerber import options of a document: number format, load options, dialect, automatic
// detection, the aperture file (the engine proposes its pattern) and the aperture rule.
#include "camdata/GerbOptions.h"
#include "camdata/GerbSettings.h"

#include <cstdint>
#include <string>

namespace dialogs {

class TGerberImportInfo {
public:
    explicit TGerberImportInfo(int32_t Document) : Document(Document) {}
    void Transfer(int32_t Direction);

    int32_t Document;
    TGerbOptions Options;
    TGerbSettings Settings;
    std::string Pattern; // at most 255 characters
    std::string ApertureFile;
    std::string ApertureRule;
    int32_t GerberType = 0; // 0 RS-274, 1 RS-274-X, 2 Fire9000
    int32_t AutoDetect = 0;
};

} // namespace dialogs
