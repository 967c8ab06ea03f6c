// The on/off view switches against the engine stand-in, which keeps the modes: a given value
// sets the mode, no value turns it to the other state.
#include "fixtures/CommandCalls.h"

namespace {

using Strings = std::vector<std::string>;

// One on/off switch: the operation, the parameter it reads and the engine entry it calls. The
// value passed is the reverse of the word given: Off passes 1 and On passes 0. This lets a
// toggling switch pass the mode's present state unchanged, since 1 turns an active mode off and 0
// turns an inactive one on.
struct TSwitchRow {
    TOperation Operation;
    const char* Parameter;
    const char* Entry;
    bool Toggles; // false: without the parameter the switch always passes 0
};

// Tests below pick rows by position, [0] for DrawNegative and [8] for the retract view, so a new
// row belongs at the end. The plunge and retract rows share one parameter name on purpose, because
// both commands read it.
const TSwitchRow kSwitches[] = {
    {&IPlotwiseCommands::DrawNegative, "DrawNegativeOnOff", "My_ID_DRAW_NEGATIVE", true},
    {&IPlotwiseCommands::DrillSymbol, "TurnDrillSymbolsOnOff", "My_ID_DRILL_SYMBOL", true},
    {&IPlotwiseCommands::HighlightAll, "TurnHighlightDcodeOnOff", "My_ID_HIGHLIGHT_ALL", true},
    {&IPlotwiseCommands::ViewFill, "TurnFillOnOff", "My_ID_VIEW_FILL", true},
    {&IPlotwiseCommands::ViewTranslucent, "ViewTranslucentOnOff", "My_ID_VIEW_TRANSLUCENT", true},
    {&IPlotwiseCommands::ToolsMillArrow, "TurnMillArrowOnOff", "My_ID_TOOLS_MILL_ARROW", true},
    {&IPlotwiseCommands::ToolsMillViewOriginal, "TurnCenterlinePathOnOff", "My_ID_TOOLS_MILL_VIEWORIGINAL",
     true},
    {&IPlotwiseCommands::ToolsMillViewPlunge, "TurnViewPlungeOnOff", "My_ID_TOOLS_MILL_VIEWPLUNGE", true},
    {&IPlotwiseCommands::ToolsMillViewRetract, "TurnViewPlungeOnOff", "My_ID_TOOLS_MILL_VIEWRETRACT", true},
    {&IPlotwiseCommands::ViewBoundBox, "ViewBoundBoxOnOff", "My_ID_VIEW_BOUNDBOX", false},
    {&IPlotwiseCommands::ViewShowDiff, "TurnLayersDifferenceOnOff", "My_ID_VIEW_SHOWDIFF", false},
};

// A document with a real engine window, view and document, so the state queries answer.
class ViewSwitches : public CommandTest {
protected:
    // The window has to be created before the handles are asked for. A fatal failure here keeps
    // the test body from running with a window of 0.
    void SetUp() override {
        CommandTest::SetUp();
        DllApi::CreateServerWindow(0);
        Document.Document = Control().CurrentDocument();
        Document.View = Control().CurrentView();
        Document.Window = DllApi::GetWindowForView(Document.View);
        ASSERT_NE(Document.Window, 0);
    }
    // The value the switch passed to its entry point; -1 when it made no such call.
    int32_t Passed(const TSwitchRow& row) {
        // The log can also hold the state query made before the entry, so the call is found by
        // name. Argument 0 is the window and argument 1 the value.
        for (const camvyro::TLogCall& call : Control().Calls())
            if (call.Name == row.Entry) return static_cast<int32_t>(call.Arguments.at(1).Integer);
        // Differs from both values a switch can pass, 0 and 1, so a missing call cannot look like
        // a result.
        return -1;
    }
    // Runs the switch once and returns what it passed. Modified is cleared first, so the check
    // proves that this run set it.
    int32_t Switch(const TSwitchRow& row, const std::string& parameters) {
        Document.Modified = false;
        Run(row.Operation, parameters);
        EXPECT_TRUE(Document.Modified);
        return Passed(row);
    }
};

// The steps build on each other and cannot be reordered. OFF passes 1 and leaves the mode off, On
// passes 0 and leaves it on, and an empty value counts as On.
TEST_F(ViewSwitches, AGivenValueSetsTheModeAndNoValueTurnsItOver) {
    for (const TSwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.Entry);
        const std::string name = row.Parameter;
        EXPECT_EQ(Switch(row, name + "=OFF"), 1);
        EXPECT_EQ(Switch(row, name + "=On"), 0);
        EXPECT_EQ(Switch(row, name + "="), 0);
        // The mode is on now: without the parameter the switch passes its state, turning it off.
        EXPECT_EQ(Switch(row, ""), row.Toggles ? 1 : 0);
        // A toggling switch has just turned the mode off, so its state and the value passed are 0;
        // the others pass 0 again as before.
        EXPECT_EQ(Switch(row, ""), 0);
        EXPECT_TRUE(AllWithWindow(Document.Window));
    }
}

TEST_F(ViewSwitches, TheRetractViewReadsThePlungeViewsParameterOnly) {
    const TSwitchRow& retract = kSwitches[8];
    EXPECT_EQ(Switch(retract, "TurnViewPlungeOnOff=Off"), 1);
    // A name of its own is not recognised: the mode is off, so the query gives 0.
    EXPECT_EQ(Switch(retract, "TurnViewRetractOnOff=Off"), 0);
    // The 0 passed in the step before turned the mode on, so the same string now passes 1: the
    // unknown name acts like no parameter.
    EXPECT_EQ(Switch(retract, "TurnViewRetractOnOff=Off"), 1);
}

// Run without parameters, because that is when the toggling switches ask the engine for the state;
// the focus must come before that query too.
TEST_F(ViewSwitches, FocusTheEditorBeforeTheEngineIsAsked) {
    for (const TSwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.Entry);
        Document.Events.clear();
        Run(row.Operation, "");
        EXPECT_EQ(Document.Events, Strings{"focus@0"});
    }
}

// Each switch tests only the handle it depends on. HighlightAll needs the view and works without a
// document, the fill, translucent and mill switches need the document, and the remaining ones
// listed need neither of the handles tried here.
TEST_F(ViewSwitches, WithoutTheHandleTheyTestTheyDoNothingAtAll) {
    struct Case {
        const char* handle;
        TOperation operation;
        bool acts;
    };
    const Case cases[] = {
        {"view", &IPlotwiseCommands::HighlightAll, false},
        {"view", &IPlotwiseCommands::DrawNegative, true},
        {"document", &IPlotwiseCommands::ViewFill, false},
        {"document", &IPlotwiseCommands::ViewTranslucent, false},
        {"document", &IPlotwiseCommands::ToolsMillArrow, false},
        {"document", &IPlotwiseCommands::ToolsMillViewOriginal, false},
        {"document", &IPlotwiseCommands::ToolsMillViewPlunge, false},
        {"document", &IPlotwiseCommands::ToolsMillViewRetract, false},
        {"document", &IPlotwiseCommands::HighlightAll, true},
        {"document", &IPlotwiseCommands::ViewBoundBox, true},
        {"document", &IPlotwiseCommands::ViewShowDiff, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        // A fresh document for each row, so its events and Modified flag start clean; only the
        // handle under test is zero.
        TTestDocument document;
        document.Window = Document.Window;
        document.Document = std::string(c.handle) == "document" ? 0 : Document.Document;
        document.View = std::string(c.handle) == "view" ? 0 : Document.View;
        // The operation is called directly below and not through Run, so the log is emptied here.
        Control().ClearLog();
        char parameters[] = "";
        (document.Commands().*c.operation)(nullptr, parameters);
        // The engine call, the focus and the Modified flag go together: a switch that gives up
        // must leave no trace in any of the three.
        EXPECT_EQ(!Control().Calls().empty(), c.acts);
        EXPECT_EQ(!document.Events.empty(), c.acts);
        EXPECT_EQ(document.Modified, c.acts);
    }
}

// Unlike ViewFill, these two do not stop at a document of 0. They pass it to the query, which
// answers 0, and so the switch passes 0.
TEST_F(ViewSwitches, NegativeAndDrillSymbolAskTheEngineEvenWithoutADocument) {
    Document.Document = 0;
    Run(&IPlotwiseCommands::DrawNegative, "");
    EXPECT_EQ(Calls(), (Strings{"CAMAPI_QueryDocumentData_Negative()", "My_ID_DRAW_NEGATIVE(0)"}));
    EXPECT_EQ(Control().Calls()[0].Arguments[0].Integer, 0);
    Run(&IPlotwiseCommands::DrillSymbol, "");
    EXPECT_EQ(Calls(), (Strings{"CAMAPI_QueryDocumentData_DrillSymbol()", "My_ID_DRILL_SYMBOL(0)"}));
}

TEST_F(ViewSwitches, AnUnboundStateQueryCountsAsOff) {
    // The mode is turned on first, so that a query that still answered would give 1; the 0 below
    // can then only come from the missing entry.
    Run(&IPlotwiseCommands::DrawNegative, "DrawNegativeOnOff=On");
    Control().SetUnavailable("CAMAPI_QueryDocumentData_Negative", true);
    // Binding again is what drops the entry; marking it unavailable has to come before.
    engine.Bind();
    EXPECT_EQ(Switch(kSwitches[0], ""), 0);
}

} // namespace
