// The aperture wizard as a user works it: saving a format as a rule file, loading it again,
// the parse errors page and the overwrite question.
#include "dialogs/output/apertures/AperturesExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/IniFiles.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <filesystem>
#include <functional>

namespace {

using ui::driver::Form;

// Drives the aperture wizard through a scripted user and checks the rule file it saves, an INI
// file with its settings in the APTWIZ section. Tests save from one dialog, then read single keys
// from the file or open a second dialog and select the name, which loads the settings and
// templates back. In the Line Formats grid, column 1 holds the shape and column 2 the template
// text. The wizard returns 0 even after a save, so only the file tells whether anything was
// written.
constexpr const char* kGrid = "LineFormatGrid";

// Owns the rule file of one test. The name doubles as the wizard name that FillSettings types, so
// a save lands on the path kept in rule.
class AptWizardDlg : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        std::filesystem::create_directories(PROJECT_BIN_DIR "/APTWIZ");
        // One file per test: the tests may run at once, and all share the folder.
        name = std::string("aptwiz_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        rule = std::string(PROJECT_BIN_DIR "/APTWIZ/") + name + ".awr";
        // A rule left behind by an aborted run would raise the overwrite question, for which a
        // plain save has no answer queued.
        std::filesystem::remove(rule);
    }
    void TearDown() override {
        std::filesystem::remove(rule);
        ScratchFolders::TearDown();
    }
    // The user's script is queued before the dialog opens, because the call returns only after the
    // dialog is closed. Each script therefore has to end with the Exit button or the close box.
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("Aperture Wizard", std::move(user));
        return QUILLON_RunApertureWizardDialog();
    }
    // Reads the file afresh on each call. The default "(none)" tells a missing key from one with
    // an empty value.
    std::string Key(const char* key) { return ui::TIniFile(rule).ReadString("APTWIZ", key, "(none)"); }
    // Enters the name and extension, without which a save reports errors, and the other settings,
    // but does not press Save. The last click toggles the check box, which ends up saved as
    // Multiple=1.
    void FillSettings(Form& f) {
        f.type("WizardNameBox", name);
        f.type("ExtensionBox", "APT");
        f.select("SkipAdditionalBox", "2");
        f.select("UnitsBox", "mm.");
        f.type("ScaleBox", "0.5");
        f.click("MultipleCheckBox");
    }
    // Puts a bar after each transcript line, so one comparison covers the messages, their number
    // and their order.
    static std::string Errors(Form& f) {
        const ui::TStrings& lines = static_cast<ui::TMemo&>(f.find("dxErrorTranscript")).Lines();
        std::string text;
        for (int32_t i = 0; i < lines.Count(); ++i) text += lines.Strings(i) + "|";
        return text;
    }

    ui::driver::TUserDriver driver;
    std::string name, rule;
};

// The templates go into rows 2 and 5 with empty rows around them. The save numbers only the filled
// rows, so they become EDIT1 and EDIT2, and loading puts them into rows 1 and 2.
TEST_F(AptWizardDlg, SavesTheTemplateRowsInGridOrderAndLoadsThemAgain) {
    EXPECT_EQ(Run([this](Form& f) {
                  FillSettings(f);
                  f.select("tePages", "Line Formats");
                  ui::driver::pickInCell(f, kGrid, 1, 2, "Round");
                  ui::driver::typeIntoCell(f, kGrid, 2, 2, "<D> \"ROUND\" <DI>");
                  ui::driver::pickInCell(f, kGrid, 1, 5, "Rectangle");
                  ui::driver::typeIntoCell(f, kGrid, 2, 5, "<D> \"RECT\" <W> <H>");
                  f.click("SaveButton");
                  f.click("ExitButton");
              }),
              0);
    // Naming std::pair on the first element fixes the element type for the bare braces that
    // follow. SEARCH1 is the scan format made from EDIT1, and SSVAL1 counts the values it reads:
    // <D> and <DI> make 2.
    for (auto [key, value] : {std::pair{"Extension", "APT"},
                              {"Units", "2"},
                              {"Multiple", "1"},
                              {"Scale", "0.5"},
                              {"MoveToAdditional", "2"},
                              {"LineFormat", "0"},
                              {"EDIT1", "<D> \"ROUND\" <DI>"},
                              {"SHAPE1", "7"},
                              {"ENDSHAPE1", "ROUND"},
                              {"SEARCH1", "%lf ROUND %lf"},
                              {"SSVAL1", "2"},
                              {"EDIT2", "<D> \"RECT\" <W> <H>"},
                              {"SHAPE2", "9"},
                              {"TotalShapes", "2"}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Key(key), value);
    }
    Run([this](Form& f) {
        f.select("WizardNameBox", name);
        EXPECT_EQ(f.find("ExtensionBox").Text(), "APT");
        EXPECT_EQ(f.find("ScaleBox").Text(), "0.5");
        EXPECT_EQ(f.find("SkipAdditionalBox").Text(), "2");
        auto& g = ui::driver::findGrid(f, kGrid);
        EXPECT_EQ(g.Cells(2, 1), "<D> \"ROUND\" <DI>");
        EXPECT_EQ(g.Cells(1, 2), "Rectangle");
        f.closeBox();
    });
}

// Outer quotes and leading blanks are what INI readers commonly strip from a value, so these texts
// begin or end with them. The loaded boxes are compared, since they must show the text exactly as
// typed.
TEST_F(AptWizardDlg, QuotesAndBlanksAroundATextLoadBackAsTyped) {
    const std::string moveTo = "\"APERTURE LIST\"", stopAt = "  END", edit = "\"D\"<D> <DI> \"MIL\"";
    Run([&](Form& f) {
        FillSettings(f);
        f.type("MoveToBox", moveTo);
        f.type("StopAtBox", stopAt);
        f.select("tePages", "Line Formats");
        ui::driver::pickInCell(f, kGrid, 1, 1, "Round");
        ui::driver::typeIntoCell(f, kGrid, 2, 1, edit);
        f.click("SaveButton");
        f.click("ExitButton");
    });
    // The scan format loses the quotes but keeps the spacing of the template: nothing stands
    // between "D" and <D>, so the result is D%lf without a blank.
    EXPECT_EQ(Key("SEARCH1"), "D%lf %lf MIL");
    Run([&](Form& f) {
        f.select("WizardNameBox", name);
        EXPECT_EQ(f.find("MoveToBox").Text(), moveTo);
        EXPECT_EQ(f.find("StopAtBox").Text(), stopAt);
        EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(2, 1), edit);
        f.closeBox();
    });
}

// Name and extension are left empty and the template has no quoted text. The save collects all
// three problems instead of stopping at the first, and switches to the errors page, which is
// hidden until then.
TEST_F(AptWizardDlg, AnyParseErrorShowsTheErrorsAndWritesNothing) {
    Run([](Form& f) {
        auto& pages = static_cast<ui::TPageControl&>(f.find("tePages"));
        EXPECT_FALSE(pages.Pages(2)->TabVisible());
        f.select("SkipAdditionalBox", "0");
        f.select("tePages", "Line Formats");
        ui::driver::pickInCell(f, kGrid, 1, 1, "Round");
        ui::driver::typeIntoCell(f, kGrid, 2, 1, "<D> <DI>");
        f.click("SaveButton");
        EXPECT_EQ(pages.ActivePageIndex(), 2);
        EXPECT_EQ(Errors(f), "Filename missing|File extension type missing|Line 1: no \"shape\"|");
        f.click("ExitButton");
    });
    EXPECT_FALSE(std::filesystem::exists(rule));
}

TEST_F(AptWizardDlg, AnExistingFileIsOverwrittenOnlyAfterYes) {
    ui::TIniFile(rule).WriteString("APTWIZ", "Extension", "OLD");
    // The answers are used in the order they are queued. After No the dialog stays open with its
    // settings, so the second click on Save asks again and gets Yes.
    driver.answerMessage("exists. Ok to overwrite?", "No");
    driver.answerMessage("exists. Ok to overwrite?", "Yes");
    Run([this](Form& f) {
        FillSettings(f);
        f.click("SaveButton");
        f.click("SaveButton");
        f.click("ExitButton");
    });
    EXPECT_EQ(Key("Extension"), "APT");
    // A rule without any line format can be saved; its count is then 0.
    EXPECT_EQ(Key("TotalShapes"), "0");
}

// The new save has one template where the file had two. A leftover EDIT2 would load as a second
// row, so the test checks both the reloaded grid and the key itself.
TEST_F(AptWizardDlg, ASaveLeavesNoLineFormatOfAnEarlierLongerSave) {
    {
        // The inner scope ends this object before the wizard opens the same file.
        ui::TIniFile earlier(rule);
        earlier.WriteString("APTWIZ", "EDIT1", "<D> \"OLD\" <DI>");
        earlier.WriteString("APTWIZ", "EDIT2", "<D> \"RECT\" <W> <H>");
        earlier.WriteInteger("APTWIZ", "SHAPE2", 9);
        earlier.WriteString("NOTES", "Owner", "kept");
    }
    driver.answerMessage("exists. Ok to overwrite?", "Yes");
    Run([this](Form& f) {
        FillSettings(f);
        f.select("tePages", "Line Formats");
        ui::driver::pickInCell(f, kGrid, 1, 1, "Round");
        ui::driver::typeIntoCell(f, kGrid, 2, 1, "<D> \"ROUND\" <DI>");
        f.click("SaveButton");
        f.click("ExitButton");
    });
    Run([this](Form& f) {
        f.select("WizardNameBox", name);
        auto& g = ui::driver::findGrid(f, kGrid);
        EXPECT_EQ(g.Cells(2, 1), "<D> \"ROUND\" <DI>");
        EXPECT_EQ(g.Cells(2, 2), "");
        f.closeBox();
    });
    EXPECT_EQ(Key("EDIT2"), "(none)");
    // Only the old line formats go; a section other than APTWIZ survives the save.
    EXPECT_EQ(ui::TIniFile(rule).ReadString("NOTES", "Owner", ""), "kept");
}

} // namespace
