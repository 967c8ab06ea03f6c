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
        // The file name without its extension is the format name the tests select in the dialog,
        // so this file must exist before a dialog opens.
        rule = std::string(PROJECT_BIN_DIR "/APTWIZ/") + kFormat + ".awr";
        WriteText(rule, "[APTWIZ]\nMoveTo=x\n");
    }
    void TearDown() override {
        // Only the rule file is removed: it lies in the build folder, which the scratch folders do
        // not clean up.
        std::filesystem::remove(rule);
        ApertureEngineTest::TearDown();
    }
    static constexpr const char* kFormat = "aptdlgtest";
    std::string rule;
    // Known starting text shows whether a dialog wrote to the caller's buffers.
    char format[256] = "untouched", file[256] = "untouched";
};

TEST_F(ApertureFileDialogs, OkWantsBothNamesAndAsksAgainWithWhatWasChosen) {
    // The answers are lined up before the call because the dialog runs inside it. They are used in
    // turn: the first OK lacks a file name, so the message appears, and then the dialog opens
    // again.
    driver.answer("Open Aperture File", [](Form& f) {
        f.select("ApertureFormat", kFormat);
        f.ok();
    });
    driver.answerMessage("has not yet been selected", "OK");
    driver.answer("Open Aperture File", [](Form& f) {
        // The format chosen the first time must still be there, so only the file name has to be
        // typed.
        EXPECT_EQ(f.find("ApertureFormat").Text(), kFormat);
        f.type("ApertureFile", "/data/board.lst");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunApertureOpenDialog(format, file), 1);
    EXPECT_STREQ(format, kFormat);
    EXPECT_STREQ(file, "/data/board.lst");
}

TEST_F(ApertureFileDialogs, CancelLeavesTheBuffersAlone) {
    driver.answer("Open Aperture File", [](Form& f) { f.cancel(); });
    EXPECT_EQ(QUILLON_RunApertureOpenDialog(format, file), 0);
    EXPECT_STREQ(format, "untouched");
}

TEST_F(ApertureFileDialogs, BrowseOffersTheExtensionOfTheFormat) {
    driver.answer("Open Aperture File", [](Form& f) {
        f.select("ApertureFormat", kFormat);
        f.click("BrowseButton");
        EXPECT_EQ(f.find("ApertureFile").Text(), "/data/a.LST");
        f.cancel();
    });
    // This answer is registered after the one that clicks Browse, yet in time, since nothing opens
    // before the call below.
    driver.answerFile("FileOpenDlg", [](ui::driver::FileDialog& d) {
        EXPECT_EQ(d.dialog().Filter(), "Aperture files (*.LST)|*.LST|All files (*.*)|*.*");
        d.choose("/data/a.LST");
    });
    QUILLON_RunApertureOpenDialog(format, file);
}

TEST_F(ApertureFileDialogs, TheUndefinedNoticeShowsAtMost255Characters) {
    // 300 characters are more than the label takes, so the last 45 must be dropped.
    const std::string text(300, 'u');
    driver.answer("Found Undefined Apertures", [](Form& f) {
        EXPECT_EQ(f.find("TextLbl").Caption(), std::string(255, 'u'));
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunUndefAptsDialog(text.c_str()), 1);
}

} // namespace
