// The input box as the plug-in calls it.
#include "PluginExportsFixture.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

using ui::driver::Form;

// Each case runs the export on a fresh buffer and checks the return value together with the
// buffer. The kind decides which texts enable OK: kind 0 takes an empty text, kind 1 refuses an
// empty one and "Layer2", and kind 2 takes a number with a minus only in front.
TEST_F(PluginExports, TheInputBoxHandsBackTheTextOnlyOnOk) {
    struct Case {
        const char* name;
        int32_t kind;
        const char* initial;
        bool okAtStart;
        std::function<void(Form&)> user;
        int32_t result;
        const char* value;
    };
    const Case cases[] = {
        {"a name", 1, "top", true,
         [](Form& f) {
             // The initial text is replaced by the first typing, so the result is not
             // "toplayer_2.a".
             f.type("Edit1", "layer_2.a");
             f.ok();
         },
         1, "layer_2.a"},
        {"refused name", 1, "top", true,
         [](Form& f) {
             f.type("Edit1", "Layer2");
             EXPECT_FALSE(f.find("OKBtn").Enabled());
             // OK is disabled by the capital letter, so the user can only leave without it, and
             // the caller's text stays "top".
             f.cancel();
         },
         0, "top"},
        {"empty for any text", 0, "", true, [](Form& f) { f.enter(); }, 1, ""},
        {"empty name at start", 1, "", false,
         [](Form& f) {
             f.type("Edit1", "_top");
             f.enter();
         },
         1, "_top"},
        {"minus only in front", 2, "", false,
         [](Form& f) {
             f.type("Edit1", "-");
             EXPECT_FALSE(f.find("OKBtn").Enabled());
             // Later typing is appended: the minus alone is invalid, but it becomes the sign of
             // -12.5.
             f.type("Edit1", "12.5");
             f.ok();
         },
         1, "-12.5"},
        {"trailing minus", 2, "", false,
         [](Form& f) {
             f.type("Edit1", "12-");
             EXPECT_FALSE(f.find("OKBtn").Enabled());
             // Removing the trailing minus leaves "12", and OK is enabled again without reopening
             // the dialog.
             f.press("BkSp");
             f.ok();
         },
         1, "12"},
        {"close box", 3, "7", true,
         [](Form& f) {
             f.type("Edit1", "8");
             f.closeBox();
         },
         0, "7"},
        {"escape", 3, "7", true,
         [](Form& f) {
             f.type("Edit1", "8");
             f.escape();
         },
         0, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.answer("TEditAskBoxDlg", [&c](Form& f) {
            EXPECT_EQ(f.form().Caption(), "Enter Value");
            EXPECT_EQ(f.find("PromptLbl").Caption(), "New step name:");
            EXPECT_EQ(f.find("Edit1").Text(), c.initial);
            // The initial text is checked before any key is pressed, so an empty name opens with
            // OK disabled.
            EXPECT_EQ(f.find("OKBtn").Enabled(), c.okAtStart);
            c.user(f);
        });
        char prompt[] = "New step name:";
        char value[256] = {};
        // Copies the initial text into the array because the export writes its answer into the
        // same buffer.
        std::strcpy(value, c.initial);
        EXPECT_EQ(plotwise::QuillonApi::QUILLON_RunEditAskBoxDialog(prompt, value, c.kind), c.result);
        EXPECT_STREQ(value, c.value);
    }
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(PluginExports, TheInputBoxNeverWritesPastTheValueBuffer) {
    driver.answer("TEditAskBoxDlg", [](Form& f) { f.ok(); });
    char value[260];
    // The text is 259 characters long, more than the 256 bytes the export may use. It must come
    // back cut to 255 characters with its terminator at index 255, and the byte at index 256 must
    // keep its "a".
    std::memset(value, 'a', sizeof value);
    value[259] = '\0';
    char prompt[] = "Name:";
    ASSERT_EQ(plotwise::QuillonApi::QUILLON_RunEditAskBoxDialog(prompt, value, 0), 1);
    EXPECT_EQ(std::strlen(value), 255u);
    EXPECT_EQ(value[256], 'a');
}

} // namespace
