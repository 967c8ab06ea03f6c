// Part groups as a user assigns them: the part list file grows, stays sorted and takes no
// repeat that differs only in case; the choice goes to the settings file.
#include "dialogs/editing/tools/BuildCentroidDlg.h"
#include "ToolsDialogTest.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/editing/tools/PartListFile.h"

#include <filesystem>
#include <functional>

namespace {

using ui::driver::Form;

// Each test scripts one run of the dialog and then reads back what it left behind: the part list
// file and the BuildCentroid section of the settings file.
class BuildCentroidDlg : public ToolsDialogTest {
protected:
    // A part list of this test's own: the one beside the library is shared by every test.
    bool Run(std::function<void(Form&)> user) {
        // The user's script is registered before the dialog opens, because RunDialog returns only
        // once the form has an outcome.
        driver.answer("TBuildCentroidDlg", std::move(user));
        return dialogs::CreateDorvelDialog<dialogs::TBuildCentroidDlg>(PartList())->RunDialog();
    }
    std::string PartList() const { return Path("PARTS.INF"); }
};

// No list file exists beforehand, so the description starts empty and OK is off until text is
// typed. The file then holds just the typed line.
TEST_F(BuildCentroidDlg, FirstUseCreatesThePartListWithTheTypedDescription) {
    ASSERT_TRUE(Run([](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Assign / Group Parts");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        EXPECT_TRUE(Checked(f, "SMTRadioBtn"));
        EXPECT_EQ(f.find("RotationCbx").Text(), "0");
        f.type("DescriptCbx", "R0805");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.enter();
    }));
    EXPECT_EQ(ReadText(PartList()), "R0805\r\n");
    EXPECT_EQ(Stored("BuildCentroid", "Name"), "R0805");
    EXPECT_EQ(Stored("BuildCentroid", "Rotate"), "0");
    EXPECT_EQ(Stored("BuildCentroid", "Type"), "1");
}

TEST_F(BuildCentroidDlg, WritesTheListBackSortedWithoutCaseRepeats) {
    // Four lines, counting the blank one, give the four items expected below. The stored name
    // "old" is shown as text without joining them.
    WriteText(PartList(), "cap\r\nRes\r\n\r\nabc\r\n");
    dialogs::SettingsFile().WriteString("BuildCentroid", "Name", "old");
    ASSERT_TRUE(Run([](Form& f) {
        auto& descriptions = dynamic_cast<dialogs::TXPComboBox&>(f.find("DescriptCbx"));
        EXPECT_EQ(descriptions.Items().Count(), 4);
        EXPECT_EQ(descriptions.Text(), "old");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.focus("RotationCbx");
        f.type("DescriptCbx", "RES");
        f.select("RotationCbx", "90");
        f.click("ThruHoleRadioBtn");
        f.ok();
    }));
    // The blank line is kept and sorts first. "RES" matches "Res" without regard to case, so the
    // file keeps its own spelling while the setting takes the typed one. A plain byte order would
    // put "Res" ahead of "abc".
    EXPECT_EQ(ReadText(PartList()), "\r\nabc\r\ncap\r\nRes\r\n");
    EXPECT_EQ(Stored("BuildCentroid", "Name"), "RES");
    EXPECT_EQ(Stored("BuildCentroid", "Rotate"), "90");
    EXPECT_EQ(Stored("BuildCentroid", "Type"), "0");
}

TEST_F(BuildCentroidDlg, AnEmptyDescriptionIsRefusedEvenByEnter) {
    WriteText(PartList(), "abc\r\n");
    ASSERT_FALSE(Run([](Form& f) {
        f.focus("DescriptCbx");
        f.enter();
        // This ASSERT leaves only the script, so a form that Enter did close is not touched
        // further.
        ASSERT_FALSE(f.closed());
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.cancel();
    }));
    EXPECT_EQ(ReadText(PartList()), "abc\r\n");
    EXPECT_EQ(Stored("BuildCentroid", "Type"), "(none)");
}

TEST_F(BuildCentroidDlg, ALineLongerThanAnyBufferIsWrittenBackWhole) {
    const std::string longLine(300, 'x');
    // The last line ends in a bare line feed. It is read like the others and comes back with a
    // carriage return as well.
    WriteText(PartList(), longLine + "\r\nshort\n");
    ASSERT_TRUE(Run([](Form& f) {
        f.type("DescriptCbx", "abc");
        f.ok();
    }));
    EXPECT_EQ(ReadText(PartList()), "abc\r\nshort\r\n" + longLine + "\r\n");
    // A missing file reads as an empty list, which is what a first use relies on.
    EXPECT_TRUE(dialogs::ReadPartList(Path("absent.inf")).empty());
}

} // namespace
