/*
 * Tests the open dialog from both ends: how flag bits become dialog options, and what a whole run
 * hands back to the engine. A run test first seeds the fake engine and registers an answer under
 * the dialog's title, then calls the exported entry point. The dialog takes its filter, title and
 * flags from the engine, the answer chooses files or cancels, and the test reads the recorded
 * calls.
 */
#include "FileDialogsEngine.h"

#include "dialogs/core/files/CAMOpenDialog.h"
#include "platform/ui/driver/UserDriver.h"

extern "C" int32_t QUILLON_RunOpenFileDialog(int32_t Document);

namespace files_test {
namespace {

using CAMOpenDialog = FileDialogsTest;

TEST(OpenOptionsFromFlags, EachFlagTurnsOnItsOption) {
    struct Case {
        int32_t flags;
        std::vector<ui::TOpenOption> on;
    };
    // Combined bits must give the union of their options, with nothing extra, because the whole
    // set is compared.
    const Case cases[] = {
        {0x1, {ui::ofReadOnly}},
        {0x200 | 0x1000, {ui::ofAllowMultiSelect, ui::ofFileMustExist}},
        {0x80000, {ui::ofOldStyleDialog}},
        {0x10000000, {ui::ofForceShowHidden}},
        {0x2000000 | 0x800, {ui::ofDontAddToRecent, ui::ofPathMustExist}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ui::TOpenOptions expected = 0;
        for (ui::TOpenOption o : c.on) expected |= ui::Option(o);
        EXPECT_EQ(dialogs::OpenOptionsFromFlags(c.flags, 0), expected);
    }
    EXPECT_EQ(dialogs::OpenOptionsFromFlags(0x20 | 0x40 | 0x80 | 0x200000, 0), 0u)
        << "flags without an option";
    // The second argument is the starting set: with no flags it comes back unchanged.
    EXPECT_EQ(dialogs::OpenOptionsFromFlags(0, ui::Option(ui::ofEnableSizing)),
              ui::Option(ui::ofEnableSizing));
}

TEST_F(CAMOpenDialog, ChosenFilesGoToTheEngineOneCallEach) {
    Engine().Filter = "Gerber (*.gbr)|*.gbr";
    Engine().Title = "Open Gerber";
    Engine().Flags = 0x200;
    ui::driver::TUserDriver driver;
    // Registered before the run, because the callback acts while the dialog is open and the run
    // returns only after it closes.
    driver.answerFile("Open Gerber", [](ui::driver::FileDialog& d) {
        EXPECT_EQ(d.dialog().Filter(), "Gerber (*.gbr)|*.gbr");
        EXPECT_EQ(d.dialog().FilterIndex(), 1);
        EXPECT_TRUE(d.dialog().HasOption(ui::ofAllowMultiSelect));
        d.choose({"/data/top.gbr", "/data/bottom.gbr", "/data/drill.gbr"});
    });
    EXPECT_EQ(QUILLON_RunOpenFileDialog(kDocument), 1);
    const auto& written = Engine().OpenFileWritten;
    // Stops the test on a wrong count, before the loop indexes the records.
    ASSERT_EQ(written.size(), 3u);
    const char* files[] = {"/data/top.gbr", "/data/bottom.gbr", "/data/drill.gbr"};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(written[size_t(i)].Index, i);
        EXPECT_EQ(written[size_t(i)].File, files[i]);
        // The flags the engine proposed come back with every file, not just the first.
        EXPECT_EQ(written[size_t(i)].Flags, 0x200);
    }
}

TEST_F(CAMOpenDialog, CancelHandsNothingBack) {
    Engine().Title = "Open Drill";
    ui::driver::TUserDriver driver;
    driver.answerFile("Open Drill", [](ui::driver::FileDialog& d) { d.cancel(); });
    // Zero tells a cancelled run from the 1 returned when files were chosen.
    EXPECT_EQ(QUILLON_RunOpenFileDialog(kDocument), 0);
    EXPECT_TRUE(Engine().OpenFileWritten.empty());
}

} // namespace
} // namespace files_test
