// The export tasks: composite file chains, layer and step-and-repeat blocks of the single
// file, cut-outs, early ends and Cancel; the Fire9000 block at the head of each composite.
#include "tests/dialogs/output/ExportEngine.h"

#include <filesystem>

using namespace dialogs;

namespace {

// Runs whole exports over small documents and compares the files that come out. A test adds
// flashes or outlines with a sub-layer number and a step-and-repeat entry, sets the format or the
// document's type, and calls Export with a layer, a path and a mode. Mode 0 writes a file for each
// sub-layer that holds something; mode 1 puts the sub-layers as blocks into one file. Export
// answers with an empty text, or with the reason why a file was refused or cut short. Body strips
// the head where a test is about the drawing part.
class GerberExportTasks : public ExportEngineTest {
protected:
    void SetUp() override {
        ExportEngineTest::SetUp();
        SetAperture(10, RoundAperture(100));
    }
    int32_t AddFlash(double X, int32_t Step, int32_t ListItem = 0) {
        // One number gives both coordinates, so a flash can be told by its value: 3 comes out as
        // X3000Y3000. Step picks the sub-layer and ListItem the entry of the step-and-repeat
        // table, where 0 asks for no repeat.
        camvyro::TEnginePrimitive p = Flash(10, X, X);
        p.Step = Step, p.ListItem = ListItem;
        return AddPrimitive(p);
    }
    // The file's text after its head (from the "G01*" that opens the body).
    std::string Body(const std::string& name) {
        const std::string text = ReadText(Path(name));
        const size_t at = text.find("G01*\r\n");
        // Without the marker the whole text comes back, so a failed comparison shows what was
        // written.
        return at == std::string::npos ? text : text.substr(at);
    }
    bool Exists(const std::string& name) { return std::filesystem::exists(Path(name)); }
};

camvyro::TEnginePrimitive Square(int32_t Kind, double Size, int32_t Step = 0) {
    camvyro::TEnginePrimitive p = Track(10, {{0, 0}, {Size, 0}, {Size, Size}, {0, Size}, {0, 0}});
    p.Kind = Kind, p.Step = Step;
    return p;
}

} // namespace

TEST(CompositeFileName, CutsAtTheLastDotOfTheFileName) {
    struct Case {
        const char* name;
        int32_t count;
        const char* result;
    };
    // A dot in a folder name does not count, with either kind of slash: /a.b/top has no extension
    // and gains .C1. An earlier .C1 is cut like any extension, so top.C1 with count 2 becomes
    // top.C2 and not top.C1.C2.
    const Case cases[] = {
        {"C:\\out\\top.gbr", 1, "C:\\out\\top.C1"},
        {"top.C1", 2, "top.C2"},
        {"/a.b/top", 1, "/a.b/top.C1"},
        {"/out/my.board.gbr", 3, "/out/my.board.C3"},
        {"C:\\v1.0\\top", 2, "C:\\v1.0\\top.C2"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompositeFileName(c.name, c.count), c.result) << c.name;
}

TEST_F(GerberExportTasks, CompositesGoToOneFileEachNumberedByTheFilesWritten) {
    AddFlash(1, 0);
    // Sub-layer 1 is left empty. The file for sub-layer 2 is still numbered C1, because one file
    // went before it.
    AddFlash(3, 2);
    Export(1, Path("top.gbr"), 0);
    EXPECT_EQ(Body("top.gbr"), "G01*\r\nG54D10*\r\nX1000Y1000D03*\r\nM02*");
    EXPECT_EQ(Body("top.C1"), "G01*\r\nG54D10*\r\nX3000Y3000D03*\r\nM02*");
    EXPECT_FALSE(Exists("top.C2"));
    EXPECT_NE(ReadText(Path("top.C1")).find("%ADD10C,0.010000*%"), std::string::npos);
}

TEST_F(GerberExportTasks, AnEmptyFirstSubLayerLeavesTheNameAskedForToTheNext) {
    // The name asked for goes to the first sub-layer that holds something, here 1, so the old text
    // must be replaced. Sub-layer 2 then follows one written file and becomes C1.
    WriteText(Path("top.gbr"), "old layer");
    AddFlash(2, 1);
    AddFlash(3, 2);
    Export(1, Path("top.gbr"), 0);
    EXPECT_EQ(Body("top.gbr"), "G01*\r\nG54D10*\r\nX2000Y2000D03*\r\nM02*");
    EXPECT_EQ(Body("top.C1"), "G01*\r\nG54D10*\r\nX3000Y3000D03*\r\nM02*");
    EXPECT_FALSE(Exists("top.C0"));
}

TEST_F(GerberExportTasks, CancelFinishesTheCurrentFileAndStartsNoOther) {
    AddFlash(1, 0);
    AddFlash(2, 0);
    AddFlash(3, 1);
    // Cancel comes after one step: the first flash is written, the second of the same sub-layer is
    // not, and the file still ends with M02. Sub-layer 1 gets no file.
    progress.StepsLeft = 1;
    Export(1, Path("top.gbr"), 0);
    EXPECT_EQ(Body("top.gbr"), "G01*\r\nG54D10*\r\nX1000Y1000D03*\r\nM02*");
    EXPECT_FALSE(Exists("top.C1"));
}

TEST_F(GerberExportTasks, SingleFileHasOneClosedBlockPerSubLayer) {
    AddFlash(1, 0);
    AddFlash(2, 1);
    Export(1, Path("top.gbr"), 1);
    // The polarity changes from the first sub-layer, dark, to the second, clear. The aperture is
    // selected again in the new block although it has not changed.
    EXPECT_EQ(Body("top.gbr"),
              "G01*\r\n"
              "%LNtop-1*%\r\n%LPD*%\r\n%SRX1Y1I0J0*%\r\nG54D10*\r\nX1000Y1000D03*\r\n%SR*%\r\n"
              "%LNtop-2*%\r\n%LPC*%\r\n%SRX1Y1I0J0*%\r\nG54D10*\r\nX2000Y2000D03*\r\n%SR*%\r\n"
              "M02*");
    EXPECT_EQ(progress.Steps, 2);
}

// A layer named "Top 100%*" is written to a file of that name: its blocks are named without
// the marks that would end the parameter there.
TEST_F(GerberExportTasks, BlockNamesKeepTheirParameterWhole) {
    AddFlash(1, 0);
    Export(1, Path("Top 100%*.gbr"), 1);
    EXPECT_EQ(Body("Top 100%*.gbr"), "G01*\r\n%LNTop 100-1*%\r\n%LPD*%\r\n%SRX1Y1I0J0*%\r\nG54D10*\r\n"
                                     "X1000Y1000D03*\r\n%SR*%\r\nM02*");
}

TEST_F(GerberExportTasks, StepAndRepeatEntriesOpenTheirOwnBlocks) {
    // Flashes refer to this table by index. Entry 3 asks for 2 by 3 copies at distances of 0.5 and
    // 0.25 inch; its first field does not show in the output.
    Document().StepRepeat = {"", "1,1,1,0,0", "bad", "1,2,3,0.5,0.25"};
    AddFlash(1, 0);
    AddFlash(2, 0, 3);
    AddFlash(3, 0, 3);
    AddFlash(4, 0, 2); // no four commas: no block, the one open goes on
    AddFlash(5, 0);
    // The table stays in inches whatever the format's units, so in millimetres the distances are
    // multiplied by 25.4: 0.5 becomes 12.7 and 0.25 becomes 6.35.
    for (int32_t units : {0, 1}) {
        SCOPED_TRACE(units);
        Format().Units = units;
        Export(1, Path("top.gbr"), 1);
        const std::string steps = units ? "I12.700000J6.350000" : "I0.500000J0.250000";
        const std::string body = Body("top.gbr");
        EXPECT_NE(body.find("%LNtop-1*%\r\n%LPD*%\r\n%SRX1Y1I0J0*%\r\nG54D10*\r\n"), std::string::npos)
            << body;
        EXPECT_NE(body.find("%SR*%\r\n%LNtop-2*%\r\n%LPD*%\r\n%SRX2Y3" + steps + "*%\r\nG54D10*\r\n"),
                  std::string::npos)
            << body;
        // The two flashes with entry 3 share block 2 and the one with the bad entry stays in it,
        // so block 3 opens for the fifth flash, which asks for no repeat.
        EXPECT_NE(body.find("%SR*%\r\n%LNtop-3*%\r\n%LPD*%\r\n%SRX1Y1I0J0*%\r\nG54D10*\r\n"),
                  std::string::npos)
            << body;
        EXPECT_TRUE(body.ends_with("%SR*%\r\nM02*")) << body;
    }
}

TEST_F(GerberExportTasks, CompositeFilesKeepTheirRepeatedCopies) {
    Document().StepRepeat = {"", "1,1,1,0,0", "bad", "1,2,3,0.5,0.25"};
    AddFlash(1, 0);
    AddFlash(2, 0, 3);
    AddFlash(3, 0, 3);
    AddFlash(4, 0, 2); // no four commas: the flash is written once
    AddFlash(5, 1, 3);
    Export(1, Path("top.gbr"), 0);
    // A composite has no named blocks: repeated flashes simply stand between an %SR line with
    // counts and the closing %SR*%. Here the flash with the bad entry closes the repeat, where the
    // single file lets the open block run on. The aperture is selected anew after each such
    // change.
    EXPECT_EQ(Body("top.gbr"),
              "G01*\r\nG54D10*\r\nX1000Y1000D03*\r\n"
              "%SRX2Y3I0.500000J0.250000*%\r\nG54D10*\r\nX2000Y2000D03*\r\nX3000Y3000D03*\r\n"
              "%SR*%\r\nG54D10*\r\nX4000Y4000D03*\r\nM02*");
    EXPECT_EQ(Body("top.C1"), "G01*\r\n%SRX2Y3I0.500000J0.250000*%\r\nG54D10*\r\nX5000Y5000D03*\r\n"
                              "%SR*%\r\nM02*");
}

// The file is finished, and the export says it holds only part of the layer.
TEST_F(GerberExportTasks, ABadStepAndRepeatIndexStillFinishesTheFile) {
    AddFlash(1, 0);
    AddFlash(2, 0, 9);
    AddFlash(3, 1);
    // The table ends at index 1, so entry 9 lies outside it. The flash before it is kept; nothing
    // from there on is written, sub-layer 1 included.
    Document().StepRepeat = {"", "1,1,1,0,0"};
    const std::string why = ": a primitive's step-and-repeat entry 9 is not in the table of entries 1 to 1, "
                            "so the file holds the layer only up to there";
    EXPECT_EQ(Export(1, Path("top.gbr"), 1), Path("top.gbr") + why);
    const std::string body = Body("top.gbr");
    // The open block is closed before M02 even though the export broke off inside it.
    EXPECT_TRUE(body.ends_with("X1000Y1000D03*\r\n%SR*%\r\nM02*")) << body;
    EXPECT_EQ(Export(1, Path("composite.gbr"), 0), Path("composite.gbr") + why);
    EXPECT_TRUE(Body("composite.gbr").ends_with("X1000Y1000D03*\r\nM02*")) << Body("composite.gbr");
    EXPECT_FALSE(Exists("composite.C1"));
}

TEST_F(GerberExportTasks, CutOutsAreClearedByTheNextPass) {
    AddPrimitive(Square(camvyro::kKindPolygon, 2));
    const int32_t cutOut = AddPrimitive(Square(camvyro::kKindPolygonVoid, 1));
    Export(1, Path("top.gbr"), 1);
    const std::string region = "G36*\r\nX0Y0D02*\r\nX1000D01*\r\nY1000*\r\nX0*\r\nY0*\r\nG37*\r\n";
    // The void's outline is written twice, first dark along with the polygon and then in a clear
    // block of its own, which takes the inner square out again. Both primitives belong to
    // sub-layer 0, so the second block is there for the void alone.
    EXPECT_EQ(Body("top.gbr"), "G01*\r\n%LNtop-1*%\r\n%LPD*%\r\n%SRX1Y1I0J0*%\r\n"
                               "G36*\r\nX0Y0D02*\r\nX2000D01*\r\nY2000*\r\nX0*\r\nY0*\r\nG37*\r\n" +
                                   region + "%SR*%\r\n%LNtop-2*%\r\n%LPC*%\r\n%SRX1Y1I0J0*%\r\n" + region +
                                   "%SR*%\r\nM02*");
    // The export leaves the document as it found it.
    const camvyro::TEnginePrimitive& stored = *Document().Primitive(cutOut);
    // The extra pass must not show in the document: a void left with another kind or sub-layer
    // would come out differently in the next export.
    EXPECT_EQ(stored.Kind, camvyro::kKindPolygonVoid);
    EXPECT_EQ(stored.Step, 0);
}

TEST_F(GerberExportTasks, FlattenedArcsAreRestoredInTheEngine) {
    camvyro::TEnginePrimitive arc = Track(10, {{1, 1}, {1.0001, 1}, {2, 1}});
    arc.Path[0].Bulge = 1, arc.Path[0].Code = 1, arc.Path[1].Code = 2;
    const int32_t handle = AddPrimitive(arc);
    // Flattening changes the entries it works on, so the stored codes and the bulge are looked at
    // after each mode.
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        Export(1, Path("top.gbr"), mode);
        EXPECT_NE(Body("top.gbr").find("X1000Y1000D02*\r\nX1000D01*\r\nX2000*\r\n"), std::string::npos);
        const camvyro::TEnginePrimitive& stored = *Document().Primitive(handle);
        EXPECT_EQ(stored.Path[0].Code, 1);
        EXPECT_EQ(stored.Path[0].Bulge, 1);
        EXPECT_EQ(stored.Path[1].Code, 2);
    }
}

TEST_F(GerberExportTasks, TheFire9000ResolutionSuppressesStepAndRepeatInItsDocumentsOnly) {
    AddFlash(1, 0);
    for (int32_t type : {1, 2}) {
        SCOPED_TRACE(type);
        Document().GerberType = type;
        Export(1, Path("top.gbr"), 1, 0, 1);
        // Type 1 must contain %SR in spite of the resolution passed as the last argument, and type
        // 2 must not.
        EXPECT_EQ(Body("top.gbr").find("%SR") == std::string::npos, type == 2);
    }
}

TEST_F(GerberExportTasks, ALayerWithoutPrimitivesWritesNoCompositeFile) {
    Export(2, Path("empty.gbr"), 0);
    // With no primitives there is no sub-layer to open a composite for. The single file is made
    // all the same, with its head and its end but no block.
    EXPECT_FALSE(Exists("empty.gbr"));
    Export(2, Path("empty.gbr"), 1);
    EXPECT_EQ(Body("empty.gbr"), "G01*\r\nM02*");
}

TEST_F(GerberExportTasks, Fire9000FilesBeginWithTheirParameterBlock) {
    Document().GerberType = 2;
    AddFlash(1, 0);
    AddFlash(2, 1);
    AddFlash(3, 2);
    Export(1, Path("top.gbr"), 0);
    // Sizes in the aperture list count 100000 to the inch, as the APR line says: aperture 10 is
    // 0.01 inch wide, hence 1000. NEXT names the file that follows, so the head depends on whether
    // a later sub-layer holds something. POEX lists 21 and 20, the two apertures polygons
    // alternate between in the body.
    EXPECT_EQ(ReadText(Path("top.gbr")), "G04 PlotwiseVyro FIRE9000 Output*\r\n"
                                         "G04%FILE=\"top.gbr\";%*\r\n"
                                         "G04%PAR.%*\r\n"
                                         "G04%MODE=A;%*\r\n"
                                         "G04%UNIT=I;%*\r\n"
                                         "G04%ZERO=L;%*\r\n"
                                         "G04%FORM=2.3;%*\r\n"
                                         "G04%IMTP=POSITIVE;%*\r\n"
                                         "G04%ADRS=Q;%*\r\n"
                                         "G04%MIRR=N;%*\r\n"
                                         "G04%CROS=X;%*\r\n"
                                         "G04%XSCL=1.0;%*\r\n"
                                         "G04%YSCL=1.0;%*\r\n"
                                         "G04%POEX=21,20;%*\r\n"
                                         "G04%POIN=23,22;%*\r\n"
                                         "G04%MRGE=PAINT;%*\r\n"
                                         "G04%NEXT==\"top.C1\";%*\r\n"
                                         "G04%NFLG=M;%*\r\n"
                                         "G04%EOP.%*\r\n"
                                         "G04%APR,100000.%*\r\n"
                                         "G04%A10:CIR,1000,X0,Y0.%*\r\n"
                                         "G04%EOA.%*\r\n"
                                         "G01*\r\nG54D10*\r\nX1000Y1000D03*\r\nM02*");
    // MRGE alternates from file to file. The last one ends the chain with a dash in place of a
    // name and with P in place of M.
    const std::string second = ReadText(Path("top.C1")), last = ReadText(Path("top.C2"));
    EXPECT_NE(second.find("G04%MRGE=SCRATCH;%*\r\nG04%NEXT==\"top.C2\";%*\r\nG04%NFLG=M;%*\r\n"),
              std::string::npos);
    EXPECT_NE(last.find("G04%MRGE=PAINT;%*\r\nG04%NEXT==\"-\";%*\r\nG04%NFLG=P;%*\r\n"), std::string::npos);
}

// A zero mode the plotter has no letter for is written as the body writes it, on its own line.
TEST_F(GerberExportTasks, Fire9000ZeroLineNamesTheBodysZeroMode) {
    Document().GerberType = 2;
    AddFlash(1, 0);
    // Values outside 0 to 2 fall back to L, the letter of mode 0.
    const std::pair<int32_t, const char*> cases[] = {{0, "L"}, {1, "T"}, {2, "N"}, {7, "L"}, {-1, "L"}};
    for (const auto& [zero, letter] : cases) {
        SCOPED_TRACE(zero);
        Format().Zero = zero;
        Export(1, Path("top.gbr"), 0);
        EXPECT_NE(
            ReadText(Path("top.gbr")).find("G04%ZERO=" + std::string(letter) + ";%*\r\nG04%FORM=2.3;%*\r\n"),
            std::string::npos);
    }
}

TEST_F(GerberExportTasks, Fire9000ApertureListInTheUnitsOfItsDocument) {
    Document().GerberType = 2;
    Format().Units = 1;
    camvyro::TEngineAperture custom;
    custom.Shape = 0, custom.CustomText = "M*1,1,0.05,0,0*3,0,0.01,0,0,0.1,0*";
    SetAperture(11, custom);
    camvyro::TEngineAperture donut;
    donut.Shape = 2, donut.OuterDiameter = 500, donut.InnerDiameter = 200;
    SetAperture(12, donut);
    AddFlash(1, 0);
    Export(1, Path("top.gbr"), 0);
    const std::string text = ReadText(Path("top.gbr"));
    EXPECT_NE(text.find("G04%UNIT=M;%*\r\n"), std::string::npos);
    // In millimetres the list counts 2540000 to the inch, 25.4 times the inch figure. The donut's
    // 500 units are 0.05 inch and give 127000; its hole of 200 units gives 50800 and is written as
    // a circle with a minus.
    EXPECT_NE(text.find("G04%APR,2540000.%*\r\n"
                        "G04%A10:CIR,25400,X0,Y0.%*\r\n"
                        "G04%A11:CIR,127000,X0,Y0;%*\r\n"
                        "G04%-LNE,25400,X0,Y0,X254000,Y0.%*\r\n"
                        "G04%A12:CIR,127000,X0,Y0;%*\r\n"
                        "G04%-CIR,50800,X0,Y0.%*\r\n"
                        "G04%EOA.%*\r\n"),
              std::string::npos)
        << text;
}

// An outline of many corners runs far past 255 characters; another claims a million corners
// and holds three: every corner held is written, and no other.
TEST_F(GerberExportTasks, Fire9000CustomOutlinesKeepTheCornersTheyHold) {
    Document().GerberType = 2;
    camvyro::TEngineAperture many, inflated;
    many.Shape = inflated.Shape = 0;
    many.CustomText = "MANY*0,1,40";
    for (int k = 0; k < 40; ++k)
        many.CustomText += "," + std::to_string(k) + ".5,-" + std::to_string(k) + ".25";
    many.CustomText += "*";
    inflated.CustomText = "BIG*0,1,1000000,0,0,0.1,0,0,0.1*";
    SetAperture(11, many);
    SetAperture(12, inflated);
    AddFlash(1, 0);
    Export(1, Path("top.gbr"), 0);
    const std::string text = ReadText(Path("top.gbr"));
    // The last corner, 39.5 and -39.25, comes twice: once like the others and once with the full
    // stop that ends the aperture. The three-cornered outline below ends the same way.
    EXPECT_NE(text.find("G04%STR,X3850000,Y-3825000,%*\r\nG04%STR,X3950000,Y-3925000,%*\r\n"
                        "G04%STR,X3950000,Y-3925000.%*\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("G04%A12:POL,X0,Y0,%*\r\nG04%STR,X10000,Y0,%*\r\nG04%STR,X0,Y10000,%*\r\n"
                        "G04%STR,X0,Y10000.%*\r\nG04%EOA.%*\r\n"),
              std::string::npos)
        << text.substr(0, 4000);
}

// 3,048 mm has four integer digits: with trailing zeros omitted a 3.4 reader would take 304.8 mm.
TEST_F(GerberExportTasks, ACoordinateTooLongForTrailingZeroOmissionStopsTheExportAndKeepsTheOldFile) {
    Document().Layers[1].Name = "top";
    AddFlash(1, 0);
    // The 120 inches are 3048 mm. In mode 0 this flash lies in the second file, so top.C1 is the
    // one refused; in mode 1 both flashes share top.gbr, and the whole file is refused.
    AddFlash(120, 2);
    Format().Units = 1, Format().Lead = 3, Format().Trail = 4;
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::string refused = mode == 0 ? "top.C1" : "top.gbr";
        WriteText(Path(refused), "old layer");
        Format().Zero = 1;
        EXPECT_EQ(Export(1, Path("top.gbr"), mode),
                  Path(refused) +
                      ": layer top: the coordinate X 3048.0000 mm does not fit the number format 3.4 "
                      "with trailing zeros omitted, so the file was not written; give more integer "
                      "digits or omit leading zeros instead");
        EXPECT_EQ(ReadText(Path(refused)), "old layer");
        // Leading zeros omitted: the extra integer digit reads right, so it is written whole.
        Format().Zero = 0;
        EXPECT_EQ(Export(1, Path("top.gbr"), mode), "");
        const std::string written = ReadText(Path(refused));
        EXPECT_NE(written.find("X30480000Y30480000D03*"), std::string::npos) << written;
    }
}
