// The DXF table reader on drawings written for the tree, and the files it refuses.
#include "platform/camvyro/dxf/DxfTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace camvyro {
namespace {

// The path is joined from adjacent string literals, so PROJECT_SOURCE_ROOT has to be a quoted
// literal. The slash before "tests" means that it needs none at its end.
const std::string kFixtures = PROJECT_SOURCE_ROOT "/tests/fixtures/dxf/";

class DxfTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at once apart. Tests within one program
        // reuse the name, which works because TearDown removes the folder before the next SetUp.
        folder = std::filesystem::temp_directory_path() / ("dxf-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& content) const {
        const std::string path = (folder / name).string();
        // Binary mode matters for the cases with carriage returns and zero bytes, which must reach
        // the reader unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::filesystem::path folder;
};

TEST_F(DxfTables, ReadsTheTablesOfAnR12Drawing) {
    const TDxfReadResult read = ReadDxfTables(kFixtures + "three-layers.dxf");
    // The lines below dereference Tables, so a failed read has to stop here; the reader's own
    // message is printed with the failure.
    ASSERT_TRUE(read.Tables) << read.Error;
    // The expected order is neither sorted nor folded to one case: names keep the drawing's order
    // and spelling.
    EXPECT_EQ(read.Tables->Layers, (std::vector<std::string>{"b", "A", "c"}))
        << "layer 0 of the block definition is the insert's layer, not one of its own";
    EXPECT_EQ(read.Tables->Blocks, (std::vector<std::string>{"PAD60"}));
    EXPECT_EQ(read.Tables->Styles, (std::vector<std::string>{"STANDARD", "ROMANS"}));
}

TEST_F(DxfTables, ReadsAnR2000DrawingAndTheLayersItsEntitiesAdd) {
    const TDxfReadResult read = ReadDxfTables(kFixtures + "many-layers.dxf");
    ASSERT_TRUE(read.Tables) << read.Error;
    const std::vector<std::string>& layers = read.Tables->Layers;
    ASSERT_EQ(layers.size(), 121u) << "120 in the table and one that only an entity names";
    EXPECT_EQ(layers[0], "0");
    EXPECT_EQ(layers[1], "Defpoints");
    // Layer names match without regard to case, and the spelling met first is kept. Counting the
    // insert's "copper 118" separately would give 122 layers.
    EXPECT_EQ(layers[119], "Copper 118") << "\"copper 118\" of the insert is the same layer";
    EXPECT_EQ(layers[120], "Board outline");
    EXPECT_EQ(read.Tables->Blocks, (std::vector<std::string>{"FIDUCIAL"}));
    EXPECT_EQ(read.Tables->Styles, (std::vector<std::string>{"Standard", "Legend"}));
}

TEST_F(DxfTables, LayersNamedOnlyByEntitiesComeInTheOrderTheyAppear) {
    // The text alternates group codes and values, one to a line, and code 8 carries the layer.
    // There is no layer table, so names come from the entities alone: "Top", then "0", while "TOP"
    // on the point folds into the first.
    const std::string path = Write("entities-only.dxf", "0\nSECTION\n2\nENTITIES\n"
                                                        "0\nLINE\n8\nTop\n10\n0\n20\n0\n11\n1\n21\n1\n"
                                                        "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1\n"
                                                        "0\nPOINT\n8\nTOP\n10\n0\n20\n0\n"
                                                        "0\nENDSEC\n0\nEOF\n");
    const TDxfReadResult read = ReadDxfTables(path);
    ASSERT_TRUE(read.Tables) << read.Error;
    EXPECT_EQ(read.Tables->Layers, (std::vector<std::string>{"Top", "0"}));
}

TEST_F(DxfTables, RefusesWhatItCannotReadAndSaysWhy) {
    struct Case {
        const char* name;
        std::string content;
        const char* says;
    };
    // The explicit lengths keep the zero bytes, which would otherwise end the string: "AC1032" and
    // four zeros make 10. In the second case the DWG signature outweighs the .dxf name.
    const Case cases[] = {
        {"board.dwg", std::string("AC1032\0\0\0\0", 10), "DWG drawings are not read"},
        {"renamed.dxf", std::string("AC1015\0\0\0\0", 10), "DWG drawings are not read"},
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), "binary DXF files are not read"},
        {"notes.dxf", "just some text\n", "not a DXF drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.content);
        // Being recognised as a drawing does not mean being readable. These files pass this test
        // so that the reader gets to give its specific reason; the last one passes by its name
        // alone.
        EXPECT_TRUE(LooksLikeDxfOrDwg(path));
        const TDxfReadResult read = ReadDxfTables(path);
        EXPECT_FALSE(read.Tables);
        EXPECT_NE(read.Error.find("Cannot import " + path + ": "), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.find(c.says), std::string::npos) << read.Error;
    }
    // A file that does not exist is refused through the same Error field, with a reason of its
    // own.
    EXPECT_NE(ReadDxfTables((folder / "absent.dxf").string()).Error.find("cannot be opened"),
              std::string::npos);
}

TEST_F(DxfTables, TellsDrawingsFromOtherFilesByNameOrSignature) {
    // The name alone is enough, in capitals and with no content at all.
    EXPECT_TRUE(LooksLikeDxfOrDwg(Write("PLAN.DXF", "")));
    // Without an extension the leading "AC1027" decides.
    EXPECT_TRUE(LooksLikeDxfOrDwg(Write("drawing", "AC1027 and the rest")));
    // A byte order mark, padded group codes and Windows line ends may all come before or within
    // the opening section.
    EXPECT_TRUE(LooksLikeDxfOrDwg(Write("export.txt", "\xEF\xBB\xBF  0\r\nSECTION\r\n  2\r\nHEADER\r\n")));
    // Group 999 is a DXF comment, so the check must look past it to the first section.
    EXPECT_TRUE(LooksLikeDxfOrDwg(Write("plot.out", "999\nwritten by a plotter driver\n0\nSECTION\n")));
    // Drill and Gerber texts under other names must be turned down, or they would be taken for
    // drawings.
    EXPECT_FALSE(LooksLikeDxfOrDwg(Write("drill.txt", "M48\nMETRIC\nT01C0.8\n")));
    EXPECT_FALSE(LooksLikeDxfOrDwg(Write("top.gbr", "G04 a Gerber file*\n")));
}

} // namespace
} // namespace camvyro
