// The tool commands: which parameters each reads, with which defaults and conversions, and in
// which order the values reach the engine.
#include "fixtures/CommandCalls.h"

namespace {

using Strings = std::vector<std::string>;

class ToolCommands : public CommandTest {};

// The expected text follows the engine's argument order, not the order in the string:
// "CircleRadius=2.5|ToolNumber=3" arrives as (3, 2.5). Parameter names match in either case, as
// the row with "animatespeed=25" shows.
TEST_F(ToolCommands, HandTheirParametersToTheirEntryPointInTheEnginesOrder) {
    // A default stands in only for an absent parameter. Without AnimateSpeed the engine gets 100,
    // but "AnimateSpeed=" is converted and gives 0, as does a word such as "wide" for TabWidth.
    // Factors passed on as text follow the same rule: an absent WidthGapFactor gives "0.0", an
    // empty one "". Text can be changed on the way: " U7 " loses its blanks, and "MyPad_\xC4" is
    // lowered to "mypad_\xC4" with the byte above ASCII kept. A sheet size is matched whatever its
    // case, so "c (21 x 16) INCH" gives 2, and the unlisted "A4" gives 0.
    const TSingleCallCase cases[] = {
        {&IPlotwiseCommands::ToolsAnimate, "", "My_ID_TOOLS_ANIMATE(100)"},
        {&IPlotwiseCommands::ToolsAnimate, "AnimateSpeed=", "My_ID_TOOLS_ANIMATE(0)"},
        {&IPlotwiseCommands::ToolsAnimate, "animatespeed=25", "My_ID_TOOLS_ANIMATE(25)"},
        {&IPlotwiseCommands::ToolsAssignRefDes, "ReferenceDesignator= U7 ",
         R"(My_ID_TOOLS_ASSIGN_REFDES("U7"))"},
        {&IPlotwiseCommands::ToolsDraw2Cust, "CustomName=MyPad_\xC4",
         "My_ID_TOOLS_DRAW2CUST(\"mypad_\xC4\")"},
        {&IPlotwiseCommands::ToolsMillTab, "TabWidth=0.125", "My_ID_TOOLS_MILL_TAB(0.125)"},
        {&IPlotwiseCommands::ToolsMillTab, "TabWidth=wide", "My_ID_TOOLS_MILL_TAB(0)"},
        {&IPlotwiseCommands::ToolsMillG32, "CircleRadius=2.5|ToolNumber=3", "My_ID_TOOLS_MILL_G32(3, 2.5)"},
        {&IPlotwiseCommands::ToolsMillG33, "", "My_ID_TOOLS_MILL_G33(0, 0)"},
        {&IPlotwiseCommands::ToolsCreateFab,
         "SheetSize=c (21 x 16) INCH|Company=Acme|Contact=Jo|PhoneNo=555|PCBWidth=4.5|PCBHeight=3",
         R"(My_ID_TOOLS_CREATE_FAB(2, "Acme", "Jo", "555", "4.5", "3"))"},
        {&IPlotwiseCommands::ToolsCreateFab, "SheetSize=E (43 X 33) inch",
         R"(My_ID_TOOLS_CREATE_FAB(4, "", "", "", "", ""))"},
        {&IPlotwiseCommands::ToolsCreateFab, "SheetSize=A4",
         R"(My_ID_TOOLS_CREATE_FAB(0, "", "", "", "", ""))"},
        {&IPlotwiseCommands::ToolsEpoxy, "", R"(My_ID_TOOLS_EPOXY(0, 0, "0.0", "0.0", "0.0"))"},
        {&IPlotwiseCommands::ToolsEpoxy,
         "LayerNoForNewObjects=4|DeleteOldObjects=true|Tolerance=0.01|WidthGapFactor=|HeightGapFactor=2",
         R"(My_ID_TOOLS_EPOXY(4, 1, "0.01", "", "2"))"},
        {&IPlotwiseCommands::ToolsHomebase, "", R"(My_ID_TOOLS_HOMEBASE(0, 0, 0, "0.0", "0.0", "0.0"))"},
        {&IPlotwiseCommands::ToolsHomebase,
         "LayerNoForNewObjects=2|Direction=Outward|DeleteOldObjects=True|Tolerance=1|WidthEdgeFactor=3|"
         "HeightEdgeFactor=4",
         R"(My_ID_TOOLS_HOMEBASE(2, 1, 1, "1", "3", "4"))"},
        {&IPlotwiseCommands::ToolsHomebase, "Direction=inward",
         R"(My_ID_TOOLS_HOMEBASE(0, 0, 0, "0.0", "0.0", "0.0"))"},
        {&IPlotwiseCommands::ToolsFilmWizard, "",
         R"(My_ID_TOOLS_FILM_WIZARD("10", "12", "2", "2", "", "", 0))"},
        {&IPlotwiseCommands::ToolsFilmWizard,
         "HorizFilmSize=20|VertFilmSize=24|HorizArrayNumber=3|VertArrayNumber=1|SelectedMirrorLayers=1,2|"
         "SelectedNegativeLayers=5|DeleteOldObjects=TRUE",
         R"(My_ID_TOOLS_FILM_WIZARD("20", "24", "3", "1", "1,2", "5", 1))"},
        // The tolerance is passed last; the error layer counts only while errors are shown.
        {&IPlotwiseCommands::ToolsPolyLinePro,
         "JoinMethod=Exact|FillClosedBoundary=True|Tolerance=0.5|DisplayErrors=True|ErrLayerNo=7",
         "My_ID_TOOLS_POLYLINEPRO(1, 1, 1, 7, 0.5)"},
        {&IPlotwiseCommands::ToolsPolyLinePro, "JoinMethod=fuzzy|DisplayErrors=False|ErrLayerNo=7",
         "My_ID_TOOLS_POLYLINEPRO(0, 0, 0, 0, 0)"},
        {&IPlotwiseCommands::ToolsSpread, "DeleteOldObjects=True|LayerNo=3|SpreadReduce=-0.002",
         "My_ID_TOOL_SPREAD(1, 3, -0.002)"},
        // The two reals come before the flag.
        {&IPlotwiseCommands::ToolsTrimsilk, "Copy2NewLayer=True|Clearance=0.01|MinSegmentLength=0.05",
         "My_ID_TOOLS_TRIMSILK(0.01, 0.05, 1)"},
    };
    ExpectSingleCalls(cases);
}

// UseDcode has three outcomes. True passes the D-code and leaves the shape empty and the sizes 0;
// False passes the shape and leaves the D-code 0; absent passes none of them.
TEST_F(ToolCommands, DrawToFlashReadsTheShapeOnlyWithoutADcode) {
    // One parameter string serves both operations, so a row shows that they read the shared values
    // alike. The selection call repeats the arguments of the plain one and adds XSize and YSize at
    // the end.
    struct Case {
        const char* parameters;
        const char* layerCall;
        const char* selectionCall;
    };
    // The numbers come first, as delete flag, D-code flag, D-code and layer, and then the texts.
    // In the third row LayerNumber=5 therefore lands in fourth place, behind Dcode=12, and the 9
    // and 8 given as sizes arrive as 0, 0 because UseDcode is true.
    const Case cases[] = {
        {"", R"(My_ID_TOOLS_DRAW2FLASH(0, 0, 0, 0, "", "", ""))",
         R"(My_ID_TOOLS_DRAW2FLASH_SEL(0, 0, 0, 0, "", "", "", 0, 0))"},
        // A number, not a flag: "True" converts to 0.
        {"DeleteOldObjects=True", R"(My_ID_TOOLS_DRAW2FLASH(0, 0, 0, 0, "", "", ""))",
         R"(My_ID_TOOLS_DRAW2FLASH_SEL(0, 0, 0, 0, "", "", "", 0, 0))"},
        {"DeleteOldObjects=1|LayerNumber=5|UseDcode=true|Dcode=12|ApertureShape=Round|XSize=9|YSize=8|"
         "Tolerance=0.001|SizeOverUnder=0.002",
         R"(My_ID_TOOLS_DRAW2FLASH(1, 1, 12, 5, "", "0.001", "0.002"))",
         R"(My_ID_TOOLS_DRAW2FLASH_SEL(1, 1, 12, 5, "", "0.001", "0.002", 0, 0))"},
        {"UseDcode=False|Dcode=12|ApertureShape=Round|XSize=9|YSize=8",
         R"(My_ID_TOOLS_DRAW2FLASH(0, 0, 0, 0, "Round", "", ""))",
         R"(My_ID_TOOLS_DRAW2FLASH_SEL(0, 0, 0, 0, "Round", "", "", 9, 8))"},
        // Without UseDcode neither the D-code nor the shape is read.
        {"Dcode=12|ApertureShape=Round|XSize=9", R"(My_ID_TOOLS_DRAW2FLASH(0, 0, 0, 0, "", "", ""))",
         R"(My_ID_TOOLS_DRAW2FLASH_SEL(0, 0, 0, 0, "", "", "", 0, 0))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        Run(&IPlotwiseCommands::ToolsDraw2Flash, c.parameters);
        // Each comparison expects exactly one call, so the log has to hold the latest Run alone;
        // calls left from the run before would fail the next check.
        EXPECT_EQ(Calls(), Strings{c.layerCall});
        Run(&IPlotwiseCommands::ToolsDraw2FlashSel, c.parameters);
        EXPECT_EQ(Calls(), Strings{c.selectionCall});
    }
}

// Two parameters open the reading of others. LineOffsetFactor counts only with TearDropType=Trace:
// with Pad the given 2 arrives as 0. The clearances count only with an explicit
// ApplyClearanceRules=yes and are otherwise 5, although an absent ApplyClearanceRules passes the
// same flag 1 as yes does. DeleteOldTeardrops is also 1 unless it is "no". In the fourth row
// Pad2PadClearance is left out, so 1 and 1.5 are followed by the default 5.
TEST_F(ToolCommands, TearDropAppliesTheRulesUnlessToldNo) {
    constexpr TOperation tearDrop = &IPlotwiseCommands::ToolsTearDrop;
    const TSingleCallCase cases[] = {
        {tearDrop, "", "My_ID_TOOLS_TEARDROP(0, 0, 1, 5, 5, 5, 1)"},
        {tearDrop, "ApplyClearanceRules=No|Trace2TraceClearance=1|Pad2PadClearance=2|DeleteOldTeardrops=no",
         "My_ID_TOOLS_TEARDROP(0, 0, 0, 5, 5, 5, 0)"},
        {tearDrop, "TearDropType=Pad|LineOffsetFactor=2", "My_ID_TOOLS_TEARDROP(0, 0, 1, 5, 5, 5, 1)"},
        {tearDrop,
         "TearDropType=Trace|LineOffsetFactor=2|ApplyClearanceRules=yes|Trace2TraceClearance=1|"
         "Trace2PadClearance=1.5",
         "My_ID_TOOLS_TEARDROP(1, 2, 1, 1, 1.5, 5, 1)"},
        // Without ApplyClearanceRules the clearances given are not read.
        {tearDrop, "Trace2TraceClearance=1|DeleteOldTeardrops=Yes",
         "My_ID_TOOLS_TEARDROP(0, 0, 1, 5, 5, 5, 1)"},
    };
    ExpectSingleCalls(cases);
}

// These commands leave the Modified flag alone. ToolsMillArrow and the ToolsMillView operations do
// set it, so they are tested with the view switches and would fail in this list.
TEST_F(ToolCommands, FocusTheEditorBeforeTheEngineCallAndLeaveTheModifiedFlag) {
    const TOperation operations[] = {
        &IPlotwiseCommands::ToolsAnimate,    &IPlotwiseCommands::ToolsAssignRefDes,
        &IPlotwiseCommands::ToolsCreateFab,  &IPlotwiseCommands::ToolsDraw2Cust,
        &IPlotwiseCommands::ToolsDraw2Flash, &IPlotwiseCommands::ToolsDraw2FlashSel,
        &IPlotwiseCommands::ToolsEpoxy,      &IPlotwiseCommands::ToolsFilmWizard,
        &IPlotwiseCommands::ToolsHomebase,   &IPlotwiseCommands::ToolsMillG32,
        &IPlotwiseCommands::ToolsMillG33,    &IPlotwiseCommands::ToolsMillTab,
        &IPlotwiseCommands::ToolsPanelize,   &IPlotwiseCommands::ToolsPolyLinePro,
        &IPlotwiseCommands::ToolsSpread,     &IPlotwiseCommands::ToolsTearDrop,
        &IPlotwiseCommands::ToolsTrimsilk,
    };
    ExpectOneCallAfterTheFocusAndNoChange(operations);
}

TEST_F(ToolCommands, WithoutAnEditorViewCallTheEngineWithTheWindowZero) {
    // Zero stands for a document with no editor window. The command still reaches the engine and
    // passes the zero on instead of giving up.
    Document.Window = 0;
    Run(&IPlotwiseCommands::ToolsSpread, "LayerNo=2");
    EXPECT_EQ(Calls(), Strings{"My_ID_TOOL_SPREAD(0, 2, 0)"});
    EXPECT_TRUE(AllWithWindow(0));
}

// 300 characters go in and 255 come out, which together with a terminating zero fill 256 bytes.
TEST_F(ToolCommands, ATextLongerThanTheEngineBufferIsCutWithinIt) {
    const std::string parameters = "ReferenceDesignator=" + std::string(300, 'R');
    Run(&IPlotwiseCommands::ToolsAssignRefDes, parameters);
    // An assertion, not an expectation: the next line indexes the first call, which must exist.
    ASSERT_EQ(Control().Calls().size(), 1u);
    // Argument 0 is the window, so the text is argument 1.
    EXPECT_EQ(Control().Calls()[0].Arguments[1].Text, std::string(255, 'R'));
}

} // namespace
