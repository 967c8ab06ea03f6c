// The number-format and load-options dialogs as a user works them.
#include "dialogs/core/library/GerbOptionsDlg.h"
#include "dialogs/core/library/GerbSettingsDlg.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

// The cast is not tested, so the name must be that of a radio button.
bool IsChecked(Form& f, const char* name) {
    return static_cast<ui::TRadioButton&>(f.find(name)).Checked();
}

TEST(GerbSettingsDlg, ShowsTheSettingsAndStoresTheChoiceOnOk) {
    ui::driver::TUserDriver driver;
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Gerber Import Settings");
        EXPECT_EQ(f.find("IntegerEdt").Text(), "2");
        EXPECT_EQ(f.find("DecimalEdt").Text(), "4");
        EXPECT_TRUE(IsChecked(f, "EnglishRb"));
        EXPECT_TRUE(IsChecked(f, "IncrementalRb"));
        EXPECT_TRUE(IsChecked(f, "TrailingRb"));
        f.type("IntegerEdt", "3");
        f.type("DecimalEdt", "x"); // no digit: the previous value stays
        f.click("Metric");
        f.click("Absolute");
        f.click("Leading");
        f.ok();
    });
    // In order: lead 2, trail 4, units 0 (English), zero 1 (Trailing) and type 1 (Incremental).
    // The answer changes each of them except trail.
    TGerbSettings settings{2, 4, 0, 1, 1};
    std::string summary = "old";
    // The limit of 255 leaves the summary whole. The old text is replaced, not extended.
    ASSERT_EQ(RunGerbSettingsDialog("Gerber Import Settings", settings, summary, 255, false), 1);
    EXPECT_EQ(settings.Lead, 3);
    EXPECT_EQ(settings.Trail, 4);
    EXPECT_EQ(settings.Units, 1);
    EXPECT_EQ(settings.Type, 0);
    EXPECT_EQ(settings.Zero, 0);
    // The 4 after the point is the kept trail count, since the "x" typed there was refused as a
    // number.
    EXPECT_EQ(summary, "Start Units: 3.4 Leading Abs mm ");
}

TEST(GerbSettingsDlg, AnEmptyDigitFieldKeepsItsValueAndTheSummaryIsCut) {
    ui::driver::TUserDriver driver;
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_TRUE(IsChecked(f, "NoneRb"));
        // Typing an empty text changes nothing by itself; the Del key is what clears the field.
        f.type("IntegerEdt", "");
        f.press("Del");
        EXPECT_EQ(f.find("IntegerEdt").Text(), "");
        f.ok();
    });
    // Zero suppression 9 is outside the known values. It shows as None and is stored as 2 on OK,
    // so the value is normalised even though the user did not touch it.
    TGerbSettings settings{5, 2, 0, 9, 0};
    std::string summary;
    ASSERT_EQ(RunGerbSettingsDialog("NC Drill Export Settings", settings, summary, 8, true), 1);
    EXPECT_EQ(settings.Lead, 5);
    EXPECT_EQ(settings.Zero, 2);
    // The last argument drops the "Start Units: " prefix, and the limit of 8 then cuts the text
    // after "None": "5.2 None" is exactly eight characters.
    EXPECT_EQ(summary, "5.2 None");
}

TEST(GerbSettingsDlg, CancelAndTheCloseBoxChangeNothing) {
    for (bool closeBox : {false, true}) {
        ui::driver::TUserDriver driver;
        driver.answer("TGerbSettingsDlg", [closeBox](Form& f) {
            f.type("IntegerEdt", "6");
            f.click("Metric");
            closeBox ? f.closeBox() : f.cancel();
        });
        TGerbSettings settings{2, 3, 0, 0, 1};
        // This text deliberately disagrees with the settings above, whose zero is 0 and type is 1,
        // so a summary rebuilt on cancel would be noticed.
        std::string summary = "Start Units: 2.3 Trailing Abs Inch ";
        EXPECT_EQ(RunGerbSettingsDialog("File(s) Import Settings", settings, summary, 255, false), 0);
        EXPECT_EQ(settings.Lead, 2);
        EXPECT_EQ(settings.Units, 0);
        EXPECT_EQ(summary, "Start Units: 2.3 Trailing Abs Inch ");
    }
}

TEST(GerbOprionsDlg, ShowsTheOptionsAndStoresThemOnOkOnly) {
    struct Case {
        const char* name;
        TGerbOptions initial;
        bool ok;
        TGerbOptions expected;
    };
    // Both cases make the same edits and differ only in how the dialog closes. On cancel the arc
    // value stays 2, although its box showed it as not set; on OK the click turns it into 1.
    const Case cases[] = {
        {"ok", {1, '*', 2}, true, {0, '%', 1}},
        {"cancel", {1, '*', 2}, false, {1, '*', 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::driver::TUserDriver driver;
        driver.answer("Import Gerber Options", [&c](Form& f) {
            EXPECT_TRUE(static_cast<ui::TCheckBox&>(f.find("NewLine")).Checked());
            EXPECT_FALSE(static_cast<ui::TCheckBox&>(f.find("GerbArc360")).Checked()); // 2 is not 1
            EXPECT_EQ(f.find("EndCharEdt").Text(), "*");
            f.click("NewLine");
            f.click("GerbArc360");
            f.type("EndCharEdt", "%");
            c.ok ? f.ok() : f.cancel();
        });
        TGerbOptions options = c.initial;
        EXPECT_EQ(RunGerbOptionsDialog(options), c.ok ? 1 : 0);
        EXPECT_EQ(options.Newline, c.expected.Newline);
        EXPECT_EQ(options.EndString, c.expected.EndString);
        EXPECT_EQ(options.Arc360, c.expected.Arc360);
    }
}

TEST(GerbOprionsDlg, AnEmptyEndCharacterKeepsThePreviousOne) {
    ui::driver::TUserDriver driver;
    driver.answer("TGerbOprionsDlg", [](Form& f) {
        f.type("EndCharEdt", "");
        f.press("Del");
        f.ok();
    });
    // The dollar sign differs from the characters used in the other tests, so a fixed default put
    // in place of the previous character would fail here.
    TGerbOptions options{0, '$', 0};
    ASSERT_EQ(RunGerbOptionsDialog(options), 1);
    EXPECT_EQ(options.EndString, '$');
}

} // namespace
} // namespace dialogs
