/*
 * Reads and writes design rules kept as named fields on the editor's objects. Each entry turns its
 * handle into the rule's fields through RuleFields, then moves values between those fields and the
 * caller's pointers. Entries that use the same field name share one value, so a change made
 * through one is seen through the others. Sub-scopes are a list flattened into numbered field
 * names with a count beside them: they are appended, counted, read by index and cleared as a
 * whole.
 */
#include "platform/boardmill/RuleBehaviour.h"

#include <algorithm>

namespace boardmill {
namespace {

// Answers null both for an unknown handle and for an object of another kind, so a track's handle
// is refused like a missing one. The pointer leads into the editor's own object, not to a copy:
// writes through it change the rule.
TFields* RuleFields(int32_t handle) {
    TBoardObject* object = Editor().Object(handle);
    return object && object->Kind == kObjectRule ? &object->Fields : nullptr;
}

// Scope 1, index 0 and "Kind" give "Scope1.0.Kind". Adding and reading must both build names here,
// or stored values would not be found again.
std::string ScopeField(uint8_t scope, int32_t index, std::string_view name) {
    return "Scope" + std::to_string(scope) + "." + std::to_string(index) + "." + std::string(name);
}

// Gives "Scope1.Count" for scope 1. It cannot clash with a sub-scope's field, which has a number
// after the first dot.
std::string ScopeCountField(uint8_t scope) {
    return "Scope" + std::to_string(scope) + ".Count";
}

} // namespace

int32_t TRuleBehaviour::PcbApi_QueryRule(uint8_t mode, int32_t rule, TPcbRuleRecord* record) {
    TFields* f = RuleFields(rule);
    if (!f) return kFailed;
    // A null record on a valid rule still succeeds, so a caller can test whether a handle is a
    // rule without exchanging anything.
    if (!record) return kDone;
    // Stored without the "Record." prefix because PcbApi_QueryRuleEx and PcbApi_QueryRuleExt use
    // the same field; the rule has one kind whichever entry sets it.
    Exchange(mode, *f, "RuleKind", &record->Kind);
    ExchangeArray(mode, *f, "Record.Byte", record->Bytes.data(), int32_t(record->Bytes.size()));
    ExchangeArray(mode, *f, "Record.Text", record->Texts.data(), int32_t(record->Texts.size()));
    ExchangeArray(mode, *f, "Record.MoreByte", record->MoreBytes.data(), int32_t(record->MoreBytes.size()));
    ExchangeArray(mode, *f, "Record.Value", record->Values.data(), int32_t(record->Values.size()));
    ExchangeArray(mode, *f, "Record.MoreText", record->MoreTexts.data(), int32_t(record->MoreTexts.size()));
    return kDone;
}

int32_t TRuleBehaviour::PcbApi_QueryRuleEx(uint8_t mode, int32_t rule, uint8_t* kind, uint8_t* byteA,
                                           int32_t* valueA, uint8_t* byteB, TPcbShortString* scope1,
                                           TPcbShortString* scope2) {
    // A null from RuleFields is passed on unchecked, which leaves the answer for a bad handle to
    // ExchangeFields. The texts "Scope1" and "Scope2" are fields of their own, apart from the
    // numbered sub-scopes.
    return ExchangeFields(mode, RuleFields(rule), Named("RuleKind", kind), Named("ByteA", byteA),
                          Named("ValueA", valueA), Named("ByteB", byteB), Named("Scope1", scope1),
                          Named("Scope2", scope2));
}

int32_t TRuleBehaviour::PcbApi_QueryRuleExt(uint8_t mode, int32_t rule, uint8_t* kind, uint8_t* byteA,
                                            uint8_t* byteB) {
    return ExchangeFields(mode, RuleFields(rule), Named("RuleKind", kind), Named("ByteA", byteA),
                          Named("ByteB", byteB));
}

// The name has its own field, so setting it here does not alter the texts of the full record.
int32_t TRuleBehaviour::PcbApi_QueryRuleExtEx(uint8_t mode, int32_t rule, TPcbShortString* name) {
    return ExchangeFields(mode, RuleFields(rule), Named("Name", name));
}

void TRuleBehaviour::PcbApi_SetState_DeleteAllSubScopes(int32_t rule, uint8_t scope) {
    TFields* f = RuleFields(rule);
    if (!f) return;
    // The closing dot matters: "Scope1." matches "Scope1.0.Kind" and "Scope1.Count" but neither
    // the text field "Scope1" nor anything of scope 10. The count is erased together with the
    // entries it describes.
    const std::string prefix = "Scope" + std::to_string(scope) + ".";
    std::erase_if(f->Values, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

void TRuleBehaviour::PcbApi_SetState_AddSubscope(int32_t rule, uint8_t scope, uint8_t kind,
                                                 TPcbShortString* text, uint8_t byteA, uint8_t byteB,
                                                 int32_t valueA, int32_t valueB, int32_t valueC,
                                                 int32_t valueD) {
    TFields* f = RuleFields(rule);
    if (!f) return;
    // The current count is the next free index. With a count of 2 the new fields go under
    // "Scope1.2." and the count becomes 3, leaving entries 0 and 1 as they were.
    const int32_t index = int32_t(f->Integer(ScopeCountField(scope)));
    f->Set(ScopeField(scope, index, "Kind"), int64_t{kind});
    // A null text is stored as an empty one, so the entry still gets its Text field.
    f->Set(ScopeField(scope, index, "Text"), text ? PcbText(*text) : std::string());
    f->Set(ScopeField(scope, index, "ByteA"), int64_t{byteA});
    f->Set(ScopeField(scope, index, "ByteB"), int64_t{byteB});
    f->Set(ScopeField(scope, index, "ValueA"), int64_t{valueA});
    f->Set(ScopeField(scope, index, "ValueB"), int64_t{valueB});
    f->Set(ScopeField(scope, index, "ValueC"), int64_t{valueC});
    f->Set(ScopeField(scope, index, "ValueD"), int64_t{valueD});
    f->Set(ScopeCountField(scope), int64_t{index + 1});
}

// Answers 0 for a handle that is not a rule as well as for an empty scope, so a loop over the
// sub-scopes simply does not run.
int32_t TRuleBehaviour::PcbApi_GetState_SubScopesCount(int32_t rule, uint8_t scope) {
    TFields* f = RuleFields(rule);
    return f ? int32_t(f->Integer(ScopeCountField(scope))) : 0;
}

void TRuleBehaviour::PcbApi_GetState_SubscopeAt(int32_t rule, uint8_t scope, int32_t index, uint8_t* kind,
                                                TPcbShortString* text, uint8_t* byteA, uint8_t* byteB,
                                                int32_t* valueA, int32_t* valueB, int32_t* valueC,
                                                int32_t* valueD) {
    TFields* f = RuleFields(rule);
    // With a count of 3, indexes 0 to 2 pass. Otherwise the outputs keep what the caller had in
    // them and nothing signals it, so check the count first.
    if (!f || index < 0 || index >= f->Integer(ScopeCountField(scope))) return;
    // The mode is fixed to reading; changing a stored sub-scope means clearing the scope and
    // adding its entries again.
    Exchange(kRead, *f, ScopeField(scope, index, "Kind"), kind);
    Exchange(kRead, *f, ScopeField(scope, index, "Text"), text);
    Exchange(kRead, *f, ScopeField(scope, index, "ByteA"), byteA);
    Exchange(kRead, *f, ScopeField(scope, index, "ByteB"), byteB);
    Exchange(kRead, *f, ScopeField(scope, index, "ValueA"), valueA);
    Exchange(kRead, *f, ScopeField(scope, index, "ValueB"), valueB);
    Exchange(kRead, *f, ScopeField(scope, index, "ValueC"), valueC);
    Exchange(kRead, *f, ScopeField(scope, index, "ValueD"), valueD);
}

// RuleFields checks that the object is a rule, not which RuleKind it has, so the caller must pick
// the constraint entry that suits the rule.
int32_t TRuleBehaviour::PcbApi_QueryRuleClearanceConstraint(uint8_t mode, int32_t rule, int32_t* gap) {
    return ExchangeFields(mode, RuleFields(rule), Named("Gap", gap));
}

int32_t TRuleBehaviour::PcbApi_QueryRuleMaxMinWidthConstraint(uint8_t mode, int32_t rule, int32_t* widthA,
                                                              int32_t* widthB) {
    return ExchangeFields(mode, RuleFields(rule), Named("WidthA", widthA), Named("WidthB", widthB));
}

// Shares WidthA and WidthB with the shorter entry above; a write through that one leaves WidthC
// unchanged.
int32_t TRuleBehaviour::PcbApi_QueryRuleMaxMinWidthConstraintExt(uint8_t mode, int32_t rule, int32_t* widthA,
                                                                 int32_t* widthB, int32_t* widthC) {
    return ExchangeFields(mode, RuleFields(rule), Named("WidthA", widthA), Named("WidthB", widthB),
                          Named("WidthC", widthC));
}

int32_t TRuleBehaviour::PcbApi_QueryRulePowerPlaneConnectStyleRule(uint8_t mode, int32_t rule, uint8_t* style,
                                                                   int32_t* expansion,
                                                                   int32_t* conductorWidth,
                                                                   int32_t* conductorCount, int32_t* airGap) {
    return ExchangeFields(mode, RuleFields(rule), Named("Style", style), Named("Expansion", expansion),
                          Named("ConductorWidth", conductorWidth), Named("ConductorCount", conductorCount),
                          Named("AirGap", airGap));
}

int32_t TRuleBehaviour::PcbApi_QueryRuleSolderMaskExpansionRule(uint8_t mode, int32_t rule,
                                                                int32_t* expansion) {
    // Named apart from the "Expansion" of the power plane entry, so the two values cannot
    // overwrite each other on one rule.
    return ExchangeFields(mode, RuleFields(rule), Named("MaskExpansion", expansion));
}

int32_t TRuleBehaviour::PcbApi_QueryRuleShortCircuitConstraint(uint8_t mode, int32_t rule, uint8_t* allowed) {
    return ExchangeFields(mode, RuleFields(rule), Named("Allowed", allowed));
}

int32_t TRuleBehaviour::PcbApi_QueryRuleMinimumAnnularRingRule(uint8_t mode, int32_t rule, int32_t* minimum) {
    return ExchangeFields(mode, RuleFields(rule), Named("Minimum", minimum));
}

} // namespace boardmill
