#pragma once
// The design-rule objects of the model (kind 14) in their three forms: the full record, the
// form the export writes and the form the reload reads with its two scopes. The rule-specific
// values (clearance, widths ...) are not cached: their users query them by rule handle.
#include "host/pcb/PcbObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {

class TPcbRule : public TPCBObject {
public:
    explicit TPcbRule(int32_t objectHandle) : TPCBObject(objectHandle, kPcbRule) {}
    int32_t Transfer(uint8_t mode) override;

    TPcbRuleRecord Record;
};

class TPcbRuleEx : public TPCBObject {
public:
    explicit TPcbRuleEx(int32_t objectHandle);
    // The rule query; when it answers 1 that ends it, otherwise the name query's answer.
    int32_t Transfer(uint8_t mode) override;

    uint8_t RuleKind = 0; // index of PcbRuleKindNames
    std::string Name;
    uint8_t RuleByteA = 0;
    int32_t RuleValueA = -1;
    uint8_t RuleByteB = 0;
    std::string Scope1Expression = "All";
    std::string Scope2Expression = "All";
};

// One entry of the editor's sub-scope record.
struct TPcbSubScope {
    uint8_t Kind = 0;
    std::string Text;
    uint8_t ByteA = 0, ByteB = 0;
    std::array<int32_t, 4> Values{};
};

// The sub-scopes of one scope (0 or 1) of one rule.
class TPcbScope {
public:
    TPcbScope(int32_t ruleHandle, uint8_t scopeIndex) : RuleHandle(ruleHandle), ScopeIndex(scopeIndex) {}
    // Read: the editor's entries replace the list (1 when it has none); any other mode replaces
    // the editor's with the list's (0).
    int32_t Transfer(uint8_t mode);

    int32_t RuleHandle;
    uint8_t ScopeIndex;
    std::vector<TPcbSubScope> Entries;
};

class TPcbRuleExt : public TPCBObject {
public:
    explicit TPcbRuleExt(int32_t objectHandle) : TPCBObject(objectHandle, kPcbRule) {}
    // Kind, name and both scopes; the name query's answer (1 from the rule query ends it).
    int32_t Transfer(uint8_t mode) override;

    uint8_t RuleKind = 0;
    std::string Name;
    uint8_t RuleByteA = 0, RuleByteB = 0;
    TPcbScope Scope0{0, 0};
    TPcbScope Scope1{0, 1};
};

} // namespace host
