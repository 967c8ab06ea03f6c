// The colour picker as the plug-in calls it: the pick comes back through the settings file.
#include "PluginExportsFixture.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/win/PrivateProfile.h"

#include <filesystem>
#include <functional>
#include <string>

namespace {

using ui::driver::Form;

// The fallback "none" tells a key that was never written from one holding a value.
std::string SelectedColor(const char* key) {
    return win::ReadProfileString("CAMVyro.INI", "SelectedColor", key, "none");
}

TEST_F(PluginExports, TheColourPickerHandsThePickBackThroughTheSettingsFile) {
    struct Case {
        const char* name;
        std::function<void(Form&)> user;
        int32_t result;
        const char* color;
        const char* number;
    };
    // Cells are numbered from 1 along rows of ten: column 9, row 4 gives 4 * 10 + 9 + 1 = 50. The
    // order of the cases matters, because the last three expect the file to keep the pick made by
    // the space key.
    const Case cases[] = {
        {"first cell", [](Form& f) { ui::driver::clickCell(f, "ColorGrid", 0, 0); }, 1, "255", "1"},
        {"last cell", [](Form& f) { ui::driver::clickCell(f, "ColorGrid", 9, 4); }, 1, "14854084", "50"},
        {"space on the current cell",
         [](Form& f) {
             // The grid starts at its first cell, so Right and Down reach column 1, row 1, which
             // is number 12. Its colour is written in decimal: 8388736 is 0x800080.
             f.focus("ColorGrid");
             f.press("Right");
             f.press("Down");
             f.press("Space");
         },
         1, "8388736", "12"},
        {"escape", [](Form& f) { f.escape(); }, 0, "8388736", "12"},
        {"cancel", [](Form& f) { f.click("Cancel"); }, 0, "8388736", "12"},
        {"close box", [](Form& f) { f.closeBox(); }, 0, "8388736", "12"},
    };
    EXPECT_EQ(SelectedColor("Color"), "none");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.answer("Change Layer Color", [&c](Form& f) {
            // The two arguments of the export are the form's left and top position.
            EXPECT_EQ(f.form().Left(), 120);
            EXPECT_EQ(f.form().Top(), 80);
            const auto& grid = ui::driver::findGrid(f, "ColorGrid");
            EXPECT_EQ(grid.CellColor(0, 0), 0x0000FFu);
            EXPECT_EQ(grid.CellColor(6, 1), 0x80FF80u); // number 17
            // This is the last cell's colour in hexadecimal; the settings file holds the same
            // value as 14854084.
            EXPECT_EQ(grid.CellColor(9, 4), 0xE2A7C4u);
            EXPECT_EQ(grid.CellHint(3, 2), "Click to select a color");
            c.user(f);
        });
        EXPECT_EQ(plotwise::QuillonApi::QUILLON_RunColorSelectDialog(120, 80), c.result);
        EXPECT_EQ(SelectedColor("Color"), c.color);
        EXPECT_EQ(SelectedColor("ColorString"), c.number);
    }
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(PluginExports, ACancelledFirstPickWritesNothing) {
    driver.answer("TColorSelectDlg", [](Form& f) { f.escape(); });
    EXPECT_EQ(plotwise::QuillonApi::QUILLON_RunColorSelectDialog(0, 0), 0);
    // Not even an empty settings file may appear when nothing was picked.
    EXPECT_FALSE(std::filesystem::exists(WindowsFolder() + "/CAMVyro.INI"));
}

} // namespace
