#include "GerberTextFile.h"

namespace camvyro {
namespace {

using testing::GerberTextFile;

TEST(GerberReadFailures, AFileThatIsNoLayerFailsWithAMessage) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"empty.gbr", ""},
        {"notes.txt", "hello world\nthis is no Gerber\n"},
        {"binary.gbr", "\x7f"
                       "ELF\x02\x01\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GerberTextFile file(c.name, c.text);
        const LayerReadResult result = ReadLayerFile(file.Path());
        EXPECT_FALSE(result.Succeeded());
        EXPECT_NE(result.Message.find(file.Path()), std::string::npos) << result.Message;
        EXPECT_GT(result.Message.size(), file.Path().size() + 2) << result.Message;
    }
}

TEST(GerberReadFailures, MissingFileOrFolderIsNotFound) {
    const GerberTextFile file("present.gbr", "");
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
