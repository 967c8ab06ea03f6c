// The insert editor: an insert read, shown and handed back unchanged; a new insert built from
// the fields; counts and lengths refused where they cannot be stored.
#include "StepsFixture.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/editing/steps/InsertText.h"
#include "platform/ui/CheckBox.h"

#include <gtest/gtest.h>

// Follows an insert through its editor, from the text in the document to the fields and back to
// text. That text has nine numbers: step, base X and Y, columns, rows, X and Y distance, rotation
// and mirror, with lengths in millionths of the unit shown, so 1000000 appears as 1.0000. The
// tests open the dialog to modify or to add, script the user, and compare the caller's buffer; the
// last one calls the text functions without a dialog. OK is enabled while the fields can be
// stored, but whether the step exists is settled after it is pressed.
extern "C" int32_t QUILLON_RunODBStepsDialog(int32_t Modify, int32_t ParentStep, int32_t InsertIndex,
                                             char* Text);

namespace {

using ui::driver::Form;

class ODBStepsInsertModifyDlg : public StepsTest {
protected:
    int32_t Run(int32_t modify, int32_t parent, int32_t insert) {
        return QUILLON_RunODBStepsDialog(modify, parent, insert, text);
    }
    static std::string Text(Form& f, const char* control) { return f.find(control).Text(); }
    static bool OkEnabled(Form& f) { return f.find("OKBtn").Enabled(); }
    // Filled beforehand so that a refused or cancelled dialog can be shown to have left the
    // caller's buffer alone.
    char text[256] = "untouched";
};

TEST_F(ODBStepsInsertModifyDlg, AnInsertReadIsShownAndHandedBackUnchanged) {
    driver.answer("Modify Insert in ODB Step", [](Form& f) {
        EXPECT_EQ(Text(f, "StepCbx"), "pcb");
        EXPECT_EQ(Text(f, "BaseXEdt"), "1.0000");
        EXPECT_EQ(Text(f, "BaseYEdt"), "-0.5000");
        EXPECT_EQ(Text(f, "DistXEdt"), "0.5000");
        EXPECT_EQ(Text(f, "DistYEdt"), "0.0000");
        EXPECT_EQ(Text(f, "ColumnsEdt"), "2");
        EXPECT_EQ(Text(f, "RowsEdt"), "3");
        EXPECT_EQ(Text(f, "RotationCbx"), "90");
        EXPECT_TRUE(static_cast<ui::TCheckBox&>(f.find("MirrorChk")).Checked());
        // Choosing the same item again still counts as a change, and it must not turn OK off.
        f.select("StepCbx", "pcb"); // the one step again
        EXPECT_TRUE(OkEnabled(f));
        f.ok();
    });
    ASSERT_EQ(Run(1, 2, 0), 1);
    EXPECT_STREQ(text, "1,1000000,-500000,2,3,500000,0,90,1");
}

// The second insert of step 2 is stored with 45 degrees, which the list does not offer. It is
// shown as 270, and OK then writes 270, so confirming without a change still alters such an
// insert.
TEST_F(ODBStepsInsertModifyDlg, ARotationOutsideTheFourShowsAs270) {
    driver.answer("Modify Insert in ODB Step", [](Form& f) {
        EXPECT_EQ(Text(f, "StepCbx"), "coupon");
        EXPECT_EQ(Text(f, "RotationCbx"), "270");
        f.ok();
    });
    ASSERT_EQ(Run(1, 2, 1), 1);
    EXPECT_STREQ(text, "4,0,0,1,1,0,0,270,0");
}

TEST_F(ODBStepsInsertModifyDlg, AddingOffersEveryStepButTheParentAndBuildsTheInsert) {
    driver.answer("Add Insert to ODB Step", [](Form& f) {
        const auto& steps = dynamic_cast<dialogs::TXPComboBox&>(f.find("StepCbx")).Items();
        // One blank entry and two steps: the parent, panel, is left out, and so is step 3, which
        // has no name.
        ASSERT_EQ(steps.Count(), 3);
        EXPECT_EQ(steps.Strings(0), " ");
        EXPECT_EQ(steps.Strings(1), "pcb");
        EXPECT_EQ(steps.Strings(2), "coupon");
        EXPECT_FALSE(OkEnabled(f));
        // The backspace takes away the one digit the field opens with; otherwise the 2 would be
        // added to it.
        f.type("ColumnsEdt", "\b2");
        f.type("RowsEdt", "\b3");
        EXPECT_FALSE(OkEnabled(f)); // no step chosen yet
        f.select("StepCbx", "coupon");
        EXPECT_TRUE(OkEnabled(f));
        // Six backspaces clear a length shown with four decimals, such as "0.0000".
        f.type("BaseXEdt", "\b\b\b\b\b\b1.5");
        f.type("DistYEdt", "\b\b\b\b\b\b-0.25");
        f.select("RotationCbx", "180");
        f.click("MirrorChk");
        f.ok();
    });
    ASSERT_EQ(Run(0, 2, 0), 1);
    // Step names come back as numbers, coupon as 4, and lengths as millionths: 1.5 gives 1500000
    // and -0.25 gives -250000.
    EXPECT_STREQ(text, "4,1500000,0,2,3,0,-250000,180,1");
}

TEST_F(ODBStepsInsertModifyDlg, CountsAndLengthsThatCannotBeStoredKeepOkDisabled) {
    struct Case {
        const char* field;
        const char* typed;
        bool valid;
    };
    // Counts must be whole, with 65 accepted and 0 and 66 refused. Lengths must fit a signed
    // 32-bit number once multiplied by a million: 2147.483647 becomes 2147483647, the largest
    // there is, and one millionth more is refused. Exponents are refused, while a lone minus sign
    // passes.
    const Case cases[] = {
        {"ColumnsEdt", "0", false},         {"ColumnsEdt", "66", false},
        {"ColumnsEdt", "65", true},         {"RowsEdt", "1.", false},
        {"RowsEdt", "2.5", false},          {"RowsEdt", "", false},
        {"BaseXEdt", "2147.483647", true},  {"BaseXEdt", "2147.483648", false},
        {"BaseYEdt", "-2147.483648", true}, {"DistXEdt", "-2147.483649", false},
        {"DistYEdt", "1e3", false},         {"DistYEdt", "-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        driver.answer("Modify Insert in ODB Step", [&c](Form& f) {
            // Eight backspaces are enough for the longest text the insert shows, "-0.5000" with
            // seven characters.
            f.type(c.field, std::string(8, '\b') + c.typed);
            EXPECT_EQ(OkEnabled(f), c.valid);
            f.cancel();
        });
        EXPECT_EQ(Run(1, 2, 0), 0);
    }
    EXPECT_STREQ(text, "untouched");
}

// The form opens and OK can be pressed; the refusal comes afterwards as a message, and the export
// then answers 0 without writing the text.
TEST_F(ODBStepsInsertModifyDlg, AStepTheEngineCannotFindIsRefused) {
    Document().Steps[1].Inserts = {"3,0,0,1,1,0,0,0,0"}; // step 3 has no name
    driver.answer("Modify Insert in ODB Step", [](Form& f) { f.ok(); });
    driver.answerMessage("Invalid Step Name Selected.", "OK");
    EXPECT_EQ(Run(1, 1, 0), 0);
    EXPECT_STREQ(text, "untouched");
}

// 1.23456789 is 1234567.89 millionths and rounds up to 1234568, where cutting would give 1234567.
// -0.0000004 is -0.4 millionths and becomes a plain 0 without a sign. The rotation is an index
// into 0, 90, 180 and 270, so 3 is written as 270.
TEST(InsertText, LengthsAreRoundedToMillionths) {
    dialogs::TInsertValues values;
    values.Step = 1;
    values.BaseX = 1.23456789;
    values.BaseY = -0.0000004;
    values.Columns = values.Rows = 1;
    values.Rotation = 3;
    EXPECT_EQ(dialogs::InsertText(values), "1,1234568,0,1,1,0,0,270,0");
    // Reading a text and writing it again has to give the same text, or opening and confirming an
    // insert would change it.
    EXPECT_EQ(dialogs::InsertText(dialogs::ReadInsertText("7,1234567,-1,2,3,4,5,180,0")),
              "7,1234567,-1,2,3,4,5,180,0");
}

} // namespace
