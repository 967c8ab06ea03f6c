#pragma once
// Behaviour of the tables the export to a PCB document reads (nets, stackup, padstacks, split
// planes, rules, traces) and of the rule file the reload hands over, from the document's
// seeded TEnginePcbTables. Building a table answers 0 for a known document, -1 otherwise; the
// destroying entries change nothing. LoadRules keeps the text of the file it is given.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TPcbExportBehaviour {
    int32_t CAMAPI_CreatePadStacks(int32_t document);
    int32_t CAMAPI_CreateTraces(int32_t document);
    int32_t CAMAPI_GenerateStackup(int32_t document);
    int32_t CAMAPI_GetPadstackSize(int32_t document);
    int32_t CAMAPI_GetTracesSize(int32_t document);
    int32_t CAMAPI_GetStackupSize(int32_t document);
    int32_t CAMAPI_SplitPlanesSize(int32_t document);
    int32_t CAMAPI_GetRuleSizeByType(int32_t document);
    int32_t CAMAPI_GetBeamByPosition(int32_t document, int32_t position);
    int32_t CAMAPI_GetTraceBeamByPosition(int32_t document, int32_t position);
    // Padstack k is the k-th run of one PadstackNo: its size is its count of elements on signal
    // layers (types 0 to 2); it is blind or buried when BlindBuriedPadstacks holds its number.
    int32_t CAMAPI_GetPadstackSizeEx(int32_t document, int32_t padstack);
    int32_t CAMAPI_IsBlindBurriedVia(int32_t document, int32_t padstack);
    void CAMAPI_GetStackupItemByPosition(int32_t document, int32_t position, int32_t* kind, int32_t* second,
                                         int32_t* index);
    void CAMAPI_GetNetByPosition(int32_t document, int32_t position, char* name, int32_t* first,
                                 int32_t* second);
    void CAMAPI_GetNetForPlane(int32_t document, int32_t plane, char* name);
    void CAMAPI_BuildSplitPlanes(int32_t document, int32_t plane);
    int32_t CAMAPI_GetSplitPlaneByPosition(int32_t document, int32_t position, char* name);
    void CAMAPI_BuildDRCRuleByType(int32_t view, int32_t kind);
    void CAMAPI_GetRuleByPosition(int32_t document, int32_t position, int32_t* field1, double* value1,
                                  double* value2, double* value3, char* scopeA, char* scopeB);
    int32_t CAMAPI_ExistsAnySolderLayer(int32_t document);
    int32_t CAMAPI_ExistsAnyPasteLayer(int32_t document);
    void CAMAPI_QueryDocumentData_PCBAddress(int32_t document, char* fileName);
    void CAMAPI_LoadRules(int32_t document, char* path);
};

} // namespace camvyro
