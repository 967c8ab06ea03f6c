// The dimension-label settings as a user works them, against the settings file.
#include "camdata/SettingsFile.h"
#include "dialogs/editing/text/TextExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::FileDialog;
using ui::driver::Form;

// Drives the dimension label settings, whose export takes no arguments, so the settings file is
// where its results are seen. Each test queues the form's script, and the file dialog's where a
// font is picked, then calls the export and reads the "Dimension" keys back. A missing key reads
// as "(none)", which tells a cancelled dialog from one that saved its defaults.
class DimensionSettings : public ScratchFolders {
protected:
    // The settings file is closed before the base class does its own tear-down, so it is no longer
    // open when the scratch folders' turn comes.
    void TearDown() override {
        CloseSettingsFile();
        ScratchFolders::TearDown();
    }
    static std::string Stored(const char* key) {
        return SettingsFile().ReadString("Dimension", key, "(none)");
    }
};

TEST_F(DimensionSettings, ShowsTheDefaultsAndOkWritesThemBackUnchanged) {
    ui::driver::TUserDriver driver;
    driver.answer("TDimensionSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Draw Dimension Settings");
        EXPECT_EQ(f.find("HeightEdt").Text(), "0.200");
        EXPECT_EQ(f.find("XScaleEdt").Text(), "1.000");
        EXPECT_EQ(f.find("AccurracyCbx").Text(), "3");
        EXPECT_EQ(f.find("OffsetTextEdt").Text(), "0.100");
        EXPECT_EQ(f.find("lblStyle").Text(), "txt.shx");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunDimensionSettingsDialog(), 1);
    // The file starts without these keys, so finding them shows that OK saves the defaults too, as
    // the texts on the form: "0.200" keeps its trailing zeros.
    for (auto [key, value] : {std::pair{"Height", "0.200"},
                              {"XScale", "1.000"},
                              {"Style", "txt.shx"},
                              {"Accuracy", "3"},
                              {"Offset", "0.100"}})
        EXPECT_EQ(Stored(key), value) << key;
}

// An empty path gives the relative folder "SHXFONT", while "C:\CAM\" with its closing backslash
// gives "C:\CAM\SHXFONT". The folder the user picks from is not kept: D:\fonts\simplex.shx is
// shown and stored as simplex.shx.
TEST_F(DimensionSettings, TheFontComesFromTheShxFolderOfThePreferredPath) {
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {{"", "SHXFONT"}, {"C:\\CAM\\", "C:\\CAM\\SHXFONT"}};
    for (const Case& c : cases) {
        SettingsFile().WriteString("PrefGeneral", "Path", c.path);
        ui::driver::TUserDriver driver;
        driver.answer("TDimensionSettingsDlg", [](Form& f) {
            // The click returns after the file dialog has been answered, so the label can be read
            // on the next line.
            f.click("FontBtn");
            EXPECT_EQ(f.find("lblStyle").Text(), "simplex.shx");
            f.ok();
        });
        driver.answerFile("TOpenDialog", [&c](FileDialog& d) {
            EXPECT_EQ(d.dialog().InitialDir(), c.folder);
            EXPECT_EQ(d.dialog().Filter(), "AutoCAD Text/Shape File (*.shx)|*.shx");
            d.choose("D:\\fonts\\simplex.shx");
        });
        EXPECT_EQ(QUILLON_RunDimensionSettingsDialog(), 1);
        EXPECT_EQ(Stored("Style"), "simplex.shx");
    }
}

// A good height does not bring OK back while the scale is still "x". Validity covers the fields
// together, not just the one edited last.
TEST_F(DimensionSettings, AnInvalidNumberKeepsOkDisabledUntilItIsMended) {
    ui::driver::TUserDriver driver;
    driver.answer("TDimensionSettingsDlg", [](Form& f) {
        f.type("XScaleEdt", "x");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("HeightEdt", "0.5");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("XScaleEdt", "2");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunDimensionSettingsDialog(), 0);
    EXPECT_EQ(Stored("Height"), "(none)");
}

} // namespace
} // namespace dialogs
