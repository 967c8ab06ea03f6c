// The composite editor through its export, the spread conversion with the engine's units, and
// the auto-create polarity.
#include "fixtures/LayerDialogFixture.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/StringGridActions.h"

#include <cstring>
#include <functional>

// These exports are declared by hand. With C linkage the parameter types are not checked when
// linking, so a change to an export's signature has to be repeated here.
extern "C" int32_t QUILLON_RunLayerCompositeDialog(char* Name, char* Definition, const char* OfferedLayers,
                                                   int32_t Mode);
extern "C" int32_t QUILLON_LayerCompos_ConvertSpreadUnits(const char* Spread);
extern "C" int32_t QUILLON_RunAutoCreateCompositeDialog();

namespace {

using ui::driver::findGrid;
using ui::driver::Form;
using ui::driver::pickInCell;

constexpr const char* kGrid = "MembersGrid";

// Calls the composite editor through its export, with the buffers a caller would own, and lets a
// scripted user work in the window.
class LayerCompositeDlgTest : public LayerDialogTest {
protected:
    // The user's part is handed to the driver first, because the export returns only after the
    // dialog has closed. The result is the number of members stored on OK, or 0 on cancel. The
    // definition and its terminator must fit the 4096 characters of the buffer.
    int32_t Run(const char* definition, const char* offered, int32_t mode, std::function<void(Form&)> user) {
        std::strcpy(name, "x");
        // this-> is needed, as the parameter hides the buffer of the same name.
        std::strcpy(this->definition, definition);
        driver.answer("Merge Composite", std::move(user));
        return QUILLON_RunLayerCompositeDialog(name, this->definition, offered, mode);
    }
    // Both buffers go in and come back: OK writes the new name and definition over the old ones,
    // so the tests read the outcome here.
    char name[256] = {};
    char definition[4096] = {};
};

TEST_F(LayerCompositeDlgTest, TheDefinitionFillsTheRowsAndComesBackOnOk) {
    // The name inside the definition is "ignored" on purpose: the name box is filled from the Name
    // argument.
    EXPECT_EQ(Run("ignored,1,a,0,1.5,b,1,", "a,,b,c", 1,
                  [](Form& f) {
                      auto& grid = findGrid(f, kGrid);
                      EXPECT_EQ(f.find("NameEdt").Text(), "x");
                      EXPECT_TRUE(static_cast<ui::TRadioButton&>(f.find("NegativeRB")).Checked());
                      EXPECT_EQ(grid.Cells(1, 1), "a");
                      EXPECT_EQ(grid.Cells(2, 1), "Dark");
                      EXPECT_EQ(grid.Cells(3, 1), "1.5");
                      EXPECT_EQ(grid.Cells(2, 2), "Clear");
                      // The grid has rows for all 500 members a definition can hold, not just for
                      // those in use.
                      EXPECT_EQ(grid.Cells(0, 500), "500");
                      ui::driver::clickCell(f, kGrid, 1, 3);
                      // The list opens with a blank choice for an empty row, and the empty name
                      // between the two commas of the offered text adds no second one.
                      EXPECT_EQ(grid.ComboItems, (std::vector<std::string>{"", "a", "b", "c"}));
                      f.select(kGrid, "c");
                      pickInCell(f, kGrid, 2, 3, "Dark");
                      f.type("NameEdt", "x_new");
                      f.ok();
                  }),
              3);
    EXPECT_STREQ(name, "x_new");
    // Row 3 has a layer and a sense but no spread, so its last field is empty and the text ends in
    // a comma.
    EXPECT_STREQ(definition, "x_new,1,a,0,1.5,b,1,,c,0,");
}

TEST_F(LayerCompositeDlgTest, ChoosingTheOtherPolarityTurnsEverySenseOver) {
    // Senses 0, 1, 0 come back as 1, 0, 1 along with the new polarity.
    EXPECT_EQ(Run("x,0,a,0,,b,1,,c,0", "", 1,
                  [](Form& f) {
                      f.click("PositiveRB"); // already chosen: no change
                      f.click("NegativeRB");
                      // Clicking the chosen button again must not turn the senses a second time,
                      // which would bring the old ones back under the new polarity.
                      f.click("NegativeRB");
                      f.ok();
                  }),
              3);
    EXPECT_STREQ(definition, "x,1,a,1,,b,0,,c,1,");
}

// A comma parts the fields of a definition and <MERGEDEF> parts the definitions of a list, so
// either one in a name or spread would make the stored text read back differently.
TEST_F(LayerCompositeDlgTest, ANameOrSpreadTheDefinitionCannotHoldKeepsOkDisabled) {
    struct Case {
        const char* name;
        const char* spread;
        const char* reason;
    };
    const Case cases[] = {
        {"a,b", "0.01", "The name cannot hold \",\" or \"<MERGEDEF>\""},
        {"a<MERGEDEF>b", "0.01", "The name cannot hold \",\" or \"<MERGEDEF>\""},
        {"ab", "0,01", "The spread of row 1 cannot hold \",\" or \"<MERGEDEF>\""},
        {"ab", "0.01<MERGEDEF>", "The spread of row 1 cannot hold \",\" or \"<MERGEDEF>\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.spread);
        EXPECT_EQ(Run("x,0,a,0,", "a", 1,
                      [&](Form& f) {
                          f.type("NameEdt", c.name);
                          ui::driver::typeIntoCell(f, kGrid, 3, 1, c.spread);
                          EXPECT_FALSE(f.find("OKBtn").Enabled());
                          EXPECT_EQ(f.find("ReasonLbl").Caption(), c.reason);
                          // Both fields are typed anew, whichever was wrong, and the reason must
                          // go as soon as neither is.
                          f.type("NameEdt", "ab");
                          ui::driver::typeIntoCell(f, kGrid, 3, 1, "0.01");
                          EXPECT_TRUE(f.find("OKBtn").Enabled());
                          EXPECT_EQ(f.find("ReasonLbl").Caption(), "");
                          f.ok();
                      }),
                  1);
        EXPECT_STREQ(definition, "ab,0,a,0,0.01");
    }
}

TEST_F(LayerCompositeDlgTest, OkNeedsANameAndAMember) {
    // The messages are answered in this order: the missing name is reported first, the missing
    // member at the second OK, once a name is there.
    driver.answerMessage("Composite layer does not have a name", "OK");
    driver.answerMessage("No layers selected", "OK");
    EXPECT_EQ(Run("x,0", "a", 1,
                  [](Form& f) {
                      f.type("NameEdt", "");
                      // Empties the box whatever the empty typing left in it; the next line makes
                      // sure before OK is tried.
                      f.press("BkSp");
                      EXPECT_EQ(f.find("NameEdt").Text(), "");
                      f.ok();
                      // A refused OK leaves the window open, so the user can go on and correct the
                      // entry.
                      EXPECT_FALSE(f.closed());
                      f.type("NameEdt", "n");
                      f.ok();
                      EXPECT_FALSE(f.closed());
                      f.cancel();
                  }),
              0);
    EXPECT_STREQ(name, "x");
    EXPECT_STREQ(definition, "x,0");
    EXPECT_TRUE(driver.transcript().Contains("Composite layer does not have a name"));
    EXPECT_TRUE(driver.transcript().Contains("No layers selected"));
}

TEST_F(LayerCompositeDlgTest, ModesOtherThanOneAndTwoKeepThePartAfterTheFirstBlank) {
    struct Case {
        int32_t mode;
        const char* stored;
    };
    // "L3: top silk" loses everything up to its blank and becomes "top silk". "L3:" has no blank
    // and "L4: " has nothing after it, so both stay whole and no layer name becomes empty. In mode
    // 1 all names are stored as they stand.
    const Case cases[] = {
        {0, "x,0,top silk,0,,L3:,0,,L4: ,0,"},
        {5, "x,0,top silk,0,,L3:,0,,L4: ,0,"},
        {1, "x,0,L3: top silk,0,,L3:,0,,L4: ,0,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Run("x,0,L3: top silk,0,,L3:,0,,L4: ,0,", "", c.mode, [](Form& f) { f.ok(); }), 3);
        EXPECT_STREQ(definition, c.stored);
    }
}

TEST_F(LayerCompositeDlgTest, ModeTwoAsksBeforeTheOfferedCLayersGo) {
    // No returns to the editor with nothing lost; Yes at the second OK stores the definition.
    driver.answerMessage("Do you want to continue?", "No");
    driver.answerMessage("Do you want to continue?", "Yes");
    // A layer is listed when it is offered and starts with C. C1 is both; top is offered but
    // starts otherwise, and Cx is a member that is not offered.
    EXPECT_EQ(Run("x,0,C1,0,,top,0,,Cx,0,", "C1,top", 2,
                  [](Form& f) {
                      f.ok();
                      EXPECT_FALSE(f.closed());
                      f.ok();
                  }),
              3);
    // The closing quote straight after the C1 line shows that the message ends there, so Cx is not
    // in it.
    EXPECT_TRUE(driver.transcript().Contains(
        "The following layers will be removed from the database. Do you want to continue?\r    C1\r\""));
    EXPECT_FALSE(driver.transcript().Contains("    top"));
}

TEST_F(LayerCompositeDlgTest, CancelLeavesBothArgumentsAlone) {
    EXPECT_EQ(Run("x,0,a,0,", "a", 1,
                  [](Form& f) {
                      f.type("NameEdt", "zz");
                      f.click("NegativeRB");
                      f.cancel();
                  }),
              0);
    EXPECT_STREQ(name, "x");
    EXPECT_STREQ(definition, "x,0,a,0,");
}

// 60 members go past the rows in view. They have to come from the grid's own cells, not from what
// was drawn, or the rows further down would be lost on OK.
TEST_F(LayerCompositeDlgTest, MembersBeyondTheVisibleRowsAreWrittenBackUnchanged) {
    std::string text = "x,0";
    for (int i = 1; i <= 60; ++i) text += ",l" + std::to_string(i) + ",0,";
    EXPECT_EQ(Run(text.c_str(), "", 1, [](Form& f) { f.ok(); }), 60);
    EXPECT_EQ(definition, text);
}

TEST_F(LayerCompositeDlgTest, SpreadsFollowTheDocumentsUnits) {
    // The document has its starting units here, which count as inches: 0.005 times 20000 is 100.
    EXPECT_EQ(QUILLON_LayerCompos_ConvertSpreadUnits("0.005"), 100);
    // Each of these three unit values means metric, so 0.127 mm gives the same 100 as 0.005 inch.
    for (int32_t metric : {1, 2, 3}) {
        Document().Units = metric;
        EXPECT_EQ(QUILLON_LayerCompos_ConvertSpreadUnits("0.127"), 100) << metric;
    }
    EXPECT_EQ(QUILLON_LayerCompos_ConvertSpreadUnits("abc"), 0);
    // With no engine to ask, the spread is read as inches, even though the document was last set
    // to metric; as millimetres 0.005 would give about 4.
    TEngineStandIn::Unbind();
    EXPECT_EQ(QUILLON_LayerCompos_ConvertSpreadUnits("0.005"), 100);
}

TEST_F(LayerCompositeDlgTest, TheAutoCreatePolarityIsKeptInTheSettings) {
    // Without a stored setting the dialog opens on positive.
    driver.answer("Auto-create Composite", [](Form& f) {
        EXPECT_TRUE(static_cast<ui::TRadioButton&>(f.find("PositiveRB")).Checked());
        f.click("NegativeRB");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunAutoCreateCompositeDialog(), 1);
    EXPECT_EQ(Setting("CompositeAuto", "Polarity"), "1");
    // The second opening shows the stored choice, and cancelling after another click leaves that
    // choice in the settings.
    driver.answer("Auto-create Composite", [](Form& f) {
        EXPECT_TRUE(static_cast<ui::TRadioButton&>(f.find("NegativeRB")).Checked());
        f.click("PositiveRB");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunAutoCreateCompositeDialog(), 0);
    EXPECT_EQ(Setting("CompositeAuto", "Polarity"), "1");
}

} // namespace
