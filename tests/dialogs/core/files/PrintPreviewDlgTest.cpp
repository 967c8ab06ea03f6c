/*
 * These tests drive the exported print dialog through a scripted user and compare what it shows
 * and returns with the fake engine's print record. The record in Print sets the controls on
 * opening, and OK appends one record to PrintWritten. Enabling follows the clicks, while the
 * values are read from the controls whether or not they are enabled. Closing in any way but OK
 * must leave PrintWritten empty.
 */
#include "FileDialogsEngine.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/UserDriver.h"

extern "C" int32_t QUILLON_RunPrintPreviewDialog(int32_t Document);

namespace files_test {
namespace {

using ui::driver::Form;

// Looks the control up by name and tries it as a radio button first. Anything else is cast to a
// check box without a test, so the name must belong to one of these two kinds.
bool Checked(Form& f, const char* name) {
    if (auto* radio = dynamic_cast<ui::TRadioButton*>(&f.find(name))) return radio->Checked();
    return static_cast<ui::TCheckBox&>(f.find(name)).Checked();
}

using PrintPreviewDlg = FileDialogsTest;

TEST_F(PrintPreviewDlg, ShowsTheEnginesSettingsAndHandsTheChoiceBackOnOk) {
    // Scale 3.5 is given on purpose to differ from the 1.0 the edit shows, and page mode 7 shows
    // that a value beyond the usual ones selects Quadrant.
    Engine().Print = {1, 0, 1, 3.5, 1, 0, 0, 7};
    ui::driver::TUserDriver driver;
    driver.answer("Print / Print Preview", [](Form& f) {
        EXPECT_TRUE(Checked(f, "Extents"));
        EXPECT_TRUE(Checked(f, "BlackWhiteRb"));
        EXPECT_TRUE(Checked(f, "User Scale"));
        EXPECT_TRUE(Checked(f, "Quadrant"));
        EXPECT_TRUE(Checked(f, "Center Image on Page"));
        EXPECT_FALSE(Checked(f, "Separate Page for Each Layer"));
        EXPECT_EQ(f.find("teScale").Text(), "1.0") << "the scale edit always opens with 1.0";
        EXPECT_TRUE(f.find("teScale").Enabled());
        EXPECT_FALSE(f.find("Center Image on Page").Enabled());
        EXPECT_TRUE(f.find("Single").Enabled()) << "the page modes are offered on opening";
        // Only the leading number counts: "2.5x" is read back as 2.5.
        f.type("teScale", "2.5x");
        f.click("Display");
        f.click("Color");
        f.click("Double");
        f.click("Print Page Info Header");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrintPreviewDialog(kDocument), 1);
    ASSERT_EQ(Engine().PrintWritten.size(), 1u);
    const TPrintRecord& p = Engine().PrintWritten[0];
    EXPECT_EQ(p.Extents, 0);
    EXPECT_EQ(p.Color, 1);
    EXPECT_EQ(p.UserScale, 1);
    EXPECT_EQ(p.Scale, 2.5);
    // The box was disabled by the user scale throughout, yet its tick is still handed back.
    EXPECT_EQ(p.CenterImage, 1);
    EXPECT_EQ(p.PrintHeader, 1);
    EXPECT_EQ(p.SeparatePage, 0);
    EXPECT_EQ(p.PageMode, 1);
}

TEST_F(PrintPreviewDlg, TheChoicesEnableTheirControlsAndPageModesAreReadEvenWhenDisabled) {
    Engine().Print = {0, 1, 0, 1, 0, 0, 1, 1};
    ui::driver::TUserDriver driver;
    driver.answer("Print / Print Preview", [](Form& f) {
        EXPECT_FALSE(f.find("teScale").Enabled());
        EXPECT_TRUE(f.find("Center Image on Page").Enabled());
        // The scale edit and the centre box swap: choosing a user scale enables the first and
        // disables the second.
        f.click("User Scale");
        EXPECT_TRUE(f.find("teScale").Enabled());
        EXPECT_FALSE(f.find("Center Image on Page").Enabled());
        // The box opens ticked here, so the click clears it. That disables the page modes, and
        // SeparatePage comes back as 0.
        f.click("Separate Page for Each Layer");
        for (const char* mode : {"Single", "Double", "Quadrant"})
            EXPECT_FALSE(f.find(mode).Enabled()) << mode;
        f.type("teScale", "none");
        f.click("Printer Setup");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrintPreviewDialog(kDocument), 1);
    ASSERT_EQ(Engine().PrintWritten.size(), 1u);
    EXPECT_EQ(Engine().PrintWritten[0].PageMode, 1);
    EXPECT_EQ(Engine().PrintWritten[0].SeparatePage, 0);
    EXPECT_EQ(Engine().PrintWritten[0].Scale, 0) << "a text without a leading number";
    // The setup button reaches the engine by itself, apart from the record that OK writes.
    EXPECT_EQ(Engine().PrinterSetups, 1);
}

TEST_F(PrintPreviewDlg, CancelAndTheCloseBoxHandNothingBack) {
    ui::driver::TUserDriver driver;
    driver.answer("Print / Print Preview", [](Form& f) { f.cancel(); });
    driver.answer("Print / Print Preview", [](Form& f) { f.closeBox(); });
    // Two runs use up the two answers in order, first the cancel and then the close box.
    EXPECT_EQ(QUILLON_RunPrintPreviewDialog(kDocument), 0);
    EXPECT_EQ(QUILLON_RunPrintPreviewDialog(kDocument), 0);
    EXPECT_TRUE(Engine().PrintWritten.empty());
}

} // namespace
} // namespace files_test
