/*
 * Feeds the layer reader inputs that cannot become a layer and checks that it reports failure with
 * a message that begins with the path. Each input is a real path on disk, or one derived from a
 * temporary fixture that lives through the read.
 */
#include "GerberTextFile.h"

namespace camvyro {
namespace {

using testing::GerberTextFile;

TEST(GerberReadFailures, AFileThatIsNoLayerFailsWithAMessage) {
    struct Case {
        const char* name;
        const char* text;
        const char* why; // nullptr: libgerbv's own words
    };
    // The placement list has its own fixed reason, because it is a recognisable table but holds no
    // layer.
    const Case cases[] = {
        {"empty.gbr", "", nullptr},
        {"notes.txt", "hello world\nthis is no Gerber\n", nullptr},
        {"binary.gbr",
         "\x7f"
         "ELF\x02\x01\x01",
         nullptr},
        {"placement.csv",
         "Designator,Footprint,Mid X,Mid Y,Ref X,Ref Y,Pad X,Pad Y,Layer,Rotation,Comment\n"
         "R1,0805,1000mil,2000mil,1000mil,2000mil,1000mil,2000mil,T,0,10k\n",
         "not a Gerber or drill file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must stay alive until the read is done, since its destructor removes the folder.
        const GerberTextFile file(c.name, c.text);
        const LayerReadResult result = ReadLayerFile(file.Path());
        EXPECT_FALSE(result.Succeeded());
        const std::string prefix = file.Path() + ": ";
        EXPECT_EQ(result.Message.substr(0, prefix.size()), prefix);
        // The library's wording is not pinned down; it is enough that something follows the
        // prefix.
        if (c.why != nullptr)
            EXPECT_EQ(result.Message, prefix + c.why);
        else
            EXPECT_GT(result.Message.size(), prefix.size()) << result.Message;
    }
}

TEST(GerberReadFailures, MissingFileOrFolderIsNotFound) {
    const GerberTextFile file("present.gbr", "");
    // A folder exists but is no regular file to read, so it gets the same answer as an absent
    // name.
    for (const std::string& path :
         {file.Path() + ".absent", std::filesystem::path(file.Path()).parent_path().string()}) {
        SCOPED_TRACE(path);
        const LayerReadResult result = ReadLayerFile(path);
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(result.Message, path + ": file not found");
    }
}

} // namespace
} // namespace camvyro
