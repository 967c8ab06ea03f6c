// The draw, drill, edit and selection commands with parameters against the engine's call log:
// each parameter string becomes at most one entry call, the window first.
#include "server_files/CommandRun.h"

#include <algorithm>
#include <stdexcept>

namespace {

using P = IPlotwiseCommands;

// Checks what the commands send to the engine, in which order, and what they do to focus, cursor
// and modified flag. Run clears the engine log, passes a writable copy of the parameter string to
// the operation and returns the described calls, so each result covers one run only. The
// document's Events are not cleared by Run: a test that runs several operations clears them itself
// or counts on nothing having been added. The base fixture sets the window to 5, hence the leading
// 5 in the expected calls.
class DrawEditCommands : public CommandRunTest {
protected:
    // A nonzero engine document handle is needed for EditArray, EditCopyLayer and EditMirror,
    // which make no call while it is 0.
    DrawEditCommands() { document.Document = 9; }
};

TEST_F(DrawEditCommands, HandTheirParametersToTheEngineByKind) {
    struct Case {
        TOperation operation;
        // Name=Value pairs separated by "|". A missing name and an empty value can differ:
        // EditRotate gives 0 without RotationAngle but makes no call for "RotationAngle=", and
        // EditArray takes 1 column by default but 0 for "Columns=".
        const char* parameters;
        const char* call; // nullptr: no call
    };
    // Whole numbers are read up to the first character that does not fit, with "$" for
    // hexadecimal: "3x" gives 3, "$10" gives 16 and "2.5" gives 2. Flags take "true" in any case,
    // and "Yes" does not count, so UseStepRepeat=Yes also drops the step data. EditScale's last
    // argument is 0 without ScaleApertures, 1 for No and 2 for true, but stays 0 when Scale itself
    // is missing. With IsSHXFont false the font kind is 1 and the rotation is sent as 0, so
    // Rotation=45 has no effect.
    const Case cases[] = {
        {&P::DrawAddLayer, "NewLayerName=top_copper", R"(My_ID_DRAW_ADDLAYER(5, "top_copper"))"},
        {&P::DrawArcCsa, "SweepAngle=90", "My_ID_DRAW_ARC_CSA(5, 90)"},
        {&P::DrawArcCsa, "SweepAngle=abc", "My_ID_DRAW_ARC_CSA(5, 0)"},
        {&P::DrawArcTtr, "ArcTTRRadius=0.25", "My_ID_DRAW_ARC_TTR(5, 0.25)"},
        {&P::DrawCircleCenRad2, "", "My_ID_DRAW_CIRCLE_CENRAD2(5, 0)"},
        {&P::DrawCircleTtr, "CircleTTRRadius=-1.5", "My_ID_DRAW_CIRCLE_TTR(5, -1.5)"},
        {&P::DrillAdd, "ToolNumber=12", "My_ID_DRILL_ADD(5, 12)"},
        {&P::DrillCircle, "ToolNumber=3x", "My_ID_DRILL_CIRCLE(5, 3)"},
        {&P::DrillModify, "", "My_ID_DRILL_MODIFY(5, 0)"},
        {&P::DrillSlot, "ToolNumber=$10", "My_ID_DRILL_SLOT(5, 16)"},
        {&P::EditChamfer, "ChamferDist=0.010 in", R"(My_ID_EDIT_CHAMFER(5, "0.010 in"))"},
        {&P::EditFillet, "FilletRadius=.5", R"(My_ID_EDIT_FILLET(5, ".5"))"},
        {&P::EditCopyLayer, "LayersSelection=1,3", R"(My_ID_EDIT_COPY_LAYER(5, "1,3"))"},
        {&P::EditOffset, "Offset=0.005", "My_ID_EDIT_OFFSET(5, 0.005)"},
        {&P::EditOffset, "Offset=x", "My_ID_EDIT_OFFSET(5, 0)"},
        // A rotation angle or a scale that is not a number makes no call at all.
        {&P::EditRotate, "RotationAngle=45", "My_ID_EDIT_ROTATE(5, 45)"},
        {&P::EditRotate, "", "My_ID_EDIT_ROTATE(5, 0)"},
        {&P::EditRotate, "RotationAngle=north", nullptr},
        {&P::EditRotate, "RotationAngle=", nullptr},
        {&P::EditScale, "Scale=2|ScaleApertures=No", "My_ID_EDIT_SCALE(5, 2, 1)"},
        {&P::EditScale, "Scale=2|ScaleApertures=true", "My_ID_EDIT_SCALE(5, 2, 2)"},
        {&P::EditScale, "Scale=0.5", "My_ID_EDIT_SCALE(5, 0.5, 0)"},
        {&P::EditScale, "ScaleApertures=True", "My_ID_EDIT_SCALE(5, 0, 0)"},
        {&P::EditScale, "Scale=big|ScaleApertures=True", nullptr},
        {&P::EditMirror, "DeleteOldObjects=true", "My_ID_EDIT_MIRROR(5, 2)"},
        {&P::EditMirror, "DeleteOldObjects=No", "My_ID_EDIT_MIRROR(5, 1)"},
        {&P::EditMirror, "", "My_ID_EDIT_MIRROR(5, 0)"},
        {&P::BonusComposAuto, "Polarity=negative", "My_ID_BONUS_COMPOS_AUTO(5, 1)"},
        {&P::BonusComposAuto, "Polarity=Positive", "My_ID_BONUS_COMPOS_AUTO(5, 0)"},
        {&P::BonusComposAuto, "Polarity=Mixed", "My_ID_BONUS_COMPOS_AUTO(5, 0)"},
        {&P::BonusComposAuto, "", "My_ID_BONUS_COMPOS_AUTO(5, -1)"},
        // Without a polygon type there is no call.
        {&P::PolygonCloseFill, "", nullptr},
        {&P::PolygonCloseFill, "PolygonType=fill", "My_ID_POLYGON_CLOSEFILL(5, 1)"},
        {&P::PolygonCloseFill, "PolygonType=Void", "My_ID_POLYGON_CLOSEFILL(5, 0)"},
        {&P::InfoDrc, "Parametrized=True", "My_ID_INFO_DRC(5, 1)"},
        {&P::InfoDrc, "", "My_ID_INFO_DRC(5, 0)"},

        {&P::BuildMerge, "MergedLayerName=merged|SelectedLayers=1,2",
         R"(My_ID_BUILD_MERGE(5, "merged", "1,2"))"},
        {&P::SelmenuAll, "DcodeFilter=10-20|LayerFilter=1", R"(My_ID_SELMENU_ALL(5, "10-20", "1"))"},
        {&P::SelmenuWindow, "", R"(My_ID_SELMENU_WINDOW(5, "", ""))"},
        {&P::DrawDimSettings, "", R"(My_ID_DRAW_DIM_SETTING(5, "0.100", "1.000", "txt.shx", "4", "0.100"))"},
        {&P::DrawDimSettings, "FontHeight=|FontStyle=romans.shx|FontAccurracy=2|FontXScale=0.9",
         R"(My_ID_DRAW_DIM_SETTING(5, "", "0.9", "romans.shx", "2", "0.100"))"},
        {&P::DrillHorText, "ToolNumber=4|Message=REV A|Orientation=Vertical",
         R"(My_ID_DRILL_HORTEXT(5, 4, "REV A", 1))"},
        {&P::DrillHorText, "Orientation=horizontal", R"(My_ID_DRILL_HORTEXT(5, 0, "", 0))"},
        {&P::MillMilling, "LayerNoForNewObjects=3|ToolNumber=2|DeleteOldObjects=TRUE",
         "My_ID_MILL_MILLING(5, 3, 2, 1)"},
        {&P::MillMilling, "", "My_ID_MILL_MILLING(5, 0, 0, 0)"},
        // Step distances are whole numbers; the step data counts only with step and repeat.
        {&P::EditArray, "", R"(My_ID_EDIT_ARRAY(5, 1, 1, 0, 0, 0, ""))"},
        {&P::EditArray,
         "Columns=3|Rows=2|XStepDistance=1000|YStepDistance=2.5|UseStepRepeat=Yes|StepData=1,2",
         R"(My_ID_EDIT_ARRAY(5, 3, 2, 1000, 2, 0, ""))"},
        {&P::EditArray,
         "UseStepRepeat=true|StepData=1,2,3|Columns=", R"(My_ID_EDIT_ARRAY(5, 0, 1, 0, 0, 1, "1,2,3"))"},

        // The text commands take their plain entry without a font kind.
        {&P::DrawText, "Text=AB", "My_ID_DRAW_TEXT(5)"},
        {&P::EditText, "", "My_ID_EDIT_TEXT(5)"},
        {&P::DrawText, "IsSHXFont=False|Text=AB|Rotation=90",
         R"(My_ID_DRAW_TEXT_EX(5, 1, "AB", "Romans.shx", 0, 0, 1, 0, 0, -1))"},
        {&P::DrawText,
         "IsSHXFont=true|Text=AB|FontStyle=simplex.shx|Height=0.1|Rotation=90|XScale=0.8|Mirror=True|Italic="
         "yes|"
         "Quality=5|Bold=True",
         R"(My_ID_DRAW_TEXT_EX(5, 0, "AB", "simplex.shx", 0.1, 90, 0.8, 1, 0, -1))"},
        {&P::EditText, "IsSHXFont=True",
         R"(My_ID_EDIT_TEXT_EX(5, 0, "", "Romans.shx", 0, 0, 1, 0, 0, -1, 100, 0, 0))"},
        {&P::EditText, "IsSHXFont=True|Height=tall|XScale=|Rotation=30|Italic=TRUE|Fill=true",
         R"(My_ID_EDIT_TEXT_EX(5, 0, "", "Romans.shx", 0, 30, 0, 0, 1, -1, 100, 0, 1))"},
        {&P::EditText,
         "IsSHXFont=No|Text=X|Height=0.2|Rotation=45|Quality=50|Bold=True|Fill=True|Mirror=True",
         R"(My_ID_EDIT_TEXT_EX(5, 1, "X", "Romans.shx", 0.2, 0, 1, 0, 0, -1, 50, 1, 1))"},
    };
    for (const Case& c : cases) {
        // The trace shows only the parameter string, which is empty for several cases; there the
        // entry name in the compared calls tells which operation failed.
        SCOPED_TRACE(c.parameters);
        // Without this the focus count below would add up over the cases.
        document.Events.clear();
        const std::vector<std::string> calls = Run(c.operation, c.parameters);
        EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        // The editor gets the focus once and before any engine call, even in the cases that end
        // without a call. The entry is counted, not compared with the whole list, because InfoDrc
        // also records cursor changes.
        EXPECT_EQ(std::count(document.Events.begin(), document.Events.end(), "focus@0"), 1);
        EXPECT_FALSE(document.Modified);
    }
}

// Editing a document needs the engine's document; drawing goes to whatever window there is.
TEST_F(DrawEditCommands, EditsWithoutAnEngineDocumentDoNothing) {
    document.Document = 0;
    document.Window = 0;
    // The one string holds a usable value for each of the three operations, so a missing parameter
    // cannot be what stops the call.
    for (TOperation operation : {&P::EditArray, &P::EditCopyLayer, &P::EditMirror}) {
        EXPECT_TRUE(Run(operation, "Columns=2|LayersSelection=1|DeleteOldObjects=True").empty());
        // Not even the focus moves here, unlike a refused parameter value, which still focuses the
        // editor.
        EXPECT_TRUE(document.Events.empty());
    }
    // EditScale and DrillAdd run with both handles at 0 and pass the window on as it is.
    EXPECT_EQ(Run(&P::EditScale, "Scale=2"), std::vector<std::string>{"My_ID_EDIT_SCALE(0, 2, 0)"});
    EXPECT_EQ(Run(&P::DrillAdd, "ToolNumber=1"), std::vector<std::string>{"My_ID_DRILL_ADD(0, 1)"});
}

TEST_F(DrawEditCommands, TheDesignRuleCheckShowsTheHourglassUntilItReturns) {
    // A nonzero start value tells putting the old cursor back from resetting it to 0.
    document.Cursor = 3;
    Run(&P::InfoDrc, "Parametrized=True");
    // The number after "@" counts the engine calls made before the event: the hourglass comes
    // before the focus and the call, the old cursor after one call.
    EXPECT_EQ(document.Events, (std::vector<std::string>{"cursor -11@0", "focus@0", "cursor 3@1"}));

    Control().React("My_ID_INFO_DRC", [] { throw std::runtime_error("engine failed"); });
    // The engine's exception has to pass through the command to its caller.
    EXPECT_THROW(Run(&P::InfoDrc, ""), std::runtime_error);
    // The field is read because Events still holds the first run's entries.
    EXPECT_EQ(document.Cursor, 3);
}

TEST_F(DrawEditCommands, LongTextsReachTheEngineCut) {
    // Both texts are longer than the 255 characters that are passed on.
    const std::vector<std::string> calls = Run(&P::DrawText, "IsSHXFont=True|Text=" + std::string(300, 't') +
                                                                 "|FontStyle=" + std::string(300, 's'));
    // Stops the test here, since the log is indexed below.
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<camvyro::TLogCall> logged = Control().Calls();
    // Arguments 0 and 1 are the window and the font kind; the text and the font style follow.
    EXPECT_EQ(logged[0].Arguments[2].Text, std::string(255, 't'));
    EXPECT_EQ(logged[0].Arguments[3].Text, std::string(255, 's'));
}

} // namespace
