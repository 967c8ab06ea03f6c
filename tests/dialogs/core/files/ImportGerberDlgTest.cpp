/*
 * These tests run the exported Gerber import dialog against the fake engine of the shared fixture,
 * with a scripted driver in the user's place. The engine's GerberImport record is what the dialog
 * shows on opening. Whatever OK hands back lands in GerberImportWritten, so a test reads the
 * outcome there after the run returns. Scripted answers must be registered before the export is
 * called, because the call returns only once the dialog is closed.
 */
#include "FileDialogsEngine.h"

#include "dialogs/core/controls/XPComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/driver/UserDriver.h"

extern "C" int32_t QUILLON_RunImportGerberDialog(int32_t Document);

namespace files_test {
namespace {

using ui::driver::Form;
using ImportGerberDlg = FileDialogsTest;

TEST_F(ImportGerberDlg, ShowsTheEnginesOptionsAndHandsTheChoiceBackOnOk) {
    // Newline, EndString, Arc360, Lead, Trail, Units, Zero, Type.
    Engine().GerberImport.Format = {1, '*', 0, 2, 4, 0, 1, 0};
    Engine().GerberImport.GerberType = 1;
    Engine().GerberImport.AutoDetect = 1;
    Engine().Pattern = "*.apt";
    std::string filter;
    ui::driver::TUserDriver driver;
    driver.answer("Import Gerber(s) - Options", [](Form& f) {
        EXPECT_EQ(f.find("GerberTypeBtn").Caption(), "RS-274-X");
        // Built from the format bytes above: lead 2 and trail 4 give "2.4", zero 1 gives Trailing,
        // type 0 gives Abs and units 0 give Inch.
        EXPECT_EQ(f.find("SettingsLbl").Caption(), "Start Units: 2.4 Trailing Abs Inch ");
        EXPECT_EQ(f.find("RuleCbx").Text(), "Auto-Detect Apertures");
        // The box opens ticked because AutoDetect is 1, so this one click clears it and 0 is
        // written.
        f.click("Auto Detect Gerber Formats");
        f.click("GerberTypeBtn");
        EXPECT_EQ(f.find("GerberTypeBtn").Caption(), "Fire9000");
        // The button steps through the types and wraps: 1 (RS-274-X), then Fire9000, then RS-274,
        // which is stored as 0.
        f.click("GerberTypeBtn");
        EXPECT_EQ(f.find("GerberTypeBtn").Caption(), "RS-274");
        f.click("Aperture File...");
        f.ok();
    });
    driver.answerFile("TOpenDialog", [&](ui::driver::FileDialog& d) {
        filter = d.dialog().Filter();
        EXPECT_TRUE(d.dialog().HasOption(ui::ofOverwritePrompt));
        d.choose("/tmp/board.apt");
    });
    EXPECT_EQ(QUILLON_RunImportGerberDialog(kDocument), 1);
    // The engine's pattern "*.apt" appears twice, in the label and as the mask, before the fixed
    // entry for all files.
    EXPECT_EQ(filter, "Aperture File (*.apt)|*.apt|All Files (*.*)|*.*");
    ASSERT_EQ(Engine().GerberImportWritten.size(), 1u);
    const TGerberImportRecord& w = Engine().GerberImportWritten[0];
    EXPECT_EQ(w.Format, Engine().GerberImport.Format);
    EXPECT_EQ(w.GerberType, 0);
    EXPECT_EQ(w.AutoDetect, 0);
    EXPECT_EQ(w.ApertureFile, "/tmp/board.apt");
    EXPECT_EQ(w.ApertureRule, "Auto-Detect Apertures");
}

TEST_F(ImportGerberDlg, TheNumberFormatDialogChangesTheSummaryOnlyOnOk) {
    Engine().GerberImport.Format = {0, '*', 0, 2, 3, 0, 1, 0};
    ui::driver::TUserDriver driver;
    driver.answer("Import Gerber(s) - Options", [](Form& f) {
        f.click("Settings...");
        EXPECT_EQ(f.find("SettingsLbl").Caption(), "Start Units: 2.3 Trailing Abs Inch ");
        f.click("Settings...");
        EXPECT_EQ(f.find("SettingsLbl").Caption(), "Start Units: 3.3 Trailing Abs mm ");
        f.ok();
    });
    // Answers for the same form are used up in the order given, so the first click on Settings is
    // cancelled and the second is accepted.
    driver.answer("TGerbSettingsDlg", [](Form& f) { f.cancel(); });
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Gerber Import Settings");
        f.type("IntegerEdt", "3");
        f.click("Metric");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunImportGerberDialog(kDocument), 1);
    ASSERT_EQ(Engine().GerberImportWritten.size(), 1u);
    // Index 3 is the lead digit count and index 5 the units, so the nested dialog's choice reaches
    // the record as well as the caption.
    EXPECT_EQ(Engine().GerberImportWritten[0].Format[3], 3);
    EXPECT_EQ(Engine().GerberImportWritten[0].Format[5], 1);
}

TEST_F(ImportGerberDlg, CancelHandsNothingBack) {
    ui::driver::TUserDriver driver;
    driver.answer("Import Gerber(s) - Options", [](Form& f) { f.cancel(); });
    EXPECT_EQ(QUILLON_RunImportGerberDialog(kDocument), 0);
    EXPECT_TRUE(Engine().GerberImportWritten.empty());
}

} // namespace
} // namespace files_test
