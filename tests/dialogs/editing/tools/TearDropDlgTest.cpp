// The teardrop options as a user works them, against the settings file.
#include "camdata/SettingsFile.h"
#include "dialogs/editing/tools/ToolsExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace dialogs {
namespace {

using ui::driver::Form;

// A value no test here expects from the dialog. A result that still holds it was not written.
constexpr double kUntouched = -7;

// The dialog hands its results back through pointers, and the fixture's members are the targets. A
// test runs the dialog and then compares those members with the Teardrop section of the settings
// file.
class TearDropDlg : public ScratchFolders {
protected:
    // The settings file is closed before the base class takes the scratch folders down, so it is
    // not still in use at that point.
    void TearDown() override {
        CloseSettingsFile();
        ScratchFolders::TearDown();
    }
    // The driver lives for one run, so an answer cannot carry over to the next. The result members
    // do carry over: a second run in the same test starts with the values the first one left.
    int32_t Run(std::function<void(Form&)> user) {
        ui::driver::TUserDriver driver;
        driver.answer("TTearDropDlg", std::move(user));
        return QUILLON_RunTearDropDialog(&type, &offset, &deleteOld, &apply, &trace2Trace, &trace2Pad,
                                         &pad2Pad);
    }
    // The fallback text tells a key that was never written from one stored as 0.
    static std::string Stored(const char* key) {
        return SettingsFile().ReadString("Teardrop", key, "(none)");
    }
    // The pointer cast yields null for anything but a check box, and the control is then taken as
    // a radio button. A control that is neither makes the reference cast throw, which fails the
    // test.
    static bool Checked(Form& f, const char* name) {
        if (auto* box = dynamic_cast<ui::TCheckBox*>(&f.find(name))) return box->Checked();
        return dynamic_cast<ui::TRadioButton&>(f.find(name)).Checked();
    }

    // The integers start at the same marker as the doubles, so both kinds show whether they were
    // written.
    int32_t type = -7, deleteOld = -7, apply = -7;
    double offset = kUntouched, trace2Trace = kUntouched, trace2Pad = kUntouched, pad2Pad = kUntouched;
};

TEST_F(TearDropDlg, WithoutSettingsShowsLineTeardropsWithTheDefaultsAndHandsThemBack) {
    ASSERT_EQ(Run([](Form& f) {
                  EXPECT_EQ(f.form().Caption(), "Add Teardrops");
                  EXPECT_TRUE(Checked(f, "LineRadioBtn"));
                  EXPECT_FALSE(Checked(f, "PadRadioBtn"));
                  EXPECT_TRUE(Checked(f, "DeleteOldObjectsChckBox"));
                  EXPECT_TRUE(Checked(f, "ApplyClearanceCheckBox"));
                  EXPECT_EQ(f.find("LineOffsetEdt").Text(), "2.0");
                  EXPECT_TRUE(f.find("LineOffsetEdt").Enabled());
                  // The clearance edits start enabled because the box that governs them starts
                  // checked.
                  for (const char* edit : {"edtTrace2Trace", "edtTrace2Pad", "edtPad2Pad"}) {
                      EXPECT_EQ(f.find(edit).Text(), "5.0") << edit;
                      EXPECT_TRUE(f.find(edit).Enabled()) << edit;
                  }
                  f.ok();
              }),
              1);
    EXPECT_EQ(type, 1);
    // Exact comparison is sound here: 2.0 and 5.0 have exact binary forms, as do 1.5 and 7.25 in
    // the next test.
    EXPECT_EQ(offset, 2.0);
    EXPECT_EQ(deleteOld, 1);
    EXPECT_EQ(apply, 1);
    EXPECT_EQ(trace2Trace, 5.0);
    EXPECT_EQ(trace2Pad, 5.0);
    EXPECT_EQ(pad2Pad, 5.0);
    EXPECT_EQ(Stored("Type"), "1");
    EXPECT_EQ(Stored("Offset"), "2.0");
    EXPECT_EQ(Stored("Pad2PadClearance"), "5.0");
}

TEST_F(TearDropDlg, DisabledValuesAreStillHandedBackAndStored) {
    ASSERT_EQ(Run([](Form& f) {
                  // Both values are typed while their edits are still enabled. The clicks that
                  // follow switch the edits off, and the typed values must outlive that.
                  f.type("LineOffsetEdt", "1.5");
                  f.type("edtTrace2Pad", "7.25");
                  f.click("PadRadioBtn");
                  EXPECT_FALSE(f.find("LineOffsetEdt").Enabled());
                  f.click("ApplyClearanceCheckBox");
                  // Turning the clearances off greys the label along with the edits.
                  for (const char* edit : {"edtTrace2Trace", "edtTrace2Pad", "edtPad2Pad", "Trace2PadLbl"})
                      EXPECT_FALSE(f.find(edit).Enabled()) << edit;
                  f.click("DeleteOldObjectsChckBox");
                  f.ok();
              }),
              1);
    // Type is 0 for pad teardrops and 1 for line teardrops.
    EXPECT_EQ(type, 0);
    EXPECT_EQ(offset, 1.5);
    EXPECT_EQ(apply, 0);
    EXPECT_EQ(deleteOld, 0);
    EXPECT_EQ(trace2Pad, 7.25);
    for (auto [key, value] : {std::pair{"Type", "0"},
                              {"Offset", "1.5"},
                              {"DeleteOld", "0"},
                              {"ApplyClearance", "0"},
                              {"Trace2PadClearance", "7.25"}})
        EXPECT_EQ(Stored(key), value) << key;

    // The stored choices come back the next time.
    ASSERT_EQ(Run([](Form& f) {
                  // The enabled states must follow from the loaded choices alone, since nothing
                  // has been clicked yet in this run.
                  EXPECT_TRUE(Checked(f, "PadRadioBtn"));
                  EXPECT_FALSE(f.find("LineOffsetEdt").Enabled());
                  EXPECT_FALSE(f.find("edtPad2Pad").Enabled());
                  EXPECT_EQ(f.find("edtTrace2Pad").Text(), "7.25");
                  f.click("LineRadioBtn");
                  EXPECT_TRUE(f.find("LineOffsetEdt").Enabled());
                  f.cancel();
              }),
              0);
    // The line button was chosen before Cancel, yet the stored type is still the pad's 0.
    EXPECT_EQ(Stored("Type"), "0");
}

TEST_F(TearDropDlg, AnInvalidNumberKeepsOkDisabledAndCancelHandsNothingBack) {
    ASSERT_EQ(Run([](Form& f) {
                  // OK depends on all the numbers together. After -1 in one edit, a good 3 in
                  // another does not bring it back; correcting the first to 4 does, and "x" in the
                  // second turns it off again.
                  f.type("edtPad2Pad", "-1");
                  EXPECT_FALSE(f.find("OKBtn").Enabled());
                  f.type("LineOffsetEdt", "3");
                  EXPECT_FALSE(f.find("OKBtn").Enabled());
                  f.type("edtPad2Pad", "4");
                  EXPECT_TRUE(f.find("OKBtn").Enabled());
                  f.type("LineOffsetEdt", "x");
                  EXPECT_FALSE(f.find("OKBtn").Enabled());
                  f.cancel();
              }),
              0);
    // Cancel leaves the caller's variables at their markers and writes no key, although some valid
    // numbers had been typed.
    EXPECT_EQ(type, -7);
    EXPECT_EQ(pad2Pad, kUntouched);
    EXPECT_EQ(Stored("Type"), "(none)");
}

} // namespace
} // namespace dialogs
