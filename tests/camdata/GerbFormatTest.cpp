// The Gerber number format and load options in their caller's settings-file section.
#include "camdata/GerbOptions.h"
#include "camdata/GerbSettings.h"
#include "fixtures/ScratchFolders.h"

namespace dialogs {
namespace {

// Saves and loads the Gerber number format and the load options through a settings file in a
// scratch Windows folder, under a section name chosen by the caller. Both structures share one
// section, each with its own keys, and a key that is absent loads as its default. The summary
// tests need no file and turn a format into text.
class GerbFormat : public ScratchFolders {
protected:
    std::string IniPath() const { return WindowsFolder() + "/CAMVyro.INI"; }
};

TEST_F(GerbFormat, ASectionWithoutKeysLoadsTheDefaults) {
    // The Lead in the other section is a decoy: loading 5 instead of 2 would mean that the section
    // name was ignored.
    WriteText(IniPath(), "[Other]\nLead=5\n");
    TGerbSettings settings;
    settings.LoadFromIni("Gerber Import");
    EXPECT_EQ(settings.Lead, 2);
    EXPECT_EQ(settings.Trail, 3);
    EXPECT_EQ(settings.Units, 0);
    EXPECT_EQ(settings.Type, 0);
    EXPECT_EQ(settings.Zero, 1);
    TGerbOptions options;
    options.LoadFromIni("Gerber Import");
    EXPECT_EQ(options.Newline, 0);
    EXPECT_EQ(options.EndString, '*');
    EXPECT_EQ(options.Arc360, 0);
}

TEST_F(GerbFormat, SavedValuesLoadAgainInKeyOrder) {
    // The members run Lead, Trail, Units, Zero, Type, while the file lists Type before Zero. Here
    // that makes Zero 2 and Type 1, and a mix-up of the two would show in the text below.
    const TGerbSettings saved{4, 5, 1, 2, 1};
    saved.SaveToIni("NC Export");
    const TGerbOptions savedOptions{1, '%', 1};
    savedOptions.SaveToIni("NC Export");
    EXPECT_EQ(ReadText(IniPath()), "[NC Export]\r\nLead=4\r\nTrail=5\r\nUnits=1\r\nType=1\r\nZero=2\r\n"
                                   "Newline=1\r\nEndString=%\r\n360Arc=1\r\n");
    TGerbSettings settings;
    // Section names match without regard to case.
    settings.LoadFromIni("nc export");
    EXPECT_EQ(settings.Lead, 4);
    EXPECT_EQ(settings.Trail, 5);
    EXPECT_EQ(settings.Units, 1);
    EXPECT_EQ(settings.Zero, 2);
    EXPECT_EQ(settings.Type, 1);
    TGerbOptions options;
    options.LoadFromIni("NC Export");
    EXPECT_EQ(options.Newline, 1);
    EXPECT_EQ(options.EndString, '%');
    EXPECT_EQ(options.Arc360, 1);
}

TEST_F(GerbFormat, AnEmptyEndStringKeepsTheStar) {
    WriteText(IniPath(), "[G]\nEndString=\n");
    TGerbOptions options;
    options.LoadFromIni("G");
    EXPECT_EQ(options.EndString, '*');
    options.EndString = 0; // no character: saved empty, read back as the star
    options.SaveToIni("G");
    options.LoadFromIni("G");
    EXPECT_EQ(options.EndString, '*');
}

TEST(GerbSettingsSummary, NamesTheDigitsSuppressionModeAndUnits) {
    struct Case {
        TGerbSettings settings;
        bool shortForm;
        const char* text;
    };
    // The last row has the zero mode 7, which is outside the named modes and reads None, just as 2
    // does. Every text ends in a blank.
    const Case cases[] = {
        {{2, 3, 0, 1, 0}, false, "Start Units: 2.3 Trailing Abs Inch "},
        {{2, 4, 1, 0, 1}, false, "Start Units: 2.4 Leading Inc mm "},
        {{3, 3, 0, 2, 0}, true, "3.3 None Abs Inch "},
        {{3, 3, 0, 7, 0}, true, "3.3 None Abs Inch "},
    };
    for (const Case& c : cases) {
        // The old content must be replaced, not appended to.
        std::string text = "previous";
        GerbSettingsSummary(c.settings, c.shortForm, text);
        EXPECT_EQ(text, c.text);
    }
}

} // namespace
} // namespace dialogs
