/*
 * Holds the rule table and moves the state of single rules between callers and the settings.
 * Settings keys are built from a prefix and the table's suffix, so the three values of a rule
 * belong together by name. StoreDRCRule writes normalised values, WriteDRCRuleTexts writes texts
 * as brought, and ReadDRCRule reads the results of both.
 */
#include "dialogs/editing/rules/DRCRules.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "platform/win/AsciiCase.h"

namespace dialogs {
namespace {

// The position gives the rule number and the description is what file records are matched by, so
// reordering or rewording changes which rule a grid row or a record reaches.
constexpr std::array<TDRCRule, kDRCRuleCount> kRules{{
    {"Min. Annular Ring (Drill->Pad)", "Ring_Drill_Pad", "5.0"},
    {"Min. Annular Ring (Drill->Mask)", "Ring_Drill_Mask", "5.0"},
    {"Min. Annular Ring (Pad->Mask", "Ring_Pad_Mask", "5.0"},
    {"Min. Clearance (Pad->Pad)", "Clear_Pad_Pad", "5.0"},
    {"Min. Clearance (Pad->Trace)", "Clear_Pad_Track", "5.0"},
    {"Min. Clearance (Trace->Trace)", "Clear_Track_Track", "5.0"},
    {"Min. Pad Diameter", "Min_Pad", "5.0"},
    {"Min. Trace Width", "Min_Track", "5.0"},
    {"Acid Traps", "Acid_Traps", "8.0"},
    {"Copper Slivers", "Copper_Slivers", "8.0"},
    {"Mask Slivers", "Mask_Slivers", "8.0"},
    {"Solder Bridging", "Solder_Bridging", "5.0"},
    {"Part->Part Spacing", "Part_Part_Spacing", "10.0"},
    {"Power/Ground Shorts", "Power_Ground_Shorts", nullptr},
    {"Non-Functional Pads", "NonFunctional_Pads", nullptr},
    {"Silkscreen Over Mask", "Silk_Over_Mask", "5.0"},
    {"Drill: Double Hits", "Drill_Double_Hits", nullptr},
    {"Drill: Touching Holes", "Drill_Touching_Holes", nullptr},
    {"Starved Thermals", "Starved_Thermals", nullptr},
    {"Net Shorts", "Net_Shorts", nullptr},
    {"Net Antennas", "Net_Antennas", nullptr},
}};

// Rows 1 to 8 show the first eight rules; rules 9 to 11 have no row.
constexpr int32_t kLastDirectRow = 8;
constexpr int32_t kHiddenRules = 3;

std::string Key(const char* prefix, int32_t Rule) {
    return std::string(prefix) + DRCRule(Rule).KeySuffix;
}

} // namespace

const TDRCRule& DRCRule(int32_t Rule) {
    // Rule 0 becomes a huge index after the cast, so at() throws instead of reading outside the
    // table.
    return kRules.at(size_t(Rule - 1));
}

// Row 8 gives 8, row 9 gives 12 and row 18 gives 21. The row is not checked: 0 comes back as 0,
// which is no rule.
int32_t RuleOfRow(int32_t Row) {
    return Row <= kLastDirectRow ? Row : Row + kHiddenRules;
}

bool RuleHasSize(int32_t Rule) {
    // The range is tested first, so a number outside the table gives false and never reaches the
    // throwing lookup.
    return Rule >= 1 && Rule <= kDRCRuleCount && DRCRule(Rule).DefaultSize != nullptr;
}

int32_t RuleOfDescription(std::string_view Description) {
    for (int32_t rule = 1; rule <= kDRCRuleCount; ++rule)
        if (win::EqualsNoCase(DRCRule(rule).Description, Description)) return rule;
    return 0;
}

TDRCRuleState ReadDRCRule(int32_t Rule) {
    TDRCRuleState state;
    // Only a 1 counts as on; a stored 2 reads as off.
    state.Check = SettingsFile().ReadInteger(kDRCSection, Key("Check_", Rule), 1) == 1;
    state.Fix = SettingsFile().ReadInteger(kDRCSection, Key("Fix_", Rule), 0) == 1;
    if (RuleHasSize(Rule))
        state.Size = SettingsFile().ReadString(kDRCSection, Key("Size_", Rule), DRCRule(Rule).DefaultSize);
    return state;
}

void StoreDRCRule(int32_t Rule, bool Check, bool Fix, std::string_view SizeText) {
    SettingsFile().WriteInteger(kDRCSection, Key("Check_", Rule), Check ? 1 : 0);
    SettingsFile().WriteInteger(kDRCSection, Key("Fix_", Rule), Fix ? 1 : 0);
    // Written for rules without a size as well; ReadDRCRule does not read the key back for those.
    SettingsFile().WriteString(kDRCSection, Key("Size_", Rule), DRCSizeText(SizeText));
}

void WriteDRCRuleTexts(int32_t Rule, std::string_view Check, std::string_view Fix, std::string_view Size) {
    SettingsFile().WriteString(kDRCSection, Key("Check_", Rule), win::TrimBlanks(Check));
    SettingsFile().WriteString(kDRCSection, Key("Fix_", Rule), win::TrimBlanks(Fix));
    SettingsFile().WriteString(kDRCSection, Key("Size_", Rule), win::TrimBlanks(Size));
}

void ResetDRCRules() {
    TSettingsEditSession store(SettingsFile());
    for (int32_t rule = 1; rule <= kDRCRuleCount; ++rule) {
        SettingsFile().WriteInteger(kDRCSection, Key("Check_", rule), 1);
        // A reset stores 1, while ReadDRCRule takes a missing key as 0, so resetting is not the
        // same as clearing the section.
        SettingsFile().WriteInteger(kDRCSection, Key("Fix_", rule), 1);
        const char* size = DRCRule(rule).DefaultSize;
        // A null default must not be turned into a string, hence the empty text.
        SettingsFile().WriteString(kDRCSection, Key("Size_", rule), size ? size : "");
    }
}

std::string DRCSizeText(std::string_view SizeText) {
    return FixedText(FloatFromText(SizeText), 1);
}

} // namespace dialogs
