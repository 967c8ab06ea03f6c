/*
 * Moves design rules between the model and the editor through the PcbProcs wrappers. The plain
 * rule goes as one record, while the other two forms chain several queries. In those chains an
 * answer of 1 stops the sequence, and fields belonging to later steps keep their previous values.
 */
#include "host/pcb/PcbRules.h"

#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbTransfer.h"

namespace host {

int32_t TPcbRule::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    return PcbApi_QueryRule(mode, ObjectHandle, &Record);
}

TPcbRuleEx::TPcbRuleEx(int32_t objectHandle) : TPCBObject(objectHandle, kPcbRule) {
    // Neither query in Transfer takes the layer, so it is set here.
    Layer = kMultiLayer;
}

int32_t TPcbRuleEx::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    TPcbTextField scope1(Scope1Expression), scope2(Scope2Expression);
    const int32_t answer = PcbApi_QueryRuleEx(mode, ObjectHandle, &RuleKind, &RuleByteA, &RuleValueA,
                                              &RuleByteB, scope1.Data(), scope2.Data());
    // Both scopes are finished before the answer is tested, so in a read they are stored even when
    // the answer is 1.
    scope1.Finish(mode);
    scope2.Finish(mode);
    if (answer == 1) return 1;
    TPcbTextField name(Name);
    const int32_t named = PcbApi_QueryRuleExtEx(mode, ObjectHandle, name.Data());
    name.Finish(mode);
    return named;
}

int32_t TPcbScope::Transfer(uint8_t mode) {
    if (mode != kTransferRead) {
        // The editor's list is emptied first; otherwise its old entries would remain beside the
        // ones added below.
        PcbApi_SetState_DeleteAllSubScopes(RuleHandle, ScopeIndex);
        for (const TPcbSubScope& e : Entries)
            PcbApi_SetState_AddSubscope(RuleHandle, ScopeIndex, e.Kind, e.Text, e.ByteA, e.ByteB, e.Values[0],
                                        e.Values[1], e.Values[2], e.Values[3]);
        return 0;
    }
    Entries.clear();
    const int32_t count = PcbApi_GetState_SubScopesCount(RuleHandle, ScopeIndex);
    if (count == 0) return 1;
    for (int32_t index = 0; index < count; ++index) {
        // Entry and text are fresh in each round, so a value the editor leaves unwritten stays at
        // its default instead of repeating the previous entry's.
        TPcbSubScope entry;
        TPcbShortString text;
        PcbApi_GetState_SubscopeAt(RuleHandle, ScopeIndex, index, &entry.Kind, &text, &entry.ByteA,
                                   &entry.ByteB, &entry.Values[0], &entry.Values[1], &entry.Values[2],
                                   &entry.Values[3]);
        entry.Text = PcbText(text);
        Entries.push_back(std::move(entry));
    }
    return 0;
}

int32_t TPcbRuleExt::Transfer(uint8_t mode) {
    TransferBitFields(mode);
    if (PcbApi_QueryRuleExt(mode, ObjectHandle, &RuleKind, &RuleByteA, &RuleByteB) == 1) return 1;
    TPcbTextField name(Name);
    const int32_t answer = PcbApi_QueryRuleExtEx(mode, ObjectHandle, name.Data());
    name.Finish(mode);
    if (answer != 1) {
        for (TPcbScope* scope : {&Scope0, &Scope1}) {
            // The scopes are built with handle 0 and get the rule's handle only here, so this must
            // precede their Transfer. Their answers are dropped: an empty scope, which answers 1,
            // does not change the result.
            scope->RuleHandle = ObjectHandle;
            scope->Transfer(mode);
        }
    }
    return answer;
}

} // namespace host
