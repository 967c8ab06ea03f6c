/*
 * Turns composite definitions from text into member rows and back, and splits and joins lists of
 * them. Reading and building are counterparts: the editor fills its grid from the recipe read and
 * builds the new text from the grid. Nothing is escaped, so names and spreads have to be checked
 * with HoldsDefinitionSeparator before a text is built.
 */
#include "dialogs/editing/layers/CompositeDefinition.h"

#include "camdata/QuillonUtils.h"
#include "camdata/Units.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr double kSpreadUnitsPerInch = 20000; // the engine takes spreads in 1/20000 inch

enum TMemberField { kLayerField, kSenseField, kSpreadField };

} // namespace

TCompositeRecipe ReadCompositeDefinition(std::string_view Definition) {
    TCompositeRecipe recipe;
    if (Definition.empty()) return recipe;
    size_t start = Definition.find(',');
    if (start == std::string_view::npos) return recipe;
    ++start;
    for (int32_t field = 1;; ++field) {
        const size_t comma = Definition.find(',', start);
        const bool last = comma == std::string_view::npos;
        const std::string_view text = Definition.substr(start, last ? std::string_view::npos : comma - start);
        // Fields count from 1 after the name: 1 is the polarity, then layer, sense and spread
        // repeat. In "gnd,1,l2,0,0.010" field 2 gives (2-2)%3 = 0, a layer, field 3 a sense and
        // field 4 a spread.
        const int32_t member = field == 1 ? 0 : (field - 2) % 3;
        if (field == 1) {
            if (!last) recipe.Negative = !text.empty() && text[0] == '1';
        } else if (member == kLayerField) {
            // A layer name that ends the text is dropped, so back() in the branches below has a
            // member to fill whenever a sense or spread is reached.
            if (last || int32_t(recipe.Members.size()) >= kMaxMemberRows) break;
            recipe.Members.push_back({std::string(text), {}, {}});
        } else if (member == kSenseField) {
            recipe.Members.back().Sense = !text.empty() && text[0] == '0' ? kDarkSense : kClearSense;
        } else {
            recipe.Members.back().Spread = std::string(text);
        }
        if (last) break;
        start = comma + 1;
    }
    return recipe;
}

std::string BuildCompositeDefinition(std::string_view Name, const TCompositeRecipe& Recipe) {
    std::string definition(Name);
    definition += Recipe.Negative ? ",1" : ",0";
    for (const TCompositeMember& member : Recipe.Members) {
        if (member.Layer.empty()) continue;
        definition += "," + member.Layer;
        // An empty sense is written as 1 and therefore reads back as "Clear".
        definition += member.Sense == kDarkSense ? ",0" : ",1";
        definition += "," + member.Spread;
    }
    return definition;
}

int32_t CountCompositeMembers(const TCompositeRecipe& Recipe) {
    return int32_t(std::count_if(Recipe.Members.begin(), Recipe.Members.end(),
                                 [](const TCompositeMember& member) { return !member.Layer.empty(); }));
}

std::vector<std::string> SplitDefinitionList(std::string_view List) {
    std::vector<std::string> definitions;
    const std::string_view separator = kMergeDefSeparator;
    // A separator at the end adds no empty definition, but a leading or doubled one does.
    while (!List.empty()) {
        const size_t at = List.find(separator);
        definitions.emplace_back(List.substr(0, at));
        if (at == std::string_view::npos) break;
        List.remove_prefix(at + separator.size());
    }
    return definitions;
}

std::string JoinDefinitionList(const std::vector<std::string>& Definitions) {
    std::string list;
    for (size_t i = 0; i < Definitions.size(); ++i) {
        if (i > 0) list += kMergeDefSeparator;
        list += Definitions[i];
    }
    return list;
}

bool HoldsDefinitionSeparator(std::string_view Text) {
    return Text.find(',') != std::string_view::npos ||
           Text.find(kMergeDefSeparator) != std::string_view::npos;
}

std::string CompositeName(std::string_view Definition) {
    return std::string(Definition.substr(0, Definition.find(',')));
}

// 0.010 inch gives 200 units, and so does 0.254 mm: 0.254 * 20000 / 25.4.
int32_t SpreadToEngineUnits(std::string_view Spread, bool Metric) {
    double units = FloatFromText(Spread) * kSpreadUnitsPerInch;
    if (Metric) units /= kMillimetresPerInch;
    return RoundToInt32(units);
}

} // namespace dialogs
