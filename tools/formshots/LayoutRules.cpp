/*
 * Runs a table of checks over one form. Each check appends to the same findings object, whose list
 * is moved out to the caller once the last has run.
 */
#include "tools/formshots/LayoutRules.h"

#include "tools/formshots/LayoutChecks.h"
#include "tools/formshots/LayoutTree.h"

namespace formshots {

namespace {

struct TRuleRow {
    TLayoutRule Rule;
    std::string_view Name;
    void (*Check)(TLayoutFindings&);
};

// Findings come out in row order, since the checks run from top to bottom. The table also supplies
// the rule names, so a rule without a row is neither checked nor named.
constexpr TRuleRow kRules[] = {
    {TLayoutRule::Inside, "inside", CheckInside}, {TLayoutRule::Overlap, "overlap", CheckOverlap},
    {TLayoutRule::Text, "text", CheckText},       {TLayoutRule::Buttons, "buttons", CheckButtons},
    {TLayoutRule::Tabs, "tabs", CheckTabs},
};

} // namespace

std::string_view LayoutRuleName(TLayoutRule rule) {
    for (const TRuleRow& row : kRules)
        if (row.Rule == rule) return row.Name;
    return "?";
}

void TLayoutFindings::Add(TLayoutRule rule, const ui::TControl& control, const std::string& what) {
    Found_.push_back({rule, ControlName(control), Form_.ClassName() + ": " + what});
}

std::vector<TLayoutViolation> CheckLayout(const ui::TCustomForm& form) {
    TLayoutFindings findings(form);
    for (const TRuleRow& row : kRules) row.Check(findings);
    return findings.Take();
}

} // namespace formshots
