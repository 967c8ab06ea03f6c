// The RS-274-X head: the example of a small inch document, format letters, units, sizes and
// the aperture macros and definitions of each shape family.
#include "tests/dialogs/output/ExportEngine.h"

#include <algorithm>

using namespace dialogs;

namespace {

// Exercises the RS-274-X head through a real file: each test sets format fields and apertures on
// the engine document, lets the writer produce a head, and compares the text read back. Head()
// runs that whole path, while Apertures() narrows the result to the macros and definitions. Sizes
// go in as ten-thousandths of an inch, so 100 comes out as 0.010000 inch. Settings must be in
// place before either helper is called, because every call writes a new head from the document's
// current state. Expected texts include the CR LF line ends and the order of macros before
// definitions.
class RS274XHeader : public ExportEngineTest {
protected:
    std::string Head(const std::string& fileName = "C:\\out\\top.gbr") {
        ApplyFormat(1);
        TGerberExportLogic writer(1, fileName, 0, 0, 1);
        // The writer's apertures are filled before the head is written. The format statement test
        // leaves this step out because it looks only at lines above the definitions.
        writer.Apertures.Transfer(kEngineFills);
        const std::string path = Path("head.gbr");
        {
            // The inner scope ends the file object's life before ReadText opens the same path, and
            // the checked Close makes a failed write show up here rather than as a puzzling text
            // difference.
            TGerberTextFile F;
            EXPECT_TRUE(F.Create(path));
            writer.WriteRS274XHeader(F);
            EXPECT_TRUE(F.Close());
        }
        return ReadText(path);
    }
    // The head's lines after the image polarity, without the polygon pairs' own definitions.
    std::string Apertures() {
        // A pair number without an aperture gets a zero-size circle of its own in the head. All
        // four numbers name aperture 10, so a test that calls this must define 10 to keep such an
        // extra line out of its expected text.
        Format().PolyApertures = {10, 10, 10, 10};
        const std::string head = Head();
        // The 10 is the length of the searched text, eight characters plus CR LF. The search needs
        // a positive image, since a negative one writes %IPNEG*% instead.
        return head.substr(head.find("%IPPOS*%\r\n") + 10);
    }
};

// Width and height are in ten-thousandths of an inch whatever the output unit: Sized(9, 600, 250)
// is written as 0.060000 by 0.025000 inch.
camvyro::TEngineAperture Sized(int32_t shape, double width, double height) {
    camvyro::TEngineAperture a;
    a.Shape = shape, a.Width = width, a.Height = height;
    return a;
}

// A custom aperture is shape 0 plus a text: the macro name up to the first star, then one
// star-terminated item per primitive, with lengths in inches.
camvyro::TEngineAperture Custom(const std::string& text) {
    camvyro::TEngineAperture a;
    a.Shape = 0, a.CustomText = text;
    return a;
}

} // namespace

TEST_F(RS274XHeader, WritesTheSmallInchExample) {
    Format().PolyApertures = {10, 11, 10, 11}; // pairs among the document's apertures
    SetAperture(10, RoundAperture(100));
    SetAperture(11, RoundAperture(500));
    EXPECT_EQ(Head(), "G04 PlotwiseVyro RS274-X Output*\r\n"
                      "G04 File Name:C:\\out\\top.gbr *\r\n"
                      "%FSLAX23Y23*%\r\n"
                      "%MOIN*%\r\n"
                      "%SFA1B1*%\r\n"
                      "\r\n"
                      "%IPPOS*%\r\n"
                      "%ADD10C,0.010000*%\r\n"
                      "%ADD11C,0.050000*%\r\n");
}

TEST_F(RS274XHeader, PolygonPairsWithoutApertureAreDefined) {
    SetAperture(21, RoundAperture(100));
    // 21 exists and must not be defined twice; 20 and 22 are missing and follow the document's
    // apertures as circles of size zero. 22 fills two places but gets one definition.
    Format().PolyApertures = {20, 21, 22, 22};
    const std::string head = Head();
    EXPECT_TRUE(head.ends_with("%ADD21C,0.010000*%\r\n%ADD20C,0.000000*%\r\n%ADD22C,0.000000*%\r\n")) << head;
}

TEST_F(RS274XHeader, FormatStatementIsAlwaysValid) {
    struct Case {
        int32_t Zero, AbsInc, Units, Negative;
        const char* lines;
    };
    // Zero 1 gives T and AbsInc 1 gives I; the out-of-range values 2, 7 and 5 fall back to L and
    // A, so the statement still holds legal letters. Some rows stop early because the text is
    // searched for, not compared whole.
    const Case cases[] = {
        {0, 0, 0, 0, "%FSLAX23Y23*%\r\n%MOIN*%\r\n%SFA1B1*%\r\n\r\n%IPPOS*%"},
        {1, 1, 0, 0, "%FSTIX23Y23*%\r\n%MOIN*%"},
        {2, 0, 1, 1, "%FSLAX23Y23*%\r\n%MOMM*%\r\n%SFA1B1*%\r\n\r\n%IPNEG*%"},
        {7, 5, 0, 0, "%FSLAX23Y23*%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Format().Zero = c.Zero, Format().AbsInc = c.AbsInc, Format().Units = c.Units;
        Format().Negative = c.Negative;
        ApplyFormat(1);
        TGerberExportLogic writer(1, "top.gbr", 0, 0, 1);
        // Polarity is set on the writer itself as well as in the document's format.
        writer.Negative = c.Negative;
        const std::string path = Path("head.gbr");
        {
            TGerberTextFile F;
            ASSERT_TRUE(F.Create(path));
            writer.WriteRS274XHeader(F);
            EXPECT_TRUE(F.Close());
        }
        EXPECT_NE(ReadText(path).find(c.lines), std::string::npos) << ReadText(path);
    }
}

TEST_F(RS274XHeader, FileNameCommentDropsGerberMarks) {
    // A star ends a Gerber block and a percent sign delimits an extended command, so either one
    // inside the name would cut the comment short: a*b%c.gbr becomes abc.gbr.
    EXPECT_NE(Head("C:\\out\\a*b%c.gbr").find("G04 File Name:C:\\out\\abc.gbr *\r\n"), std::string::npos);
}

TEST_F(RS274XHeader, SizesKeepSixDecimalsInBothUnits) {
    SetAperture(10, RoundAperture(80));
    SetAperture(12, Sized(9, 600, 250));
    Format().Units = 1;
    // Millimetre sizes are the inch sizes times 25.4: 80 is 0.008 inch, hence 0.203200.
    EXPECT_EQ(Apertures(), "%ADD10C,0.203200*%\r\n%ADD12R,1.524000X0.635000*%\r\n");
    Format().Units = 0;
    EXPECT_EQ(Apertures(), "%ADD10C,0.008000*%\r\n%ADD12R,0.060000X0.025000*%\r\n");
}

// An equal-sided octagon fits the standard polygon, whose size is measured across corners: 0.1 /
// cos 22.5° is about 0.10824, and the 22.5 turn lays its sides flat. At 2000 by 1000 no regular
// polygon fits, so a macro numbered after its aperture lists the corners, each cutting about
// 0.0293 off both axes (0.1 - 0.0707 and 0.05 - 0.0207).
TEST_F(RS274XHeader, OctagonsShareSizeAndOrientation) {
    SetAperture(10, Sized(4, 1000, 1000));
    SetAperture(11, Sized(4, 2000, 1000));
    EXPECT_EQ(Apertures(), "%AMOCTAGON11*\r\n"
                           "4,1,8,0.1000,0.0207,0.0707,0.0500,-0.0707,0.0500,-0.1000,0.0207,-0.1000,-0.0207,"
                           "-0.0707,-0.0500,0.0707,-0.0500,0.1000,-0.0207,0.1000,0.0207,0.0*\r\n"
                           "%\r\n"
                           "%ADD10P,0.108240X8X22.5*%\r\n"
                           "%ADD11OCTAGON11*%\r\n");
}

// A round hole of a rectangle, obround or octagon: the last modifier of the standard form, a
// circle of exposure off in a macro.
TEST_F(RS274XHeader, HolesSurviveInTheStandardFormOrTheMacro) {
    // The 300 becomes a hole of 0.030000. In the macro the clearing circle has to follow the
    // outline, because exposure off erases only what the macro has already drawn.
    const auto holed = [](int32_t shape, double width, double height) {
        camvyro::TEngineAperture a = Sized(shape, width, height);
        a.InnerDiameter = 300;
        return a;
    };
    SetAperture(10, holed(9, 1000, 600));
    SetAperture(11, holed(3, 1200, 600));
    SetAperture(12, holed(4, 1000, 1000));
    SetAperture(13, holed(4, 2000, 1000));
    EXPECT_EQ(Apertures(), "%AMOCTAGON13*\r\n"
                           "4,1,8,0.1000,0.0207,0.0707,0.0500,-0.0707,0.0500,-0.1000,0.0207,-0.1000,-0.0207,"
                           "-0.0707,-0.0500,0.0707,-0.0500,0.1000,-0.0207,0.1000,0.0207,0.0*\r\n"
                           "1,0,0.030000,0,0*\r\n"
                           "%\r\n"
                           "%ADD10R,0.100000X0.060000X0.030000*%\r\n"
                           "%ADD11O,0.120000X0.060000X0.030000*%\r\n"
                           "%ADD12P,0.108240X8X22.5X0.030000*%\r\n"
                           "%ADD13OCTAGON13*%\r\n");
}

TEST_F(RS274XHeader, WritesTheMacrosOfTheBuiltInShapes) {
    SetAperture(10, Sized(1, 200, 100));
    SetAperture(11, Sized(8, 400, 200));
    camvyro::TEngineAperture thermal;
    // The ring is a 0.1 disc with a 0.06 disc cleared from it. Two diagonal clearing lines, 0.02
    // wide like the ring itself, run to 0.051 on both axes and so cut right through its outer
    // edge.
    thermal.Shape = 12, thermal.OuterDiameter = 1000, thermal.InnerDiameter = 600;
    SetAperture(12, thermal);
    EXPECT_EQ(Apertures(), "%AMDIAMOND10*\r\n4,1,4,0.0,0.005000,-0.010000,0.0,0.0,-0.005000,0.010000,0.0,0.0,"
                           "0.005000,0.0*\r\n%\r\n"
                           "%AMROUNDRECT11*\r\n"
                           "4,1,4,0.015000,0.005000,-0.015000,0.005000,-0.015000,-0.005000,0.015000,-0."
                           "005000,0.015000,0.005000,0.0*\r\n"
                           "1,1,0.010000,0.015000,0.005000*\r\n1,1,0.010000,-0.015000,0.005000*\r\n"
                           "1,1,0.010000,-0.015000,-0.005000*\r\n1,1,0.010000,0.015000,-0.005000*\r\n"
                           "20,1,0.010000,0.015000,0.005000,-0.015000,0.005000,0.0*\r\n"
                           "20,1,0.010000,-0.015000,0.005000,-0.015000,-0.005000,0.0*\r\n"
                           "20,1,0.010000,-0.015000,-0.005000,0.015000,-0.005000,0.0*\r\n"
                           "20,1,0.010000,0.015000,-0.005000,0.015000,0.005000,0.0*\r\n%\r\n"
                           "%AMTHERMAL12*\r\n1,1,0.100000,0,0*\r\n1,0,0.060000,0,0*\r\n"
                           "20,0,0.020000,-0.051000,-0.051000,0.051000,0.051000,0*\r\n"
                           "20,0,0.020000,-0.051000,0.051000,0.051000,-0.051000,0*\r\n%\r\n"
                           "%ADD10DIAMOND10*%\r\n%ADD11ROUNDRECT11*%\r\n%ADD12THERMAL12*%\r\n");
}

// A name with a leading digit gets an underscore in front, and its space becomes one too.
// Apertures 10 and 11 share one macro since their contents match; 12 has the same name but another
// circle, so its number is appended. Text without a star yields a zero-size circle, which keeps
// D13 defined. In 14 neither the outline with a count of 0 nor the circle after it is expected.
TEST_F(RS274XHeader, EveryCustomApertureIsDefinedUnderAValidName) {
    SetAperture(10, Custom("1BAD NAME*1,1,0.05,0,0*3,1,0.01,0,0,0.1,0*"));
    SetAperture(11, Custom("1BAD NAME*1,1,0.05,0,0*3,1,0.01,0,0,0.1,0*")); // the same macro
    SetAperture(12, Custom("1BAD NAME*1,1,0.08,0,0*"));                    // another under its name
    SetAperture(13, Custom("no star"));
    SetAperture(14, Custom("OUT*0,1,3,0,0,0.1,0,0,0.1*0,1,0,1,1*1,1,0.2,0,0*"));
    EXPECT_EQ(Apertures(), "%AM_1BAD_NAME*\r\n1,1,0.050000,0.000000,0.000000*\r\n"
                           "20,1,0.010000,0.000000,0.000000,0.100000,0.000000,0.0*\r\n%\r\n"
                           "%AM_1BAD_NAME_12*\r\n1,1,0.080000,0.000000,0.000000*\r\n%\r\n"
                           "%AMOUT*\r\n4,1,3,0.000000,0.000000,0.100000,0.000000,0.000000,0.100000,"
                           "0.000000,0.000000,0.0*\r\n%\r\n"
                           "%ADD10_1BAD_NAME*%\r\n%ADD11_1BAD_NAME*%\r\n%ADD12_1BAD_NAME_12*%\r\n"
                           "%ADD13C,0.000000*%\r\n%ADD14OUT*%\r\n");
}

// A rounded rectangle as board tools write it (a body, four corners, four edges) and an outline
// of many corners run far past 255 characters: every primitive and every corner is written.
TEST_F(RS274XHeader, LongCustomAperturesAreWrittenWhole) {
    std::string roundRect = "RR*0,1,4,-0.017717,0.01378,-0.017717,-0.01378,0.017717,-0.01378,0.017717,0.01378*";
    std::string edges;
    for (const char* corner : {"-0.017717,0.01378", "-0.017717,-0.01378", "0.017717,-0.01378", "0.017717,0.01378"})
        roundRect += std::string("1,1,0.019685,") + corner + "*";
    for (const char* edge : {"-0.017717,0.01378,-0.017717,-0.01378", "-0.017717,-0.01378,0.017717,-0.01378",
                             "0.017717,-0.01378,0.017717,0.01378", "0.017717,0.01378,-0.017717,0.01378"})
        roundRect += std::string("3,1,0.019685,") + edge + "*";
    ASSERT_GT(roundRect.size(), 255u);
    std::string outline = "MANY*0,1,40";
    for (int k = 0; k < 40; ++k) outline += "," + std::to_string(k) + ".5,-" + std::to_string(k) + ".25";
    outline += "*";
    SetAperture(10, Custom(roundRect));
    SetAperture(11, Custom(outline));
    const std::string written = Apertures();
    const std::string macro = written.substr(0, written.find("%\r\n"));
    EXPECT_EQ(std::count(macro.begin(), macro.end(), '\n'), 10) << macro; // the name line and nine primitives
    EXPECT_NE(macro.find("20,1,0.019685,0.017717,0.013780,-0.017717,0.013780,0.0*"), std::string::npos) << macro;
    // The last of the 40 corners is k = 39, followed by the first corner again, which closes the
    // outline.
    EXPECT_NE(written.find("39.500000,-39.250000,0.500000,-0.250000,0.0*"), std::string::npos) << written;
}

// A point count beyond the corners the item holds would leave the outline short of numbers.
TEST_F(RS274XHeader, CustomOutlinesCountTheCornersTheyHold) {
    // The item claims a million corners but holds three, so 3 is written, and the first corner is
    // repeated to close the outline.
    SetAperture(10, Custom("BIG*0,1,1000000,0,0,0.1,0,0,0.1*"));
    EXPECT_EQ(Apertures(), "%AMBIG*\r\n4,1,3,0.000000,0.000000,0.100000,0.000000,0.000000,0.100000,"
                           "0.000000,0.000000,0.0*\r\n%\r\n%ADD10BIG*%\r\n");
}

TEST_F(RS274XHeader, CustomMacroCoordinatesFollowTheUnits) {
    // Custom text is in inches, and offsets scale along with sizes: 0.1, 0.2 and -0.3 become 2.54,
    // 5.08 and -7.62 mm.
    SetAperture(10, Custom("C*1,1,0.1,0.2,-0.3*"));
    Format().Units = 1;
    EXPECT_EQ(Apertures(), "%AMC*\r\n1,1,2.540000,5.080000,-7.620000*\r\n%\r\n%ADD10C*%\r\n");
}

TEST_F(RS274XHeader, ShapesWithoutAStandardFormGetTheirOutline) {
    camvyro::TEngineAperture triangle;
    triangle.Shape = 13, triangle.Base = 200, triangle.Height = 100;
    SetAperture(10, triangle);
    camvyro::TEngineAperture donutSquare;
    // The inner square is a second outline with exposure 0, written after the outer one so that it
    // clears the middle.
    donutSquare.Shape = 15, donutSquare.OuterDiameter = 400, donutSquare.InnerDiameter = 200;
    SetAperture(11, donutSquare);
    SetAperture(12, Sized(5, 0, 0)); // no outline at all
    EXPECT_EQ(Apertures(),
              "%AMOUTLINE10*\r\n4,1,3,0.000000,0.005000,-0.010000,-0.005000,0.010000,-0.005000,"
              "0.000000,0.005000,0*\r\n%\r\n"
              "%AMOUTLINE11*\r\n4,1,4,0.020000,0.020000,-0.020000,0.020000,-0.020000,-0.020000,"
              "0.020000,-0.020000,0.020000,0.020000,0*\r\n"
              "4,0,4,0.010000,0.010000,-0.010000,0.010000,-0.010000,-0.010000,0.010000,-0.010000,"
              "0.010000,0.010000,0*\r\n%\r\n"
              "%ADD10OUTLINE10*%\r\n%ADD11OUTLINE11*%\r\n%ADD12C,0.000000*%\r\n");
}
