#pragma once
// The composite definition: one text with the new layer's name and polarity, then per member
// layer its name, its sense (0 dark, 1 clear) and its spread, all joined by "," with nothing
// added ("gnd_merge,1,l2,0,0.010,l3,1,"). Lists of definitions are joined by "<MERGEDEF>".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr const char* kMergeDefSeparator = "<MERGEDEF>";
inline constexpr const char* kDarkSense = "Dark";
inline constexpr const char* kClearSense = "Clear";
inline constexpr int32_t kMaxMemberRows = 500;

// One member row as the editor shows it: the sense and spread cells stay empty when the text
// had nothing for them.
struct TCompositeMember {
    std::string Layer;
    std::string Sense;
    std::string Spread;
    friend bool operator==(const TCompositeMember&, const TCompositeMember&) = default;
};

struct TCompositeRecipe {
    bool Negative = false;
    std::vector<TCompositeMember> Members;
};

// Reads leniently: the name field is skipped; a field goes into its place only when a ","
// follows it, except that a last sense or spread is taken as it stands. At most kMaxMemberRows
// members.
TCompositeRecipe ReadCompositeDefinition(std::string_view Definition);
// Members with an empty layer take no part; a sense other than exactly "Dark" is written as 1.
std::string BuildCompositeDefinition(std::string_view Name, const TCompositeRecipe& Recipe);
// The members that took part in the last build.
int32_t CountCompositeMembers(const TCompositeRecipe& Recipe);

// A name or spread holding "," or "<MERGEDEF>" would read back as other fields or definitions.
bool HoldsDefinitionSeparator(std::string_view Text);

std::vector<std::string> SplitDefinitionList(std::string_view List);
std::string JoinDefinitionList(const std::vector<std::string>& Definitions);
// The composite's display name: the definition up to its first ",".
std::string CompositeName(std::string_view Definition);

// A spread text in engine units of 1/20000 inch, from inches or (Metric) millimetres, rounded
// to the nearest with halves to even; no number counts as 0.
int32_t SpreadToEngineUnits(std::string_view Spread, bool Metric);

} // namespace dialogs
