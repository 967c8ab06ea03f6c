/*
 * These tests run the exported quick load dialog in a scratch folder and check the calls it makes
 * to the fake engine. On OK the engine gets one call per listed file, carrying the index, folder,
 * file name, aperture rule and number format, or a single call with index -1 when the list is
 * empty. The number format comes from the engine's QuickLoadFormat and can be changed by two
 * nested dialogs before OK. The fixture switches the process's current folder, so it must be put
 * back after each test.
 */
#include "FileDialogsEngine.h"

#include "platform/ui/FileListBox.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/FileSystem.h"

#include <filesystem>

extern "C" int32_t QUILLON_RunQuickLoadDialog(int32_t Document);

namespace files_test {
namespace {

using ui::driver::Form;

// The quick load opens in the current folder: a scratch folder with two files and a
// sub-folder without any.
class QuickLoadDlg : public FileDialogsTest {
protected:
    // The current folder is saved before it is changed, since TearDown needs it. The sub-folder is
    // made together with its parent, and the files can be written only after that.
    void SetUp() override {
        FileDialogsTest::SetUp();
        saved = win::GetCurrentDirectory();
        folder = Path("job");
        std::filesystem::create_directories(folder + "/empty");
        WriteText(folder + "/top.gbr", "G04*");
        WriteText(folder + "/drill.drl", "M48");
        ASSERT_TRUE(win::SetCurrentDirectory(folder));
    }
    void TearDown() override {
        // The current folder belongs to the whole process, so it is restored before the base
        // fixture cleans up, the reverse of the order in SetUp.
        win::SetCurrentDirectory(saved);
        FileDialogsTest::TearDown();
    }
    std::string saved, folder;
};

// Copies the names in the order the list box shows them, which is also the order in which the
// engine is called.
std::vector<std::string> Listed(Form& f) {
    auto& list = static_cast<ui::TFileListBox&>(f.find("FileLbx"));
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) names.push_back(list.Items()[i]);
    return names;
}

TEST_F(QuickLoadDlg, EveryFileOfTheFolderGoesToTheEngineWhateverIsSelected) {
    Engine().QuickLoadFormat = {1, '*', 1, 3, 3, 1, 2, 1};
    ui::driver::TUserDriver driver;
    driver.answer("File Import - Quick Load", [](Form& f) {
        EXPECT_EQ(Listed(f), (std::vector<std::string>{"drill.drl", "top.gbr"}));
        // This opening caption does not follow the engine's format: the lead count above is 3, yet
        // the text reads 2.3.
        EXPECT_EQ(f.find("OptionsLbl").Caption(), "Start Units:  2.3 Trail Metric");
        EXPECT_EQ(f.find("RuleCbx").Text(), "Auto-Detect Apertures");
        // Selecting one file must not narrow the load; both files are still expected below.
        f.select("FileLbx", "top.gbr");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunQuickLoadDialog(kDocument), 1);
    const auto& written = Engine().QuickLoadWritten;
    ASSERT_EQ(written.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Indexes start at 0 and follow the list, so drill.drl is sent as 0 and top.gbr as 1.
        EXPECT_EQ(written[size_t(i)].Index, i);
        EXPECT_EQ(written[size_t(i)].Folder, folder);
        EXPECT_EQ(written[size_t(i)].Rule, "Auto-Detect Apertures");
        EXPECT_EQ(written[size_t(i)].Format, Engine().QuickLoadFormat);
    }
    EXPECT_EQ(written[0].File, "drill.drl");
    EXPECT_EQ(written[1].File, "top.gbr");
}

TEST_F(QuickLoadDlg, AnEmptyFolderSendsOneCallWithoutAFile) {
    ui::driver::TUserDriver driver;
    driver.answer("File Import - Quick Load", [](Form& f) {
        f.focus("FolderLbx");
        f.select("FolderLbx", "empty");
        // Selecting alone does not enter the folder; the Right key opens it, and the file list
        // then follows.
        f.press("Right");
        EXPECT_TRUE(Listed(f).empty());
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunQuickLoadDialog(kDocument), 1);
    ASSERT_EQ(Engine().QuickLoadWritten.size(), 1u);
    // With no file to number, the index is -1 and the name empty, but the folder entered is still
    // reported.
    EXPECT_EQ(Engine().QuickLoadWritten[0].Index, -1);
    EXPECT_EQ(Engine().QuickLoadWritten[0].File, "");
    EXPECT_EQ(Engine().QuickLoadWritten[0].Folder, folder + "/empty");
}

TEST_F(QuickLoadDlg, TheNumberFormatAndOptionsChangeWhatIsSentAndCancelSendsNothing) {
    Engine().QuickLoadFormat = {0, '*', 0, 2, 3, 0, 1, 0};
    ui::driver::TUserDriver driver;
    driver.answer("File Import - Quick Load", [](Form& f) {
        f.click("Units...");
        // Once the units dialog is accepted, the caption is rebuilt from the format: lead 4 as
        // typed and trail 3 as the engine gave it.
        EXPECT_EQ(f.find("OptionsLbl").Caption(), "Start Units: 4.3 Trailing Abs Inch ");
        f.click("Options...");
        f.ok();
    });
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "File(s) Import Settings");
        f.type("IntegerEdt", "4");
        f.ok();
    });
    driver.answer("TGerbOprionsDlg", [](Form& f) {
        f.click("GerbArc360");
        f.ok();
    });
    // The second answer for the main form is kept for the second run, which cancels.
    driver.answer("File Import - Quick Load", [](Form& f) { f.cancel(); });
    EXPECT_EQ(QUILLON_RunQuickLoadDialog(kDocument), 1);
    ASSERT_EQ(Engine().QuickLoadWritten.size(), 2u);
    // Index 3 is the lead count from the units dialog and index 2 the arc flag from the options
    // dialog, so both edits travel in the same format.
    EXPECT_EQ(Engine().QuickLoadWritten[0].Format[3], 4);
    EXPECT_EQ(Engine().QuickLoadWritten[0].Format[2], 1);
    // Drops the two calls of the first run, so that the check for emptiness below speaks for the
    // cancelled run alone.
    Engine().QuickLoadWritten.clear();
    EXPECT_EQ(QUILLON_RunQuickLoadDialog(kDocument), 0);
    EXPECT_TRUE(Engine().QuickLoadWritten.empty());
}

} // namespace
} // namespace files_test
