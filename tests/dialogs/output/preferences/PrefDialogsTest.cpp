// The preference dialogs as a user works them, against the settings file (and, for the
// drawing modes, the units of the engine's current document).
#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerColorPalette.h"
#include "dialogs/output/preferences/GridSizes.h"
#include "dialogs/output/preferences/PrefExports.h"
#include "fixtures/DialogEngineTest.h"
#include "fixtures/FolderWatch.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

// These tests run the layer colour, general and drawing mode dialogs and compare the settings file
// before and after. A test first stores the settings it needs, then queues the user's part on the
// driver and calls the exported function, which plays it before returning 1 for OK or 0 for
// Cancel. Stored reads a key back as text and gives "(none)" for one that is absent. The grid size
// conversions behind the drawing modes are also tested directly, without a dialog.
class Preferences : public DialogEngineTest {
protected:
    // Has to be called before the dialog opens, since the units decide how the stored grid sizes
    // are shown.
    void SetDocumentMetric(bool metric) { Document().Units = metric ? 1 : 0; }
};

// Layer colours.

TEST_F(Preferences, LayerColoursDefaultToThePaletteAndOkWritesEveryLayer) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefColorDlg", [](Form& f) {
        auto& grid = static_cast<ui::packs::TAdvStringGrid&>(f.find("ColorGrid"));
        EXPECT_EQ(f.form().Caption(), "Preferences - Layer Color");
        // The palette repeats every 50 layers, so layers 1, 51 and 451 share the first colour. Its
        // value 0x0000FF is red in Windows colour order and is stored as decimal 255.
        for (int32_t layer : {1, 51, 451}) EXPECT_EQ(grid.CellColor(1, layer), 0x0000FFu) << layer;
        // Column 2 holds the flash colours, which follow the same rule: layer 74 is 50 past layer
        // 24, and both take entry 23, counted from 0.
        for (int32_t layer : {24, 74}) EXPECT_EQ(grid.CellColor(2, layer), LayerColorPalette[23]) << layer;
        EXPECT_EQ(grid.Cells(0, 500), "500");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefColorDialog(), 1);
    EXPECT_EQ(Stored("PrefGeneral", "Color1"), "255");
    EXPECT_EQ(Stored("PrefGeneral", "Flash50"), std::to_string(LayerColorPalette[49]));
    EXPECT_EQ(Stored("PrefGeneral", "Color500"), std::to_string(LayerColorPalette[49]));
}

// OK writes a great many keys, yet the file must be replaced once and not once per key. The rest
// of the file has to survive this: the custom colour of layer 3 and the foreign section are still
// there.
TEST_F(Preferences, OkStoresEveryLayerColourByOneReplacementOfTheSettingsFile) {
    WriteText(WindowsFolder() + "/" + kSettingsFileName,
              "[PrefGeneral]\r\nColor3=7\r\n[Other]\r\nKept=1\r\n");
    // Created after the file is written, so that the test's own write is not counted.
    FolderWatch watch(WindowsFolder());
    ui::driver::TUserDriver driver;
    driver.answer("TPrefColorDlg", [](Form& f) { f.ok(); });
    EXPECT_EQ(QUILLON_RunPrefColorDialog(), 1);
    EXPECT_EQ(watch.MovedIn(kSettingsFileName), 1);
    EXPECT_EQ(Stored("PrefGeneral", "Color3"), "7");
    EXPECT_EQ(Stored("PrefGeneral", "Flash500"), std::to_string(LayerColorPalette[49]));
    EXPECT_EQ(Stored("Other", "Kept"), "1");
}

// One picker answer is queued for three clicks, because the number column and the heading row open
// none. Cell 1,0 of the picker is palette entry 1, and it goes to Flash7 alone; Color7 keeps the
// default for layer 7, entry 6.
TEST_F(Preferences, APickedColourChangesOnlyThatCellsKey) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefColorDlg", [](Form& f) {
        ui::driver::clickCell(f, "ColorGrid", 0, 7); // the layer number: no picker
        ui::driver::clickCell(f, "ColorGrid", 1, 0); // the heading: no picker
        ui::driver::clickCell(f, "ColorGrid", 2, 7);
        f.ok();
    });
    driver.answer("TColorSelectDlg", [](Form& f) { ui::driver::clickCell(f, "ColorGrid", 1, 0); });
    EXPECT_EQ(QUILLON_RunPrefColorDialog(), 1);
    EXPECT_EQ(Stored("PrefGeneral", "Flash7"), std::to_string(LayerColorPalette[1]));
    EXPECT_EQ(Stored("PrefGeneral", "Color7"), std::to_string(LayerColorPalette[6]));
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST_F(Preferences, CancelWritesNoColour) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefColorDlg", [](Form& f) { f.cancel(); });
    EXPECT_EQ(QUILLON_RunPrefColorDialog(), 0);
    EXPECT_EQ(Stored("PrefGeneral", "Color1"), "(none)");
}

// General preferences.

TEST_F(Preferences, GeneralDefaultsAreShownAndAllWrittenOnOk) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefGeneralDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "General Preferences");
        EXPECT_EQ(f.find("WidthEdt").Text(), "40.0");
        EXPECT_EQ(f.find("ArcCbx").Text(), "4");
        EXPECT_EQ(f.find("SortLayersCbx").Text(), "No");
        EXPECT_EQ(f.find("LanguageCbx").Text(), "English");
        // The box is disabled, yet its setting is still written on OK, as SingleNets in the list
        // below.
        EXPECT_FALSE(f.find("SingleNetsChk").Enabled());
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefGeneralDialog(), 1);
    // The first element names std::pair so that the list's type can be deduced; the plain braces
    // after it take the same type.
    for (auto [key, value] : {std::pair{"CenterLoad", "0"},
                              {"XVal", "40.0"},
                              {"YVal", "40.0"},
                              {"Repeat", "1"},
                              {"Apt", "1"},
                              {"Snap", "1"},
                              {"Trans", "0"},
                              {"Current", "1"},
                              {"Arc", "4"},
                              {"SortLayers", "No"},
                              {"Language", "English"},
                              {"SingleNets", "1"},
                              {"ValidNets", "1"}})
        EXPECT_EQ(Stored("PrefGeneral", key), value) << key;
}

// Both limits are allowed, 1 and 65. The steps build on each other: a width of 20 is fine in
// itself, but OK stays disabled because the height is still 70, until the last step sets it to 1.
TEST_F(Preferences, TheBoardSizeMustBeOneToSixtyFiveInches) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefGeneralDlg", [](Form& f) {
        struct Step {
            const char* edit;
            const char* text;
            bool ok;
        } steps[] = {{"WidthEdt", "0.5", false}, {"WidthEdt", "66", false}, {"WidthEdt", "65", true},
                     {"HeightEdt", "70", false}, {"WidthEdt", "20", false}, {"HeightEdt", "1", true}};
        for (const Step& s : steps) {
            f.focus("CancelBtn"); // typing into the edit again selects its whole text first
            f.type(s.edit, s.text);
            EXPECT_EQ(f.find("OKBtn").Enabled(), s.ok) << s.edit << " " << s.text;
        }
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefGeneralDialog(), 1);
    EXPECT_EQ(Stored("PrefGeneral", "XVal"), "20");
}

// The stored language is matched with regard to case, so "english" finds no entry and the list
// falls back to its first one. Cancel leaves the stored text as it was.
TEST_F(Preferences, ALanguageOfAnotherCaseShowsTheFirstItem) {
    SettingsFile().WriteString("PrefGeneral", "Language", "english");
    ui::driver::TUserDriver driver;
    driver.answer("TPrefGeneralDlg", [](Form& f) {
        EXPECT_EQ(f.find("LanguageCbx").Text(), "Arabic");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunPrefGeneralDialog(), 0);
    EXPECT_EQ(Stored("PrefGeneral", "Language"), "english");
}

// Drawing modes.

TEST(GridSizes, ConvertAndRead) {
    // A mil is 0.0254 mm, so 100 becomes 2.54, written with five decimals. The flag selects the
    // direction: true converts to millimetres, false back to mils.
    EXPECT_EQ(ConvertGridSize("100:100", true), "2.54000:2.54000");
    EXPECT_EQ(ConvertGridSize("2.54:2.54", false), "100.00000:100.00000");
    // Converting needs both numbers and gives an empty text for a single one, whereas ReadGridSize
    // below takes a single number for both directions.
    EXPECT_EQ(ConvertGridSize("100", true), "");
    double x = 0, y = 0;
    ReadGridSize("25", x, y);
    EXPECT_EQ(x, 25);
    EXPECT_EQ(y, 25);
    // A part that is not a number reads as 0 without spoiling the other part.
    ReadGridSize("a:7", x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 7);
}

// With no sizes stored, the typed one takes the first key and becomes the current one. The size
// also goes to DrawSettings, split into its X and Y parts.
TEST_F(Preferences, DrawingModesOnAnEmptyFileStoreTheTypedSizeAsTheFirst) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefDrawingModesDlg", [](Form& f) {
        EXPECT_EQ(f.find("SizeLbl").Text(), "Size X:Y (mil)");
        f.type("SizeCbx", "50:50");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefDrawingModesDialog(), 1);
    EXPECT_EQ(Stored("GridUnits", "GridSize1"), "50:50");
    EXPECT_EQ(Stored("GridUnits", "Current"), "GridSize1");
    EXPECT_EQ(Stored("GridUnits", "UsedUnits"), "0");
    EXPECT_EQ(Stored("DrawSettings", "GX"), "50");
    EXPECT_EQ(Stored("DrawSettings", "GY"), "50");
    EXPECT_EQ(Stored("DrawSettings", "Units"), "0");
}

// No units are stored with the sizes, so 100:100 is taken as mils and converted for display. OK
// then saves the list in millimetres and marks that with UsedUnits 1.
TEST_F(Preferences, SizesStoredInMilsShowInMillimetresForAMetricDocument) {
    SettingsFile().WriteString("GridUnits", "GridSize1", "100:100");
    SettingsFile().WriteString("GridUnits", "Current", "GridSize1");
    SetDocumentMetric(true);
    ui::driver::TUserDriver driver;
    driver.answer("TPrefDrawingModesDlg", [](Form& f) {
        EXPECT_EQ(f.find("SizeLbl").Text(), "Size X:Y (mm)");
        EXPECT_EQ(f.find("SizeCbx").Text(), "2.54000:2.54000");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefDrawingModesDialog(), 1);
    EXPECT_EQ(Stored("GridUnits", "GridSize1"), "2.54000:2.54000");
    EXPECT_EQ(Stored("GridUnits", "UsedUnits"), "1");
    EXPECT_EQ(Stored("DrawSettings", "Units"), "1");
    // GX stays in mils even for a metric document. It is converted back from the rounded 2.54000,
    // hence the comparison with a tolerance.
    EXPECT_NEAR(std::stod(Stored("DrawSettings", "GX")), 100, 1e-3);
}

// Going to millimetres and back rewrites 100:100 as 100.00000:100.00000. Picking that text matches
// the entry already in the list, so no GridSize2 appears, but the first key now holds the longer
// form.
TEST_F(Preferences, SwitchingUnitsConvertsTheSizesAndAKnownSizeIsNotAddedTwice) {
    SettingsFile().WriteString("GridUnits", "GridSize1", "100:100");
    ui::driver::TUserDriver driver;
    driver.answer("TPrefDrawingModesDlg", [](Form& f) {
        f.click("MetricRb");
        EXPECT_EQ(f.find("SizeLbl").Text(), "Size X:Y (mm)");
        f.click("EnglishRb");
        f.select("SizeCbx", "100.00000:100.00000");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefDrawingModesDialog(), 1);
    EXPECT_EQ(Stored("GridUnits", "GridSize1"), "100.00000:100.00000");
    EXPECT_EQ(Stored("GridUnits", "GridSize2"), "(none)");
    EXPECT_EQ(Stored("GridUnits", "Current"), "GridSize1");
}

// The single 25 is stored for X and for Y. The snap mode and arc direction are stored as numbers,
// not as the text shown: Mid gives 8 and counter-clockwise 1.
TEST_F(Preferences, ASingleNumberIsBothSizes) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefDrawingModesDlg", [](Form& f) {
        f.type("SizeCbx", "25");
        f.select("SnapCbx", "Mid");
        f.click("CounterClockwiseRb");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefDrawingModesDialog(), 1);
    EXPECT_EQ(Stored("DrawSettings", "GX"), "25");
    EXPECT_EQ(Stored("DrawSettings", "GY"), "25");
    EXPECT_EQ(Stored("DrawSettings", "Snap"), "8");
    EXPECT_EQ(Stored("DrawSettings", "ArcDir"), "1");
}

} // namespace
} // namespace dialogs
