// The film wizard and its negative/mirror layers: the descriptions it offers and stores, the
// cell size as the user edits the film, the size warning, and the layer flags handed back.
#include "dialogs/output/exportoptions/FilmWizardDlg.h"
#include "fixtures/DialogEngineTest.h"
#include "fixtures/ListBoxSteps.h"

#include <gtest/gtest.h>

// Plays a user through the film wizard and its layer dialog and checks the values handed back, the
// descriptions stored and the warning about image size. A description such as 10x12x2x2 gives the
// film's width and height and the images across and down, so one cell is 10 / 2 by 12 / 2, or 5 by
// 6. Steps for the wizard, the dialog inside it and the message are queued first, then Run calls
// the entry with the fixture's own variables. Layer flags take two steps: the inner dialog hands
// them to the wizard, which hands them to the caller on its own OK.
extern "C" int32_t QUILLON_RunFilmWizardDialog(double* ImageWidth, double* ImageHeight, int32_t* Negative,
                                               int32_t* Mirror, int32_t* FilmWidth, int32_t* FilmHeight,
                                               int32_t* ArrayX, int32_t* ArrayY);
extern "C" int32_t QUILLON_RunFilmWizNegMirrDialog(int32_t* Negative, int32_t* Mirror);

namespace {

using ui::driver::Form;

// The film is divided by the two counts, so a zero or negative count is refused along with a
// missing, extra or empty number. An accepted description must turn back into exactly the text it
// was read from.
TEST(FilmDescription, OnlyFourNumbersWithImagesAcrossAndDownGiveACell) {
    struct Case {
        const char* text;
        bool read;
        dialogs::TFilmDescription film;
    };
    const Case cases[] = {
        {"16x20x2x2", true, {16, 20, 2, 2}},
        {"24x18x2x1", true, {24, 18, 2, 1}},
        {"16x20x2", false, {}},
        {"16x20x0x2", false, {}},
        {"16x20x2x0", false, {}},
        {"16x20x-1x2", false, {}},
        {"16x20x2x2x1", false, {}},
        {"16xx2x2", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<dialogs::TFilmDescription> film = dialogs::ReadFilmDescription(c.text);
        ASSERT_EQ(film.has_value(), c.read);
        // A refused text has no film to compare, and the assertion above has already confirmed the
        // refusal.
        if (!film) continue;
        EXPECT_EQ(film->FilmWidth, c.film.FilmWidth);
        EXPECT_EQ(film->FilmHeight, c.film.FilmHeight);
        EXPECT_EQ(film->ArrayX, c.film.ArrayX);
        EXPECT_EQ(film->ArrayY, c.film.ArrayY);
        EXPECT_EQ(dialogs::FilmDescriptionText(*film), c.text);
    }
}

class FilmWizard : public DialogUserTest {
protected:
    void SetUp() override {
        DialogUserTest::SetUp();
        // These three named layers are the ones the layer dialog lists, as "L1: top", "L2: bottom"
        // and "L7: silk".
        auto& layers = Document().Layers;
        layers[1].Name = "top";
        layers[2].Name = "bottom";
        layers[7].Name = "silk";
        negative.fill(0);
        mirror.fill(0);
        negative[300] = 1; // a layer the engine does not list
        mirror[300] = 1;
    }
    int32_t Run() {
        return QUILLON_RunFilmWizardDialog(&imageWidth, &imageHeight, negative.data(), mirror.data(),
                                           &film[0], &film[1], &film[2], &film[3]);
    }
    // Reads FilmWiz1, FilmWiz2 and so on up to the first empty one. The numbers must run without a
    // gap: with FilmWiz2 missing, a stored FilmWiz3 would not be returned.
    std::vector<std::string> Stored() {
        std::vector<std::string> texts;
        for (int n = 1;; ++n) {
            std::string text = Settings().ReadString("FilmWizNames", "FilmWiz" + std::to_string(n), "");
            if (text.empty()) return texts;
            texts.push_back(text);
        }
    }
    static std::string Text(Form& f, const char* control) { return f.find(control).Text(); }
    static bool Enabled(Form& f, const char* control) { return f.find(control).Enabled(); }

    // A 4 by 4 image fits the default 5 by 6 cell, so OK brings up no size warning unless a test
    // enlarges it.
    double imageWidth = 4, imageHeight = 4;
    dialogs::TFilmLayerFlags negative{}, mirror{};
    // No film has a size or count of -1, so a -1 left here shows that nothing was handed back.
    std::array<int32_t, 4> film{-1, -1, -1, -1};
};

TEST_F(FilmWizard, AnEmptySectionOffersTheTenDefaultsAndOkHandsBackTheCell) {
    driver.answer("Film Wizard", [](Form& f) {
        EXPECT_EQ(Text(f, "FilmDescriptionCbx"), "10x12x2x2");
        EXPECT_EQ(Text(f, "XSizeEdt"), "10");
        EXPECT_EQ(Text(f, "YArrEdt"), "2");
        EXPECT_EQ(Text(f, "XFilmSizeLbl"), "5.000");
        EXPECT_EQ(Text(f, "YFilmSizeLbl"), "6.000");
        // The description shown is already in the list, so there is nothing to add.
        EXPECT_FALSE(Enabled(f, "AddDescriptBtn"));
        f.ok();
    });
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(imageWidth, 5.0); // the cell replaces the image
    EXPECT_EQ(imageHeight, 6.0);
    EXPECT_EQ(film, (std::array{10, 12, 2, 2}));
    // The section was empty before, so OK has written the built-in list as well as using it.
    const std::vector<std::string> stored = Stored();
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored.front(), "10x12x2x2");
    EXPECT_EQ(stored.back(), "28x22x2x2");
}

TEST_F(FilmWizard, AnImageLargerThanTheCellAsksAndNoHandsNothingBack) {
    // The cell is 5 by 6, so the width alone is too large; a height of 6 just fits.
    imageWidth = imageHeight = 6;
    // "No" has to come first. "Yes" replaces the image size with the cell, 5 by 6, which would fit
    // on the next run and bring up no question.
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        driver.answer("Film Wizard", [](Form& f) { f.ok(); });
        driver.answerMessage("Individual Images are too Large for Film Wizard Chosen!", answer);
        const int32_t result = Run();
        EXPECT_EQ(result, std::string(answer) == "Yes" ? 1 : 0);
        EXPECT_EQ(imageWidth, result ? 5.0 : 6.0);
        EXPECT_EQ(film[0], result ? 10 : -1);
        EXPECT_EQ(Stored().size(), result ? 10u : 0u);
    }
}

TEST_F(FilmWizard, TheImagesAcrossCannotOutnumberTheFilmsInches) {
    driver.answer("Film Wizard", [](Form& f) {
        // Each \b deletes one character before the new digits are typed, so a two-digit value
        // needs two of them. Three across a 10 inch film gives 10 / 3 = 3.333.
        f.type("XArrEdt", "\b3");
        EXPECT_EQ(Text(f, "XFilmSizeLbl"), "3.333");
        EXPECT_TRUE(Enabled(f, "AddDescriptBtn"));
        f.type("XArrEdt", "\b11");
        EXPECT_FALSE(Enabled(f, "OKBtn"));
        EXPECT_FALSE(Enabled(f, "AddDescriptBtn"));
        // Ten images on ten inches are still accepted, so the limit includes equality.
        f.type("XArrEdt", "\b\b10");
        EXPECT_TRUE(Enabled(f, "OKBtn"));
        // The count across was valid a moment ago, so it is the height of 66 that turns OK off:
        // film sizes have an upper limit of their own.
        f.type("YSizeEdt", "\b\b66");
        EXPECT_FALSE(Enabled(f, "OKBtn"));
        f.cancel();
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(film[0], -1);
}

// A valid number typed while another field is invalid still counts: what is handed back is
// what the fields show.
TEST_F(FilmWizard, AValueTypedWhileAnotherFieldIsInvalidIsTheOneHandedBack) {
    driver.answer("Film Wizard", [](Form& f) {
        f.type("XArrEdt", "\b11");
        f.type("XSizeEdt", "\b\b12");
        // The 12 is typed while the count of 11 holds OK back, and it must not be lost. Once the
        // count becomes 3, the cell is worked out from the new width, 12 / 3 = 4.000, and not from
        // the old 10.
        EXPECT_FALSE(Enabled(f, "OKBtn"));
        f.type("XArrEdt", "\b\b3");
        EXPECT_EQ(Text(f, "XFilmSizeLbl"), "4.000");
        f.ok();
    });
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(film, (std::array{12, 12, 3, 2}));
    EXPECT_EQ(imageWidth, 4.0);
}

TEST_F(FilmWizard, AnAddedDescriptionIsAppendedOnceAndStoredOnOk) {
    driver.answer("Film Wizard", [](Form& f) {
        f.select("FilmDescriptionCbx", "16x20x2x2");
        f.type("XArrEdt", "\b3");
        f.type("YArrEdt", "\b3");
        f.click("AddDescriptBtn");
        EXPECT_EQ(Text(f, "FilmDescriptionCbx"), "16x20x3x3");
        EXPECT_FALSE(Enabled(f, "AddDescriptBtn"));
        // Going to 2 and back to 3 passes through a description the list lacks and returns to the
        // one just added. The click that follows must not add it again.
        f.type("YArrEdt", "\b2");
        f.type("YArrEdt", "\b3"); // back to a description the list holds
        f.click("AddDescriptBtn");
        EXPECT_FALSE(Enabled(f, "AddDescriptBtn"));
        f.ok();
    });
    ASSERT_EQ(Run(), 1);
    const std::vector<std::string> stored = Stored();
    // The ten defaults and one addition; a duplicate would make twelve.
    ASSERT_EQ(stored.size(), 11u);
    EXPECT_EQ(stored.back(), "16x20x3x3");
    EXPECT_EQ(film, (std::array{16, 20, 3, 3}));
}

TEST_F(FilmWizard, StoredDescriptionsThatGiveNoCellArePassedOver) {
    // The first text has three numbers and the second no images across, so neither gives a cell.
    // With no usable entry the defaults are offered, and Cancel leaves both texts in the settings
    // for the second half of the test.
    Settings().WriteString("FilmWizNames", "FilmWiz1", "16x20x2");
    Settings().WriteString("FilmWizNames", "FilmWiz2", "10x10x0x2");
    driver.answer("Film Wizard", [](Form& f) {
        EXPECT_EQ(Text(f, "FilmDescriptionCbx"), "10x12x2x2"); // the defaults stay
        f.cancel();
    });
    EXPECT_EQ(Run(), 0);

    // Reading must go on past the two unusable entries to find this one. A single usable entry is
    // enough to replace all the defaults, and its cell of 8 / 2 = 4 still holds the 4 by 4 image
    // without a warning.
    Settings().WriteString("FilmWizNames", "FilmWiz3", "8x8x2x2");
    driver.answer("Film Wizard", [](Form& f) {
        EXPECT_EQ(Text(f, "FilmDescriptionCbx"), "8x8x2x2");
        EXPECT_EQ(Text(f, "XFilmSizeLbl"), "4.000");
        f.ok();
    });
    ASSERT_EQ(Run(), 1);
    // The list is written anew from FilmWiz1. Had the old texts stayed in place, they would be
    // returned here as well.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"8x8x2x2"}));
}

TEST_F(FilmWizard, LayerFlagsChosenInsideReachTheCallerOnlyThroughTheWizardsOk) {
    // The cancelled round comes first because the flags last from one round to the next, and it
    // needs negative[2] still at 0.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        driver.answer("Film Wizard", [confirm](Form& f) {
            f.click("NegMirrorBtn");
            confirm ? f.ok() : f.cancel();
        });
        // The inner dialog is confirmed in both rounds, so the wizard's own OK or Cancel is the
        // one difference. A change in the cancelled round would mean the inner dialog writes
        // straight to the caller's flags.
        driver.answer("Film Wizard - Select Layers", [](Form& f) {
            ChooseItems(f, "NegativeLayersLBox", {"L2: bottom"});
            f.ok();
        });
        EXPECT_EQ(Run(), confirm ? 1 : 0);
        EXPECT_EQ(negative[2], confirm ? 1 : 0);
        EXPECT_EQ(negative[300], 1);
    }
}

// Takes over the wizard's named layers and flag arrays but opens the layer dialog directly.
class FilmWizNegMirr : public FilmWizard {};

TEST_F(FilmWizNegMirr, ShowsTheFlagsAndTheAllButtonSaysWhatItWillDo) {
    // All three listed layers are negative, so that page's button offers to clear. One of three is
    // mirrored, and a partial selection makes the other button offer to select.
    negative[1] = negative[2] = negative[7] = 1;
    mirror[7] = 1;
    driver.answer("Film Wizard - Select Layers", [](Form& f) {
        EXPECT_EQ(FindListBox(f, "NegativeLayersLBox").SelCount(), 3);
        EXPECT_EQ(Text(f, "AllNegativeBtn"), "&Clear All");
        f.click("AllNegativeBtn");
        EXPECT_EQ(FindListBox(f, "NegativeLayersLBox").SelCount(), 0);
        EXPECT_EQ(Text(f, "AllNegativeBtn"), "&Select All");
        f.select("tePages", "Mirror Layers");
        EXPECT_EQ(Text(f, "AllMirrorBtn"), "&Select All");
        ChooseItems(f, "MirrorLayersLBox", {"L1: top", "L7: silk"});
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunFilmWizNegMirrDialog(negative.data(), mirror.data()), 1);
    EXPECT_EQ((std::array{negative[1], negative[2], negative[7]}), (std::array{0, 0, 0}));
    EXPECT_EQ((std::array{mirror[1], mirror[2], mirror[7]}), (std::array{1, 0, 1}));
    EXPECT_EQ(negative[300], 1); // not listed: kept
    EXPECT_EQ(mirror[300], 1);
}

TEST_F(FilmWizNegMirr, CancelLeavesTheCallersFlags) {
    // No layer is negative at the start, so this button selects all of them; a flag that got
    // through despite Cancel would turn negative[1] to 1.
    driver.answer("Film Wizard - Select Layers", [](Form& f) {
        f.click("AllNegativeBtn");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunFilmWizNegMirrDialog(negative.data(), mirror.data()), 0);
    EXPECT_EQ(negative[1], 0);
}

} // namespace
