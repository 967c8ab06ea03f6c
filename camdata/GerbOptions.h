#pragma once
// How a Gerber file is to be read. A new object holds zeros until it is loaded or filled by
// the engine. Its settings-file section is the caller's: keys "Newline" (default 0),
// "EndString" (a text whose first character is used, default "*"; an empty value keeps "*")
// and "360Arc" (default 0).
#include <cstdint>
#include <string_view>

namespace dialogs {

struct TGerbOptions {
    int32_t Newline = 0;   // 1 when a line break ends a block
    int32_t EndString = 0; // the character code of the end-of-block character
    int32_t Arc360 = 0;    // 1 when arcs are read as full circles by default

    void LoadFromIni(std::string_view Section);
    void SaveToIni(std::string_view Section) const;
};

} // namespace dialogs
