// The text dialog as a user works it: draw and edit modes, the two font kinds, imported text,
// the numbers' checks and what reaches the caller and the settings file.
#include "camdata/SettingsFile.h"
#include "dialogs/editing/text/TextExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace dialogs {
namespace {

using ui::driver::FileDialog;
using ui::driver::FontDialog;
using ui::driver::Form;

// The caller's side of the export: its variables and buffers.
struct TCall {
    // These four are passed by value, so they bring the caller's settings in and cannot carry
    // anything back.
    int32_t EditMode = 0, Bold = 0, Fill = 0;
    double Quality = 0, Height = 0, Rotation = 0, XScale = 0;
    // TrueType starts at -1 because a confirmed dialog sets it to 0 or 1, which leaves -1 as the
    // sign that nothing was written.
    int32_t TrueType = -1, Italic = 0, Mirror = 0, Justify = 0;
    // Each buffer holds 255 characters and the closing zero, and both start out empty.
    char Style[256] = {}, Text[256] = {};

    // Passes the members on as they stand, so a test sets them before the call and reads the
    // results from the same object afterwards.
    int32_t Run() {
        return QUILLON_RunTextDialog(EditMode, Bold, Fill, Quality, &Height, &Rotation, &XScale, &TrueType,
                                     &Italic, &Mirror, &Justify, Style, Text);
    }
};

// Base for the tests below, which follow one pattern: store settings or fill in the call, queue
// the scripts, run the export, then compare the call's members and the "Text" keys. The driver is
// left to the tests, so that those with several cases can start each one with a fresh one.
class TextDialog : public ScratchFolders {
protected:
    // The settings file has to be closed before the base class tears down, while the scratch
    // folders still stand.
    void TearDown() override {
        CloseSettingsFile();
        ScratchFolders::TearDown();
    }
    static std::string Stored(const char* key) { return SettingsFile().ReadString("Text", key, "(none)"); }
    // The cast is unchecked, so the name passed has to be that of a radio button.
    static bool Checked(Form& f, const char* name) {
        return static_cast<ui::TRadioButton&>(f.find(name)).Checked();
    }
    static int32_t MessageCharset(Form& f) { return f.find("MessageText").Font().Charset(); }
};

// In draw mode the form ignores the caller's numbers: height and quality are 0 in the call, yet it
// shows 0.200 and 5000. On OK the caller receives converted values, while the file gets the texts.
TEST_F(TextDialog, DrawModeShowsTheStoredSettingsAndOkStoresThemAll) {
    ui::driver::TUserDriver driver;
    driver.answer("TTextDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Draw Text");
        EXPECT_TRUE(Checked(f, "StandardRadioBtn"));
        EXPECT_EQ(f.find("StyleLbl").Text(), "Romans.shx");
        EXPECT_EQ(f.find("HeightEdt").Text(), "0.200");
        EXPECT_EQ(f.find("QualityEdt").Text(), "5000");
        // The quality field is shown but locked while the standard font kind is selected.
        EXPECT_FALSE(f.find("QualityEdt").Enabled());
        EXPECT_TRUE(f.find("OKBtn").Enabled()); // a new text box holds one empty line
        f.type("HeightEdt", "0.5");
        f.click("ItalicChckBox");
        f.select("JustifyCbx", "Middle-Center");
        f.type("MessageText", "R12");
        f.ok();
    });
    TCall call;
    ASSERT_EQ(call.Run(), 1);
    EXPECT_DOUBLE_EQ(call.Height, 0.5);
    EXPECT_DOUBLE_EQ(call.XScale, 1.0);
    EXPECT_EQ(call.TrueType, 0);
    EXPECT_EQ(call.Italic, 1);
    EXPECT_EQ(call.Justify, 4);
    EXPECT_STREQ(call.Style, "Romans.shx");
    EXPECT_STREQ(call.Text, "R12");
    // Fields that were not touched are stored as well, in the form shown ("0.000"), while the
    // height stays as typed ("0.5").
    for (auto [key, value] : {std::pair{"Height", "0.5"},
                              {"Rotate", "0.000"},
                              {"XScale", "1.000"},
                              {"Quality", "5000"},
                              {"Style", "Romans.shx"},
                              {"Bold", "0"},
                              {"Italic", "1"},
                              {"Justify", "4"}})
        EXPECT_EQ(Stored(key), value) << key;
}

// A style with the .shx ending selects the standard kind and a plain name such as Arial selects
// TrueType. Bold is offered for TrueType alone.
TEST_F(TextDialog, TheStoredStyleDecidesTheFontKind) {
    struct Case {
        const char* style;
        bool trueType;
    } cases[] = {{"Arial", true}, {"txt.shx", false}};
    for (const Case& c : cases) {
        SettingsFile().WriteString("Text", "Style", c.style);
        ui::driver::TUserDriver driver;
        driver.answer("TTextDlg", [&c](Form& f) {
            EXPECT_EQ(Checked(f, "TrueTypeRadioBtn"), c.trueType) << c.style;
            EXPECT_EQ(f.find("BoldChckBox").Enabled(), c.trueType) << c.style;
            EXPECT_EQ(f.find("StyleLbl").Text(), c.style);
            f.ok();
        });
        TCall call;
        ASSERT_EQ(call.Run(), 1);
        EXPECT_EQ(call.TrueType, c.trueType ? 1 : 0) << c.style;
    }
}

// Both kinds remember their own name: after Arial is picked, going to the standard kind brings
// back Romans.shx, and returning shows Arial, not the initial Courier New. The character set
// follows the kind too: 161 is the Windows Greek set, used for TrueType when the language is
// Greek, and the standard kind stays at 0.
TEST_F(TextDialog, EachFontKindKeepsItsNameAndTrueTypeTheLanguagesCharacterSet) {
    SettingsFile().WriteString("PrefGeneral", "Language", "Greek");
    ui::driver::TUserDriver driver;
    driver.answer("TTextDlg", [](Form& f) {
        EXPECT_EQ(MessageCharset(f), 0);
        f.click("TrueTypeRadioBtn");
        EXPECT_EQ(MessageCharset(f), 161);
        EXPECT_EQ(f.find("StyleLbl").Text(), "Courier New");
        f.click("SelectFontBtn");
        EXPECT_EQ(f.find("StyleLbl").Text(), "Arial");
        f.click("StandardRadioBtn");
        EXPECT_EQ(MessageCharset(f), 0);
        EXPECT_EQ(f.find("StyleLbl").Text(), "Romans.shx");
        f.click("TrueTypeRadioBtn");
        EXPECT_EQ(f.find("StyleLbl").Text(), "Arial");
        f.ok();
    });
    // Opened by the font button with the current TrueType name already selected, and limited to
    // TrueType fonts.
    driver.answerFont([](FontDialog& d) {
        EXPECT_EQ(d.dialog().Font().Name(), "Courier New");
        EXPECT_EQ(d.dialog().Font().Size(), 8);
        EXPECT_TRUE(d.dialog().HasOption(ui::fdTrueTypeOnly));
        d.choose("Arial");
    });
    TCall call;
    ASSERT_EQ(call.Run(), 1);
    EXPECT_EQ(call.TrueType, 1);
    EXPECT_STREQ(call.Style, "Arial");
}

TEST_F(TextDialog, ChoosingAnShxFontLeavesTheCurrentFolderAlone) {
    // The current folder belongs to the whole process, so it is remembered here and put back for
    // the tests that follow.
    const std::string before = win::GetCurrentDirectory();
    std::filesystem::create_directory(Path("SHXFONT"));
    ASSERT_TRUE(win::SetCurrentDirectory(Path("")));
    // Read back from the system instead of reusing the path passed in, since the two may be
    // spelled differently and are compared as text below.
    const std::string session = win::GetCurrentDirectory();
    ui::driver::TUserDriver driver;
    driver.answer("TTextDlg", [](Form& f) {
        f.click("StandardRadioBtn");
        f.click("SelectFontBtn");
        EXPECT_EQ(f.find("StyleLbl").Text(), "txt.shx");
        f.ok();
    });
    std::string initialDir;
    driver.answerFile("TOpenDialog", [&](FileDialog& d) {
        initialDir = d.dialog().InitialDir();
        d.choose("txt.shx");
    });
    TCall call;
    // The result is kept and not asserted at once: a failed ASSERT leaves the function and would
    // skip restoring the folder two lines down.
    const int32_t result = call.Run();
    const std::string after = win::GetCurrentDirectory();
    win::SetCurrentDirectory(before);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(after, session);
    EXPECT_EQ(initialDir, "SHXFONT"); // below the engine's root folder, none here
    EXPECT_STREQ(call.Style, "txt.shx");
}

// Edit mode takes its values from the caller instead of the settings file, so rotation 90 shows as
// "90.0". The text passed in is empty, which keeps OK disabled even after a valid height is typed,
// whereas in draw mode an empty box may be confirmed.
TEST_F(TextDialog, EditModeShowsTheObjectAndAnEmptyTextCannotBeConfirmed) {
    ui::driver::TUserDriver driver;
    driver.answer("TTextDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Edit Text");
        EXPECT_EQ(f.find("QualityEdt").Text(), "100.000");
        EXPECT_EQ(f.find("RotateEdt").Text(), "90.0");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("HeightEdt", "1");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    TCall call;
    call.EditMode = 1, call.Quality = 50, call.Height = 0.1, call.Rotation = 90, call.XScale = 1;
    std::strcpy(call.Style, "Arial");
    EXPECT_EQ(call.Run(), 0);
    EXPECT_EQ(call.TrueType, -1); // nothing written
    EXPECT_EQ(Stored("Style"), "(none)");
}

// Each step leaves one field wrong: first the height is 0, then the height is mended but the scale
// is "x". OK returns when the last of them is valid.
TEST_F(TextDialog, InvalidNumbersAndAZeroHeightKeepOkDisabled) {
    ui::driver::TUserDriver driver;
    driver.answer("TTextDlg", [](Form& f) {
        f.type("HeightEdt", "0");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("RotateEdt", "45");
        EXPECT_FALSE(f.find("OKBtn").Enabled()); // the height is still 0
        // The scale is spoiled before the height is mended, so that OK has a reason to stay
        // disabled at the next check.
        f.type("XScaleEdt", "x");
        f.type("HeightEdt", "0.3");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("XScaleEdt", "2");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.ok();
    });
    TCall call;
    ASSERT_EQ(call.Run(), 1);
    EXPECT_DOUBLE_EQ(call.Height, 0.3);
    EXPECT_DOUBLE_EQ(call.Rotation, 45);
    EXPECT_DOUBLE_EQ(call.XScale, 2);
}

// A line of 300 characters is cut to 255 and the next one is kept whole, so the cut applies to
// each line and not to the file as a whole.
TEST_F(TextDialog, ImportedLinesAreCutAndAMissingFileLeavesTheText) {
    WriteText(Path("long.txt"), std::string(300, 'A') + "\r\nsecond\r\n");
    ui::driver::TUserDriver driver;
    driver.answer("TTextDlg", [](Form& f) {
        f.click("ImportTextBtn");
        // Refers to the memo's own lines, not a copy, so the count read after the second import is
        // the current one.
        const ui::TStrings& lines = static_cast<ui::TMemo&>(f.find("MessageText")).Lines();
        ASSERT_EQ(lines.Count(), 2);
        EXPECT_EQ(lines[0], std::string(255, 'A'));
        EXPECT_EQ(lines[1], "second");
        // This import meets the second queued file, which does not exist: the message is shown and
        // the two lines stay.
        f.click("ImportTextBtn");
        EXPECT_EQ(lines.Count(), 2);
        f.ok();
    });
    driver.answerFile("TOpenDialog", [this](FileDialog& d) {
        EXPECT_EQ(d.dialog().Filter(), "Text File (*.txt)|*.txt|All Files(*.*)|*.*");
        d.choose(Path("long.txt"));
    });
    // File answers are used in the order they are queued, so this one belongs to the second click.
    driver.answerFile("TOpenDialog", [this](FileDialog& d) { d.choose(Path("gone.txt")); });
    driver.answerMessage("Error occurred when opening the file: ", "OK");
    TCall call;
    ASSERT_EQ(call.Run(), 1);
    EXPECT_EQ(std::strlen(call.Text), 255u); // the text handed back is cut to its buffer
}

} // namespace
} // namespace dialogs
