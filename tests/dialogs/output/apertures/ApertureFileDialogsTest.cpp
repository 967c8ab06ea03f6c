// The aperture file dialogs: choosing a list file and a wizard format, and the notice of
// undefined apertures.
#include "ApertureEngine.h"
#include "dialogs/output/apertures/AperturesExports.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Label.h"

#include <filesystem>

namespace {

using ui::driver::Form;

class ApertureFileDialogs : public ApertureEngineTest {
protected:
    void SetUp() override {
        ApertureEngineTest::SetUp();
        // The formats lie beside the module that carries the dialogs: this test program. The
        // library knows its folder upper-cased; the real folder is made here.
        std::filesystem::create_directories(PROJECT_BIN_DIR "/APTWIZ");
        // One file per test: the tests may run at once, and all share the folder.
        format = std::string("aptopen_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        rule = std::string(PROJECT_BIN_DIR "/APTWIZ/") + format + ".awr";
        WriteText(rule, "[APTWIZ]\nMoveTo=x\n");
    }
    void TearDown() override {
        std::filesystem::remove(rule);
        ApertureEngineTest::TearDown();
    }
    std::string format, rule;
    char formatBuffer[256] = "untouched", fileBuffer[256] = "untouched";
};

TEST_F(ApertureFileDialogs, OkWantsBothNamesAndAsksAgainWithWhatWasChosen) {
    driver.answer("Open Aperture File", [this](Form& f) {
        f.select("ApertureFormat", format);
        f.ok();
    });
    driver.answerMessage("has not yet been selected", "OK");
    driver.answer("Open Aperture File", [this](Form& f) {
        EXPECT_EQ(f.find("ApertureFormat").Text(), format);
        f.type("ApertureFile", "/data/board.lst");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunApertureOpenDialog(formatBuffer, fileBuffer), 1);
    EXPECT_EQ(formatBuffer, format);
    EXPECT_STREQ(fileBuffer, "/data/board.lst");
}

TEST_F(ApertureFileDialogs, ANameTooLongForTheEngineIsRefusedNotCut) {
    // A list file deep in a project tree: cut to the engine's 255 characters it would name another.
    const std::string deep = "/projects/" + std::string(250, 'd') + "/board.lst";
    driver.answer("Open Aperture File", [&](Form& f) {
        f.type("ApertureFile", deep);
        f.ok();
    });
    driver.answerMessage("longer than 255 characters", "OK");
    driver.answer("Open Aperture File", [&](Form& f) {
        EXPECT_EQ(f.find("ApertureFile").Text(), deep);
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunApertureOpenDialog(formatBuffer, fileBuffer), 0);
    EXPECT_STREQ(fileBuffer, "untouched");
}

TEST_F(ApertureFileDialogs, CancelLeavesTheBuffersAlone) {
    driver.answer("Open Aperture File", [](Form& f) { f.cancel(); });
    EXPECT_EQ(QUILLON_RunApertureOpenDialog(formatBuffer, fileBuffer), 0);
    EXPECT_STREQ(formatBuffer, "untouched");
}

TEST_F(ApertureFileDialogs, BrowseOffersTheExtensionOfTheFormat) {
    driver.answer("Open Aperture File", [this](Form& f) {
        f.select("ApertureFormat", format);
        f.click("BrowseButton");
        EXPECT_EQ(f.find("ApertureFile").Text(), "/data/a.LST");
        f.cancel();
    });
    driver.answerFile("FileOpenDlg", [](ui::driver::FileDialog& d) {
        EXPECT_EQ(d.dialog().Filter(), "Aperture files (*.LST)|*.LST|All files (*.*)|*.*");
        d.choose("/data/a.LST");
    });
    QUILLON_RunApertureOpenDialog(formatBuffer, fileBuffer);
}

TEST_F(ApertureFileDialogs, TheUndefinedNoticeShowsAtMost255Characters) {
    const std::string text(300, 'u');
    driver.answer("Found Undefined Apertures", [](Form& f) {
        EXPECT_EQ(f.find("TextLbl").Caption(), std::string(255, 'u'));
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunUndefAptsDialog(text.c_str()), 1);
}

} // namespace
