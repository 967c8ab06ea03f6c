// The command table through the plug-in's launcher: names, procedures and state procedures.
#include "server/CommandTable.h"
#include "fixtures/FakeCamDocument.h"
#include "server/CAMCommandLauncher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

using namespace plotwise;

namespace {

// Alternates the case of the letters, as the platform's scripts may write the names.
std::string MixedCase(std::string name) {
    // Even positions go to upper case and odd ones to lower, so "DrawArc" becomes "DrAwArC" and a
    // lookup by exact spelling would miss it.
    for (size_t i = 0; i < name.size(); ++i)
        name[i] = static_cast<char>(i % 2 ? std::tolower(name[i]) : std::toupper(name[i]));
    return name;
}

// Each test gets a fresh launcher filled by RegisterPlotwiseCommands, plus a fake CAM document
// behind a fake view. The tests send names through the launcher and read document->Operations to
// see which operation ran.
class CommandTable : public ::testing::Test {
protected:
    CommandTable()
        : document(win::CreateInterfaced<TFakeCamDocument>()),
          view(
              win::CreateInterfaced<TFakeDocumentView>(static_cast<host::IServerDocument*>(document.get()))) {
        RegisterPlotwiseCommands(launcher);
    }
    int32_t Launch(const std::string& name, win::IUnknown* context) {
        // The launcher takes a writable buffer, so the text sits in a local string that lives
        // until the call returns.
        std::string parameters = "Layer=3";
        return launcher.LaunchCommand(name.c_str(), parameters.data(), 0, context);
    }
    struct TState {
        win::BOOL Enabled, Checked, Visible;
    };
    TState StateOf(const std::string& name) {
        // The fields start at zero, so a True read back was written by GetCommandState and is not
        // left over.
        TState state{};
        char caption[8] = "x", image[8] = "y";
        launcher.GetCommandState(name.c_str(), "", view->AsContext(), state.Enabled, state.Checked,
                                 state.Visible, caption, image);
        return state;
    }

    TCAMCommandLauncher launcher;
    // Members are built in the order declared: the view's constructor takes the document's
    // pointer, so document has to stay above view.
    win::TInterfacePtr<TFakeCamDocument> document;
    win::TInterfacePtr<TFakeDocumentView> view;
};

TEST_F(CommandTable, EveryNameLaunchesTheOperationOfItsOwnProcess) {
    // A name that occurs in two rows enters the set once, which makes the final count fall short
    // of kPlotwiseCommandCount.
    std::set<std::string> names;
    for (const TCommandRegistration& registration : PlotwiseCommandRegistrations()) {
        SCOPED_TRACE(registration.ProcessName);
        names.insert(registration.ProcessName);
        document->Operations.clear();
        // The launch uses the mixed spelling while the recorded operation must have the table's
        // own spelling, so this covers both the case-blind lookup and the row's procedure.
        EXPECT_NE(Launch(MixedCase(registration.ProcessName), view->AsContext()), 0);
        EXPECT_EQ(document->Operations, std::vector<std::string>{registration.ProcessName});
    }
    EXPECT_EQ(names.size(), kPlotwiseCommandCount);
}

TEST_F(CommandTable, RegistersInTheOrderOfItsRows) {
    const auto registrations = PlotwiseCommandRegistrations();
    struct TRowCase {
        size_t Row;
        const char* Name;
    };
    // Rows count from 1 and the vector from 0, hence c.Row - 1: row 10 is read at index 9. A row
    // inserted or removed further up shifts the later names and fails here.
    const TRowCase cases[] = {{1, "ApertureFileOpen"},         {10, "DrawArc"},
                              {243, "RunTestBatch"},           {244, "RunTestCase"},
                              {245, "StartRecordingTestCase"}, {246, "StopRecordingTestCase"},
                              {247, "LeftBtn_Click"},          {274, "EmulateRButtonDown"}};
    for (const TRowCase& c : cases) EXPECT_STREQ(registrations[c.Row - 1].ProcessName, c.Name);
}

TEST_F(CommandTable, ThirtyProcessesAnswerThroughTheirStateOperation) {
    // Six of the selection processes share CommandState_Selmenu, so the thirty keys lead to fewer
    // distinct state operations.
    const std::map<std::string, std::string> stateOf = {
        {"DrawNegative", "CommandState_DrawNegative"},
        {"DrillSymbol", "CommandState_DrillSymbol"},
        {"EditRedo", "CommandState_EditRedo"},
        {"EditUndo", "CommandState_EditUndo"},
        {"HighlightAll", "CommandState_HighlightAll"},
        {"SelmenuAll", "CommandState_Selmenu"},
        {"SelmenuCross", "CommandState_Selmenu"},
        {"SelmenuDisplay", "CommandState_Selmenu"},
        {"SelmenuFilter", "CommandState_Selmenu"},
        {"SelmenuPrev", "CommandState_Selmenu"},
        {"SelmenuWindow", "CommandState_Selmenu"},
        {"ToolsMillArrow", "CommandState_ToolsMillArrow"},
        {"ToolsMillViewOriginal", "CommandState_ToolsMillViewOriginal"},
        {"ToolsMillViewPlunge", "CommandState_ToolsMillViewPlunge"},
        {"ToolsMillViewRetract", "CommandState_ToolsMillViewRetract"},
        {"ViewFill", "CommandState_ViewFill"},
        {"ViewTranslucent", "CommandState_ViewTranslucent"},
        {"MacroRecord", "CommandState_MacroRecord"},
        {"MacroRun", "CommandState_MacroRun"},
        {"MacroStopRecording", "CommandState_MacroStopRecording"},
        {"SelmenuAddToggle", "CommandState_SelmenuAddToggle"},
        {"SelmenuRemove", "CommandState_SelmenuRemove"},
        {"SelmenuFlash", "CommandState_SelmenuFlash"},
        {"SelmenuTrace", "CommandState_SelmenuTrace"},
        {"ToolsNetListRenameNets", "CommandState_ToolsNetListRenameNets"},
        {"ExportToPCB", "CommandState_ExportToPCB"},
        {"ToolsNetListEx", "CommandState_ToolsNetListEx"},
        {"ToolsNetListComparison", "CommandState_ToolsNetListComparison"},
        {"FileExportODB", "CommandState_FileExportODB"},
        {"SetCurrentLayerEx", "CommandState_SetCurrentLayerEx"},
    };
    for (const TCommandRegistration& registration : PlotwiseCommandRegistrations()) {
        SCOPED_TRACE(registration.ProcessName);
        document->Operations.clear();
        const TState state = StateOf(registration.ProcessName);
        auto it = stateOf.find(registration.ProcessName);
        if (it == stateOf.end()) {
            // Without a state operation the launcher answers by itself: enabled and visible, not
            // checked, and the document is not touched.
            EXPECT_TRUE(document->Operations.empty());
            EXPECT_EQ(state.Checked, win::False);
        } else {
            EXPECT_EQ(document->Operations, std::vector<std::string>{it->second});
            EXPECT_EQ(state.Checked, win::True); // set by the fake's state operation
        }
        EXPECT_EQ(state.Enabled, win::True);
        EXPECT_EQ(state.Visible, win::True);
    }
}

TEST_F(CommandTable, ALaunchWithoutACamDocumentDoesNothing) {
    auto textDocument = win::CreateInterfaced<TFakeServerDocument>();
    auto textView =
        win::CreateInterfaced<TFakeDocumentView>(static_cast<host::IServerDocument*>(textDocument.get()));
    auto orphanView = win::CreateInterfaced<TFakeDocumentView>(nullptr);
    auto notAView = win::CreateInterfaced<TFakeServerDocument>();
    // Four ways to have no CAM document: no context, a view on another kind of document, a view
    // with no document, and an object that is no view.
    win::IUnknown* contexts[] = {nullptr, textView->AsContext(), orphanView->AsContext(),
                                 static_cast<host::IServerDocument*>(notAView.get())};
    for (win::IUnknown* context : contexts) {
        // The result is nonzero because the name is registered; it does not tell whether an
        // operation ran.
        EXPECT_NE(Launch("DrawArc", context), 0);
        win::BOOL enabled = 0, checked = 0, visible = 0;
        char caption[4] = "x", image[4] = "y";
        // DrawNegative has a state operation that would set Checked, so Checked staying False
        // shows that it was not reached, while Enabled still gets its default of True.
        launcher.GetCommandState("DrawNegative", "", context, enabled, checked, visible, caption, image);
        EXPECT_EQ(enabled, win::True);
        EXPECT_EQ(checked, win::False);
    }
    EXPECT_TRUE(document->Operations.empty());
}

TEST_F(CommandTable, ANameNeverRegisteredLaunchesNothing) {
    // "DrawArcs" is the registered "DrawArc" with one letter more, so a lookup that compared only
    // the beginning would wrongly launch it.
    EXPECT_EQ(Launch("DrawArcs", view->AsContext()), 0);
    EXPECT_EQ(Launch("", view->AsContext()), 0);
    EXPECT_TRUE(document->Operations.empty());
}

} // namespace
