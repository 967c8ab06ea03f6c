// The draw, drill, edit and selection commands with parameters against the engine's call log:
// each parameter string becomes at most one entry call, the window first.
#include "fixtures/CommandCalls.h"

#include <algorithm>
#include <stdexcept>

namespace {

using P = IPlotwiseCommands;

// The engine document is given a nonzero handle before each test, because commands such as
// EditArray, EditCopyLayer and EditMirror return early when it is 0. The test for that case sets
// it back to 0 itself.
class DrawEditCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Document.Document = 9;
    }
};

TEST_F(DrawEditCommands, HandTheirParametersToTheEngineByKind) {
    // Each row pairs an operation and its parameter string with the expected call, written without
    // the leading window argument. Number parsing stops at the first bad character, so "3x" gives
    // 3 and "abc" gives 0, while "$10" is read as hexadecimal 16. A missing key and an empty value
    // can differ: without Columns the array gets 1, with "Columns=" it gets 0. Some flags have
    // three states, as in EditMirror: 0 when absent, 1 for No, 2 for true.
    const TSingleCallCase cases[] = {
        {&P::DrawAddLayer, "NewLayerName=top_copper", R"(My_ID_DRAW_ADDLAYER("top_copper"))"},
        {&P::DrawArcCsa, "SweepAngle=90", "My_ID_DRAW_ARC_CSA(90)"},
        {&P::DrawArcCsa, "SweepAngle=abc", "My_ID_DRAW_ARC_CSA(0)"},
        {&P::DrawArcTtr, "ArcTTRRadius=0.25", "My_ID_DRAW_ARC_TTR(0.25)"},
        {&P::DrawCircleCenRad2, "", "My_ID_DRAW_CIRCLE_CENRAD2(0)"},
        {&P::DrawCircleTtr, "CircleTTRRadius=-1.5", "My_ID_DRAW_CIRCLE_TTR(-1.5)"},
        {&P::DrillAdd, "ToolNumber=12", "My_ID_DRILL_ADD(12)"},
        {&P::DrillCircle, "ToolNumber=3x", "My_ID_DRILL_CIRCLE(3)"},
        {&P::DrillModify, "", "My_ID_DRILL_MODIFY(0)"},
        {&P::DrillSlot, "ToolNumber=$10", "My_ID_DRILL_SLOT(16)"},
        {&P::EditChamfer, "ChamferDist=0.010 in", R"(My_ID_EDIT_CHAMFER("0.010 in"))"},
        {&P::EditFillet, "FilletRadius=.5", R"(My_ID_EDIT_FILLET(".5"))"},
        {&P::EditCopyLayer, "LayersSelection=1,3", R"(My_ID_EDIT_COPY_LAYER("1,3"))"},
        {&P::EditOffset, "Offset=0.005", "My_ID_EDIT_OFFSET(0.005)"},
        {&P::EditOffset, "Offset=x", "My_ID_EDIT_OFFSET(0)"},
        {&P::EditRotate, "RotationAngle=45", "My_ID_EDIT_ROTATE(45)"},
        {&P::EditRotate, "", "My_ID_EDIT_ROTATE(0)"},
        {&P::EditScale, "Scale=2|ScaleApertures=No", "My_ID_EDIT_SCALE(2, 1)"},
        {&P::EditScale, "Scale=2|ScaleApertures=true", "My_ID_EDIT_SCALE(2, 2)"},
        {&P::EditScale, "Scale=0.5", "My_ID_EDIT_SCALE(0.5, 0)"},
        {&P::EditScale, "ScaleApertures=True", "My_ID_EDIT_SCALE(0, 0)"},
        {&P::EditMirror, "DeleteOldObjects=true", "My_ID_EDIT_MIRROR(2)"},
        {&P::EditMirror, "DeleteOldObjects=No", "My_ID_EDIT_MIRROR(1)"},
        {&P::EditMirror, "", "My_ID_EDIT_MIRROR(0)"},
        {&P::BonusComposAuto, "Polarity=negative", "My_ID_BONUS_COMPOS_AUTO(1)"},
        {&P::BonusComposAuto, "Polarity=Positive", "My_ID_BONUS_COMPOS_AUTO(0)"},
        {&P::BonusComposAuto, "Polarity=Mixed", "My_ID_BONUS_COMPOS_AUTO(0)"},
        {&P::BonusComposAuto, "", "My_ID_BONUS_COMPOS_AUTO(-1)"},
        {&P::PolygonCloseFill, "PolygonType=fill", "My_ID_POLYGON_CLOSEFILL(1)"},
        {&P::PolygonCloseFill, "PolygonType=Void", "My_ID_POLYGON_CLOSEFILL(0)"},
        {&P::InfoDrc, "Parametrized=True", "My_ID_INFO_DRC(1)"},
        {&P::InfoDrc, "", "My_ID_INFO_DRC(0)"},

        {&P::BuildMerge, "MergedLayerName=merged|SelectedLayers=1,2",
         R"(My_ID_BUILD_MERGE("merged", "1,2"))"},
        {&P::SelmenuAll, "DcodeFilter=10-20|LayerFilter=1", R"(My_ID_SELMENU_ALL("10-20", "1"))"},
        {&P::SelmenuWindow, "", R"(My_ID_SELMENU_WINDOW("", ""))"},
        {&P::DrawDimSettings, "", R"(My_ID_DRAW_DIM_SETTING("0.100", "1.000", "txt.shx", "4", "0.100"))"},
        {&P::DrawDimSettings, "FontHeight=|FontStyle=romans.shx|FontAccurracy=2|FontXScale=0.9",
         R"(My_ID_DRAW_DIM_SETTING("", "0.9", "romans.shx", "2", "0.100"))"},
        {&P::DrillHorText, "ToolNumber=4|Message=REV A|Orientation=Vertical",
         R"(My_ID_DRILL_HORTEXT(4, "REV A", 1))"},
        {&P::DrillHorText, "Orientation=horizontal", R"(My_ID_DRILL_HORTEXT(0, "", 0))"},
        {&P::MillMilling, "LayerNoForNewObjects=3|ToolNumber=2|DeleteOldObjects=TRUE",
         "My_ID_MILL_MILLING(3, 2, 1)"},
        {&P::MillMilling, "", "My_ID_MILL_MILLING(0, 0, 0)"},
        // Step distances are whole numbers; the step data counts only with step and repeat.
        {&P::EditArray, "", R"(My_ID_EDIT_ARRAY(1, 1, 0, 0, 0, ""))"},
        {&P::EditArray,
         "Columns=3|Rows=2|XStepDistance=1000|YStepDistance=2.5|UseStepRepeat=Yes|StepData=1,2",
         R"(My_ID_EDIT_ARRAY(3, 2, 1000, 2, 0, ""))"},
        {&P::EditArray,
         "UseStepRepeat=true|StepData=1,2,3|Columns=", R"(My_ID_EDIT_ARRAY(0, 1, 0, 0, 1, "1,2,3"))"},

        // The text commands take their plain entry without a font kind.
        {&P::DrawText, "Text=AB", "My_ID_DRAW_TEXT()"},
        {&P::EditText, "", "My_ID_EDIT_TEXT()"},
        {&P::DrawText, "IsSHXFont=False|Text=AB|Rotation=90",
         R"(My_ID_DRAW_TEXT_EX(1, "AB", "Romans.shx", 0, 0, 1, 0, 0, -1))"},
        {&P::DrawText,
         "IsSHXFont=true|Text=AB|FontStyle=simplex.shx|Height=0.1|Rotation=90|XScale=0.8|Mirror=True|"
         "Italic=yes|Quality=5|Bold=True",
         R"(My_ID_DRAW_TEXT_EX(0, "AB", "simplex.shx", 0.1, 90, 0.8, 1, 0, -1))"},
        {&P::EditText, "IsSHXFont=True",
         R"(My_ID_EDIT_TEXT_EX(0, "", "Romans.shx", 0, 0, 1, 0, 0, -1, 100, 0, 0))"},
        // Justification names compare exactly; the other font kind does not read them.
        {&P::DrawText, "IsSHXFont=True|Justify=Bottom-Right",
         R"(My_ID_DRAW_TEXT_EX(0, "", "Romans.shx", 0, 0, 1, 0, 0, 8))"},
        {&P::DrawText, "IsSHXFont=False|Justify=Top-Left",
         R"(My_ID_DRAW_TEXT_EX(1, "", "Romans.shx", 0, 0, 1, 0, 0, -1))"},
        {&P::EditText, "IsSHXFont=TRUE|Justify=middle-center",
         R"(My_ID_EDIT_TEXT_EX(0, "", "Romans.shx", 0, 0, 1, 0, 0, -1, 100, 0, 0))"},
        {&P::EditText, "IsSHXFont=True|Justify=Middle-Center|Bold=true",
         R"(My_ID_EDIT_TEXT_EX(0, "", "Romans.shx", 0, 0, 1, 0, 0, 4, 100, 1, 0))"},
        {&P::EditText, "IsSHXFont=True|Height=tall|XScale=|Rotation=30|Italic=TRUE|Fill=true",
         R"(My_ID_EDIT_TEXT_EX(0, "", "Romans.shx", 0, 30, 0, 0, 1, -1, 100, 0, 1))"},
        {&P::EditText,
         "IsSHXFont=No|Text=X|Height=0.2|Rotation=45|Quality=50|Bold=True|Fill=True|Mirror=True",
         R"(My_ID_EDIT_TEXT_EX(1, "X", "Romans.shx", 0.2, 0, 1, 0, 0, -1, 50, 1, 1))"},
    };
    // In the text rows the first argument is 0 for IsSHXFont true and 1 for False, and it decides
    // which parameters count. Kind 0 takes Rotation, Mirror and Justify; kind 1 leaves them at 0,
    // 0 and -1, so Rotation=45 arrives as 0. Quality, Bold and Fill appear only in the edit call.
    // XScale is 1 when absent but 0 when given empty.
    ExpectSingleCalls(cases);
}

// A rotation angle or a scale that is not a number, or no polygon type, makes no call at all;
// the editor has the focus all the same.
TEST_F(DrawEditCommands, SomeValuesMakeNoCall) {
    // The key has to be present for the angle or scale to block the call: EditRotate with no
    // parameters still sends 0, but "RotationAngle=" sends nothing. In the last row Fill=True is
    // not the PolygonType key, so there is no type to send.
    const std::pair<TOperation, const char*> cases[] = {
        {&P::EditRotate, "RotationAngle=north"},
        {&P::EditRotate, "RotationAngle="},
        {&P::EditScale, "Scale=big|ScaleApertures=True"},
        {&P::PolygonCloseFill, "Fill=True"},
    };
    for (const auto& [operation, parameters] : cases) {
        SCOPED_TRACE(parameters);
        // The events of the previous case are dropped, so the exact comparison below sees this run
        // alone.
        Document.Events.clear();
        Run(operation, parameters);
        EXPECT_TRUE(Calls().empty());
        // The figure after @ matches the engine calls made by then; it stays 0 here because no
        // call follows the focus.
        EXPECT_EQ(Document.Events, std::vector<std::string>{"focus@0"});
    }
}

TEST_F(DrawEditCommands, FocusTheEditorBeforeTheEngineCall) {
    // InfoDrc and PolygonCloseFill are not in this list: the first also changes the cursor, and
    // the second makes no call unless it is given a polygon type.
    const TOperation operations[] = {
        &P::BonusComposAuto,   &P::BuildMerge,    &P::DrawAddLayer,    &P::DrawArcCsa,  &P::DrawArcTtr,
        &P::DrawCircleCenRad2, &P::DrawCircleTtr, &P::DrawDimSettings, &P::DrawText,    &P::DrillAdd,
        &P::DrillCircle,       &P::DrillHorText,  &P::DrillModify,     &P::DrillSlot,   &P::EditArray,
        &P::EditChamfer,       &P::EditCopyLayer, &P::EditFillet,      &P::EditMirror,  &P::EditOffset,
        &P::EditRotate,        &P::EditScale,     &P::EditText,        &P::MillMilling, &P::SelmenuAll,
        &P::SelmenuWindow};
    ExpectOneCallAfterTheFocusAndNoChange(operations);
}

// Editing a document needs the engine's document; drawing goes to whatever window there is.
TEST_F(DrawEditCommands, EditsWithoutAnEngineDocumentDoNothing) {
    // Both handles go to 0, so the two loops tell commands that check for a document from those
    // that pass on whatever window they find.
    Document.Document = 0;
    Document.Window = 0;
    for (TOperation operation : {&P::EditArray, &P::EditCopyLayer, &P::EditMirror}) {
        // One string serves all three operations, with a valid value for each, so a bad parameter
        // cannot be the reason for the missing call.
        Run(operation, "Columns=2|LayersSelection=1|DeleteOldObjects=True");
        EXPECT_TRUE(Calls().empty());
        // Not even the focus is set, unlike a bad value, which is noticed only after the editor
        // has the focus.
        EXPECT_TRUE(Document.Events.empty());
    }
    // EditScale belongs to the commands that do not check for the document, although it is an
    // edit; it is sent with window 0 just like DrillAdd.
    for (TOperation operation : {&P::EditScale, &P::DrillAdd}) {
        Run(operation, "Scale=2|ToolNumber=1");
        EXPECT_EQ(Control().Calls().size(), 1u);
        EXPECT_TRUE(AllWithWindow(0));
    }
}

TEST_F(DrawEditCommands, TheDesignRuleCheckShowsTheHourglassUntilItReturns) {
    // The starting cursor 3 differs from the hourglass value -11, so the events can show that the
    // earlier cursor comes back and not some default.
    Document.Cursor = 3;
    Run(&P::InfoDrc, "Parametrized=True");
    // The hourglass comes up before the focus and the engine call; the old cursor returns once one
    // call is logged, as @1 shows.
    EXPECT_EQ(Document.Events, (std::vector<std::string>{"cursor -11@0", "focus@0", "cursor 3@1"}));

    // The engine entry now throws. The exception must pass through to the caller, and the cursor
    // has to be restored on that way out as well.
    Control().React("My_ID_INFO_DRC", [] { throw std::runtime_error("engine failed"); });
    EXPECT_THROW(Run(&P::InfoDrc, ""), std::runtime_error);
    EXPECT_EQ(Document.Cursor, 3);
}

TEST_F(DrawEditCommands, LongTextsReachTheEngineCut) {
    // Both texts are 300 characters long and arrive as their first 255; the rest is dropped
    // without an error and the call is still made.
    Run(&P::DrawText, "IsSHXFont=True|Text=" + std::string(300, 't') + "|FontStyle=" + std::string(300, 's'));
    const std::vector<camvyro::TLogCall> logged = Control().Calls();
    ASSERT_EQ(logged.size(), 1u);
    // Argument 0 is the window and argument 1 the font kind, which puts the text at 2 and the font
    // style at 3.
    EXPECT_EQ(logged[0].Arguments[2].Text, std::string(255, 't'));
    EXPECT_EQ(logged[0].Arguments[3].Text, std::string(255, 's'));
}

} // namespace
