// The shared helpers that ask the engine or the file system: layer pick lists, the size text
// of a custom aperture, and the rule files below a folder.
#include "binding/EngineLibrary.h"
#include "camdata/ApertureList.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/LibraryFiles.h"
#include "fixtures/FakeEngine.h"

#include <filesystem>

using namespace dialogs;

class EngineHelpersTest : public fake::TransferTest {};

TEST_F(EngineHelpersTest, ThePickListOffersTheLayersInUse) {
    Document().Layers[1].Name = "Top";
    Document().Layers[12].Name = "Inner 1";
    // Only the two layers that were given names appear, in order of layer number and behind the
    // fixed entries. The number in front of the colon is the layer's index in the document.
    EXPECT_EQ(LayerPickList(),
              (std::vector<std::string>{"Same Layer", "New Layer", "L1: Top", "L12: Inner 1"}));
    EXPECT_EQ(LayerPickList(false), (std::vector<std::string>{"New Layer", "L1: Top", "L12: Inner 1"}));
    // With no engine bound the list shrinks to its fixed entries instead of failing.
    Unbind();
    EXPECT_EQ(LayerPickList(), (std::vector<std::string>{"Same Layer", "New Layer"}));
}

TEST(LayerPickList, AnItemStandsForItsLayer) {
    struct Case {
        const char* item;
        int32_t layer;
    };
    // Text without a readable layer number gives 0, the same answer as "Same Layer", so a caller
    // cannot tell the two apart by the result.
    const Case cases[] = {{"Same Layer", 0}, {"New Layer", -1}, {"L12: Inner 1", 12},
                          {"L3:x", 3},       {"Top", 0},        {"Lx: name", 0}};
    for (const Case& c : cases) EXPECT_EQ(LayerFromPickItem(c.item), c.layer) << c.item;
}

TEST_F(EngineHelpersTest, ACustomApertureSizeComesFromTheEngineInMils) {
    camvyro::TEngineAperture& a = Document().Apertures[7];
    // The extents count 10000 to the inch: 400 reads as 40.000 in mils and as 0.0400 in inches.
    a.Shape = 0, a.XExtent = 400, a.YExtent = 200, a.CustomText = "PAD1*1,0.5*";
    std::string text;
    CustomApertureSizeText(document, "PAD1*", 7, false, true, text);
    EXPECT_EQ(text, "40.000:20.000");
    CustomApertureSizeText(document, "PAD1*", 7, false, false, text);
    EXPECT_EQ(text, "0.0400:0.0200");
    // The index 7 still exists, but the name does not match its text, so the size stays zero.
    CustomApertureSizeText(document, "NONE*", 7, false, true, text);
    EXPECT_EQ(text, "0.000:0.000");
}

TEST_F(EngineHelpersTest, RuleFilesAreListedWithoutExtensionsOrFolders) {
    const std::string folder = Path("lib") + "/";
    // A folder whose own name fits the pattern must not turn up in the list.
    std::filesystem::create_directories(folder + "APTWIZ/sub.awr");
    for (const char* name : {"b.awr", "a.rules.awr", "c.txt"}) WriteText(folder + "APTWIZ/" + name, "");
    std::vector<std::string> list = {"kept"};
    // Names are appended behind what the list already holds and come out sorted, although b is
    // written first. "a.rules.awr" is cut at its first dot and becomes "a".
    ListRuleFiles(folder, "APTWIZ\\*.awr", list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "a", "b"}));
}

TEST(LibraryFolder, IsTheUpperCasedFolderOfTheCarryingModule) {
    const std::string& folder = LibraryFolder();
    // Has to stop the test, because back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder, UpperCaseAscii(folder));
}
