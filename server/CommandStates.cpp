// The state operations of the document: each asks the engine about its document or view and
// overwrites Enabled, Checked or both (Enabled first). Visible and the texts are never touched,
// and with the handle 0 the launcher's defaults stand.
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "server/EngineAnswers.h"
#include "server/NetListGuards.h"
#include "server/PlotwiseDocumentOperations.h"

namespace plotwise {

namespace {

// Selects which of the document's two engine handles a rule's tests receive. Both are int32_t, so
// the compiler does not notice a query paired with the wrong kind.
enum class THandle { Document, View };
using TTest = bool (*)(int32_t handle);

// One state procedure's answer as data. Both tests get the same handle.
struct TStateRule {
    THandle Handle;
    TTest Enabled; // nullptr: left as it is
    TTest Checked; // nullptr: left as it is
};

// Integer answers are compared as full 32-bit values.
template <auto Query, int32_t... Values> bool AnswersOneOf(int32_t handle) {
    // The engine is asked once and its answer compared with each listed value. With 0 and 1
    // listed, answers 0 and 1 pass and 2 does not.
    const int32_t answer = Query(handle);
    return ((answer == Values) || ...);
}
// For queries whose answer counts as a byte. AnswersOneOf would compare the full 32 bits and so is
// not used for them.
template <auto Query> bool AnswersByteFalse(int32_t handle) {
    return IsByteFalse(Query(handle));
}
// The macro rules use both forms on the recording query: this one for stopping, the false form for
// starting and running.
template <auto Query> bool AnswersByteTrue(int32_t handle) {
    return IsByteTrue(Query(handle));
}
// One valid layer or none leaves no other layer to switch to, so the command needs at least two.
bool HasSeveralLayers(int32_t document) {
    return CAMApi::CAMAPI_CountValidLayers(document) > 1;
}

// Shared by the selection rules. They all name the view, so this query receives the view handle
// here.
constexpr TTest kEditing = AnswersOneOf<DllApi::CAMAPI_EditFunction, 1>;
// Shared by the rules for recording and running a macro, which are disabled unless the query
// answers false.
constexpr TTest kNotRecording = AnswersByteFalse<CAMApi::CAMAPI_QueryDocumentData_IsRecording>;

// One rule per state procedure.
#define STATE_RULES(RULE)                                                                                    \
    RULE(CommandState_DrawNegative, Document, nullptr,                                                       \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_Negative, 1>))                                       \
    RULE(CommandState_DrillSymbol, Document, nullptr,                                                        \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_DrillSymbol, 1>))                                    \
    RULE(CommandState_EditRedo, Document, (AnswersOneOf<DllApi::CAMAPI_CanRedo, 1>), nullptr)                \
    RULE(CommandState_EditUndo, Document, (AnswersOneOf<DllApi::CAMAPI_CanUndo, 1>), nullptr)                \
    RULE(CommandState_HighlightAll, View, nullptr,                                                           \
         (AnswersOneOf<DllApi::CAMAPI_QueryViewData_HighlightAll, 1>))                                       \
    RULE(CommandState_Selmenu, View, kEditing, nullptr)                                                      \
    RULE(CommandState_ToolsMillArrow, Document, nullptr,                                                     \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_MillArrow, 1>))                                      \
    RULE(CommandState_ToolsMillViewOriginal, Document, nullptr,                                              \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_Centerline, 1>))                                     \
    RULE(CommandState_ToolsMillViewPlunge, Document, nullptr,                                                \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_Plunge, 1>))                                         \
    RULE(CommandState_ToolsMillViewRetract, Document, nullptr,                                               \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_Retract, 1>))                                        \
    RULE(CommandState_ViewFill, Document, nullptr, (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_Fill, 1>)) \
    RULE(CommandState_ViewTranslucent, Document, nullptr,                                                    \
         (AnswersOneOf<DllApi::CAMAPI_QueryDocumentData_Translucent, 1>))                                    \
    RULE(CommandState_MacroRecord, Document, kNotRecording, nullptr)                                         \
    RULE(CommandState_MacroRun, Document, kNotRecording, nullptr)                                            \
    RULE(CommandState_MacroStopRecording, Document,                                                          \
         (AnswersByteTrue<CAMApi::CAMAPI_QueryDocumentData_IsRecording>), nullptr)                           \
    RULE(CommandState_SelmenuAddToggle, View, kEditing,                                                      \
         (AnswersOneOf<CAMApi::CAMAPI_QueryViewData_AddRemove, 0>))                                          \
    RULE(CommandState_SelmenuRemove, View, kEditing,                                                         \
         (AnswersOneOf<CAMApi::CAMAPI_QueryViewData_AddRemove, 1>))                                          \
    RULE(CommandState_SelmenuFlash, View, kEditing,                                                          \
         (AnswersOneOf<CAMApi::CAMAPI_QueryViewData_FlashTrace, 0, 1>))                                      \
    RULE(CommandState_SelmenuTrace, View, kEditing,                                                          \
         (AnswersOneOf<CAMApi::CAMAPI_QueryViewData_FlashTrace, 0, 2>))                                      \
    RULE(CommandState_ToolsNetListRenameNets, Document, NetsRenamable, nullptr)                              \
    RULE(CommandState_ExportToPCB, Document, ExportableToPcb, nullptr)                                       \
    RULE(CommandState_ToolsNetListEx, Document, NetListExtractable, nullptr)                                 \
    RULE(CommandState_ToolsNetListComparison, Document, NetsComparable, nullptr)                             \
    RULE(CommandState_FileExportODB, Document,                                                               \
         (AnswersByteTrue<CAMApi::CAMAPI_IsLayersPhysicalOrderAssigned>), nullptr)                           \
    RULE(CommandState_SetCurrentLayerEx, Document, HasSeveralLayers, nullptr)

// Carries out one table row. Paired rows share a query: with a FlashTrace answer of 0 both
// CommandState_SelmenuFlash and CommandState_SelmenuTrace are checked, with 1 only the first, with
// 2 only the second. A test with a comma in its template arguments stands in parentheses in the
// table, or the preprocessor would split it into two macro arguments.
void ApplyStateRule(const TStateRule& rule, int32_t handle, win::BOOL& enabled, win::BOOL& checked) {
    // Leaves before any test runs, so no query is made with a handle of 0.
    if (handle == 0) return;
    // A missing test keeps the caller's value, which is not the same as setting false.
    if (rule.Enabled) enabled = win::ToBool(rule.Enabled(handle));
    if (rule.Checked) checked = win::ToBool(rule.Checked(handle));
}

} // namespace

// Turns a table row into the document's member function of that name. The rule is a compile-time
// constant, and only the handle it names is fetched. The context, the parameters, visible and the
// texts are left unnamed because no rule uses them.
#define STATE_OPERATION(procedure, handle, enabledTest, checkedTest)                                         \
    void TPlotwiseDocumentOperations::procedure(win::IUnknown*, const char*, win::BOOL& enabled,             \
                                                win::BOOL& checked, win::BOOL&, char*, char*) {              \
        static constexpr TStateRule rule{THandle::handle, enabledTest, checkedTest};                         \
        ApplyStateRule(rule, rule.Handle == THandle::Document ? EngineDocumentHandle() : EngineViewHandle(), \
                       enabled, checked);                                                                    \
    }
// Defines every operation listed in the table. A new row also needs its declaration in
// TPlotwiseDocumentOperations, or this line does not compile.
STATE_RULES(STATE_OPERATION)
#undef STATE_OPERATION

} // namespace plotwise
