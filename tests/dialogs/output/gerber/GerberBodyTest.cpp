// The body: the examples of a small inch document, coordinate words in every zero and
// coordinate mode, aperture selection, arcs and their centres.
#include "tests/dialogs/output/ExportEngine.h"

#include <cmath>

using namespace dialogs;

namespace {

// Feeds small shapes to the Gerber writer and checks the text it puts out. Beam or FlashAt builds
// a shape from inch values, Write selects its aperture and writes it, and Text closes the file and
// reads it back. The fixture shares one writer, which takes up the format when it is first asked
// for; a test that changes the format between cases has to reset the writer as well. Coordinate
// words and arc centres are also checked directly, without reading a file.
struct TEntry {
    double X, Y, Bulge = 0;
    int32_t Code = kGCodeLine;
};

class GerberBody : public ExportEngineTest {
protected:
    TGerberExportLogic& Writer() {
        // The format is applied just before the writer is built, so what the test has set is in
        // force from the start. Creating the file here gives a loop that resets the writer an
        // empty body for its next case.
        if (!writer) {
            ApplyFormat(1);
            writer = std::make_unique<TGerberExportLogic>(1, "C:\\out\\top.gbr", 0, 0, 1);
            writer->GerberType = 1;
            writer->ResetFile();
            EXPECT_TRUE(F.Create(Path("body.gbr")));
        }
        return *writer;
    }
    // A primitive in inches.
    TBeamData& Beam(int32_t Kind, int32_t DCode, std::initializer_list<TEntry> entries) {
        beams.push_back(std::make_unique<TBeamData>(document, 0));
        TBeamData& b = *beams.back();
        b.Kind = Kind, b.DCode = DCode;
        b.PathCount = static_cast<int32_t>(entries.size());
        // The writer works in millionths of an inch: 1.5 is stored as 1500000.
        for (const TEntry& e : entries)
            b.GCodes.List.Items.push_back({e.X * 1e6, e.Y * 1e6, e.Bulge, e.Code});
        return b;
    }
    TBeamData& FlashAt(int32_t DCode, double X, double Y) {
        TBeamData& b = Beam(3, DCode, {});
        b.X = X * 1e6, b.Y = Y * 1e6;
        return b;
    }
    void Write(TBeamData& b) {
        Writer().SelectAperture(F, b);
        if (b.PathCount > 0)
            Writer().WritePolyline(F, b);
        else
            Writer().WriteFlash(F, b);
    }
    std::string Text() {
        F.Close();
        return ReadText(Path("body.gbr"));
    }
    // The word for a point in inches.
    std::string Word(double X, double Y) { return Writer().FormatXY(int32_t(X * 1e6), int32_t(Y * 1e6)); }

    std::unique_ptr<TGerberExportLogic> writer;
    std::vector<std::unique_ptr<TBeamData>> beams;
    TGerberTextFile F;
};

} // namespace

TEST_F(GerberBody, WritesTracksAndFlashesOfTheExample) {
    // Repeated words are left out: the second point writes X2000 without its Y, and the third
    // writes Y1500 without X or D01.
    Write(Beam(1, 10, {{1, 1}, {2, 1}, {2, 1.5}}));
    Write(FlashAt(11, 0.5, 0.5));
    EXPECT_EQ(Text(), "G54D10*\r\nX1000Y1000D02*\r\nX2000D01*\r\nY1500*\r\nG54D11*\r\nX500Y500D03*\r\n");
}

TEST_F(GerberBody, WritesARegionWithoutAperture) {
    int32_t blocks = 0;
    Writer().WriteLayerBlock(F, blocks, 0);
    Write(Beam(0, 10, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(Text(),
              "%LNtop-1*%\r\n%LPD*%\r\nG36*\r\nX0Y0D02*\r\nX1000D01*\r\nY1000*\r\nX0*\r\nY0*\r\nG37*\r\n");
    EXPECT_EQ(blocks, 1);
}

TEST_F(GerberBody, WritesTheHalfCircleArc) {
    Writer().CurrentDCode = 10;
    Write(Beam(1, 10, {{1, 1, 1, kGCodeArcStart}, {3, 1, 0, kGCodeArcEnd}}));
    EXPECT_EQ(Text(), "X1000Y1000D02*\r\nG75*\r\nG03X3000I1000J0D01*\r\nG74*G01*\r\n");
}

TEST_F(GerberBody, CoordinateWordsFollowTheZeroAndCoordinateModes) {
    struct Case {
        int32_t Zero, AbsInc, Lead, Trail;
        double X, Y;
        const char* word;
    };
    // Zero mode 1 drops trailing zeros: 1.5 in 2.4 is 015000, written 015. Mode 2 keeps all
    // digits, so 0.002 in 2.3 is 00002. Mode 0 drops leading zeros, and 0.123456 in 3.5 rounds to
    // 12346.
    const Case cases[] = {
        {1, 0, 2, 4, 1.5, -0.25, "X015Y-0025"},
        {1, 0, 2, 4, 0, 1, "X0Y01"},
        // Formats of eight digits and more keep every leading zero too.
        {1, 0, 3, 5, 0.0001, 0.5, "X0000001Y0005"},
        {1, 0, 3, 6, -0.000002, 0.5, "X-000000002Y0005"},
        {2, 0, 2, 3, 1.5, 0.002, "X01500Y00002"},
        {0, 1, 2, 3, 1.5, 0.25, "X1500Y250"}, // the first increment runs from the origin
        {0, 0, 3, 5, 0.123456, 2, "X12346Y200000"},
        // The numbers follow the declared decimals outside 1 to 6 as well.
        {0, 0, 2, 7, 0.5, 0.25, "X5000000Y2500000"},
        {0, 0, 5, 0, 3, 2, "X3Y2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Format().Zero = c.Zero, Format().AbsInc = c.AbsInc, Format().Lead = c.Lead, Format().Trail = c.Trail;
        writer.reset();
        EXPECT_EQ(Word(c.X, c.Y), c.word);
    }
}

TEST_F(GerberBody, RepeatedPointsAreOptimisedOnlyOutsideTheLeadingAbsoluteMode) {
    struct Case {
        int32_t Zero;
        const char* text;
    };
    // Mode 0 writes a repeated point whole, though a repeated D01 still goes. In mode 1 the second
    // point shrinks to D01, and the third, which brings nothing new, gives no line at all.
    const Case cases[] = {
        {0, "G54D10*\r\nX1000Y1000D02*\r\nX1000Y1000D01*\r\nX1000Y1000*\r\n"},
        {1, "G54D10*\r\nX01Y01D02*\r\nD01*\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zero);
        Format().Zero = c.Zero;
        writer.reset();
        Write(Beam(1, 10, {{1, 1}, {1, 1}, {1, 1}}));
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(GerberBody, IncrementsNeverDriftFromThePointsWritten) {
    Format().AbsInc = 1;
    Writer().OffsetX = 5; // the offset enters once, with the first increment
    std::string words;
    // One output unit is 1000 millionths, so the points lie at 1.4, 2.8, 4.2 and 5.6 units and
    // round to 1, 3, 4 and 6. The steps are 1, 2, 1 and 2, with the offset 5 added to the first.
    // Rounding each step of 1.4 by itself would end at 4 instead of 6.
    for (int i = 0; i < 4; ++i) words += Writer().FormatXY(1400 * (i + 1), 0) + " ";
    EXPECT_EQ(words, "X6Y0 X2 X1 X2 ");
    int32_t blocks = 0;
    Writer().WriteLayerBlock(F, blocks, 1); // the pen stays where it is
    // The point is the last one written, so both increments are zero, yet after a new block both
    // words are written out.
    EXPECT_EQ(Writer().FormatXY(5600, 0), "X0Y0");
}

TEST_F(GerberBody, PolygonsAlternateBetweenTheirPair) {
    Writer().GerberType = 2;
    // In this type D-code 10 leads to three apertures: kind 0 takes 20 and 21 in turn, and kind 11
    // takes 22.
    for (int i = 0; i < 3; ++i) Writer().SelectAperture(F, Beam(0, 10, {}));
    Writer().SelectAperture(F, Beam(11, 10, {}));
    EXPECT_EQ(Text(), "G54D20*\r\nG54D21*\r\nG54D20*\r\nG54D22*\r\n");
}

TEST_F(GerberBody, ArcsCloseToTheirCentreOrWithoutBulgeOrEndAreLines) {
    // The ends are 0.0001 inch apart, a tenth of an output unit, so the centre would round onto
    // the start. The writer changes the entries of the beam itself into lines and clears the
    // bulge.
    TBeamData& tiny = Beam(1, 10, {{1, 1, 1, kGCodeArcStart}, {1.0001, 1, 0, kGCodeArcEnd}, {2, 1}});
    Writer().CurrentDCode = 10;
    Write(tiny);
    EXPECT_EQ(tiny.GCodes.List.Items[0].Code, kGCodeLine);
    EXPECT_EQ(tiny.GCodes.List.Items[1].Code, kGCodeLine);
    EXPECT_EQ(tiny.GCodes.List.Items[0].Bulge, 0);
    Write(Beam(1, 10, {{3, 3, 0, kGCodeArcStart}, {4, 3, 0, kGCodeArcEnd}}));
    Write(Beam(1, 10, {{5, 5, 0.5, kGCodeArcStart}, {6, 5}}));
    EXPECT_EQ(Text(), "X1000Y1000D02*\r\nX1000D01*\r\nX2000*\r\n"
                      "X3000Y3000D02*\r\nX4000D01*\r\n"
                      "X5000Y5000D02*\r\nX6000D01*\r\n");
}

TEST_F(GerberBody, ArcOffsetsKeepTheirLeadingZerosWithTrailingZerosOmitted) {
    struct Case {
        int32_t Lead, Trail;
        const char* words;
    };
    const Case cases[] = {
        {2, 3, "G03X00975Y01I-00012J0D01*"},
        {3, 6, "G03X0009754Y001000006I-000012300J000000003D01*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Format().Zero = 1, Format().Lead = c.Lead, Format().Trail = c.Trail;
        writer.reset();
        Writer().CurrentDCode = 10;
        // Centre 0.0123 inch left of the start and 3 millionths above it: a half circle.
        Write(Beam(1, 10, {{1, 1, 1, kGCodeArcStart}, {1 - 0.0246, 1.000006, 0, kGCodeArcEnd}}));
        const std::string text = Text();
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
    }
}

TEST_F(GerberBody, ArcCentresFollowTheBulge) {
    struct Case {
        TFloatPoint S, E;
        double b;
        TFloatPoint C;
    };
    // The bulge is the tangent of a quarter of the arc's angle, so 0.41421356 is 90 degrees. Bulge
    // 0.5 over a chord of 2000 gives a height of 500 and a radius of 1250, which puts the centre
    // 750 from the chord; bulge 2 puts it as far on the other side.
    const Case cases[] = {
        {{0, 0}, {2000, 0}, 1, {1000, 0}},
        {{0, 0}, {2000, 0}, -1, {1000, 0}},
        {{0, 0}, {1000, 1000}, 0.41421356, {0, 1000}},
        {{0, 0}, {1000, 1000}, -0.41421356, {1000, 0}},
        {{0, 0}, {2000, 0}, 0.5, {1000, 750}},
        {{0, 0}, {2000, 0}, 2, {1000, -750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        const TFloatPoint C = TGerberExportLogic::ArcCentre(c.S, c.E, c.b);
        EXPECT_NEAR(C.X, c.C.X, 0.01);
        EXPECT_NEAR(C.Y, c.C.Y, 0.01);
    }
}
