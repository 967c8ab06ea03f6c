// Shape names and codes, the parameter block of D-code creation and the undoable deletion.
#include "camdata/ApertureShapes.h"
#include "binding/CAMApi.h"
#include "dialogs/core/controls/AperturePreviewSetup.h"
#include "fixtures/FakeEngine.h"
#include "platform/ui/Form.h"

using namespace dialogs;

// Checks the lookups between shape names and codes, the six-value parameter block built from a
// shape and its size, and two operations that go through the engine: creating a D-code and
// deleting a primitive with undo. Name lookup is exact in case and blanks, and an unknown name
// gives 30, one past the last valid code. Names for codes 0 to 29 must lead back to the same code,
// so no two shapes may share a name. The preview test works on a form image alone.
TEST(ApertureShapes, NamesAndCodesMatchExactly) {
    struct Case {
        const char* name;
        int32_t code;
        bool singleSize;
    };
    const Case cases[] = {
        {"Round", 7, true},
        {"round", 30, false},
        {"", 30, false},
        {"Custom", 0, false},
        {"Moire", 28, true},
        {"Poex", 5, true},
        {"Undefined", 29, false},
        {"Square", 10, true},
        {"Rectangle", 9, false},
        {"Round ", 30, false},
        {"Butterfly Square", 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApertureShapeIndex(c.name), c.code);
        EXPECT_EQ(IsSingleSizeShape(c.name), c.singleSize);
    }
    for (int32_t code : {30, 31, -1}) EXPECT_EQ(ApertureShapeName(code), "");
    for (int32_t code = 0; code < 30; ++code) EXPECT_EQ(ApertureShapeIndex(ApertureShapeName(code)), code);
}

TEST(ApertureShapes, EachShapeFillsItsParameterBlock) {
    struct Case {
        int32_t shape;
        double x, y;
        TShapeBlock block;
    };
    // The sizes show which inputs count. Round and Butterfly Square ignore the second size, 99.
    // The rounded and chamfered rectangles get the same 5 for 40 by 20 and 20 by 40, so swapping
    // the sides does not change it. For the thermals 60 and 40 the 10 equals half their
    // difference, and the open rectangular one carries it twice. Custom and Undefined leave the
    // block at zero.
    const Case cases[] = {
        {kShapeCustom, 40, 20, {}},
        {kShapeRectangle, 40, 20, {40, 20, 0, 0, 0, 0}},
        {kShapeDonut, 60, 40, {60, 40, 0, 0, 0, 0}},
        {kShapeTriangle, 30, 10, {30, 10, 0, 0, 0, 0}},
        {kShapeOctagon, 40, 20, {40, 20, 5, 0, 0, 0}},
        {kShapeRectangleRounded, 40, 20, {40, 20, 5, 15, 0, 0}},
        {kShapeRectangleChamfered, 20, 40, {20, 40, 5, 15, 0, 0}},
        {kShapeRound, 25, 99, {25, 0, 0, 0, 0, 0}},
        {kShapeButterflySquare, 25, 99, {25, 0, 0, 0, 0, 0}},
        {kShapeThermal, 60, 40, {60, 40, 45, 4, 10, 0}},
        {kShapeThermalRectangleOpen, 60, 40, {60, 40, 45, 4, 10, 10}},
        {kShapeMoire, 100, 0, {100, 5, 10, 4, 5, 90}},
        {kShapeUndefined, 40, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ApertureShapeName(c.shape));
        EXPECT_EQ(ShapeParameterBlock(c.shape, c.x, c.y), c.block);
    }
}

class MakeDCodeTest : public fake::TransferTest {};

TEST_F(MakeDCodeTest, TheEngineFindsOrCreatesTheAperture) {
    // The search starts at index 9490, which is free, so the aperture is created there. The same
    // shape and size then finds it again, and size 30 moves on to 9491.
    const int32_t index = MakeDCode(document, 0, 9490, kShapeRound, 25, 25, 1);
    ASSERT_EQ(index, 9490);
    EXPECT_EQ(Document().Apertures[index].Shape, kShapeRound);
    EXPECT_EQ(Document().Apertures[index].XExtent, 25);
    EXPECT_EQ(MakeDCode(document, 0, 9490, kShapeRound, 25, 25, 1), index);
    EXPECT_EQ(MakeDCode(document, 0, 9490, kShapeRound, 30, 30, 1), index + 1);
    const auto calls = StandInArguments("CAMAPI_ExecDocumentMethod_DCoder");
    // Three calls for three requests: the search for a match or a free index happens in the
    // engine, not in repeated queries from here.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0][1].Integer, 0);    // mode
    EXPECT_EQ(calls[0][2].Integer, 9490); // start index
    EXPECT_EQ(calls[0][3].Integer, 1);    // flag
    EXPECT_EQ(calls[0][5].Integer, kShapeRound);
}

TEST_F(MakeDCodeTest, AnEngineWithoutTheEntryAnswersZero) {
    Unbind();
    // Zero stands for no aperture, so a caller has to test for it before using the result as an
    // index.
    EXPECT_EQ(MakeDCode(document, 0, 9490, kShapeRound, 10, 10, 1), 0);
}

TEST_F(MakeDCodeTest, DeletingAPrimitiveIsOneUndoableStep) {
    // Two primitives are added so that the survivor's handle proves which one was deleted.
    const int32_t kept = Control().AddPrimitive(document, {});
    const int32_t gone = Control().AddPrimitive(document, {});
    // Clears the calls logged so far; the counts below then cover the deletion alone.
    Control().ClearLog();
    DeleteBeamWithUndo(gone);
    ASSERT_EQ(Document().Primitives.size(), 1u);
    EXPECT_EQ(Document().Primitives[0].Handle, kept);
    // The deleted primitive is handed over once, by its handle, and the undo mode is called once,
    // which makes the deletion a single step.
    ASSERT_EQ(StandInArguments("CAMAPI_QueryDocumentData_AddBeamTail").size(), 1u);
    EXPECT_EQ(StandInArguments("CAMAPI_QueryDocumentData_AddBeamTail")[0][1].Integer, gone);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_UndoMode"), 1);

    Control().ClearLog();
    // The handle no longer exists. The call must then stay without effect and must not open an
    // undo step that holds nothing.
    DeleteBeamWithUndo(gone);
    EXPECT_EQ(Document().Primitives.size(), 1u);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_AddBeamTail"), 0);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_UndoMode"), 0);
}

TEST(ApertureShapes, APreviewStartsBlackWithRedToDrawWith) {
    ui::TForm form(nullptr);
    auto* image = form.add<ui::TImage>("Image", {0, 0, 20, 10});
    // A dotted pen is set beforehand so that the solid style checked below can only come from the
    // preparation.
    image->Canvas().Pen().SetStyle(ui::psDot);
    PrepareAperturePreview(*image);
    const gdi::Raster& raster = *image->Picture().Raster();
    // The image is 20 by 10, so 200 black pixels mean that all of it was painted.
    EXPECT_EQ(raster.CountPixels(win::Rect(0, 0, 20, 10), 0x000000u), 200);
    EXPECT_EQ(image->Canvas().Brush().Color(), ui::clRed);
    EXPECT_EQ(image->Canvas().Pen().Color(), ui::clRed);
    EXPECT_EQ(image->Canvas().Pen().Style(), ui::psSolid);
}
