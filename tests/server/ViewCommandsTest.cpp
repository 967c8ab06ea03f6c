// Isolating a layer, zooming about a point and switching between the CAM and NC editors.
#include "fixtures/CommandCalls.h"

namespace {

using Strings = std::vector<std::string>;

class ViewCommands : public CommandTest {};

// MouseXLog decides which entry is called. Without it the plain entry runs, even when MouseYLog is
// given; with both, the entry ending in an underscore gets the point. A coordinate that is no
// number becomes 0, and one written with an exponent, such as 1.50000000000000E+0000, is read as
// 1.5.
TEST_F(ViewCommands, IsolateAndZoomCallTheirEntryAfterTheFocusAndLeaveTheModifiedFlag) {
    struct Case {
        TOperation operation;
        const char* parameters;
        Strings calls;
    };
    const Case cases[] = {
        {&IPlotwiseCommands::ViewIsolateLayer, "LayerNo=12", {"My_ID_VIEW_ISOLATE_LAYER(12)"}},
        {&IPlotwiseCommands::ViewIsolateLayer, "", {"My_ID_VIEW_ISOLATE_LAYER(0)"}},
        {&IPlotwiseCommands::ZoomIn, "", {"My_ID_ZOOM_IN()"}},
        {&IPlotwiseCommands::ZoomIn, "MouseYLog=2", {"My_ID_ZOOM_IN()"}},
        {&IPlotwiseCommands::ZoomIn, "MouseXLog=1.5|MouseYLog=-2.25", {"My_ID_ZOOM_IN_(1.5, -2.25)"}},
        {&IPlotwiseCommands::ZoomIn,
         "MouseXLog=1.50000000000000E+0000|MouseYLog=x",
         {"My_ID_ZOOM_IN_(1.5, 0)"}},
        {&IPlotwiseCommands::ZoomOut, "", {"My_ID_ZOOM_OUT()"}},
        {&IPlotwiseCommands::ZoomOut, "MouseXLog=3|MouseYLog=4", {"My_ID_ZOOM_OUT_(3, 4)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        // Emptied for each row, because the check below compares the whole list with a single
        // focus event.
        Document.Events.clear();
        Run(c.operation, c.parameters);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(Document.Events, Strings{"focus@0"});
        EXPECT_TRUE(AllWithWindow(kTestWindow));
        EXPECT_FALSE(Document.Modified);
    }
}

// An X without a Y makes no engine call at all; it does not fall back to the plain entry as a Y
// without an X does.
TEST_F(ViewCommands, AZoomPointWithoutItsSecondCoordinateIsIgnored) {
    for (TOperation zoom : {&IPlotwiseCommands::ZoomIn, &IPlotwiseCommands::ZoomOut}) {
        Run(zoom, "MouseXLog=1.5");
        EXPECT_TRUE(Calls().empty());
    }
}

// CommandMode names the editor in use, and the command opens the other one. Only "cam", in either
// case, leads to NC; another value, even an empty one, leads to CAM. Without the parameter no
// engine call is made, yet the document is still marked.
TEST_F(ViewCommands, ToggleMenuSwitchesToTheOtherEditorAndAlwaysMarksTheDocument) {
    struct Case {
        const char* parameters;
        Strings calls;
    };
    const Case cases[] = {
        {"CommandMode=cam", {"My_ID_EDITOR_NC()"}},
        {"CommandMode=NC", {"My_ID_EDITOR_CAM()"}},
        {"CommandMode=", {"My_ID_EDITOR_CAM()"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        // Reset for each row, or the mark left by the row before would satisfy the check.
        Document.Modified = false;
        Run(&IPlotwiseCommands::WindowToggleMenu, c.parameters);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_TRUE(AllWithWindow(kTestWindow));
        EXPECT_TRUE(Document.Modified);
        EXPECT_TRUE(Document.Events.empty());
    }
}

TEST_F(ViewCommands, ToggleMenuChangesTheEnginesEditorMode) {
    // The engine needs a window, view and document of its own here, since the test reads the mode
    // from the engine's document and not from the call log.
    DllApi::CreateServerWindow(0);
    const int32_t engineDocument = Control().CurrentDocument();
    Document.Window = DllApi::GetWindowForView(Control().CurrentView());
    Run(&IPlotwiseCommands::WindowToggleMenu, "CommandMode=CAM");
    // Leaving CAM gives 1, so 1 is the NC mode and 0, checked below, is CAM.
    EXPECT_EQ(Control().Document(engineDocument)->EditorMode, 1);
    Run(&IPlotwiseCommands::WindowToggleMenu, "CommandMode=NC");
    EXPECT_EQ(Control().Document(engineDocument)->EditorMode, 0);
}

} // namespace
