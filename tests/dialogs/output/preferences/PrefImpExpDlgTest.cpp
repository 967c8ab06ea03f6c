// The import and export preferences as a user works them.
#include "dialogs/output/preferences/PrefImpExpDlg.h"
#include "camdata/SettingsFile.h"
#include "dialogs/output/preferences/PrefExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Processes.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

class ImportExportPreferences : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        // The list of started processes is shared by the whole test program, so each test begins
        // with an empty one.
        win::ClearStartedProcesses();
    }
    void TearDown() override {
        // The settings file is closed before the base fixture tears down, the reverse of the order
        // in SetUp, so no test goes on with the settings of the one before.
        CloseSettingsFile();
        ScratchFolders::TearDown();
    }
    static std::string Stored(const char* section, const char* key) {
        // The default is a text no dialog stores, which tells a key that was never written from
        // one written empty.
        return SettingsFile().ReadString(section, key, "(none)");
    }
};

TEST(FileMasks, LettersDigitsWildcardsDotsAndSemicolonsOnly) {
    struct Case {
        const char* mask;
        // The right characters are not enough: ".GBR" uses allowed ones but is refused because
        // nothing stands before the dot. Lower case passes; a blank between masks, a dash and an
        // empty mask do not.
        bool valid;
    } cases[] = {{"*.GBR;*.G?1", true},  {"*.gbr", true}, {".GBR", false},
                 {"*.GBR *.GER", false}, {"", false},     {"*.GB-R", false}};
    for (const Case& c : cases) EXPECT_EQ(ValidFileMask(c.mask), c.valid) << c.mask;
}

TEST_F(ImportExportPreferences, TheDefaultsAreShownAndOkWritesThemAll) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefImpExpDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Preferences - Import / Export");
        EXPECT_EQ(f.find("ImportTypeBtn").Text(), "RS-274");
        EXPECT_EQ(f.find("ExportTypeBtn").Text(), "RS-274-X");
        // Finding the prefix with rfind at position 0 means the text starts with it; what follows
        // depends on the number format.
        EXPECT_EQ(f.find("ImportSummaryLbl").Text().rfind("Start Units: ", 0), 0u);
        EXPECT_EQ(f.find("NcExtensionEdt").Text(), "*.DRL;*.ROU;*.RTE;*.NC");
        EXPECT_EQ(f.find("MaxSizeEdt").Text(), "27.5");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefImpExpDialog(), 1);
    struct Key {
        // The user changed nothing, yet the defaults are written out. GerberType is the position
        // in the cycle of the type button: 0 for RS-274, 1 for RS-274-X, 2 for Fire9000.
        const char *section, *key, *value;
    } keys[] = {{"GerberImportSettings", "GerberType", "0"},
                {"GerberImportSettings", "Extension", "*.GBR;*.GER;*.PHO"},
                {"GerberImportSettings", "NetlistExtension", "*.NET;*.IPC"},
                {"GerberImportSettings", "GerberQuickSize", "27.5"},
                {"GerberImportSettings", "QuickHpgl", "1"},
                {"GerberImportSettings", "Lead", "2"},
                {"GerberExportSettings", "GerberType", "1"},
                {"GerberExportSettings", "Trail", "3"},
                {"GerberExportSettings", "Optimize", "1"}};
    for (const Key& k : keys) EXPECT_EQ(Stored(k.section, k.key), k.value) << k.section << " " << k.key;
}

TEST_F(ImportExportPreferences, TypeButtonsCycleAndMasksAreCheckedAsTyped) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefImpExpDlg", [](Form& f) {
        // Three clicks lead from RS-274 through the other two types and back, so the import type
        // is stored as 0 in the end. The single click on the export button moves it from 1 to 2.
        for (const char* name : {"RS-274-X", "Fire9000", "RS-274"}) {
            f.click("ImportTypeBtn");
            EXPECT_EQ(f.find("ImportTypeBtn").Text(), name);
        }
        f.click("ExportTypeBtn");
        f.select("Pages", "Quick Load");
        f.type("ExtensionEdt", ".GBR");
        // The mask is checked while it is typed, so OK goes off before the field is left.
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.focus("MaxSizeEdt"); // typing into the mask again selects its whole text first
        f.type("ExtensionEdt", "*.G?1");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.type("MaxSizeEdt", "x");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        // Leaving the size field and coming back makes the next typing replace the "x" instead of
        // adding to it.
        f.focus("ExtensionEdt");
        f.type("MaxSizeEdt", "30");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefImpExpDialog(), 1);
    EXPECT_EQ(Stored("GerberImportSettings", "GerberType"), "0");
    EXPECT_EQ(Stored("GerberExportSettings", "GerberType"), "2");
    EXPECT_EQ(Stored("GerberImportSettings", "Extension"), "*.G?1");
}

TEST_F(ImportExportPreferences, TheApertureHeaderOpensInTheEditorFromThePreferredFolder) {
    // The order matters, since settings stay in place between the passes: the case without a
    // folder has to run before the one that stores "C:\CAM\". Without a folder the bare file name
    // is passed to the editor.
    struct Case {
        const char* path;
        const char* command;
    } cases[] = {{nullptr, "NOTEPAD APTHEAD.TXT"}, {"C:\\CAM\\", "NOTEPAD C:\\CAM\\APTHEAD.TXT"}};
    for (const Case& c : cases) {
        if (c.path) SettingsFile().WriteString("PrefGeneral", "Path", c.path);
        win::ClearStartedProcesses();
        ui::driver::TUserDriver driver;
        driver.answer("TPrefImpExpDlg", [](Form& f) {
            f.click("ApertureHeaderBtn");
            // Cancel comes after the editor was started, so opening the header does not depend on
            // accepting the preferences.
            f.cancel();
        });
        EXPECT_EQ(QUILLON_RunPrefImpExpDialog(), 0);
        EXPECT_EQ(win::StartedProcesses(), std::vector<std::string>{c.command});
    }
}

TEST_F(ImportExportPreferences, CancelAfterChangingTheNumberFormatStoresNothing) {
    ui::driver::TUserDriver driver;
    driver.answer("TPrefImpExpDlg", [](Form& f) {
        f.click("ImportSettingsBtn");
        // Back from the inner dialog, the summary already begins with the new 3 integer digits,
        // although nothing has been stored yet.
        EXPECT_EQ(f.find("ImportSummaryLbl").Text().find("Start Units: 3."), 0u)
            << f.find("ImportSummaryLbl").Text();
        f.cancel();
    });
    // The inner dialog opens during the click on ImportSettingsBtn, while the first answer is
    // still running, so its answer has to be registered before the run starts.
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Gerber Import Settings");
        f.type("IntegerEdt", "3");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunPrefImpExpDialog(), 0);
    // OK in the inner dialog only hands the format to the outer form. Cancelling there drops it,
    // and the key is not even written with its default.
    EXPECT_EQ(Stored("GerberImportSettings", "Lead"), "(none)");
}

} // namespace
} // namespace dialogs
