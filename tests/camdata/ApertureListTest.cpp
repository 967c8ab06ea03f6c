// The aperture table with the stand-in engine, both ways, and the size pair each shape shows.
#include "camdata/ApertureList.h"
#include "camdata/ApertureShapes.h"
#include "fixtures/FakeEngine.h"

using namespace dialogs;

class ApertureListTest : public fake::TransferTest {};

TEST_F(ApertureListTest, ReadsEveryRecordOfTheTable) {
    // Record 5 gets distinct values in nearly every field, so that two fields exchanged in the
    // wrong order would show up below.
    camvyro::TEngineAperture& a = Document().Apertures[5];
    a.Shape = kShapeThermal, a.XExtent = 60, a.YExtent = 61, a.Rotation = 45, a.OuterDiameter = 60;
    a.InnerDiameter = 40, a.SpokeAngle = 30, a.SpokeCount = 4, a.SpokeWidth = 8, a.Corners = 9;
    a.Flag = 'Q', a.Value1 = 3, a.Value2 = -4, a.MoireRotation = 12, a.CustomText = "PAD1*1,2*";
    Document().Apertures[9989].Shape = kShapeRound;
    Document().Apertures[9989].Diameter = 25;

    TCAMApertureList list;
    list.Transfer(kEngineFills);
    // A list built without a size runs from index 0 to 9990, so record 9989 set above lies inside
    // it. The call count at the end matches: one engine call for each record.
    ASSERT_EQ(list.List.Count(), 9991);
    const TApertureRecord& r = list.List.Items[5];
    EXPECT_EQ(r.Shape, kShapeThermal);
    EXPECT_EQ(r.XExtent, 60);
    EXPECT_EQ(r.YExtent, 61);
    EXPECT_EQ(r.Rotation, 45);
    EXPECT_EQ(r.InnerDiameter, 40);
    EXPECT_EQ(r.SpokeAngle, 30);
    EXPECT_EQ(r.SpokeCount, 4);
    EXPECT_EQ(r.SpokeWidth, 8);
    EXPECT_EQ(r.Corners, 9);
    EXPECT_EQ(r.Flag, 'Q');
    EXPECT_EQ(r.Value1, 3);
    EXPECT_EQ(r.Value2, -4);
    EXPECT_EQ(r.MoireRotation, 12);
    // The engine's CustomText arrives as CustomName, with its commas and stars intact.
    EXPECT_EQ(r.CustomName, "PAD1*1,2*");
    EXPECT_EQ(list.List.Items[9989].Diameter, 25);
    EXPECT_EQ(list.List.Items[6].Shape, kNoAperture);
    EXPECT_EQ(list.List.Items[6].CustomName, ""); // the text of the record before is not carried over
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_AperturesList"), 9991);
}

TEST_F(ApertureListTest, WritesTheRecordsBack) {
    // The argument is the highest index, not the count: 20 gives entries 0 to 20. Record 21,
    // checked at the end, is therefore the first one outside the list.
    TCAMApertureList list(20);
    // Filling first means that the write returns the engine's own values for the records not
    // edited below.
    list.Transfer(kEngineFills);
    TApertureRecord& r = list.List.Items[12];
    r.Shape = kShapeRectangleRounded, r.Width = 40, r.Height = 20, r.CornerRadius = 5, r.Corners = 15;
    r.CustomName = "";
    list.List.Items[3].Shape = kShapeCustom;
    list.List.Items[3].CustomName = "BLK*";
    list.Transfer(kEngineWrites);
    const camvyro::TEngineAperture& a = Document().Apertures[12];
    EXPECT_EQ(a.Shape, kShapeRectangleRounded);
    EXPECT_EQ(a.Width, 40);
    EXPECT_EQ(a.CornerRadius, 5);
    EXPECT_EQ(a.Corners, 15);
    EXPECT_EQ(Document().Apertures[3].CustomText, "BLK*");
    EXPECT_EQ(Document().Apertures[21].Shape, kNoAperture);
}

TEST_F(ApertureListTest, AnEngineWithoutTheEntryLeavesTheRecordsAsNew) {
    // With the engine unbound the transfer still runs through, and the records keep the values
    // they were constructed with, including the flag 'P'.
    Unbind();
    TCAMApertureList list(3);
    list.Transfer(kEngineFills);
    ASSERT_EQ(list.List.Count(), 4);
    EXPECT_EQ(list.List.Items[2].Shape, kNoAperture);
    EXPECT_EQ(list.List.Items[2].Flag, 'P');
    EXPECT_EQ(list.List.Items[2].CustomName, "");
}

TEST(ApertureXYSize, EachShapeShowsItsOwnPair) {
    TApertureRecord r;
    // Each size field has its own number, so an expected pair tells exactly which fields were
    // used: 9 and 6 for a triangle are Base and Height.
    r.XExtent = 1, r.YExtent = 2, r.Diameter = 3, r.SquareSize = 4, r.Width = 5, r.Height = 6;
    r.OuterDiameter = 7, r.InnerDiameter = 8, r.Base = 9, r.LineLength = 10;
    struct Case {
        int32_t shape;
        double x, y;   // plain list
        double ex, ey; // edit list
    };
    // Poex and Poin are the rows where the lists differ: the plain list shows the diameter twice,
    // 3 and 3, and the edit list shows the extents, 1 and 2. The other shapes give the same pair
    // in both.
    const Case cases[] = {
        {kShapeRound, 3, 3, 3, 3},
        {kShapePoex, 3, 3, 1, 2},
        {kShapePoin, 3, 3, 1, 2},
        {kShapeSquare, 4, 4, 4, 4},
        {kShapeButterflySquare, 4, 4, 4, 4},
        {kShapeOblong, 5, 6, 5, 6},
        {kShapeThermalRectangle, 5, 6, 5, 6},
        {kShapeDonut, 7, 8, 7, 8},
        {kShapeThermalSquareOpen, 7, 8, 7, 8},
        {kShapeTriangle, 9, 6, 9, 6},
        {kShapeMoire, 10, 10, 10, 10},
        {kShapeCustom, -1, -1, -1, -1},
        {kShapeUndefined, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ApertureShapeName(c.shape));
        r.Shape = c.shape;
        // Custom and Undefined are expected to end at -1, the value set before the call. It is set
        // again before the edit-list call, so the first result cannot pass for the second.
        double x = -1, y = -1;
        ApertureXYSize(r, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        x = y = -1;
        ApertureXYSize(r, x, y, true);
        EXPECT_EQ(x, c.ex);
        EXPECT_EQ(y, c.ey);
    }
}
