// The layer range dialog: which texts it lets through, and what the export hands back.
#include "dialogs/editing/layertools/LayerRangeText.h"
#include "dialogs/editing/layertools/LayerToolsExports.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using ui::driver::Form;

// Checks the layer range dialog at two levels: first the text rule by itself, then the form and
// the export that use it. The rule looks only at characters and their neighbours, so a text can
// pass and still name no sensible range. The form applies it after each edit to enable OK, and the
// export copies the accepted text into the caller's buffer.
TEST(LayerRangeText, JudgesCharactersOnly) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},      {"1,3,5-12,!10", true}, {"1,!10", true}, {"1-!3", true}, {"12", true},
        {"!10", false},  {"!10,!30-50", false},  {",1", false},   {"-1", false},  {"1,,3", false},
        {"5--7", false}, {"1,!!2", false},       {"1.5", false},  {"1 3", false}, {"1,a", false},
        {"1,-3", true}, // different marks may follow each other; the engine judges the ranges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dialogs::LayerRangeTextValid(c.text), c.valid);
    }
}

TEST(KillLayersDlg, OkIsEnabledWhileTheTextIsValidAndHandsItBack) {
    ui::driver::TUserDriver driver;
    driver.answer("Set Layers ON", [](Form& f) {
        EXPECT_EQ(f.find("RangeEdt").Text(), "");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        // A text may not begin with "!", although the same mark is accepted after a comma.
        f.type("RangeEdt", "!");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.press("BkSp");
        f.type("RangeEdt", "1,3,5-12,!10");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.type("RangeEdt", ",,3");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        // Three presses remove exactly the ",,3" typed before, which brings back the valid text.
        for (int i = 0; i < 3; ++i) f.press("BkSp");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.type("RangeEdt", ",2");
        f.ok();
    });
    char range[256];
    // Filled with non-zero bytes, so the comparison below holds only if the export writes the
    // terminator itself.
    std::memset(range, 'x', sizeof range);
    EXPECT_EQ(QUILLON_RunKillLayersDialog(1, range), 1);
    EXPECT_STREQ(range, "1,3,5-12,!10,2");
}

TEST(KillLayersDlg, AnEmptyTextStandsForAllLayersAndCancelLeavesTheBuffer) {
    struct Case {
        int32_t on;
        const char* caption;
        bool ok;
        const char* result;
    };
    // 0x100 has a low byte of 0 and so means OFF, while 0x101 has 1 and means ON.
    const Case cases[] = {
        {0, "Set Layers OFF", true, ""},
        {0x100, "Set Layers OFF", true, ""}, // only the low byte counts
        {0x101, "Set Layers ON", false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        ui::driver::TUserDriver driver;
        driver.answer(c.caption, [&c](Form& f) {
            // Typing and erasing leaves the field empty after an edit, not merely untouched, and
            // OK must still accept it.
            f.type("RangeEdt", "7");
            f.press("BkSp");
            c.ok ? f.ok() : f.cancel();
        });
        // The old text tells the outcomes apart: OK replaces it with an empty string, Cancel
        // leaves it.
        char range[256] = "old";
        EXPECT_EQ(QUILLON_RunKillLayersDialog(c.on, range), c.ok ? 1 : 0);
        EXPECT_STREQ(range, c.result);
        EXPECT_TRUE(driver.unusedAnswers().empty());
    }
}

} // namespace
