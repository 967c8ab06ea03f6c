// The folder chooser as the engine reaches it in the loaded library: each load starts with
// "C:\" remembered, and only OK changes the caller's buffer and the folder remembered.
#include "fixtures/ScratchFolders.h"
#include "platform/ui/DirectoryListBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using ui::driver::Form;
using TGetDirectoryPath = int32_t (*)(char*);

// Loads the library anew for each test, which resets the remembered folder, and offers Choose as
// the one way to run the export. Within a test the remembered folder passes from one call to the
// next, so the order of the calls matters.
class GetDirectoryDialog : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        quillon = win::LoadLibrary(PROJECT_BIN_DIR "/Quillon.dll");
        ASSERT_NE(quillon, 0);
        // The cast gives the export its type, and the compiler cannot check it: the alias above
        // must match the real signature.
        run = reinterpret_cast<TGetDirectoryPath>(win::GetProcAddress(quillon, "QUILLON_GetDirectoryPath"));
        ASSERT_NE(run, nullptr);
        std::filesystem::create_directories(Path("data/sub"));
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp, so the handle may still be 0.
        if (quillon) win::FreeLibrary(quillon);
        ScratchFolders::TearDown();
    }

    // Runs the export from start; the answer sees the folder shown and acts.
    int32_t Choose(const std::string& start, std::string& shown, const std::function<void(Form&)>& act,
                   std::string& buffer) {
        ui::driver::TUserDriver driver;
        driver.answer("TGetDirectoryDialog", [&](Form& f) {
            EXPECT_EQ(f.form().Caption(), "Choose Directory...");
            // Taken before the scripted action runs, so it holds the folder at opening and not the
            // one the user moves to.
            shown = static_cast<ui::TDirectoryListBox&>(f.find("DirectoryLbx")).Directory();
            EXPECT_EQ(f.find("DirectoryLbl").Caption(), shown);
            act(f);
        });
        // One buffer serves both ways: it carries the start folder in and the chosen folder out.
        char text[win::kTextBufferSize] = {};
        win::CopyToBuffer(text, sizeof text, start);
        const int32_t result = run(text);
        // Copied whatever the result, so that a cancelled run can be checked for an unchanged
        // buffer.
        buffer = text;
        return result;
    }

    win::HMODULE quillon = 0;
    TGetDirectoryPath run = nullptr;
};

TEST_F(GetDirectoryDialog, OpensAtAnExistingStartFolderElseAtTheOneRemembered) {
    const auto ok = [](Form& f) { f.ok(); };
    std::string shown, buffer;
    // The start folder does not exist, so the dialog falls back on the remembered one, which is
    // still the initial root.
    EXPECT_EQ(Choose(Path("missing"), shown, ok, buffer), 1);
    EXPECT_EQ(shown, "C:\\");
    EXPECT_EQ(buffer, "C:\\");

    EXPECT_EQ(Choose(
                  Path("data"), shown,
                  [](Form& f) {
                      f.doubleClick("DirectoryLbx"); // on the selected item: the folder itself, no change
                      f.focus("DirectoryLbx");
                      f.select("DirectoryLbx", "sub");
                      // The Right key enters the selected sub-folder, and OK then both returns and
                      // remembers data/sub.
                      f.press("Right");
                      f.ok();
                  },
                  buffer),
              1);
    EXPECT_EQ(shown, Path("data"));
    EXPECT_EQ(buffer, Path("data/sub"));

    // An empty start also means the remembered folder. Cancel leaves the buffer empty although a
    // folder was shown.
    EXPECT_EQ(Choose(
                  "", shown, [](Form& f) { f.cancel(); }, buffer),
              0);
    EXPECT_EQ(shown, Path("data/sub"));
    EXPECT_EQ(buffer, "");

    EXPECT_EQ(Choose(
                  "nowhere", shown, [](Form& f) { f.closeBox(); }, buffer),
              0);
    // Still data/sub: neither the cancelled run before nor the unusable start "nowhere" has
    // changed what is remembered.
    EXPECT_EQ(shown, Path("data/sub"));
    EXPECT_EQ(buffer, "nowhere");
}

TEST_F(GetDirectoryDialog, TheDriveBoxGoesToARootAndTheFolderListClimbsToAParent) {
    std::string shown, buffer;
    EXPECT_EQ(Choose(
                  Path("missing"), shown,
                  [](Form& f) {
                      EXPECT_EQ(f.find("DriveCbx").Text(), "C:");
                      // Choosing a drive moves straight to its root, and the label follows at
                      // once.
                      f.select("DriveCbx", "/");
                      EXPECT_EQ(f.find("DirectoryLbl").Caption(), "/");
                      f.ok();
                  },
                  buffer),
              1);
    EXPECT_EQ(buffer, "/");

    EXPECT_EQ(Choose(
                  Path("data/sub"), shown,
                  [this](Form& f) {
                      f.focus("DirectoryLbx");
                      // The list also holds the parents of the open folder, so entering "data"
                      // from data/sub climbs one level.
                      f.select("DirectoryLbx", "data");
                      f.press("Right");
                      EXPECT_EQ(f.find("DirectoryLbl").Caption(), Path("data"));
                      f.ok();
                  },
                  buffer),
              1);
    EXPECT_EQ(buffer, Path("data"));
}

} // namespace
