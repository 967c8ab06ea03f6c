#pragma once
// Where the aperture wizard keeps its formats: one INI file per format, named after it, in the
// folder "APTWIZ" below a root folder, each with the one section [APTWIZ].
namespace dialogs {

inline constexpr const char* kRuleFolder = "APTWIZ\\";
inline constexpr const char* kRuleMask = "APTWIZ\\*.awr";
inline constexpr const char* kRuleExtension = ".awr";
inline constexpr const char* kRuleSection = "APTWIZ";

} // namespace dialogs
