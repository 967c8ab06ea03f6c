/*
 * Declares the entries through which steps, design-rule errors, nets, info lines and macros are
 * queried and changed. The struct has no fields: a call finds its data through the handle it is
 * given, so separate instances work on the same documents. Indexes of steps, inserts, errors and
 * info lines count from 0, whereas net numbers count from 1.
 */
#pragma once
// Behaviour of the ODB++ steps, design-rule errors, nets, the Info report and the macro
// recording. The refresh entries send their items to the panel through the plug-in's exports.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TReportBehaviour {
    int32_t CAMAPI_QueryDocumentData_StepName(int32_t mode, int32_t document, int32_t step, char* name);
    int32_t CAMAPI_QueryDocumentData_StepNameSize(int32_t document);
    int32_t CAMAPI_QueryDocumentData_StepNumber(int32_t document);
    int32_t CAMAPI_ExecDocumentMethod_DeleteStep(int32_t document, int32_t step);
    // Answers 1 when the step exists and is now current, 0 when nothing changed.
    int32_t CAMAPI_ExecDocumentMethod_AssignCurrentStep(int32_t document, int32_t step);
    int32_t CAMAPI_ExecDocumentMethod_IsStepNested(int32_t document, int32_t step);
    int32_t CAMAPI_ExecDocumentMethod_FindStep(int32_t document, char* name, int32_t flag);
    void CAMAPI_ExecDocumentMethod_OnAddInsert(int32_t document, int32_t step);
    void CAMAPI_ExecDocumentMethod_DeleteInsert(int32_t document, int32_t step, int32_t insert);
    int32_t CAMAPI_QueryDocumentData_DatabaseInsert(int32_t mode, int32_t document, int32_t step,
                                                    int32_t insert, char* text);
    // A step has to be made current before this call for the tree to show it so, as
    // AssignCurrentStep does not refresh the tree.
    void CAMAPI_ExecDocumentMethod_RefreshODBStepsTree(int32_t document);

    int32_t CAMAPI_ExecDocumentMethod_RefreshDrcTree(int32_t document);
    // The indexes of later errors drop by one, so removing several by index should go from the
    // highest to the lowest.
    int32_t CAMAPI_ExecDocumentMethod_ClearDrcTreeItem(int32_t document, int32_t item);
    int32_t CAMAPI_DRCChecks_FixOneItem(int32_t document, int32_t check, int32_t item);
    // Answers how many errors were removed.
    int32_t CAMAPI_DRCChecks_FixAll(int32_t document, int32_t check);

    int32_t CAMAPI_ExecDocumentMethod_RefreshNetsTree(int32_t document);
    // Keeps the nets with the view's document.
    void CAMAPI_ZoomNets(int32_t view, int32_t* nets, int32_t count);
    void CAMAPI_GetNetNameFromNetNo(int32_t document, int32_t net, char* name);
    int32_t CAMAPI_GetNetNoFromNetName(int32_t document, char* name);
    int32_t CAMAPI_CountNets(int32_t document);
    // CountNets gives -1 without a netlist and 0 for an empty one; testing for more than 0 refuses
    // both.
    int32_t CAMAPI_RenameNetsAllowed(int32_t document) { return CAMAPI_CountNets(document) > 0 ? 1 : 0; }
    int32_t CAMAPI_CanCompareNets(int32_t document) { return CAMAPI_CountNets(document) > 0 ? 1 : 0; }
    // Builds no nets: 0 only says that the document is known, -1 that it is not.
    int32_t CAMAPI_GenerateNets(int32_t document) { return DocumentOf(document) ? 0 : -1; }
    // Turns the -1 of a missing netlist into 0, so a caller can use the answer as a size or loop
    // bound.
    int32_t CAMAPI_GetNetsSize(int32_t document) { return std::max(CAMAPI_CountNets(document), 0); }

    void CAMAPI_SetInfoQueryData(int32_t document, char* line, int32_t level);
    int32_t CAMAPI_GetInfoQuerySize(int32_t document);
    int32_t CAMAPI_GetInfoQueryType(int32_t document);
    void CAMAPI_GetInfoQueryData(int32_t document, char* line, int32_t* level, int32_t index);
    void CAMAPI_GetInfoQueryTitle(int32_t document, char* title);

    int32_t CAMAPI_RecordMacroCommand(int32_t document, int32_t kind, char* name, char* value);
    void CAMAPI_Set_MacroIsPlaying(int32_t document, int32_t playing);
    int32_t CAMAPI_QueryDocumentData_IsRecording(int32_t document);
    void MacroRecord(int32_t window, char* fileName);
    void MacroStopRecording(int32_t window);
};

} // namespace camvyro
