// The film box presets: how a stored box reads, and the dialog as a user picks, creates and
// edits boxes, with what it stores and hands to the view.
#include "dialogs/output/preferences/PrefFilmBoxDlg.h"
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/CheckBox.h"

#include <gtest/gtest.h>

// Answers 1 when the user closes the dialog with OK and 0 on cancel; the tests rely on both.
extern "C" int32_t QUILLON_RunPrefFilmBoxDialog();

namespace {

using ui::driver::Form;

TEST(FilmBox, AStoredValueReadsAsNameAndFourNumbers) {
    struct Case {
        const char* value;
        const char* name;
        dialogs::TFilmBoxTexts texts;
    };
    // The name is what follows the last comma, or the whole text when there is none. A width or
    // height that is missing, unreadable or below 1 becomes 1.000, and a missing position becomes
    // 0.000. So " 7.25 ,x,,," has five fields: blanks around 7.25 are dropped, "x" falls back to
    // 1.000, both positions are empty and so is the name.
    const Case cases[] = {
        {"8,10,-2.5,3,Panel A", "Panel A", {"8.000", "10.000", "-2.500", "3.000"}},
        {"0.5,0,1,2,Small", "Small", {"1.000", "1.000", "1.000", "2.000"}},
        {"8,10,Short", "Short", {"8.000", "10.000", "0.000", "0.000"}},
        {" 7.25 ,x,,,", "", {"7.250", "1.000", "0.000", "0.000"}},
        {"NoComma", "NoComma", {"1.000", "1.000", "0.000", "0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(dialogs::FilmBoxName(c.value), c.name);
        const dialogs::TFilmBoxTexts texts = dialogs::ReadFilmBox(c.value);
        EXPECT_EQ(texts.Width, c.texts.Width);
        EXPECT_EQ(texts.Height, c.texts.Height);
        EXPECT_EQ(texts.X, c.texts.X);
        EXPECT_EQ(texts.Y, c.texts.Y);
    }
}

TEST(FilmBox, InchesAreCutToThousandths) {
    // The cut goes towards zero on both sides: 8.0009 gives 8000 and not 8001, -2.5009 gives -2500
    // and not -2501. 2.3 is held in binary as slightly less than 2.3, so a careless cut could
    // answer 2299.
    const std::pair<double, int32_t> cases[] = {{8.0009, 8000}, {2.3, 2300}, {-2.5009, -2500}, {65, 65000}};
    for (auto [inches, thousandths] : cases)
        EXPECT_EQ(dialogs::ThousandthsOfInch(inches), thousandths) << inches;
}

class PrefFilmBoxDlg : public DialogUserTest {
protected:
    // The numbers are stored without decimals on purpose for the checks: a box the dialog rewrites
    // comes back with three decimals, so an untouched box can be told from a rewritten one.
    void StoreThreeBoxes() {
        Settings().WriteString("BoxNames", "BoxName1", "10,8,0,0,First");
        Settings().WriteString("BoxNames", "BoxName2", "0.5,12,-1,1,Second");
        Settings().WriteString("BoxNames", "BoxName3", "20,24,2,2,Third");
        Settings().WriteString("BoxNames", "Current", "BoxName3");
        Settings().WriteInteger("BoxNames", "StartUp", 1);
    }
    // A missing key reads as empty text, the same as a key stored empty.
    std::string Box(const char* key) { return Settings().ReadString("BoxNames", key, ""); }
    std::array<int32_t, 4> ViewBox() {
        // The -1 values show up in the result if the query fills nothing in. The answer is corner
        // X and Y, then width and height, in thousandths of an inch.
        int32_t corner[2] = {-1, -1}, size[2] = {-1, -1};
        CAMApi::CAMAPI_QueryViewData_BoundBox(1, Control().CurrentView(), corner, size);
        return {corner[0], corner[1], size[0], size[1]};
    }
    static bool OkEnabled(Form& f) { return f.find("OKBtn").Enabled(); }
};

TEST_F(PrefFilmBoxDlg, AnEmptyListOffersOkOnceANameAndFourValuesAreTyped) {
    // The answer is registered first because the lambda runs inside the dialog call below, which
    // returns once the form is closed. A form can be named by its caption, as here, or by its
    // class name, as in the other tests.
    driver.answer("Preferences - Film Box", [](Form& f) {
        EXPECT_FALSE(OkEnabled(f));
        f.type("BoxNameCbx", "Panel");
        EXPECT_FALSE(OkEnabled(f));
        f.type("WidthEdt", "8.0009");
        f.type("HeightEdt", "10");
        f.type("XPosEdt", "-2.5");
        // Three of the four numbers are in; the empty Y position still holds OK back.
        EXPECT_FALSE(OkEnabled(f));
        EXPECT_EQ(f.find("WidthEdt").Text(), "8.001"); // rewritten on leaving
        f.type("YPosEdt", "0");
        EXPECT_TRUE(OkEnabled(f));
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunPrefFilmBoxDialog(), 1);
    // The stored width is the rounded text from the field, not the 8.0009 that was typed. The view
    // therefore gets 8001, where cutting the typed number would have given 8000.
    EXPECT_EQ(Box("BoxName1"), "8.001,10.000,-2.500,0.000,Panel");
    EXPECT_EQ(Box("Current"), "BoxName1");
    EXPECT_EQ(Box("StartUP"), "0");
    EXPECT_EQ((ViewBox()), (std::array{-2500, 0, 8001, 10000}));
}

TEST_F(PrefFilmBoxDlg, ShowsTheCurrentBoxAndLoadsAChosenOne) {
    StoreThreeBoxes();
    driver.answer("TPrefFilmBoxDlg", [](Form& f) {
        EXPECT_EQ(f.find("BoxNameCbx").Text(), "Third");
        EXPECT_EQ(f.find("WidthEdt").Text(), "20.000");
        EXPECT_TRUE(static_cast<ui::TCheckBox&>(f.find("StartUpChckBox")).Checked());
        // Second is stored with a width of 0.5, which the form raises to 1.000 as it loads the
        // box.
        f.select("BoxNameCbx", "Second");
        EXPECT_EQ(f.find("WidthEdt").Text(), "1.000");
        EXPECT_EQ(f.find("XPosEdt").Text(), "-1.000");
        f.click("StartUpChckBox");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunPrefFilmBoxDialog(), 1);
    // OK writes the chosen box back in its corrected form, under the key it already had.
    EXPECT_EQ(Box("BoxName2"), "1.000,12.000,-1.000,1.000,Second");
    EXPECT_EQ(Box("Current"), "BoxName2");
    EXPECT_EQ(Box("StartUP"), "0");
    EXPECT_EQ((ViewBox()), (std::array{-1000, 1000, 1000, 12000}));
}

TEST_F(PrefFilmBoxDlg, ANewNameIsStoredAfterTheLastBox) {
    StoreThreeBoxes();
    driver.answer("TPrefFilmBoxDlg", [](Form& f) {
        f.type("BoxNameCbx", "\b\b\b\b\bFourth"); // "Third" erased, then the new name
        // A width of 70 is refused while 30 is accepted further down, so the width has an upper
        // limit as well as a lower one.
        f.type("WidthEdt", "70");
        EXPECT_FALSE(OkEnabled(f));
        f.type("XPosEdt", "-2.5"); // valid, but the width keeps OK off
        EXPECT_FALSE(OkEnabled(f));
        f.type("WidthEdt", "30");
        EXPECT_TRUE(OkEnabled(f));
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunPrefFilmBoxDialog(), 1);
    // Height 24 and Y position 2 were not typed: they stay in the fields from Third, which was
    // showing when the new name was entered. The new box takes the number after the last one, 4.
    EXPECT_EQ(Box("BoxName4"), "30.000,24.000,-2.500,2.000,Fourth");
    // Still without decimals, so Third was not written again.
    EXPECT_EQ(Box("BoxName3"), "20,24,2,2,Third");
    EXPECT_EQ(Box("Current"), "BoxName4");
}

// A current key that names no stored box leaves nothing chosen, and OK waits for a choice.
TEST_F(PrefFilmBoxDlg, ACurrentKeyWithoutABoxWaitsForAChoice) {
    StoreThreeBoxes();
    Settings().WriteString("BoxNames", "Current", "BoxName9");
    driver.answer("TPrefFilmBoxDlg", [](Form& f) {
        EXPECT_EQ(f.find("BoxNameCbx").Text(), "");
        EXPECT_FALSE(OkEnabled(f));
        f.select("BoxNameCbx", "First");
        EXPECT_TRUE(OkEnabled(f));
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunPrefFilmBoxDialog(), 1);
    EXPECT_EQ(Box("Current"), "BoxName1");
    // With nothing chosen at the start, no entry may end up under an empty key.
    EXPECT_EQ(Box(""), "");
}

TEST_F(PrefFilmBoxDlg, CancelStoresNothingAndLeavesTheViewAlone) {
    StoreThreeBoxes();
    const std::string before = SettingsText();
    driver.answer("TPrefFilmBoxDlg", [](Form& f) {
        f.type("BoxNameCbx", "Other");
        f.type("WidthEdt", "5");
        f.cancel();
    });
    // Calls made before this point are dropped, so the empty list below speaks for the dialog run
    // alone. It covers opening the form as well as cancelling it.
    Control().ClearLog();
    EXPECT_EQ(QUILLON_RunPrefFilmBoxDialog(), 0);
    EXPECT_EQ(SettingsText(), before);
    EXPECT_TRUE(CallNames().empty());
}

} // namespace
