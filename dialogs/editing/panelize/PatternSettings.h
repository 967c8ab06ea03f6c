#pragma once
// The fill pattern as stored in its section of the settings file: [Venting] for venting,
// [Pour] for copper pour, each with defaults of its own.
#include <cstdint>
#include <string>

namespace dialogs {

inline constexpr int32_t kPatternVenting = 0, kPatternPour = 1;
// The D-codes a pattern may use.
inline constexpr int32_t kMinPatternDCode = 10, kMaxPatternDCode = 10000;

struct TPatternSettings {
    int32_t Use = 0, Image = 0, Type = 0, DCode = 0;
    double X = 0, Y = 0;
    std::string Size, Shape;
};

const char* PatternSection(int32_t Mode);
TPatternSettings ReadPatternSettings(int32_t Mode);
void WritePatternSettings(int32_t Mode, const TPatternSettings& Settings, const std::string& XText,
                          const std::string& YText);

// The D-code of the stored shape and size, found or made by the engine; 0 when the size text
// is empty or the engine answers no aperture.
int32_t StoredPatternDCode(int32_t Document, const TPatternSettings& Settings);

inline bool ValidPatternDCode(int32_t DCode) {
    return DCode >= kMinPatternDCode && DCode <= kMaxPatternDCode;
}

} // namespace dialogs
