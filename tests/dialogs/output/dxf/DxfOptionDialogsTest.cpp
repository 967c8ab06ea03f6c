// The DXF import wizard and the advanced and text options as a user works them, against the
// settings file.
#include "DxfImportFixture.h"
#include "dialogs/output/dxf/DxfImportExports.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/RadioButton.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using dialogs::SettingsFile;
using ui::driver::Form;

// Reads a check box or a radio button by name. The pointer cast yields null for a control that
// isn't a check box, so the second cast handles radio buttons. That one is a reference cast, so a
// name for some other control throws std::bad_cast instead of reading as unticked.
bool Checked(Form& f, const char* name) {
    ui::TControl& control = f.find(name);
    if (auto* box = dynamic_cast<ui::TCheckBox*>(&control)) return box->Checked();
    return dynamic_cast<ui::TRadioButton&>(control).Checked();
}

// The order matters: the first wizard test pairs these keys by index with its array of expected
// values, so a key added or moved here needs the same change there.
constexpr const char* kFixedKeys[] = {"IgnoreHatch", "FloatZero", "DefLine", "RectRatio",
                                      "OwpEndcap",   "OwpFill",   "TracePec"};

class DxfOptionDialogs : public DxfImportTest {
protected:
    // The user's steps are queued before the call, because the dialog runs them while it is open
    // and the call returns only after it closes. The result is 1 for OK and 0 for Cancel, and
    // preset, kind and units receive what the dialog hands back.
    int32_t RunWizard(std::function<void(Form&)> user) {
        driver.answer("DXF/DWG Import Wizard", std::move(user));
        return QUILLON_RunDxfWizardDialog(preset, &kind, &units);
    }
    // Values the wizard's kinds overwrite, none of them what a kind writes.
    static void SeedAdvancedOptions() {
        // The value "7" equals none of the values the first test expects, so a key the wizard
        // failed to write shows up as a mismatch.
        for (const char* key : kFixedKeys) SettingsFile().WriteString("DXFIn", key, "7");
    }

    // These start with values no wizard kind hands back, so a run that leaves them alone can be
    // told from one that writes them.
    char preset[256] = "untouched";
    int32_t kind = -1, units = -1;
};

TEST_F(DxfOptionDialogs, EachWizardKindHandsBackItsPresetAndFixesTheOptions) {
    struct Case {
        const char* button;
        int32_t kind;
        // Five comma-separated flags. Microwave and Chemical differ only in the second, Standard
        // PCB and Fab only in the fourth.
        const char* preset;
    } cases[] = {{"StandardPCBRadioButton", 0, "0,0,0,1,0"},
                 {"MicrowaveRadioButton", 1, "1,0,0,1,0"},
                 {"ChemicalRadioButton", 2, "1,1,0,1,0"},
                 {"FabRadioButton", 3, "0,0,0,0,0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Seeded again for each kind, since the run before has already left the expected values in
        // the file.
        SeedAdvancedOptions();
        EXPECT_EQ(RunWizard([&](Form& f) {
                      f.click(c.button);
                      f.select("UnitsBox", "microns");
                      f.ok();
                  }),
                  1);
        EXPECT_EQ(kind, c.kind);
        // The units go back as the index of the chosen entry, and "microns" is 4.
        EXPECT_EQ(units, 4);
        EXPECT_STREQ(preset, c.preset);
        EXPECT_EQ(Stored("DXFWiz", "Type"), std::to_string(c.kind));
        EXPECT_EQ(Stored("DXFWiz", "Units"), "4");
        const char* fixed[] = {"0", "1", "0.005", "6.0", "0", "1", "0"};
        for (size_t i = 0; i < std::size(kFixedKeys); ++i)
            EXPECT_EQ(Stored("DXFIn", kFixedKeys[i]), fixed[i]);
    }
}

TEST_F(DxfOptionDialogs, TheCustomKindWritesOnlyTheWizardsOwnSection) {
    SeedAdvancedOptions();
    EXPECT_EQ(RunWizard([](Form& f) {
                  EXPECT_TRUE(Checked(f, "FabRadioButton")) << "a new user's kind";
                  EXPECT_TRUE(Checked(f, "FillCheckBox"));
                  f.click("NoWizardRadioButton");
                  // The box starts ticked, so this click clears it, which is why Fill is stored as
                  // "0" below.
                  f.click("FillCheckBox");
                  f.ok();
              }),
              1);
    EXPECT_EQ(kind, 4);
    // The custom kind does write the preset, but as an empty string: "untouched" here would mean
    // the buffer was skipped.
    EXPECT_STREQ(preset, "");
    EXPECT_EQ(Stored("DXFWiz", "Type"), "4");
    EXPECT_EQ(Stored("DXFWiz", "Fill"), "0");
    // The seeds survive, so the custom kind leaves the advanced options as the user had them.
    for (const char* key : kFixedKeys) EXPECT_EQ(Stored("DXFIn", key), "7");
}

TEST_F(DxfOptionDialogs, AnUnknownStoredKindOpensAsFabAndCancelWritesNothing) {
    // The kinds run from 0 to 4, so 7 matches no button and the wizard falls back to Fab.
    SettingsFile().WriteInteger("DXFWiz", "Type", 7);
    EXPECT_EQ(RunWizard([](Form& f) {
                  EXPECT_TRUE(Checked(f, "FabRadioButton"));
                  f.cancel();
              }),
              0);
    EXPECT_STREQ(preset, "untouched");
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(Stored("DXFWiz", "Type"), "7");
    // Showing the fallback doesn't correct the file. Only this second run, closed with OK,
    // replaces the stored 7 with Fab's 3.
    EXPECT_EQ(RunWizard([](Form& f) { f.ok(); }), 1);
    EXPECT_EQ(Stored("DXFWiz", "Type"), "3");
}

TEST_F(DxfOptionDialogs, AdvancedOptionsShowAndStoreTheirKeys) {
    // No mode button stands for 5, so the first one is shown, and OK later stores its "0" over the
    // 5.
    SettingsFile().WriteInteger("DXFIn", "Mode", 5);
    SettingsFile().WriteInteger("DXFIn", "IgnoreHatch", 1);
    SettingsFile().WriteString("DXFIn", "RectRatio", "4.5");
    driver.answer("Advanced options", [](Form& f) {
        EXPECT_TRUE(Checked(f, "Mode1Button"));
        EXPECT_FALSE(Checked(f, "Mode2Button") || Checked(f, "Mode3Button"));
        EXPECT_TRUE(Checked(f, "FillCheckBox"));
        EXPECT_FALSE(Checked(f, "AddEndcapCheckBox"));
        f.select("tePages", "Options");
        EXPECT_TRUE(Checked(f, "IgnoreHatchCheckBox"));
        EXPECT_TRUE(Checked(f, "MoveBlock0CheckBox"));
        EXPECT_EQ(f.find("LineWidthEdit").Text(), "0.005");
        EXPECT_EQ(f.find("RectFlashEdit").Text(), "4.5");
        f.click("ExcludeTraceCheckBox");
        f.type("LineWidthEdit", "0.02");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunDxfAdvancedDialog(), 1);
    // OK writes the keys the user never touched as well: FloatZero was not in the file before, and
    // RectRatio keeps its 4.5.
    const std::pair<const char*, const char*> stored[] = {
        {"Mode", "0"},    {"IgnoreHatch", "1"}, {"FloatZero", "1"},  {"OwpEndcap", "0"},
        {"OwpFill", "1"}, {"TracePec", "1"},    {"DefLine", "0.02"}, {"RectRatio", "4.5"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored("DXFIn", key), value) << key;

    driver.answer("Advanced options", [](Form& f) {
        f.click("Mode3Button");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunDxfAdvancedDialog(), 0);
    EXPECT_EQ(Stored("DXFIn", "Mode"), "0");
}

// Both answers are queued first, because the text dialog opens from within the advanced dialog's
// click and closes before that dialog is cancelled. The text options store their own keys on OK,
// so they stay although the outer call returns 0.
TEST_F(DxfOptionDialogs, TextOptionsOpenFromTheAdvancedOptions) {
    SettingsFile().WriteInteger("DXFIn", "Fill", 2);
    // A value of 3 is read as True Type, and OK stores it as the plain "1".
    SettingsFile().WriteInteger("DXFIn", "Shx", 3);
    driver.answer("Advanced options", [](Form& f) {
        f.select("tePages", "Options");
        f.click("TextOptionsButton");
        f.cancel();
    });
    driver.answer("DXF text options", [](Form& f) {
        EXPECT_TRUE(Checked(f, "TTFRadioButton"));
        EXPECT_TRUE(Checked(f, "UseSameWidthRadioButton"));
        EXPECT_EQ(f.find("FontEdit").Text(), "romans.shx");
        f.select("tePages", "True Type Font Options");
        EXPECT_FALSE(Checked(f, "RasterFillCheckBox")) << "only 1 shows it ticked";
        EXPECT_EQ(f.find("teTTFQualityEdit").Text(), "5000");
        // A quality of 50 is refused by disabling OK, and 5000 enables it again, so the user can't
        // close the dialog with OK while the bad number stands.
        f.type("teTTFQualityEdit", "50");
        EXPECT_FALSE(f.find("OkButton").Enabled());
        f.focus("RasterFillCheckBox");
        f.type("teTTFQualityEdit", "5000");
        EXPECT_TRUE(f.find("OkButton").Enabled());
        f.select("tePages", "Text Line Width / Fill Mode");
        f.click("UseRatioRadioButton");
        f.type("UseRatioEditBox", "8");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunDxfAdvancedDialog(), 0);
    const std::pair<const char*, const char*> stored[] = {
        {"Fill", "0"},        {"Shx", "1"},        {"TextOption", "1"},        {"TextRatio", "8"},
        {"DefText", "0.007"}, {"Quality", "5000"}, {"TextStyle", "romans.shx"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored("DXFIn", key), value) << key;
}

// The chosen font kind decides what Browse opens: a file dialog for shape fonts, which is the kind
// a new user starts with, and the font dialog once True Type is picked.
TEST_F(DxfOptionDialogs, BrowsePicksAFontOfTheChosenKind) {
    // Set before the dialog runs, as the file dialog's starting folder is built from it.
    Document().RootFolder = "/fonts/";
    driver.answerFile("TOpenDialog", [](ui::driver::FileDialog& d) {
        EXPECT_EQ(d.dialog().InitialDir(), "/fonts/SHXFONT") << "the engine's root folder and SHXFONT";
        d.choose("/fonts/SHXFONT/simplex.shx");
    });
    driver.answerFont([](ui::driver::FontDialog& d) {
        // The font dialog starts from the name still in the edit box, here the shape font picked a
        // moment ago without its folder.
        EXPECT_EQ(d.dialog().Font().Name(), "simplex.shx");
        EXPECT_EQ(d.dialog().Font().Height(), 20);
        d.choose("Arial");
    });
    driver.answer("DXF text options", [](Form& f) {
        f.click("BrowseButton");
        EXPECT_EQ(f.find("FontEdit").Text(), "simplex.shx");
        f.click("TTFRadioButton");
        f.click("BrowseButton");
        EXPECT_EQ(f.find("FontEdit").Text(), "Arial");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunDxfTextDialog(), 1);
    EXPECT_EQ(Stored("DXFIn", "TextStyle"), "Arial");
    EXPECT_EQ(Stored("DXFIn", "Shx"), "1");
}

} // namespace
