#pragma once
// The number format of Gerber and NC files, as the engine exchanges it. A new object holds
// zeros until it is loaded or filled by the engine. Its settings-file section is the caller's:
// keys "Lead", "Trail", "Units", "Type", "Zero" (defaults 2, 3, 0, 0, 1).
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

struct TGerbSettings {
    int32_t Lead = 0;  // integer digits
    int32_t Trail = 0; // decimal digits
    int32_t Units = 0; // 0 inch, 1 millimetre
    int32_t Zero = 0;  // zero suppression: 0 leading, 1 trailing, 2 none
    int32_t Type = 0;  // 0 absolute, 1 incremental

    void LoadFromIni(std::string_view Section);
    void SaveToIni(std::string_view Section) const;
};

// "Start Units: 2.3 Trailing Abs Inch " (Short: "2.3 Trailing Abs Inch "); every word keeps its
// trailing blank.
void GerbSettingsSummary(const TGerbSettings& Settings, bool Short, std::string& Text);

} // namespace dialogs
