// The bitmap, netlist and HPGL option dialogs as a user works them, against the settings file.
#include "camdata/SettingsFile.h"
#include "dialogs/output/exportoptions/ExportBitmapDlg.h"
#include "dialogs/output/exportoptions/ExportOptionsExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace dialogs {
namespace {

using ui::driver::Form;

// Plays a user through the bitmap, netlist and HPGL option dialogs and compares what they show and
// store with the settings file. Each test queues its steps under a dialog's title, calls that
// dialog's entry and expects 1 for OK or 0 for Cancel. Some tests write settings first, to see how
// the dialog opens on them. What one dialog stores stays for the next one in the same test, and
// the fixture closes the file when the test ends.
bool Checked(Form& f, const char* name) {
    ui::TControl& control = f.find(name);
    if (auto* box = dynamic_cast<ui::TCheckBox*>(&control)) return box->Checked();
    return dynamic_cast<ui::TRadioButton&>(control).Checked();
}

class OptionDialogs : public ScratchFolders {
protected:
    void TearDown() override {
        // The driver collects its failures during the dialog, and this is where they fail the
        // test.
        EXPECT_TRUE(driver.failures().empty());
        // Closed before the base class tears down its scratch folders, so the file is not still
        // open at that point.
        CloseSettingsFile();
        ScratchFolders::TearDown();
    }
    static std::string Stored(const char* section, const char* key) {
        // The text "(none)" tells a key that was never written from one stored as 0.
        return SettingsFile().ReadString(section, key, "(none)");
    }
    ui::driver::TUserDriver driver;
};

TEST_F(OptionDialogs, BitmapShowsThePixelSizeAtTheTypedResolution) {
    driver.answer("Export Bitmap", [](Form& f) {
        EXPECT_EQ(f.find("ColorCbx").Text(), "Color");
        EXPECT_EQ(f.find("DpiCbx").Text(), "100");
        // The size arrives in thousandths of an inch: 8000 is 8 inches, which at 100 dots per inch
        // makes 800 pixels.
        EXPECT_EQ(f.find("WidthLbl").Text(), "800");
        EXPECT_EQ(f.find("HeightLbl").Text(), "500");
        f.type("DpiCbx", "1000");
        EXPECT_EQ(f.find("WidthLbl").Text(), "8000");
        EXPECT_EQ(f.find("HeightLbl").Text(), "5000");
        f.select("ColorCbx", "Monochrome");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunExportBitmapDialog(8000, 5000), 1);
    EXPECT_EQ(Stored("ExportBitmap", "Color"), "0");
    EXPECT_EQ(Stored("ExportBitmap", "DPI"), "1000");
}

TEST_F(OptionDialogs, BitmapKeepsOkDisabledForAnInvalidResolutionAndCancelStoresNothing) {
    driver.answer("Export Bitmap", [](Form& f) {
        f.type("DpiCbx", "2000");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        // The text is judged after each key: 2, 20 and 200 come before 2000. At 200 the 1 inch
        // picture is 200 pixels wide, and the refused 2000 leaves that figure standing.
        EXPECT_EQ(f.find("WidthLbl").Text(), "200") << "the last valid resolution stays";
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunExportBitmapDialog(1000, 1000), 0);
    EXPECT_EQ(Stored("ExportBitmap", "DPI"), "(none)");
}

TEST(BitmapPixels, RoundsAndDoesNotWrapForLargePictures) {
    // Halves round up: 15 at 100 is 1.5 and gives 2, while 14 gives 1.4 and so 1. In the last case
    // the product is 10,000,000,000 before the division by 1000, too large for 32 bits although
    // the result fits.
    EXPECT_EQ(BitmapPixels(8000, 100), 800);
    EXPECT_EQ(BitmapPixels(15, 100), 2);
    EXPECT_EQ(BitmapPixels(14, 100), 1);
    EXPECT_EQ(BitmapPixels(10000000, 1000), 10000000);
}

TEST_F(OptionDialogs, NetlistNeedsOneSideAndStoresTheChoice) {
    driver.answer("Export Netlist", [](Form& f) {
        EXPECT_TRUE(Checked(f, "AllRb"));
        EXPECT_TRUE(Checked(f, "TopChk"));
        EXPECT_TRUE(Checked(f, "BottomChk"));
        // Both sides start ticked, so these two clicks clear them. OK goes off when the second is
        // cleared and returns with either one.
        f.click("Top");
        f.click("Bottom");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.click("Bottom");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.click("Ends Only");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunExportNetListDialog(), 1);
    EXPECT_EQ(Stored("ExportNet", "Point"), "1");
    EXPECT_EQ(Stored("ExportNet", "Top"), "0");
    EXPECT_EQ(Stored("ExportNet", "Bottom"), "1");
}

TEST_F(OptionDialogs, NetlistWithBothSidesStoredOffOpensWithOkDisabled) {
    SettingsFile().WriteInteger("ExportNet", "Top", 0);
    SettingsFile().WriteInteger("ExportNet", "Bottom", 0);
    // Ends Only is stored as 1, but a stored 3 opens as Ends Only too.
    SettingsFile().WriteInteger("ExportNet", "Point", 3);
    driver.answer("Export Netlist", [](Form& f) {
        EXPECT_TRUE(Checked(f, "EndsOnlyRb"));
        // Nothing has been clicked yet, so the check for at least one side must also run when the
        // dialog opens.
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunExportNetListDialog(), 0);
}

TEST_F(OptionDialogs, HpglShowsThePenSeparationStoredAndTheWidthAsTyped) {
    struct Case {
        const char* stored; // PEN, nullptr for an empty section
        // The order matters: no case removes PEN again, so the one that needs an empty section has
        // to come first. A value outside the known ones, here 7, shows None just as a missing one
        // does.
        const char* shown;
    } cases[] = {{nullptr, "NoneRb"}, {"0", "LayersRb"}, {"1", "AperturesRb"}, {"7", "NoneRb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.stored) SettingsFile().WriteString("HPGLLOAD", "PEN", c.stored);
        driver.answer("Import HPGL / HPGL2", [&c](Form& f) {
            EXPECT_TRUE(Checked(f, c.shown));
            EXPECT_EQ(f.find("SizeEdt").Text(), "0.010");
            f.cancel();
        });
        EXPECT_EQ(QUILLON_RunHpglImportDialog(), 0);
    }
    driver.answer("Import HPGL / HPGL2", [](Form& f) {
        // A width of 5 is refused. The backspace takes it out again so that 0.25 is typed into an
        // empty field.
        f.type("SizeEdt", "5");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.press(ui::WORD(win::VK_BACK));
        f.type("SizeEdt", "0.25");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.click("Use Apertures");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunHpglImportDialog(), 1);
    // The last case left PEN at 7, so the 1 found here was stored by this OK.
    EXPECT_EQ(Stored("HPGLLOAD", "PEN"), "1");
    EXPECT_EQ(Stored("HPGLLOAD", "SIZE"), "0.25");
}

} // namespace
} // namespace dialogs
