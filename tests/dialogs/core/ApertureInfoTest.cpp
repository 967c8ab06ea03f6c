// The aperture editor's lists with the stand-in engine: rows with size texts, used D-codes,
// blocks, and the write-back of changed rows with re-pointing and a macro step.
#include "dialogs/core/ApertureInfo.h"
#include "camdata/ApertureShapes.h"
#include "camdata/SettingsFile.h"
#include "fixtures/FakeEngine.h"
#include "platform/win/Buffer.h"

#include <cstring>

using namespace dialogs;

namespace {

// The size text sits in a fixed buffer, so its length is found from the contents and not from the
// buffer size.
std::string SizeText(const TApertElement& element) {
    return std::string(win::BufferText(element.SizeText.data(), element.SizeText.size()));
}

} // namespace

// Seeds a round D10, a rectangular D12 and a custom D13, as element n of the aperture list is
// D-code n + 10. D10 is used in the drawing and D12 only inside a block, so both ways of being
// used are covered.
class ApertureInfoTest : public fake::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        camvyro::TEngineDocument& d = Document();
        d.Apertures[0].Shape = kShapeRound, d.Apertures[0].Diameter = 20;
        d.Apertures[0].XExtent = d.Apertures[0].YExtent = 20;
        d.Apertures[2].Shape = kShapeRectangle, d.Apertures[2].Width = 40, d.Apertures[2].Height = 20;
        d.Apertures[3].Shape = kShapeCustom, d.Apertures[3].CustomText = "PAD1*1,0.5*";
        // The block name is in lower case while the aperture says PAD1, so the two meet only if
        // case is ignored. The second text has no star and therefore yields no name.
        d.Blocks = {"pad1*1,0.5*", "NOSTAR"};
        primitiveD10 = AddPrimitive(10, -1);
        AddPrimitive(12, 0); // in block 0
        // D-codes below 10 or above 9999 have no row to mark and must be passed over.
        for (int32_t outside : {5, 10000, 20000}) AddPrimitive(outside, -1);
        // Drops the calls made while seeding, so that counts in the tests start from zero.
        Control().ClearLog();
    }
    int32_t AddPrimitive(int32_t dcode, int32_t block) {
        camvyro::TEnginePrimitive p;
        p.DCode = dcode;
        p.BlockIndex = block;
        return Control().AddPrimitive(document, p);
    }
    int32_t primitiveD10 = 0;
};

TEST_F(ApertureInfoTest, ReadsRowsUsedMarksAndBlocks) {
    TApertureInfo info(0, 0, 0);
    info.Transfer(kEngineFills);
    const auto& rows = info.EditList.List.Items;
    // Rows run from D10 to D10000, both included: 10000 - 10 + 1 = 9991.
    ASSERT_EQ(rows.size(), 9991u);
    // The diameter of 20 is in ten-thousandths of an inch, so it shows as 2 mils.
    EXPECT_EQ(SizeText(rows[0]), "2.000:2.000"); // mils, from [PrefGeneral] "Apt" absent
    EXPECT_EQ(SizeText(rows[2]), "4.000:2.000");
    EXPECT_EQ(rows[3].Record.CustomName, "PAD1");
    EXPECT_EQ(rows[0].Used, 1);
    EXPECT_EQ(rows[2].Used, 1); // used in a block
    EXPECT_EQ(rows[1].Used, 0);
    EXPECT_EQ(rows[9990].Used, 0); // D10000 lies outside D10 to D9999
    EXPECT_EQ(rows[1].Record.Shape, kNoAperture);

    ASSERT_EQ(info.BlockTable.List.Count(), 2);
    EXPECT_STREQ(info.BlockTable.List.Items[0].Name.data(), "pad1");
    std::string text;
    EXPECT_EQ(info.FindBlock("PAD1", text), 0);
    EXPECT_EQ(text, "pad1*1,0.5*");
    // A block without a name cannot be found, and the text of the earlier hit is cleared.
    EXPECT_EQ(info.FindBlock("NOSTAR", text), -1);
    EXPECT_EQ(text, "");
}

// Blocks of many primitives run far past a short text buffer: the table holds them whole.
TEST_F(ApertureInfoTest, LongBlockTextsAreReadWhole) {
    std::string block = "BIG*";
    for (int k = 0; k < 60; ++k) block += "1,0.01," + std::to_string(k) + ",0*";
    // Guards the test itself: the text comes to 714 characters, and a short one would prove
    // nothing.
    ASSERT_GT(block.size(), 600u);
    Document().Blocks = {block};
    TApertureInfo info(0, 0, 0);
    info.Transfer(kEngineFills);
    std::string text;
    EXPECT_EQ(info.FindBlock("BIG", text), 0);
    EXPECT_EQ(text, block);
}

TEST_F(ApertureInfoTest, UnitsAndTheSettingChooseTheSizeText) {
    struct Case {
        int32_t units;
        const char* apt;
        const char* text;
    };
    // Any units code but inch shows millimetres, whatever the setting.
    const Case cases[] = {{0, "0", "0.0020:0.0020"}, {0, "1", "2.000:2.000"}, {3, nullptr, "0.0508:0.0508"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Document().Units = c.units;
        if (c.apt) SettingsFile().WriteString("PrefGeneral", "Apt", c.apt);
        TApertureInfo info(0, 0, 0);
        info.Transfer(kEngineFills);
        EXPECT_EQ(SizeText(info.EditList.List.Items[0]), c.text);
    }
}

TEST_F(ApertureInfoTest, ASecondReadOverwritesRowsAndKeepsUsedMarks) {
    TApertureInfo info(0, 0, 0);
    info.Transfer(kEngineFills);
    Document().Primitives.clear();
    Document().PrimitiveAt.clear();
    Document().Apertures[0].Diameter = 50;
    info.Transfer(kEngineFills);
    // The drawing is empty by now, but a read only sets marks and does not clear old ones. A fresh
    // object is needed for marks that match the drawing.
    EXPECT_EQ(info.EditList.List.Items[0].Used, 1);
    EXPECT_EQ(info.EditList.List.Items[0].Record.Diameter, 50);
    EXPECT_EQ(info.BlockTable.List.Count(), 4); // blocks are appended on every read
}

TEST_F(ApertureInfoTest, WritesOnlyChangedRowsAndRepointsTheirPrimitives) {
    TApertureInfo info(0, 0, 1);
    info.Transfer(kEngineFills);
    TApertElement& row = info.EditList.List.Items[0];
    row.Record.Diameter = 30;
    row.Record.XExtent = row.Record.YExtent = 30;
    // The text is set to agree with the record: 30 units are 3.000 mils, the size that the macro
    // step holds.
    win::CopyToBuffer(row.SizeText.data(), row.SizeText.size(), "3.000:3.000");
    row.Modified = 1;
    Control().ClearLog();
    info.Transfer(kEngineWrites);

    EXPECT_EQ(Document().Apertures[0].Diameter, 30);
    // Out of 9991 rows only the one marked Modified is sent.
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_AperturesList"), 1);
    const auto assigned = StandInArguments("CAMAPI_ExecDocumentMethod_AssignApers");
    // Only the primitive that uses D10 is assigned anew. Its size goes out as 30 internal units,
    // while the macro below gives the same size as 3.000000 mils.
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0][1].Integer, primitiveD10);
    EXPECT_EQ(assigned[0][2].Text, "Round");
    EXPECT_EQ(assigned[0][3].Real, 30);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_GetLayerExtents"), 1);
    const std::vector<camvyro::TMacroElement> macro = {
        {0, "", ""},
        {2, "Dcode", "10"},
        {1, "Shape", "Round"},
        {3, "XSize", "3.000000"},
        {3, "YSize", "3.000000"},
        {4, "PLOTWISE:EditAperture", ""},
    };
    EXPECT_EQ(Document().Macro, macro);
}

TEST_F(ApertureInfoTest, WritingNothingChangedStillRefreshesTheExtents) {
    TApertureInfo info(0, 0, 1);
    info.Transfer(kEngineFills);
    Control().ClearLog();
    info.Transfer(kEngineWrites);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_AperturesList"), 0);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_GetLayerExtents"), 1);
    EXPECT_TRUE(Document().Macro.empty());
}

TEST_F(ApertureInfoTest, CustomRowsSendTheirBlockText) {
    TApertureInfo info(0, 0, 1);
    info.Transfer(kEngineFills);
    TApertElement& known = info.EditList.List.Items[3];
    known.Modified = 1;
    TApertElement& unknown = info.EditList.List.Items[4];
    unknown.Record.Shape = kShapeCustom;
    unknown.Record.CustomName = "NOSUCH";
    unknown.Modified = 1;
    info.Transfer(kEngineWrites);
    // The text comes from the block table, found by name, and so replaces the upper-case text that
    // the aperture was seeded with. A name without a block sends an empty text.
    EXPECT_EQ(Document().Apertures[3].CustomText, "pad1*1,0.5*");
    EXPECT_EQ(Document().Apertures[4].CustomText, "");
    // Row 3 is written first, and its custom name follows the D-code, shape and two sizes, which
    // puts it at index 5.
    EXPECT_EQ(Document().Macro[5], (camvyro::TMacroElement{1, "CustomString", "PAD1"}));
}

TEST_F(ApertureInfoTest, ImportModeRegistersBlocksAndLeavesTheDrawingAlone) {
    Document().Units = kUnitsCentimetre;
    TApertureInfo info(0, 1, 0);
    info.Transfer(kEngineFills);
    // In import mode the units code is 1 although the document is set to centimetres.
    EXPECT_EQ(info.DocumentData.UnitsCode, 1);
    EXPECT_EQ(info.Mils, 0);
    // Import mode does not walk the drawing, so D10 stays unmarked even though a primitive uses
    // it.
    EXPECT_EQ(info.EditList.List.Items[0].Used, 0);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_GetBeamData"), 0);

    info.EditList.List.Items[3].Modified = 1;
    info.EditList.List.Items[0].Modified = 1;
    Control().ClearLog();
    info.Transfer(kEngineWrites);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_BlkUsedClear"), 1);
    const auto used = StandInArguments("CAMAPI_QueryDocumentData_BlkUsedAdd");
    // Both changed rows are written, but only the custom one registers a block, under its name and
    // row index. The aperture then gets just the name and a star, not the block's text.
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0][1].Text, "PAD1 - 3");
    EXPECT_EQ(Document().Apertures[3].CustomText, "PAD1*");
    EXPECT_EQ(StandInCount("CAMAPI_ExecDocumentMethod_AssignApers"), 0);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_XYList"), 0);
}

namespace {
// Reports success with a cursor text that holds no numbers, so the caller can notice the trouble
// only by parsing the text. The parameters must match the engine function it replaces, because the
// cast below switches off type checking.
int32_t UnreadableCursor(int32_t, int32_t, int32_t, char* cursor) {
    std::strcpy(cursor, "garbage");
    return 1;
}
} // namespace

TEST_F(ApertureInfoTest, AnUnreadableCursorEndsTheTransferAtOnce) {
    TApertureInfo info(0, 0, 0);
    info.Transfer(kEngineFills);
    info.EditList.List.Items[0].Modified = 1;
    // Replaced only after the read, which needs a working cursor to fill the rows.
    Override("CAMAPI_QueryDocumentData_GetNextBeamEx", reinterpret_cast<void*>(&UnreadableCursor));
    Control().ClearLog();
    info.Transfer(kEngineWrites);
    // A write normally refreshes the extents even when nothing has changed, so a count of 0 shows
    // that it stopped early.
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_GetLayerExtents"), 0);
}
