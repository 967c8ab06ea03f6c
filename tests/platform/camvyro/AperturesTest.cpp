// The aperture table D10 to D9999 and the NC tools 1 to 99.
#include "fixtures/EngineStandIn.h"

using namespace CAMApi;

namespace {

// Writes apertures and tools through one engine call and reads them back through the same or
// another. In the list calls the mode is 0 to write and 1 to read, and aperture index 0 is D10, so
// index 9989 is D9999. SetUp makes a fresh document for each test; ShapeList, XYList and MillList
// take no document handle and yet reach its data. The last test uses TEngineApertureTable alone,
// without the engine.
class EngineApertures : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        document = Control().CreateDocument();
    }
    int32_t document = 0;
};

// Holds a variable for each value the aperture list call exchanges, so that one record can be
// written from or read into.
struct TApertureFields {
    char Custom[camvyro::kCustomApertureTextSize] = {}; // the size the exchange writes up to
    double XExtent = 0, YExtent = 0;
    int32_t Shape = 0;
    double Diameter = 0, SquareSize = 0, Width = 0, Height = 0, CornerRadius = 0, CornerWidth = 0;
    int16_t Corners = 0;
    double Outer = 0, Inner = 0, Base = 0, SpokeAngle = 0;
    int32_t SpokeCount = 0;
    double SpokeWidth = 0, AirGap = 0, RingWidth = 0, RingGap = 0;
    int32_t RingCount = 0;
    double LineWidth = 0, LineLength = 0, Moire = 0;
    uint8_t Flag = 0;
    int32_t Value1 = 0, Value2 = 0;
    double Rotation = 0;

    // Passes each field by address in both directions; the mode decides which side is copied. Many
    // neighbouring arguments are double pointers, so two in the wrong order would still compile
    // and quietly swap values.
    int32_t Transfer(int32_t mode, int32_t document, int32_t index) {
        return CAMAPI_QueryDocumentData_AperturesList(
            document, mode, index, Custom, &XExtent, &YExtent, &Shape, &Diameter, &SquareSize, &Width,
            &Height, &CornerRadius, &CornerWidth, &Corners, &Outer, &Inner, &Base, &SpokeAngle, &SpokeCount,
            &SpokeWidth, &AirGap, &RingWidth, &RingGap, &RingCount, &LineWidth, &LineLength, &Moire, &Flag,
            &Value1, &Value2, &Rotation);
    }
};

TEST_F(EngineApertures, TheFourViewsOfAnApertureAgree) {
    TApertureFields record;
    record.Shape = 7; // Round
    record.XExtent = record.YExtent = record.Diameter = 120;
    record.Corners = 8;
    record.Rotation = 45;
    std::strcpy(record.Custom, "PAD*1,1,0.012*");
    ASSERT_EQ(record.Transfer(0, document, 9989), 1); // D9999

    char shape[256] = {};
    double x = 0, y = 0;
    char custom[256] = {};
    EXPECT_EQ(CAMAPI_QueryDocumentData_ShapeList(1, 9989, shape), 1);
    EXPECT_STREQ(shape, "Round");
    CAMAPI_QueryDocumentData_XYList(1, 9989, &x, &y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 120);
    CAMAPI_QueryDocumentData_CustomApt(1, document, 9989, custom);
    EXPECT_STREQ(custom, "PAD*1,1,0.012*");

    // The three narrow views now overwrite their own parts of D9999: shape by name, extents and
    // custom text. Corners 8 and rotation 45 belong to none of them and must survive.
    std::strcpy(shape, "Rectangle");
    x = 50, y = 80;
    CAMAPI_QueryDocumentData_ShapeList(0, 9989, shape);
    CAMAPI_QueryDocumentData_XYList(0, 9989, &x, &y);
    // The parameter is a writable char* because mode 1 fills it; casting away const from a literal
    // holds only because mode 0 just reads the text.
    CAMAPI_QueryDocumentData_CustomApt(0, document, 9989, const_cast<char*>(""));
    TApertureFields back;
    back.Transfer(1, document, 9989);
    EXPECT_EQ(back.Shape, 9);
    EXPECT_EQ(back.XExtent, 50);
    EXPECT_EQ(back.YExtent, 80);
    EXPECT_EQ(back.Corners, 8);
    EXPECT_EQ(back.Rotation, 45);
    EXPECT_STREQ(back.Custom, "");
}

TEST_F(EngineApertures, OnlyIndexesOfD10ToD9999Exist) {
    // These are the nearest indexes outside 0 to 9989. The odd shape number shows that a refused
    // read leaves the caller's fields untouched.
    for (int32_t index : {-1, 9990}) {
        TApertureFields record;
        record.Shape = 12345;
        EXPECT_EQ(record.Transfer(1, document, index), 0);
        EXPECT_EQ(record.Shape, 12345);
    }
    char shape[256] = "x";
    // An undefined slot inside the range still counts as a successful read. The buffer starts as
    // "x" so that the empty text can only come from the call.
    EXPECT_EQ(CAMAPI_QueryDocumentData_ShapeList(1, 0, shape), 1);
    EXPECT_STREQ(shape, ""); // undefined
}

TEST_F(EngineApertures, DCoderFindsOrDefinesAnAperture) {
    // In the empty table the first request takes index 0, and the same block and shape find it
    // again. The 100 by 50 block matches nothing and gets the next index, 1.
    const double block[6] = {100, 100, 0, 0, 0, 0};
    const int32_t first = CAMAPI_ExecDocumentMethod_DCoder(document, 0, 0, 0, block, 7);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_DCoder(document, 0, 0, 0, block, 7), first);
    const double other[6] = {100, 50, 0, 0, 0, 0};
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_DCoder(document, 0, 0, 0, other, 9), 1);
}

TEST_F(EngineApertures, ToolsOneToNinetyNineReadBackAsWritten) {
    double size = 0.0394 * 10000, comp = 1, feed = 2, speed = 3, zAxis = 4, tab = 5;
    int32_t plate = 0, dcode = 9500;
    char comments[256] = "via drill";
    uint8_t used = 1;
    EXPECT_EQ(CAMAPI_QueryDocumentData_MillList(0, 99, nullptr, &size, &comp, &feed, &speed, &zAxis, &tab,
                                                &plate, &dcode, comments, &used),
              1);
    double s = 0, c = 0, f = 0, sp = 0, z = 0, t = 0;
    // The 7 here and the 9 in u below differ from the expected 0, so a 0 afterwards shows that the
    // call wrote it.
    int32_t p = 7, d = 0;
    char text[256] = {};
    uint8_t u = 9;
    CAMAPI_QueryDocumentData_MillList(1, 99, nullptr, &s, &c, &f, &sp, &z, &t, &p, &d, text, &u);
    EXPECT_EQ(s, size);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(d, 9500);
    EXPECT_STREQ(text, "via drill");
    EXPECT_EQ(u, 0); // the engine keeps the used flag itself
    EXPECT_EQ(CAMAPI_IsToolTableEmpty(document), 0);
    for (int32_t tool : {0, 100})
        EXPECT_EQ(
            CAMAPI_QueryDocumentData_MillList(1, tool, nullptr, &s, &c, &f, &sp, &z, &t, &p, &d, text, &u),
            0);
}

// Slots never written read as undefined; writes, copies and clearing behave as on a plain
// array of every slot.
TEST(EngineApertureTable, ReadsUnwrittenSlotsAsUndefinedAndKeepsWhatIsWritten) {
    camvyro::TEngineApertureTable table;
    // Subscripts through this const reference take the const overload, while table[...] takes the
    // writing one, so the checks on untouched slots do not go through the writing path.
    const camvyro::TEngineApertureTable& read = table;
    EXPECT_EQ(read.size(), size_t(camvyro::kApertureCount));
    EXPECT_FALSE(read[0].Defined());
    EXPECT_FALSE(read[read.size() - 1].Defined());
    table[40].Shape = 7, table[40].Diameter = 20;
    table[read.size() - 1].CustomText = "LAST*1,1*";
    camvyro::TEngineApertureTable copy = table;
    // Changes the original after the copy was taken: the copy must keep 20 while the original
    // reads 30.
    table[40].Diameter = 30;
    EXPECT_EQ(copy[40].Diameter, 20);
    EXPECT_EQ(read[40].Diameter, 30);
    EXPECT_EQ(copy[read.size() - 1].CustomText, "LAST*1,1*");
    EXPECT_FALSE(read[41].Defined()); // a neighbour in the same block
    size_t defined = 0;
    // Adds 1 for each defined slot. Only slot 40 counts: the last slot holds a custom text but no
    // shape, and that alone does not make it defined.
    for (const camvyro::TEngineAperture& a : read) defined += a.Defined();
    EXPECT_EQ(defined, 1u);
    EXPECT_FALSE(copy == table);
    // Putting 20 back makes the tables equal again, so comparison goes by content and not by which
    // of them was written to.
    table[40].Diameter = 20;
    EXPECT_TRUE(copy == table);
    table.Clear();
    EXPECT_FALSE(read[40].Defined());
    EXPECT_TRUE(read[read.size() - 1].CustomText.empty());
}

} // namespace
