// The homebase and epoxy bar options as a user works them: what they offer, when OK may be
// pressed and what they leave in the settings file for the engine.
#include "ToolsDialogTest.h"
#include "dialogs/editing/tools/ToolsExports.h"

#include "dialogs/core/controls/XPComboBox.h"

#include <functional>

namespace {

using ui::driver::Form;

// The homebase and epoxy bar dialogs share most control names and settings keys, so one script can
// drive both. A test passes the exported function to Run, which returns 1 after OK and 0 after
// Cancel, and then reads the dialog's own settings section.
class FlashConversionDlg : public ToolsDialogTest {
protected:
    void SetUp() override {
        ToolsDialogTest::SetUp();
        // Just these two layers have names. With "Same Layer" and "New Layer" they make up the
        // four entries expected in the layer list.
        Document().Layers[1].Name = "top";
        Document().Layers[3].Name = "drill";
    }
    int32_t Run(int32_t (*dialog)(), std::function<void(Form&)> user) {
        // Answers are keyed by the form's class name, so the function passed in decides which form
        // the script waits for. Any function other than the homebase one is taken for the epoxy
        // bars.
        driver.answer(dialog == QUILLON_RunHomebaseDialog ? "THomebaseDlg" : "TEpoxyBarsDlg",
                      std::move(user));
        return dialog();
    }
    static bool OkEnabled(Form& f) { return f.find("OKBtn").Enabled(); }
};

TEST_F(FlashConversionDlg, WithoutSettingsShowsTheDefaultsAndOkStoresTheWholeSection) {
    // Each row pairs a dialog with its caption, its settings section and the sizes it shows when
    // nothing is stored.
    struct Case {
        int32_t (*dialog)();
        const char *caption, *section, *width, *height;
    } cases[] = {{QUILLON_RunHomebaseDialog, "Flash - Homebase Conversion", "Homebase", "33", "33"},
                 {QUILLON_RunEpoxyBarsDialog, "Add Epoxy Bars", "Epoxy", "50", "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ASSERT_EQ(Run(c.dialog,
                      [&c](Form& f) {
                          EXPECT_EQ(f.form().Caption(), c.caption);
                          EXPECT_TRUE(Checked(f, "DeleteChckBox"));
                          EXPECT_EQ(f.find("ToleranceEdt").Text(), "0.002");
                          EXPECT_EQ(f.find("WidthCbx").Text(), c.width);
                          EXPECT_EQ(f.find("HeightCbx").Text(), c.height);
                          // The list entries are reached through the combo's own type. A control
                          // of another type would make this cast throw.
                          auto& layers = dynamic_cast<dialogs::TXPComboBox&>(f.find("LayerCbx"));
                          // Guards the two indexed reads below, since a shorter list has no
                          // entries 2 and 3. It leaves only the script, not the test.
                          ASSERT_EQ(layers.Items().Count(), 4);
                          EXPECT_EQ(layers.Items()[2], "L1: top");
                          EXPECT_EQ(layers.Items()[3], "L3: drill");
                          EXPECT_EQ(layers.Text(), "Same Layer");
                          // The epoxy form has no direction to choose, so the button is looked up
                          // without insisting on it. The "Dir" checks at the end of the test show
                          // the same difference in the settings file.
                          if (f.tryFind("InwardRadioBtn")) {
                              EXPECT_TRUE(Checked(f, "InwardRadioBtn"));
                          }
                          EXPECT_TRUE(OkEnabled(f));
                          f.ok();
                      }),
                  1);
        // "Length" takes the height and "Wide" the width, so the epoxy defaults are stored as 100
        // and 50. Layer 0 stands for the same layer.
        for (auto [key, value] : {std::pair{"Delete", "1"},
                                  {"Layer", "0"},
                                  {"Tol", "0.002"},
                                  {"Length", c.height},
                                  {"Wide", c.width}})
            EXPECT_EQ(Stored(c.section, key), value) << key;
    }
    EXPECT_EQ(Stored("Homebase", "Dir"), "0");
    EXPECT_EQ(Stored("Epoxy", "Dir"), "(none)");
}

// Two rules decide OK here: width and height may not both be 0, and the height may not exceed 50.
// A single 0 is accepted, as is a height of exactly 50.
TEST_F(FlashConversionDlg, HomebaseRefusesBothSizesZeroAndHeightsAboveHalf) {
    ASSERT_EQ(Run(QUILLON_RunHomebaseDialog,
                  [](Form& f) {
                      struct Step {
                          const char *combo, *item;
                          bool ok;
                      } steps[] = {{"WidthCbx", "0", true},     {"HeightCbx", "0", false},
                                   {"HeightCbx", "10", true},   {"HeightCbx", "0", false},
                                   {"WidthCbx", "25", true},    {"HeightCbx", "75", false},
                                   {"HeightCbx", "100", false}, {"HeightCbx", "50", true}};
                      // The steps build on each other and cannot be reordered. Width 0 passes
                      // because the height is still 33, height 0 then fails, and width 25 makes
                      // that same height 0 acceptable again.
                      for (const Step& s : steps) {
                          SCOPED_TRACE(std::string(s.combo) + " " + s.item);
                          f.select(s.combo, s.item);
                          EXPECT_EQ(OkEnabled(f), s.ok);
                      }
                      // The layer changes no size, so neither state is overturned by it.
                      f.select("LayerCbx", "L3: drill");
                      EXPECT_TRUE(OkEnabled(f));
                      f.select("HeightCbx", "75");
                      f.select("LayerCbx", "New Layer");
                      EXPECT_FALSE(OkEnabled(f));
                      // The height returns to an accepted value first, so the malformed tolerance
                      // is the one thing left that can turn OK off.
                      f.select("HeightCbx", "40");
                      f.type("ToleranceEdt", "0.0.1");
                      EXPECT_FALSE(OkEnabled(f));
                      // Moving the focus away lets the next typing start afresh and replace the
                      // bad text instead of adding to it.
                      f.focus("WidthCbx");
                      f.type("ToleranceEdt", "0.004");
                      EXPECT_TRUE(OkEnabled(f));
                      f.click("OutwardRadioBtn");
                      f.click("DeleteChckBox");
                      f.ok();
                  }),
              1);
    // "New Layer" is stored as -1 and outward as direction 1. Delete is 0 because the click turned
    // off a box that starts checked.
    for (auto [key, value] : {std::pair{"Delete", "0"},
                              {"Layer", "-1"},
                              {"Tol", "0.004"},
                              {"Length", "40"},
                              {"Wide", "25"},
                              {"Dir", "1"}})
        EXPECT_EQ(Stored("Homebase", key), value) << key;
}

TEST_F(FlashConversionDlg, EpoxyBarsTakeTenToHundredAndTheChosenLayerNumber) {
    dialogs::SettingsFile().WriteString("Epoxy", "Wide", "77"); // no item: not taken
    ASSERT_EQ(Run(QUILLON_RunEpoxyBarsDialog,
                  [](Form& f) {
                      // A stored size that matches no entry leaves the combo blank rather than
                      // falling back to the default of 50.
                      EXPECT_EQ(f.find("WidthCbx").Text(), "");
                      f.select("WidthCbx", "10");
                      f.select("HeightCbx", "60");
                      EXPECT_TRUE(OkEnabled(f));
                      f.select("LayerCbx", "L3: drill");
                      f.ok();
                  }),
              1);
    // A chosen layer is stored under its own number, next to 0 for the same layer and -1 for a new
    // one.
    EXPECT_EQ(Stored("Epoxy", "Layer"), "3");
    EXPECT_EQ(Stored("Epoxy", "Wide"), "10");
    EXPECT_EQ(Stored("Epoxy", "Length"), "60");

    // The second run opens with what the first one stored. Its change to 100 is dropped by Cancel,
    // so the length stays 60.
    ASSERT_EQ(Run(QUILLON_RunEpoxyBarsDialog,
                  [](Form& f) {
                      EXPECT_EQ(f.find("WidthCbx").Text(), "10");
                      f.select("HeightCbx", "100");
                      f.cancel();
                  }),
              0);
    EXPECT_EQ(Stored("Epoxy", "Length"), "60");
}

} // namespace
