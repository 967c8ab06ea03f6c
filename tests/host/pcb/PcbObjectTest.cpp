// The PCB object model over the editor stand-in: transfer both ways, defaults of attributes a
// class lacks, the pad stack, corners, descriptions and class members.
#include "fixtures/BoardmillStandIn.h"
#include "host/pcb/PcbGroupObjects.h"
#include "host/pcb/PcbObjectFactory.h"
#include "host/pcb/PcbPad.h"
#include "host/pcb/PcbPrimitives.h"

using namespace host;

namespace {

class PcbObjectTest : public BoardmillTest {};

TEST_F(PcbObjectTest, AWrittenTrackReadsBackIntoAFreshObject) {
    TPcbTrack track(PcbApi_CreateObject(kPcbTrack));
    // Fills the fields from the editor first, so those the test doesn't set are written back with
    // the values they had.
    track.Transfer(kTransferRead);
    track.X = -5;
    track.Y = 6;
    track.X2 = 100000000;
    track.Y2 = 7;
    track.Width = 100000;
    track.Layer = 32;
    // 0x21 is binary 100001, so bits 0 and 5 are set, the two that are asked for after reading
    // back.
    track.FlagsB = 0x21;
    track.FlagsC = 0x6;
    track.SecondHandle = 99;
    EXPECT_EQ(track.Transfer(kTransferWrite), 0);

    // The factory is given only a handle and picks the class itself. The checks that follow go
    // through the base type's getters, which must reach the track's own fields.
    auto read = CreatePCBObjectFromHandle(track.ObjectHandle);
    ASSERT_NE(dynamic_cast<TPcbTrack*>(read.get()), nullptr);
    EXPECT_EQ(read->GetX(), -5);
    EXPECT_EQ(read->GetX2(), 100000000);
    EXPECT_EQ(read->GetWidth(), 100000);
    EXPECT_EQ(read->GetLayer(), 32);
    EXPECT_EQ(read->GetSecondHandle(), 99);
    EXPECT_TRUE(read->FlagsBBit0());
    EXPECT_TRUE(read->FlagsBBit5());
    EXPECT_TRUE(read->Covered());
}

TEST_F(PcbObjectTest, AttributesAClassLacksAnswerTheBaseDefaultAndIgnoreTheSetter) {
    // Handle 0 means there is no object in the editor. The getters and setters used here work on
    // the object's memory alone.
    TPcbTrack track(0);
    track.SetRadius(5);
    track.SetText("x");
    track.SetHoleSize(3);
    EXPECT_EQ(track.GetRadius(), 0);
    EXPECT_EQ(track.GetText(), "");
    EXPECT_EQ(track.GetHoleSize(), 0);
    EXPECT_EQ(track.GetRotation(), 0.0);
    EXPECT_FALSE(track.GetExtraFlag());
    TPcbVia via(0);
    via.SetSize(40);
    EXPECT_EQ(via.GetExtentX(), 40); // the base extents answer the size
    EXPECT_EQ(via.GetX2(), via.GetX());
    TPcbText text(0);
    text.SetLineWidth(12);
    // Ignored, since a text's width is its line width: both getters still answer 12.
    text.SetWidth(99);
    EXPECT_EQ(text.GetWidth(), 12);
    EXPECT_EQ(text.GetLineWidth(), 12);
}

TEST_F(PcbObjectTest, APadTransfersPerLayerTablesOnlyWithAFullStack) {
    for (uint8_t mode : {kStackModeSimple, kStackModeFull}) {
        SCOPED_TRACE(int(mode));
        TPcbPad pad(PcbApi_CreateObject(kPcbPad));
        pad.SetStackMode(mode);
        pad.SizeXOnLayer[1] = 500;
        // Index 37 lies outside the 32 layers that are transferred, so this value stays in this
        // object and a fresh pad reads 0 there.
        pad.SizeXOnLayer[37] = 600; // an entry of the caller's own
        // Only the first 20 characters survive the transfer, which cuts the name after the t of
        // "than".
        pad.SetName("a name longer than twenty characters");
        Control().ClearLog();
        pad.Transfer(kTransferWrite);
        const int layers = editor.CallCount("PcbApi_SetPadSizeOnLayer");
        // A full stack costs one call per layer for the sizes and as many for the shapes. A simple
        // pad makes none of them, so its table entry for layer 1 reads back as 0.
        EXPECT_EQ(layers, mode == kStackModeFull ? 32 : 0);
        EXPECT_EQ(editor.CallCount("PcbApi_SetPadShapeOnLayer"), layers);
        TPcbPad read(pad.ObjectHandle);
        read.Transfer(kTransferRead);
        EXPECT_EQ(read.StackMode, mode);
        EXPECT_EQ(read.Name, "a name longer than t");
        EXPECT_EQ(read.SizeXOnLayer[1], mode == kStackModeFull ? 500 : 0);
        EXPECT_EQ(read.SizeXOnLayer[37], 0);
    }
}

TEST_F(PcbObjectTest, CornersTurnAboutTheCentreAndLinesIgnoreTheirRotation) {
    TPcbFill fill(0);
    fill.X = 0;
    fill.Y = 0;
    fill.X2 = 0;
    fill.Y2 = 0;
    // The argument is a margin added on each side, so a fill of no size at the origin becomes a
    // square from -5 to 5.
    EXPECT_EQ((std::array{fill.CornerX1(5), fill.CornerY1(5), fill.CornerX4(5), fill.CornerY4(5)}),
              (std::array{-5, -5, 5, 5}));
    fill.X2 = 100;
    fill.Y2 = 40;
    // Corner 1 at (0, 0) lies (-50, -20) from the centre. A quarter turn makes that (20, -50),
    // which gives (70, -30). Corner 2 at (100, 0) goes from (50, -20) to (20, 50), which gives
    // (70, 70).
    fill.Rotation = 90;
    // 100 by 40 about (50, 20), turned a quarter counter-clockwise.
    EXPECT_EQ((std::array{fill.CornerX1(0), fill.CornerY1(0), fill.CornerX2(0), fill.CornerY2(0)}),
              (std::array{70, -30, 70, 70}));
    TPcbTrack line(0);
    line.X = 0;
    // An odd length loses a unit: 101 halves to 50 in whole numbers, and 50 + 50 puts the far
    // corner at 100.
    line.X2 = 101;
    EXPECT_EQ((std::array{line.CornerX1(0), line.CornerY1(0), line.CornerX2(0)}), (std::array{0, 0, 100}));
    EXPECT_EQ(line.CornerX1OnLayer(7, 0), 0); // not on the object's layer
}

TEST_F(PcbObjectTest, APadsCentreLineRunsAlongItsLongerSide) {
    TPcbPad pad(Control().CreateObject(kPcbPad, 0));
    pad.X = 1000;
    pad.Y = 2000;
    pad.Transfer(kTransferWrite);
    // Set in the editor after the pad was written, and the pad isn't read again. The per-layer
    // getters below must therefore ask the editor for the sizes.
    PcbApi_SetPadSizeOnLayer(pad.ObjectHandle, 1, 300, 100);
    PcbApi_SetPadSizeOnLayer(pad.ObjectHandle, 2, 100, 300);
    // The line stops half the shorter side before each end of the pad: (300 - 100) / 2 = 100
    // either way from 1000 gives 900 and 1100. On layer 2 the same distance runs along y, from
    // 2100 to 1900.
    EXPECT_EQ((std::array{pad.GetXOnLayer(1), pad.GetYOnLayer(1), pad.GetX2OnLayer(1), pad.GetY2OnLayer(1)}),
              (std::array{900, 2000, 1100, 2000}));
    EXPECT_EQ((std::array{pad.GetXOnLayer(2), pad.GetYOnLayer(2), pad.GetX2OnLayer(2), pad.GetY2OnLayer(2)}),
              (std::array{1000, 2100, 1000, 1900}));
    EXPECT_EQ(pad.GetWidthOnLayer(2), 100);
    EXPECT_EQ(pad.GetExtentXOnLayer(1), 300);
}

TEST_F(PcbObjectTest, DescriptionsComeFromTextObjectsOnly) {
    TPcbText text(PcbApi_CreateObject(kPcbText));
    text.Text = "R12";
    text.Transfer(kTransferWrite);
    EXPECT_EQ(GetPCBObjectDescription(text.ObjectHandle), "R12");
    EXPECT_EQ(GetPCBObjectDescription(PcbApi_CreateObject(kPcbTrack)), "");
    Control().ClearLog();
    // Handle 0 is answered with an empty text without asking the editor, as the empty log shows.
    EXPECT_EQ(GetPCBObjectDescription(0), "");
    EXPECT_TRUE(Control().Calls().empty());

    TPcbComponent component(PcbApi_CreateObject(kPcbComponent));
    // A component's name is the text of another object, found through this handle. That text
    // object must already be written to the editor.
    component.NameTextHandle = text.ObjectHandle;
    EXPECT_EQ(component.GetName(), "R12");
}

TEST_F(PcbObjectTest, ClassMembersAreReadAppendedAndWrittenWhole) {
    TPCBObjectClass empty(PcbApi_CreateObject(kPcbObjectClass));
    // Reading members ends with 1 whether or not there are any, as the second read below also
    // gives 1. The result can't tell an empty class from a filled one.
    EXPECT_EQ(empty.Transfer(kTransferRead), 1);
    EXPECT_TRUE(empty.Members.empty());

    TPCBObjectClass written(PcbApi_CreateObject(kPcbObjectClass));
    written.Members = {"GND", "VCC"};
    written.Transfer(kTransferWrite);
    written.Members = {"A"};
    // Mode 2 writes as well. It replaces the whole list, so GND and VCC are gone and only A is
    // read back.
    written.Transfer(2);
    TPCBObjectClass read(written.ObjectHandle);
    // A read appends to the members already present. A caller who wants just the editor's list
    // must start with an empty one.
    read.Members = {"kept"};
    EXPECT_EQ(read.Transfer(kTransferRead), 1);
    EXPECT_EQ(read.Members, (std::vector<std::string>{"kept", "A"}));
}

TEST_F(PcbObjectTest, APolygonKeepsItsVerticesAndTheUninterpretedBytes) {
    TPcbPolygon polygon(PcbApi_CreateObject(kPcbPolygon));
    polygon.SegmentCount = 3;
    // Three segments take four entries, 0 to 3: there is one more vertex than there are segments,
    // and the transfer must carry the last one too.
    for (int i = 0; i <= 3; ++i) polygon.Vertices[size_t(i)] = {0, i * 10, i == 3 ? 0 : 5, {}};
    // A byte the model gives no meaning to. It must still survive the round trip, or writing a
    // polygon back would lose data of the editor.
    polygon.Vertices[1].Rest[27] = 0xAB;
    polygon.PolygonMode = 1;
    polygon.Transfer(kTransferWrite);
    TPcbPolygon read(polygon.ObjectHandle);
    read.Transfer(kTransferRead);
    EXPECT_EQ(read.SegmentCount, 3);
    EXPECT_EQ(read.Vertices, polygon.Vertices);
    EXPECT_EQ(read.PolygonMode, 1);
}

} // namespace
