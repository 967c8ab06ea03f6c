#pragma once
// Behaviour of the rule entries: the rule records, the sub-scopes of a rule's two scopes and
// the constraint values of the rule kinds the system reads or writes. A rule is an object of
// kind 14; its kind byte is the field "RuleKind", which every rule query shares.
#include "platform/boardmill/BehaviourSupport.h"

namespace boardmill {

struct TRuleBehaviour {
    int32_t PcbApi_QueryRule(uint8_t mode, int32_t rule, TPcbRuleRecord* record);
    int32_t PcbApi_QueryRuleEx(uint8_t mode, int32_t rule, uint8_t* kind, uint8_t* byteA, int32_t* valueA,
                               uint8_t* byteB, TPcbShortString* scope1, TPcbShortString* scope2);
    int32_t PcbApi_QueryRuleExt(uint8_t mode, int32_t rule, uint8_t* kind, uint8_t* byteA, uint8_t* byteB);
    int32_t PcbApi_QueryRuleExtEx(uint8_t mode, int32_t rule, TPcbShortString* name);

    void PcbApi_SetState_DeleteAllSubScopes(int32_t rule, uint8_t scope);
    void PcbApi_SetState_AddSubscope(int32_t rule, uint8_t scope, uint8_t kind, TPcbShortString* text,
                                     uint8_t byteA, uint8_t byteB, int32_t valueA, int32_t valueB,
                                     int32_t valueC, int32_t valueD);
    int32_t PcbApi_GetState_SubScopesCount(int32_t rule, uint8_t scope);
    void PcbApi_GetState_SubscopeAt(int32_t rule, uint8_t scope, int32_t index, uint8_t* kind,
                                    TPcbShortString* text, uint8_t* byteA, uint8_t* byteB, int32_t* valueA,
                                    int32_t* valueB, int32_t* valueC, int32_t* valueD);

    int32_t PcbApi_QueryRuleClearanceConstraint(uint8_t mode, int32_t rule, int32_t* gap);
    int32_t PcbApi_QueryRuleMaxMinWidthConstraint(uint8_t mode, int32_t rule, int32_t* widthA,
                                                  int32_t* widthB);
    int32_t PcbApi_QueryRuleMaxMinWidthConstraintExt(uint8_t mode, int32_t rule, int32_t* widthA,
                                                     int32_t* widthB, int32_t* widthC);
    int32_t PcbApi_QueryRulePowerPlaneConnectStyleRule(uint8_t mode, int32_t rule, uint8_t* style,
                                                       int32_t* expansion, int32_t* conductorWidth,
                                                       int32_t* conductorCount, int32_t* airGap);
    int32_t PcbApi_QueryRuleSolderMaskExpansionRule(uint8_t mode, int32_t rule, int32_t* expansion);
    int32_t PcbApi_QueryRuleShortCircuitConstraint(uint8_t mode, int32_t rule, uint8_t* allowed);
    int32_t PcbApi_QueryRuleMinimumAnnularRingRule(uint8_t mode, int32_t rule, int32_t* minimum);
};

} // namespace boardmill
