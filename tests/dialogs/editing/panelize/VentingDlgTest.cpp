// The venting and copper pour dialogs as the engine runs them.
#include "dialogs/editing/panelize/VentingDlg.h"
#include "PanelizeFixture.h"
#include "dialogs/editing/panelize/PanelizeExports.h"
#include "fixtures/ListBoxSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace dialogs {
namespace {

using ui::driver::Form;

// The same -7 marks what the dialog has not written. On success it fills the whole flag array, one
// entry for each layer number, and not just the layers it offered.
struct TVentingAnswer {
    int32_t Type = -7, Image = -7, DCode = -7;
    double XStep = -7, YStep = -7;
    std::array<int32_t, kLayerFlagCount> Flags;
    TVentingAnswer() { Flags.fill(-7); }
    int32_t Run() { return QUILLON_RunVentingDialog(&Type, &Image, &DCode, &XStep, &YStep, Flags.data()); }
};

class VentingDialog : public PanelizeTest {
protected:
    // Each layer tests one part of the copper choice. Types are matched without regard to case
    // ("BOTTOM"), and inner and negative plane layers count as copper. Silk does not, and neither
    // does the layer named "Vent Border". Number 6 stays unnamed, so a position in the list can't
    // be mistaken for a layer number.
    void SetUp() override {
        PanelizeTest::SetUp();
        NameLayer(1, "top copper", "Top");
        NameLayer(2, "inner", "Internal");
        NameLayer(3, "plane", "neg plane");
        NameLayer(4, "silk", "Top Silk");
        NameLayer(5, "Vent Border", "Top");
        NameLayer(7, "bottom copper", "BOTTOM");
    }
    // Gives the list's entries in order, with " *" after each selected one, so that a single
    // comparison checks the texts, their order and the selection.
    static std::vector<std::string> Items(Form& f) {
        auto& box = dynamic_cast<ui::TListBox&>(f.find("LayersLBox"));
        std::vector<std::string> items;
        for (int32_t i = 0; i < box.Count(); ++i)
            items.push_back(box.Items()[i] + (box.Selected(i) ? " *" : ""));
        return items;
    }
};

TEST_F(VentingDialog, OffersTheCopperLayersAllSelectedAndHandsBackTheDefaultPattern) {
    driver.answer("TVentingDlg", [](Form& f) {
        EXPECT_EQ(Items(f), (std::vector<std::string>{"L1: top copper *", "L2: inner *", "L3: plane *",
                                                      "L7: bottom copper *"}));
        EXPECT_FALSE(TSampleView::Visible(f.find("PatternImg")));
        // A flash 0.125 across at a 0.25 pitch fills half of each tile.
        auto [first, last] = TSampleView::RedSpan(f.find("PatternImg1"));
        // Half of a tile 50 pixels wide is 25, and centred it runs from about 12 to about 37. One
        // pixel of tolerance allows for rounding at the edges.
        EXPECT_NEAR(first, 12, 1);
        EXPECT_NEAR(last, 37, 1);
        f.ok();
    });
    TVentingAnswer answer;
    ASSERT_EQ(answer.Run(), 1);
    EXPECT_EQ(answer.Type, 1);
    EXPECT_EQ(answer.Image, 1);
    EXPECT_EQ(Aperture(answer.DCode).Shape, 7);
    EXPECT_EQ(Aperture(answer.DCode).XExtent, 0.125);
    // Steps are handed back in mils: the pitch of 0.25 inch is 250.
    EXPECT_EQ(answer.XStep, 250);
    EXPECT_EQ(answer.YStep, 250);
    for (size_t layer = 0; layer < kLayerFlagCount; ++layer)
        EXPECT_EQ(answer.Flags[layer], layer == 1 || layer == 2 || layer == 3 || layer == 7 ? 1 : 0) << layer;
    // The venting dialog leaves the pattern's section to the pattern dialog.
    EXPECT_EQ(Setting("Venting", "Type"), "none");
}

// Deselecting everything is a valid answer: OK still returns 1, and all flags are 0. The dialog
// does not fall back to venting every copper layer.
TEST_F(VentingDialog, OnlyTheSelectedLayersAreVented) {
    struct Case {
        const char* name;
        std::vector<int32_t> vented;
    } cases[] = {{"one chosen", {2}}, {"all deselected", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.answer("TVentingDlg", [&c](Form& f) {
            ChooseItems(f, "LayersLBox", {"L2: inner"});
            if (c.vented.empty()) {
                // Ctrl and a click take the only selected item away again.
                ui::TListBox& box = FindListBox(f, "LayersLBox");
                // Ctrl toggles the clicked item and leaves the others as they are, while a plain
                // click would select it again. The middle of the item's rectangle is sure to hit
                // it.
                const win::TRect r = box.ItemRect(box.Items().IndexOf("L2: inner"));
                f.clickAt("LayersLBox", {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}, ui::ssCtrl);
            }
            f.ok();
        });
        TVentingAnswer answer;
        ASSERT_EQ(answer.Run(), 1);
        for (size_t layer = 0; layer < kLayerFlagCount; ++layer)
            EXPECT_EQ(answer.Flags[layer], std::count(c.vented.begin(), c.vented.end(), int32_t(layer)))
                << layer;
    }
}

// The pattern dialog opens inside the click on EditPatternBtn, and its values replace the default
// pattern only where they were edited: the X step becomes 0.1 inch, or 100 mils, while the Y step
// keeps its 250. With UseDCodeChk ticked the chosen D-code itself comes back.
TEST_F(VentingDialog, ThePatternEditedIsTheOneHandedBack) {
    DefineRound(20, 0.05);
    driver.answer("TVentingDlg", [](Form& f) { f.click("EditPatternBtn"), f.ok(); });
    driver.answer("TPatternDlg", [](Form& f) {
        f.click("UseDCodeChk");
        f.select("DCodeCbx", "D20    Round    0.0000 : 0.0000");
        f.type("XDistanceEdt", "0.1");
        f.ok();
    });
    TVentingAnswer answer;
    ASSERT_EQ(answer.Run(), 1);
    EXPECT_EQ(answer.DCode, 20);
    EXPECT_EQ(answer.XStep, 100);
    EXPECT_EQ(answer.YStep, 250);
}

// The refusal comes before any out-argument is written, so both the type and the flags keep their
// -7 and the caller can rely on its own values.
TEST_F(VentingDialog, NoPatternAndNoStoredSizeIsRefusedAndNothingHandedBack) {
    WriteSetting("Venting", "Size", "");
    driver.answer("TVentingDlg", [](Form& f) { f.ok(); });
    driver.answerMessage("No Venting Pattern has been selected.", "OK");
    TVentingAnswer answer;
    EXPECT_EQ(answer.Run(), 0);
    EXPECT_EQ(answer.Type, -7);
    EXPECT_EQ(answer.Flags[1], -7);
}

// The layer names come from the engine, so the dialog still opens without one but has an empty
// list. The engine must be unbound before Run, as the list is filled when the dialog opens.
TEST_F(VentingDialog, WithoutAnEngineNoLayerIsOffered) {
    TEngineStandIn::Unbind();
    driver.answer("TVentingDlg", [](Form& f) {
        EXPECT_TRUE(Items(f).empty());
        f.cancel();
    });
    TVentingAnswer answer;
    EXPECT_EQ(answer.Run(), 0);
}

class CopperPourDialog : public PanelizeTest {};

// No fill type is stored, so the dialog starts with raster fill, which needs no pattern. The logic
// group is hidden in this mode, yet the stored 3 must survive OK and not be replaced by a default.
TEST_F(CopperPourDialog, RasterFillWritesLogicAndClearanceWithoutAPatternCheck) {
    WriteSetting("Pour", "Logic", "3");
    driver.answer("TCopperPourDlg", [](Form& f) {
        EXPECT_EQ(f.find("ClearanceEdt").Text(), "0.0200");
        EXPECT_FALSE(f.find("LogicGrp").Visible());
        EXPECT_TRUE(TSampleView::Visible(f.find("PatternImg")));
        // The sample is a solid square: 100 - 2 x 2 = 96 pixels each way.
        EXPECT_EQ(TSampleView::RedPixels(f.find("PatternImg")), 96 * 96); // 2 pixels in from each side
        f.type("ClearanceEdt", "0.015");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunCopperPourDialog(), 1);
    EXPECT_EQ(Setting("Pour", "Logic"), "3");
    EXPECT_EQ(Setting("Pour", "Clearance"), "0.015");
}

// Two decimal points make the text no number, and OK follows the text as it is typed. The focus
// can leave the field while the text is invalid, and a valid value typed later enables OK again.
TEST_F(CopperPourDialog, AnInvalidClearanceKeepsOkDisabled) {
    driver.answer("TCopperPourDlg", [](Form& f) {
        f.type("ClearanceEdt", "0.0.1");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.focus("EditPatternBtn");
        f.type("ClearanceEdt", "0.01");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunCopperPourDialog(), 0);
}

// Vector fill, type 1, draws with a pattern and so needs one. The check comes before anything is
// stored, which is why the clearance is still absent afterwards.
TEST_F(CopperPourDialog, VectorFillWithoutAnyPatternIsRefused) {
    WriteSetting("Pour", "Type", "1");
    WriteSetting("Pour", "Size", "");
    driver.answer("TCopperPourDlg", [](Form& f) { f.ok(); });
    driver.answerMessage("No Copper Pour Pattern has been selected.", "OK");
    EXPECT_EQ(QUILLON_RunCopperPourDialog(), 0);
    EXPECT_EQ(Setting("Pour", "Clearance"), "none");
}

} // namespace
} // namespace dialogs
