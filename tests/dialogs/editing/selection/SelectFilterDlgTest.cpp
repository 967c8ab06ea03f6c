// The selection filter as a user works it: the engine's earlier ranges, the range check that
// keeps OK disabled, and what is handed back.
#include "SelectionFixture.h"
#include "dialogs/editing/selection/RangeText.h"
#include "dialogs/editing/selection/SelectionExports.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using ui::driver::Form;

// Plays the engine's side of the call: Run hands over the addresses of its own fields, which the
// dialog reads as the starting choice and overwrites on OK.
struct TBuffers {
    int32_t mode = 0;
    char dcodes[256] = {};
    char layers[256] = {};
    TBuffers(int32_t Mode, const char* Dcodes, const char* Layers) : mode(Mode) {
        // The copy is unchecked, so texts must stay below 256 characters.
        std::strcpy(dcodes, Dcodes);
        std::strcpy(layers, Layers);
    }
    int32_t Run() { return QUILLON_RunSelectFilterDialog(&mode, dcodes, layers); }
};

// Parts are separated by commas; each is a number or a range with at most one leading "!". Blanks
// are refused, and so is an empty part before or between others, though a wholly empty text
// passes.
TEST(RangeText, AcceptsNumbersRangesAndExclusionsOnly) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"1,3,5-12", true}, {"!10,!30-50", true}, {"", true},      {"!5", true},
                 {"1,,3", false},    {"5--12", false},     {"!!10", false}, {"-5", false},
                 {",5", false},      {"1,a", false},       {"1, 3", false}, {"12x", false}};
    for (const Case& c : cases) EXPECT_EQ(dialogs::IsValidRangeText(c.text), c.valid) << c.text;
}

class SelectFilter : public SelectionTest {};

TEST_F(SelectFilter, OffersTheEarlierRangesAndSelectsTheOneBrought) {
    // List 0 feeds the D-code combo and list 1 the layer combo.
    EarlierRanges()[0] = {"1-5", "10,20", "!30"};
    EarlierRanges()[1] = {"1", "2-4"};
    struct Case {
        int32_t mode;
        const char* dcodes;
        const char* layers;
        const char* shownDcodes;
        const char* shownLayers;
    } cases[] = {
        {0, "10,20", "2-4", "10,20", "2-4"}, {1, "nothing", "1", "1-5", "1"}, {7, "!30", "none", "!30", "1"}};
    // A text found in its list is selected, any other gives way to the first entry: "nothing"
    // becomes "1-5".
    for (const Case& c : cases) {
        driver.answer("TSelectFilterDlg", [&c](Form& f) {
            EXPECT_EQ(f.form().Caption(), "Selection Filter");
            EXPECT_EQ(f.find("DcodeCbx").Text(), c.shownDcodes);
            EXPECT_EQ(f.find("LayerCbx").Text(), c.shownLayers);
            EXPECT_TRUE(f.find("OKBtn").Enabled());
            f.ok();
        });
        TBuffers buffers(c.mode, c.dcodes, c.layers);
        ASSERT_EQ(buffers.Run(), 1) << c.dcodes;
        EXPECT_STREQ(buffers.dcodes, c.shownDcodes);
        EXPECT_STREQ(buffers.layers, c.shownLayers);
        // Modes above 2 come back as 2, so 7 is returned as 2.
        EXPECT_EQ(buffers.mode, c.mode > 2 ? 2 : c.mode);
    }
}

TEST_F(SelectFilter, HandsBackTheTypedRangesAndTheChosenMode) {
    EarlierRanges()[0] = {""};
    EarlierRanges()[1] = {""};
    driver.answer("TSelectFilterDlg", [](Form& f) {
        f.type("DcodeCbx", "!10,!30-50");
        f.type("LayerCbx", "1,3,5-12");
        f.click("FlashRadioBtn");
        f.ok();
    });
    TBuffers buffers(0, "", "");
    ASSERT_EQ(buffers.Run(), 1);
    EXPECT_STREQ(buffers.dcodes, "!10,!30-50");
    EXPECT_STREQ(buffers.layers, "1,3,5-12");
    EXPECT_EQ(buffers.mode, 1);
}

TEST_F(SelectFilter, AnInvalidRangeInEitherComboKeepsOkDisabledUntilMended) {
    EarlierRanges()[0] = {""};
    EarlierRanges()[1] = {""};
    driver.answer("TSelectFilterDlg", [](Form& f) {
        f.type("DcodeCbx", "1,,");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        // A valid layer range must not enable OK while the other combo is still wrong.
        f.type("LayerCbx", "3");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.focus("DcodeCbx");
        f.press("End");
        // Removes one comma and leaves "1,", so a single trailing comma is accepted.
        f.press("BkSp");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    TBuffers buffers(2, "5", "6");
    EXPECT_EQ(buffers.Run(), 0);
    // Cancel hands back the caller's values, not the typed ones.
    EXPECT_STREQ(buffers.dcodes, "5");
    EXPECT_STREQ(buffers.layers, "6");
    EXPECT_EQ(buffers.mode, 2);
}

} // namespace
