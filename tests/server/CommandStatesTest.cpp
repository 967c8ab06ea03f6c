// The 25 state operations against raw engine answers.
#include "fixtures/ScriptedEngine.h"
#include "fixtures/TestDocument.h"

#include <map>

using namespace plotwise;

namespace {

using TStateOperation = void (IPlotwiseCommands::*)(win::IUnknown*, const char*, win::BOOL&, win::BOOL&,
                                                    win::BOOL&, char*, char*);

// Maps each procedure name to its member function by including the command table with
// PLOTWISE_STATE expanding to one map entry and PLOTWISE_COMMAND to nothing. A new state row thus
// joins the map without an edit here. The map is built on the first call and then shared; a name
// listed twice would take one entry, which shows in the size check of the last test.
const std::map<std::string, TStateOperation>& StateOperations() {
    static const std::map<std::string, TStateOperation> operations = {
#define PLOTWISE_COMMAND(row, process, family, state)
#define PLOTWISE_STATE(order, procedure) {#procedure, &IPlotwiseCommands::procedure},
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE
    };
    return operations;
}

// What the launcher would have left in the outputs; a state operation overwrites at most two.
constexpr win::BOOL kEnabledBefore = 5, kCheckedBefore = 6, kVisibleBefore = 7;
// kUntouched is a marker for the expectation columns and is not written to an output. It has to
// differ from True and False, since both are real expectations.
constexpr win::BOOL T = win::True, F = win::False, kUntouched = 99;

// One query and its expected effect. Answers holds the raw integer each engine entry returns, and
// Missing names entries left unbound, which takes precedence over an answer given for the same
// entry.
struct TStateCase {
    const char* Procedure;
    std::map<std::string, int32_t> Answers;
    std::set<std::string> Missing;
    win::BOOL Enabled; // kUntouched: as it was
    win::BOOL Checked;
};

class CommandStateOperations : public ScriptedEngineTest {
protected:
    // Presets the three flags with different values before the call, so that an operation writing
    // to the wrong flag, or to one it should leave alone, is noticed. The operation is called
    // directly with no context and empty parameters, past the launcher and its CommandMode rule. A
    // name not in the table makes at() throw.
    void Query(TTestDocument& document, const std::string& procedure, win::BOOL& enabled, win::BOOL& checked,
               win::BOOL& visible, char* caption, char* image) {
        enabled = kEnabledBefore;
        checked = kCheckedBefore;
        visible = kVisibleBefore;
        (document.Commands().*StateOperations().at(procedure))(nullptr, "", enabled, checked, visible,
                                                               caption, image);
    }
};

// Covers how raw integers turn into flags. Most tests take exactly 1 as yes, so 2 and -1 count as
// no, where a plain nonzero check would accept them. An unbound entry does not stop the query; it
// leads to a fixed result, such as unchecked for DrawNegative and enabled for MacroRun.
TEST_F(CommandStateOperations, SetTheirOutputsFromTheEnginesRawAnswers) {
    // Short names for the entries that several rows share; an entry used by one operation is
    // spelled out in its row.
    const std::string negative = "CAMAPI_QueryDocumentData_Negative",
                      recording = "CAMAPI_QueryDocumentData_IsRecording", editing = "CAMAPI_EditFunction",
                      addRemove = "CAMAPI_QueryViewData_AddRemove",
                      flashTrace = "CAMAPI_QueryViewData_FlashTrace", empty = "CAMAPI_IsEmptyDatabase",
                      nets = "CAMAPI_CountNets", rename = "CAMAPI_RenameNetsAllowed",
                      compare = "CAMAPI_CanCompareNets", tools = "CAMAPI_IsToolTableEmpty",
                      layers = "CAMAPI_CountValidLayers";
    // For the recording flag only the low byte counts: 256 is 0x100 with low byte 0, 257 is 0x101
    // with low byte 1. Add/remove 0 checks Add and 1 checks Remove; flash/trace 0 checks both, 1
    // only Flash, 2 only Trace. A net count passes from 0 upwards, so an empty net list is
    // accepted and -1 is not. The database and tool table tests need exactly 0. SetCurrentLayerEx
    // needs at least two valid layers: 1 disables it and 2 enables it.
    const TStateCase cases[] = {
        {"CommandState_DrawNegative", {{negative, 1}}, {}, kUntouched, T},
        {"CommandState_DrawNegative", {{negative, 2}}, {}, kUntouched, F},
        {"CommandState_DrawNegative", {{negative, -1}}, {}, kUntouched, F},
        {"CommandState_DrawNegative", {{negative, 1}}, {negative}, kUntouched, F},
        {"CommandState_DrillSymbol", {{"CAMAPI_QueryDocumentData_DrillSymbol", 1}}, {}, kUntouched, T},
        {"CommandState_EditUndo", {{"CAMAPI_CanUndo", 1}}, {}, T, kUntouched},
        {"CommandState_EditUndo", {{"CAMAPI_CanUndo", 2}}, {}, F, kUntouched},
        {"CommandState_EditRedo", {{"CAMAPI_CanRedo", 1}}, {}, T, kUntouched},
        {"CommandState_EditRedo", {{"CAMAPI_CanRedo", 0}}, {}, F, kUntouched},
        {"CommandState_HighlightAll", {{"CAMAPI_QueryViewData_HighlightAll", 1}}, {}, kUntouched, T},
        {"CommandState_Selmenu", {{editing, 1}}, {}, T, kUntouched},
        {"CommandState_Selmenu", {{editing, 2}}, {}, F, kUntouched},
        {"CommandState_ToolsMillArrow", {{"CAMAPI_QueryDocumentData_MillArrow", 1}}, {}, kUntouched, T},
        {"CommandState_ToolsMillViewOriginal",
         {{"CAMAPI_QueryDocumentData_Centerline", 1}},
         {},
         kUntouched,
         T},
        {"CommandState_ToolsMillViewPlunge", {{"CAMAPI_QueryDocumentData_Plunge", 1}}, {}, kUntouched, T},
        {"CommandState_ToolsMillViewRetract", {{"CAMAPI_QueryDocumentData_Retract", 0}}, {}, kUntouched, F},
        {"CommandState_ViewFill", {{"CAMAPI_QueryDocumentData_Fill", 1}}, {}, kUntouched, T},
        {"CommandState_ViewTranslucent", {{"CAMAPI_QueryDocumentData_Translucent", 1}}, {}, kUntouched, T},
        // Recording: a Boolean of one byte, so 256 reads as False and 257 as True.
        {"CommandState_MacroRecord", {{recording, 1}}, {}, F, kUntouched},
        {"CommandState_MacroRecord", {{recording, 0}}, {}, T, kUntouched},
        {"CommandState_MacroRecord", {{recording, 256}}, {}, T, kUntouched},
        {"CommandState_MacroRun", {{recording, 1}}, {}, F, kUntouched},
        {"CommandState_MacroRun", {}, {recording}, T, kUntouched},
        {"CommandState_MacroStopRecording", {{recording, 1}}, {}, T, kUntouched},
        {"CommandState_MacroStopRecording", {{recording, 257}}, {}, T, kUntouched},
        {"CommandState_MacroStopRecording", {{recording, 2}}, {}, F, kUntouched},
        {"CommandState_MacroStopRecording", {{recording, 1}}, {recording}, F, kUntouched},
        // The two add/remove entries are never both checked and keep their check while disabled.
        {"CommandState_SelmenuAddToggle", {{editing, 0}, {addRemove, 0}}, {}, F, T},
        {"CommandState_SelmenuRemove", {{editing, 0}, {addRemove, 0}}, {}, F, F},
        {"CommandState_SelmenuAddToggle", {{editing, 1}, {addRemove, 1}}, {}, T, F},
        {"CommandState_SelmenuRemove", {{editing, 1}, {addRemove, 1}}, {}, T, T},
        {"CommandState_SelmenuFlash", {{flashTrace, 0}}, {}, F, T},
        {"CommandState_SelmenuTrace", {{flashTrace, 0}}, {}, F, T},
        {"CommandState_SelmenuFlash", {{flashTrace, 1}}, {}, F, T},
        {"CommandState_SelmenuTrace", {{flashTrace, 1}}, {}, F, F},
        {"CommandState_SelmenuFlash", {{flashTrace, 2}}, {}, F, F},
        {"CommandState_SelmenuTrace", {{flashTrace, 2}}, {}, F, T},
        {"CommandState_ToolsNetListRenameNets", {{nets, 0}, {rename, 1}, {compare, 1}}, {}, T, kUntouched},
        {"CommandState_ToolsNetListRenameNets", {{nets, -1}, {rename, 1}, {compare, 1}}, {}, F, kUntouched},
        {"CommandState_ToolsNetListRenameNets", {{nets, 3}, {rename, 2}, {compare, 1}}, {}, F, kUntouched},
        {"CommandState_ToolsNetListRenameNets", {{nets, 3}, {rename, 1}}, {nets}, F, kUntouched},
        {"CommandState_ExportToPCB", {{empty, 0}, {nets, 0}}, {}, T, kUntouched},
        {"CommandState_ExportToPCB", {{empty, 1}, {nets, 5}}, {}, F, kUntouched},
        {"CommandState_ExportToPCB", {{empty, 0}, {nets, -1}}, {}, F, kUntouched},
        {"CommandState_ExportToPCB", {{nets, 5}}, {empty}, F, kUntouched},
        {"CommandState_ToolsNetListEx", {{empty, 0}, {tools, 0}}, {}, T, kUntouched},
        {"CommandState_ToolsNetListEx", {{empty, 0}, {tools, 1}}, {}, F, kUntouched},
        {"CommandState_ToolsNetListEx", {{empty, 2}, {tools, 0}}, {}, F, kUntouched},
        {"CommandState_ToolsNetListComparison", {{empty, 0}, {compare, 1}}, {}, T, kUntouched},
        {"CommandState_ToolsNetListComparison", {{empty, 0}, {compare, 2}}, {}, F, kUntouched},
        {"CommandState_ToolsNetListComparison", {{compare, 1}}, {empty}, F, kUntouched},
        {"CommandState_FileExportODB", {{"CAMAPI_IsLayersPhysicalOrderAssigned", 1}}, {}, T, kUntouched},
        {"CommandState_FileExportODB", {{"CAMAPI_IsLayersPhysicalOrderAssigned", 2}}, {}, F, kUntouched},
        {"CommandState_SetCurrentLayerEx", {{layers, 1}}, {}, F, kUntouched},
        {"CommandState_SetCurrentLayerEx", {{layers, 2}}, {}, T, kUntouched},
        {"CommandState_SetCurrentLayerEx", {{layers, -2}}, {}, F, kUntouched},
    };
    TTestDocument document;
    // Two different nonzero handles let the call log tell a document query from a view query. They
    // are set once because no state operation in the loop is expected to change them.
    document.Document = 11;
    document.View = 22;
    for (const TStateCase& c : cases) {
        SCOPED_TRACE(c.Procedure);
        Script().Answers = c.Answers;
        // Binding is repeated for each case and replaces the previous one, so an entry missing in
        // one case is back in the next. The recording rows rely on this: MacroRun runs without the
        // entry and MacroStopRecording right after it needs it.
        Bind(c.Missing);
        // Left without values because Query assigns all three before the operation sees them.
        win::BOOL enabled, checked, visible;
        char caption[4] = "c", image[4] = "i";
        Query(document, c.Procedure, enabled, checked, visible, caption, image);
        // The marker is translated to the preset value, so "untouched" is tested as strictly as a
        // written flag: DrawNegative with answer 1 must give enabled 5 and checked True.
        EXPECT_EQ(enabled, c.Enabled == kUntouched ? kEnabledBefore : c.Enabled);
        EXPECT_EQ(checked, c.Checked == kUntouched ? kCheckedBefore : c.Checked);
        // Visibility and the two texts have no column in the table, because every case expects
        // them exactly as they were passed in.
        EXPECT_EQ(visible, kVisibleBefore);
        EXPECT_STREQ(caption, "c");
        EXPECT_STREQ(image, "i");
    }
}

// Checks which handle each engine entry receives and in what order the tests run. The comparison
// is exact, so an extra call after a failed test fails the case even if the resulting flags would
// be the same.
TEST_F(CommandStateOperations, AskTheHandleOfTheirRowAndStopAtTheFirstFailingTest) {
    struct TCallCase {
        const char* Procedure;
        std::map<std::string, int32_t> Answers;
        std::vector<TScriptedCall> Calls;
    };
    // HighlightAll and the Selmenu entries ask with the view, 22, the others with the document,
    // 11. A net count of -1 ends RenameNets after one call; 0 passes and leads to
    // RenameNetsAllowed, whose 0 then ends it before the comparison entry is asked. An empty
    // database likewise keeps ExportToPCB from counting nets.
    const TCallCase cases[] = {
        {"CommandState_HighlightAll", {}, {{"CAMAPI_QueryViewData_HighlightAll", 22}}},
        {"CommandState_SelmenuFlash",
         {{"CAMAPI_EditFunction", 1}},
         {{"CAMAPI_EditFunction", 22}, {"CAMAPI_QueryViewData_FlashTrace", 22}}},
        {"CommandState_EditUndo", {}, {{"CAMAPI_CanUndo", 11}}},
        {"CommandState_ToolsNetListRenameNets", {{"CAMAPI_CountNets", -1}}, {{"CAMAPI_CountNets", 11}}},
        {"CommandState_ToolsNetListRenameNets",
         {{"CAMAPI_CountNets", 0}, {"CAMAPI_RenameNetsAllowed", 0}},
         {{"CAMAPI_CountNets", 11}, {"CAMAPI_RenameNetsAllowed", 11}}},
        {"CommandState_ExportToPCB", {{"CAMAPI_IsEmptyDatabase", 1}}, {{"CAMAPI_IsEmptyDatabase", 11}}},
    };
    TTestDocument document;
    document.Document = 11;
    document.View = 22;
    for (const TCallCase& c : cases) {
        SCOPED_TRACE(c.Procedure);
        Script().Answers = c.Answers;
        // The log grows with every query, so it is emptied to leave just the calls of this case.
        Script().Calls.clear();
        win::BOOL enabled, checked, visible;
        // One byte holds only the terminator. That is enough because the operations leave both
        // texts alone.
        char caption[1] = "", image[1] = "";
        Query(document, c.Procedure, enabled, checked, visible, caption, image);
        EXPECT_EQ(Script().Calls, c.Calls);
    }
}

// With no engine document there is nothing to ask, so each operation must return before its first
// engine call and leave the presets standing, even those whose flags would otherwise be written
// for an unbound entry.
TEST_F(CommandStateOperations, LeaveTheDefaultsWithoutAnEngineDocument) {
    TTestDocument document; // no editor view: both handles 0
    // Walks the whole table instead of a list of names, so a newly added state operation is held
    // to the same rule at once.
    for (const auto& [procedure, operation] : StateOperations()) {
        SCOPED_TRACE(procedure);
        win::BOOL enabled, checked, visible;
        char caption[1] = "", image[1] = "";
        Query(document, procedure, enabled, checked, visible, caption, image);
        EXPECT_EQ(enabled, kEnabledBefore);
        EXPECT_EQ(checked, kCheckedBefore);
    }
    // Checked once after the loop: nothing clears the log in between, so a single call by any of
    // the operations would still be in it.
    EXPECT_TRUE(Script().Calls.empty());
    // Guards the loop above against a table that lost rows, which would otherwise pass with less
    // covered. Adding or removing a state row means changing this number too.
    EXPECT_EQ(StateOperations().size(), 25u);
}

} // namespace
