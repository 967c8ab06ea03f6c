// The layer multi-select dialog: the layers handed to the engine entry by entry, the new name
// kept in the settings file, and the two refusals.
#include "fixtures/LayerDialogFixture.h"
#include "fixtures/ListBoxSteps.h"

#include <functional>

// Runs the multi-select dialog in its copy and merge modes and checks which layers reach the
// engine and which name reaches the settings file. The callback given to Run picks items and types
// a name on the open form; the engine's MultiSelection and the stored name are compared after the
// export returns. A refused OK must leave both untouched, and so the tests look at the two
// together.
extern "C" int32_t QUILLON_RunMultiSelectDialog(int32_t Mode);

namespace {

using ui::driver::Form;

class MultiSelectDlgTest : public LayerDialogTest {
protected:
    // The numbers have gaps on purpose: layer 120 sits at list index 2, so handing over an index
    // instead of a layer number would show.
    void SetUp() override {
        LayerDialogTest::SetUp();
        NameLayer(2, "top");
        NameLayer(5, "inner");
        NameLayer(120, "bottom");
    }
    // Mode 0 expects the copy caption and any other value the merge caption, so the caption is
    // checked along with the answer: a form with another title would not match it.
    int32_t Run(int32_t mode, std::function<void(Form&)> user) {
        driver.answer(mode == 0 ? "Select Layers To Copy" : "Select Layer for Merging", std::move(user));
        Control().ClearLog();
        return QUILLON_RunMultiSelectDialog(mode);
    }
};

TEST_F(MultiSelectDlgTest, AMergeHandsTheChosenLayersOverInListOrder) {
    EXPECT_EQ(Run(1,
                  [](Form& f) {
                      auto& list = FindListBox(f, "LayersLB");
                      EXPECT_EQ(list.Count(), 3);
                      EXPECT_EQ(list.Items().Strings(2), "L120: bottom");
                      // The first item has the focus but is not selected; only selected items
                      // count as chosen.
                      EXPECT_EQ(list.ItemIndex(), 0);
                      EXPECT_EQ(list.SelCount(), 0);
                      // In a merge the name alone decides whether OK is enabled. Choosing layers
                      // is checked later, when OK is pressed.
                      EXPECT_FALSE(f.find("OKBtn").Enabled());
                      f.type("NewLayerEdt", "merged1");
                      EXPECT_TRUE(f.find("OKBtn").Enabled());
                      ChooseItems(f, "LayersLB", {"L120: bottom", "L2: top", "L5: inner"});
                      f.ok();
                  }),
              1);
    // The items were chosen as 120, 2, 5 but arrive as 2, 5, 120: the list is walked from the top,
    // and the order of the clicks is lost.
    EXPECT_EQ(Document().MultiSelection, (std::vector<int32_t>{2, 5, 120}));
    EXPECT_EQ(Setting("MultiSelect", "NewLayer"), "merged1");
}

TEST_F(MultiSelectDlgTest, MissingChoicesAreReportedAndNothingIsHandedOver) {
    struct Case {
        const char* name;
        int32_t mode;
        std::function<void(Form&)> user;
        const char* message;
    };
    const Case cases[] = {
        {"copy without a layer", 0, [](Form& f) { f.ok(); }, "No Layers have been selected!"},
        {"merge without a layer", 1,
         [](Form& f) {
             // The name has to be typed first, as OK is disabled without it and the refusal could
             // not be reached.
             f.type("NewLayerEdt", "m");
             f.ok();
         },
         "Missing  New Layer Name or\nNo Layers have been selected for merge!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.answerMessage(c.message, "OK");
        // No Cancel follows the refusal, yet the export returns 0, so a refused OK ends the dialog
        // like a cancelled one.
        EXPECT_EQ(Run(c.mode, c.user), 0);
        EXPECT_TRUE(Document().MultiSelection.empty());
        EXPECT_EQ(Setting("MultiSelect", "NewLayer"), "none");
        EXPECT_TRUE(driver.transcript().Contains(c.message));
    }
}

TEST_F(MultiSelectDlgTest, ACopyHidesTheNameAndStoresItEmpty) {
    EXPECT_EQ(Run(0,
                  [](Form& f) {
                      EXPECT_FALSE(f.find("NewLayerEdt").Visible());
                      // With the name field hidden, OK cannot wait for a name and is enabled from
                      // the start.
                      EXPECT_TRUE(f.find("OKBtn").Enabled());
                      ChooseItems(f, "LayersLB", {"L5: inner"});
                      f.ok();
                  }),
              1);
    EXPECT_EQ(Document().MultiSelection, (std::vector<int32_t>{5}));
    // The entry is written even though the user never saw the field; an absent one would read
    // "none".
    EXPECT_EQ(Setting("MultiSelect", "NewLayer"), "");
}

TEST_F(MultiSelectDlgTest, OtherModesLookLikeAMergeAndCheckNothing) {
    // The mode is neither 0 nor 1. OK is pressed without a layer chosen, which mode 1 refuses, but
    // here it returns 1, stores the name and hands over no layers.
    EXPECT_EQ(Run(0x107,
                  [](Form& f) {
                      EXPECT_TRUE(f.find("NewLayerEdt").Visible());
                      f.type("NewLayerEdt", "x");
                      f.ok();
                  }),
              1);
    EXPECT_TRUE(Document().MultiSelection.empty());
    EXPECT_EQ(Setting("MultiSelect", "NewLayer"), "x");
}

TEST_F(MultiSelectDlgTest, SelectAllAlternatesWithDeselectAll) {
    Run(1, [](Form& f) {
        auto& list = FindListBox(f, "LayersLB");
        f.click("SelectAllBtn");
        EXPECT_EQ(list.SelCount(), 3);
        // The caption names what the next click will do, so it has to change together with the
        // selection.
        EXPECT_EQ(f.find("SelectAllBtn").Caption(), "&Deselect All");
        f.click("SelectAllBtn");
        EXPECT_EQ(list.SelCount(), 0);
        EXPECT_EQ(f.find("SelectAllBtn").Caption(), "&Select All");
        f.cancel();
    });
    EXPECT_TRUE(Document().MultiSelection.empty());
}

TEST_F(MultiSelectDlgTest, WithoutTheEngineNoLayerIsOffered) {
    TEngineStandIn::Unbind();
    Run(0, [](Form& f) {
        EXPECT_EQ(FindListBox(f, "LayersLB").Count(), 0);
        f.click("SelectAllBtn");
        // With no items there is nothing to select, so the click must not turn the button to
        // "Deselect All".
        EXPECT_EQ(f.find("SelectAllBtn").Caption(), "&Select All");
        f.cancel();
    });
}

} // namespace
