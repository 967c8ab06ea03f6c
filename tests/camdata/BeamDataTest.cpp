// One primitive with the stand-in engine: its fields, its path and points, and the lists that
// one object keeps while it is pointed at primitive after primitive.
#include "camdata/BeamData.h"
#include "fixtures/FakeEngine.h"

#include <cstring>

using namespace dialogs;

namespace {

camvyro::TEnginePrimitive WithPath(int32_t length) {
    camvyro::TEnginePrimitive p;
    for (int32_t i = 0; i < length; ++i) p.Path.push_back({1000.0 * i, 2000.0 * i, 0.5 * i, i % 3});
    for (int32_t i = 0; i < length; ++i) p.Points.push_back({10 * i, 20 * i});
    return p;
}

} // namespace

class BeamDataTest : public fake::TransferTest {
protected:
    // One engine call is logged for each path entry, so this number equals the length of the path
    // exchanged.
    int PathCalls() { return StandInCount("CAMAPI_QueryBeamData_GCodeList"); }
    int PointCalls() { return StandInCount("CAMAPI_QueryBeamData_PointsList"); }
};

TEST_F(BeamDataTest, ReadsEveryFieldOfThePrimitive) {
    camvyro::TEnginePrimitive p = WithPath(2);
    // Neighbouring values differ, which exposes a block copied short or shifted.
    p.Block = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    p.Value1 = 5, p.Kind = 11, p.DCode = 17, p.Layer = 3, p.ListItem = 2, p.Step = 4, p.SkipOutline = 1;
    p.TextRecord = std::string(400, 't');
    p.X = 12.5, p.Y = -7.25, p.DrawCode = 85, p.HoleSpan = 2, p.Value2 = 9;
    p.Notes = "note", p.Part = "U1|Top|90", p.RefDes = "U1", p.Net = 12;
    p.PadstackNo = 6, p.PlaneLayerNo = 2;
    const int32_t handle = Control().AddPrimitive(document, p);

    TBeamData beam(document, handle);
    beam.Transfer(kEngineFills);
    EXPECT_EQ(beam.Block, p.Block);
    EXPECT_EQ(beam.Value1, 5);
    EXPECT_EQ(beam.Kind, 11);
    EXPECT_EQ(beam.DCode, 17);
    EXPECT_EQ(beam.Layer, 3);
    EXPECT_EQ(beam.ListItem, 2);
    EXPECT_EQ(beam.Step, 4);
    EXPECT_EQ(beam.SkipOutline, 1);
    EXPECT_EQ(std::string(beam.TextRecord.data()), p.TextRecord);
    EXPECT_EQ(beam.X, 12.5);
    EXPECT_EQ(beam.Y, -7.25);
    // The path length is not set on the primitive above; it follows from the two entries that
    // WithPath made.
    EXPECT_EQ(beam.PathCount, 2);
    EXPECT_EQ(beam.DrawCode, 85);
    EXPECT_EQ(beam.HoleSpan, 2);
    EXPECT_EQ(beam.Value2, 9);
    EXPECT_STREQ(beam.Notes.data(), "note");
    EXPECT_STREQ(beam.Part.data(), "U1|Top|90");
    EXPECT_STREQ(beam.RefDes.data(), "U1");
    EXPECT_EQ(beam.Net, 12);
    EXPECT_EQ(beam.PadstackNo, 6);
    EXPECT_EQ(beam.PlaneLayerNo, 2);
    ASSERT_EQ(beam.GCodes.List.Count(), 2);
    EXPECT_EQ(beam.GCodes.List.Items[1].X, 1000);
    EXPECT_EQ(beam.GCodes.List.Items[1].Y, 2000);
    EXPECT_EQ(beam.GCodes.List.Items[1].Bulge, 0.5);
    // Entry 1 has code 1 modulo 3, which is 1, the arc start.
    EXPECT_EQ(beam.GCodes.List.Items[1].Code, kGCodeArcStart);
    ASSERT_EQ(beam.Points.List.Count(), 2);
    EXPECT_EQ(beam.Points.List.Items[1].X, 10);
    EXPECT_EQ(beam.Points.List.Items[1].Y, 20);
}

TEST_F(BeamDataTest, WritesTheFieldsAndThePathBack) {
    const int32_t handle = Control().AddPrimitive(document, WithPath(3));
    TBeamData beam(document, handle);
    // The read comes first because a write sends the whole primitive: fields not edited below go
    // back as they were read.
    beam.Transfer(kEngineFills);
    beam.DCode = 44, beam.Layer = 7, beam.X = 99;
    std::strcpy(beam.RefDes.data(), "R7");
    beam.GCodes.List.Items[2].X = -5;
    beam.Points.List.Items[0].Y = 123;
    beam.Transfer(kEngineWrites);

    const camvyro::TEnginePrimitive& p = *Document().Primitive(handle);
    EXPECT_EQ(p.DCode, 44);
    EXPECT_EQ(p.Layer, 7);
    EXPECT_EQ(p.X, 99);
    EXPECT_EQ(p.RefDes, "R7");
    EXPECT_EQ(p.Path[2].X, -5);
    EXPECT_EQ(p.Points[0].Y, 123);
}

TEST_F(BeamDataTest, APathOfOneEntryIsExchangedAndAFlashHasNone) {
    struct Case {
        int32_t length;
        int calls;
    };
    // Length 1 is the boundary case: a single entry must still be exchanged, while length 0 must
    // cause no call at all.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.length);
        camvyro::TEnginePrimitive p = WithPath(c.length);
        // WithPath gives entry 0 only zeros, which could not be told from an item that was not
        // filled. These values make the read visible.
        if (c.length == 1) p.Path[0] = {4321, 8765, 0, 0};
        const int32_t handle = Control().AddPrimitive(document, p);
        Control().ClearLog();
        TBeamData beam(document, handle);
        beam.Transfer(kEngineFills);
        EXPECT_EQ(PathCalls(), c.calls);
        EXPECT_EQ(PointCalls(), c.calls);
        if (c.length == 1) {
            EXPECT_EQ(beam.GCodes.List.Items[0].X, 4321);
        }
    }
}

TEST_F(BeamDataTest, OneObjectKeepsTheLargestPathItHasRead) {
    const int32_t three = Control().AddPrimitive(document, WithPath(3));
    const int32_t ten = Control().AddPrimitive(document, WithPath(10));
    TBeamData beam(document, three);
    beam.Transfer(kEngineFills);
    EXPECT_EQ(beam.GCodes.List.Count(), 3);
    // Changes only the target; the lists still hold the three entries until the transfer below.
    beam.SetBeam(ten);
    beam.Transfer(kEngineFills);
    EXPECT_EQ(beam.GCodes.List.Count(), 10);
    EXPECT_EQ(beam.Points.List.Count(), 10);
    EXPECT_EQ(beam.GCodes.List.Items[9].X, 9000);

    Control().ClearLog();
    beam.SetBeam(three);
    beam.Transfer(kEngineFills);
    EXPECT_EQ(beam.GCodes.List.Count(), 10); // kept, the first three overwritten
    EXPECT_EQ(PathCalls(), 3);
    // The last index of the current path is 2, although ten items exist. Items 3 to 9 still belong
    // to the longer primitive, so a loop over Count would run into them.
    EXPECT_EQ(beam.GCodes.List.UpperBound, 2);

    // A second object has its own lists, whatever the first has read.
    TBeamData other(document, three);
    other.Transfer(kEngineFills);
    EXPECT_EQ(other.GCodes.List.Count(), 3);
}

TEST_F(BeamDataTest, ExtrasAreReadOnlyOnAReadAndSizesOnlyWhenWanted) {
    camvyro::TEnginePrimitive p = WithPath(2);
    p.PadstackNo = 3, p.PlaneLayerNo = 4, p.DrcSizes = {50, 60, 70};
    const int32_t handle = Control().AddPrimitive(document, p);

    // A primitive of its own is used because this object is written without having been read;
    // writing to the handle above would overwrite the values that the reads below expect.
    TBeamData written(document, Control().AddPrimitive(document, p));
    written.Transfer(kEngineWrites);
    // The engine holds 3 and 4 for these two, so -1 shows that a write does not fetch them.
    EXPECT_EQ(written.PadstackNo, -1);
    EXPECT_EQ(written.PlaneLayerNo, -1);

    TBeamData beam(document, handle);
    beam.Transfer(kEngineFills);
    EXPECT_TRUE(beam.DRCSizes.empty());
    // Reading the sizes is off at first, and then not even the query is made.
    EXPECT_EQ(StandInCount("CAMAPI_QueryBeamData_DRCSize"), 0);
    // Takes effect with the next transfer, so the flag has to be set before it.
    beam.SetReadDRCSizes(true);
    beam.Transfer(kEngineFills);
    EXPECT_EQ(beam.DRCSizeCount, 3);
    EXPECT_EQ(beam.DRCSizes, (std::vector<int32_t>{50, 60, 70}));
}
