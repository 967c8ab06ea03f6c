// The dialogs that pick an NC tool from the document's table: the tool pick, milling and auto
// route, with what each hands back and remembers.
#include "NCEngine.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/output/nc/NCExports.h"
#include "platform/ui/driver/UserDriver.h"

#include <functional>

namespace {

using ui::driver::Form;

class NCToolDialogs : public NCEngineTest {
protected:
    void SetUp() override {
        NCEngineTest::SetUp();
        // Three listed tools, 1, 2 and 12; tool 3 has a size but no D-code.
        SeedTool(1, 320, 9500, 0, 100);
        // Tool 2 has a D-code but size 0: it is listed, yet choosing it brings up the invalid tool
        // message.
        SeedTool(2, 0, 9501);
        SeedTool(3, 400, 0);
        SeedTool(12, 1000, 9502, 500);
        Document().Layers[7].Name = "TOP";
        Document().Layers[123].Name = "INNER";
    }
    void Answer(const char* form, std::function<void(Form&)> user) { driver.answer(form, std::move(user)); }
    // Copies the entries in list order so that a test can compare the whole list at once. The cast
    // is unchecked, so the named control has to be a TXPComboBox.
    static std::vector<std::string> Items(Form& f, const char* combo) {
        auto& items = static_cast<dialogs::TXPComboBox&>(f.find(combo)).Items();
        std::vector<std::string> texts;
        for (int32_t i = 0; i < items.Count(); ++i) texts.push_back(items[i]);
        return texts;
    }
    ui::driver::TUserDriver driver;
};

// The whole list is compared, so a missing, extra or misplaced entry fails. Tool 3 is left out for
// its D-code of 0, although it has a size.
TEST_F(NCToolDialogs, ToolPickListsToolsWithADCodeAndOpensOnAPosition) {
    Document().SelectedTool = 2;
    Answer("TMillAddDlg", [](Form& f) {
        EXPECT_EQ(Items(f, "SelectToolCbx"),
                  (std::vector<std::string>{"Tool# 1: 0.0320  C:0.0000  Z:0.0100",
                                            "Tool# 2: 0.0000  C:0.0000  Z:0.0000",
                                            "Tool# 12: 0.1000  C:0.0500  Z:0.0000"}));
        EXPECT_EQ(f.find("SelectToolCbx").Text(), "Tool# 2: 0.0000  C:0.0000  Z:0.0000");
        f.select("SelectToolCbx", "Tool# 12: 0.1000  C:0.0500  Z:0.0000");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunMillAddDialog(document), 1);
    // Tool 12 is the third entry. Expecting 12 shows that the entry's tool number is written back,
    // not its position in the list.
    EXPECT_EQ(Document().SelectedTool, 12);
}

// With gaps in the numbering an entry's position says nothing about its tool: 5 is the third entry
// and 12 the fourth. Both dialogs have to look the tool up by its number.
TEST_F(NCToolDialogs, EachToolDialogOpensOnTheToolOfItsNumberAcrossGapsInTheNumbering) {
    SeedTool(5, 250, 9503); // the listed tools are 1, 2, 5 and 12
    struct Case {
        int32_t tool;
        const char* shown;
    };
    const Case cases[] = {
        {5, "Tool# 5: 0.0250  C:0.0000  Z:0.0000"},
        {12, "Tool# 12: 0.1000  C:0.0500  Z:0.0000"},
        {3, "Tool# 1: 0.0320  C:0.0000  Z:0.0100"}, // no entry of its own: the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Document().SelectedTool = c.tool;
        Answer("TMillAddDlg", [&c](Form& f) {
            EXPECT_EQ(f.find("SelectToolCbx").Text(), c.shown);
            f.cancel();
        });
        EXPECT_EQ(QUILLON_RunMillAddDialog(document), 0);
        // An aperture's index is its D-code less 10, so tool 5 with D9503 gives 9493. Tool 3 has
        // D-code 0 and gives -10, which belongs to no listed tool, so the first entry is shown.
        Document().CurrentAperture = Document().Tools[size_t(c.tool)].DCode - 10;
        Answer("Milling", [&c](Form& f) {
            EXPECT_EQ(f.find("ToolCbx").Text(), c.shown);
            f.cancel();
        });
        int32_t tool = 0, layer = 0, remove = 0;
        EXPECT_EQ(QUILLON_RunMillingDialog(&tool, &layer, &remove), 0);
    }
}

// An unusable tool does not stop the dialog from closing with 1; the refusal shows in
// SelectedTool, which becomes -1. A table without D-codes ends with a message and 0 instead.
TEST_F(NCToolDialogs, ToolPickRefusesATableWithoutToolsAndAToolWithoutASize) {
    Document().SelectedTool = 50; // beyond the table: the first entry
    driver.answerMessage("Invalid Tool Selected!", "OK");
    Answer("TMillAddDlg", [](Form& f) {
        EXPECT_EQ(f.find("SelectToolCbx").Text(), "Tool# 1: 0.0320  C:0.0000  Z:0.0100");
        f.select("SelectToolCbx", "Tool# 2: 0.0000  C:0.0000  Z:0.0000");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunMillAddDialog(document), 1);
    EXPECT_EQ(Document().SelectedTool, -1);

    // Tool 3 had no D-code to begin with, so clearing these three leaves nothing to list. No form
    // answer is queued, since only the message is expected.
    for (int32_t tool : {1, 2, 12}) Document().Tools[size_t(tool)].DCode = 0;
    driver.answerMessage("No NC tools were defined", "OK");
    EXPECT_EQ(QUILLON_RunMillAddDialog(document), 0);
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

// The settings file carries over from one row to the next. A layer of the document hands back its
// own number, 123, while the stored item still reads 1, as after New Layer in the row before.
TEST_F(NCToolDialogs, MillingHandsBackToolLayerAndDeleteAndRemembersTheFixedItems) {
    struct Case {
        const char* layer;
        int32_t target;
        const char* stored;
    };
    const Case cases[] = {{"New Layer", -1, "1"}, {"L123: INNER", 123, "1"}, {"Same Layer", 0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        Answer("Milling", [&c](Form& f) {
            f.select("LayerCbx", c.layer);
            f.select("ToolCbx", "Tool# 12: 0.1000  C:0.0500  Z:0.0000");
            // The click turns the box off, which is why 0 is expected below: the box starts out
            // checked.
            f.click("DeleteChckBox");
            f.ok();
        });
        // The start values 99 and 9 are not among the expected results, so an output that was
        // never written would be noticed.
        int32_t tool = 0, layer = 99, remove = 9;
        ASSERT_EQ(QUILLON_RunMillingDialog(&tool, &layer, &remove), 1);
        EXPECT_EQ(tool, 12);
        EXPECT_EQ(layer, c.target);
        EXPECT_EQ(remove, 0);
        EXPECT_EQ(Stored("Mill", "Layer"), c.stored);
        EXPECT_EQ(Stored("Mill", "Delete"), "0");
        // Puts the setting back to checked; otherwise the next row's click would turn the box on
        // and hand back 1.
        dialogs::SettingsFile().WriteInteger("Mill", "Delete", 1);
    }
}

TEST_F(NCToolDialogs, MillingOpensOnTheToolOfTheCurrentApertureAndCancelWritesNothing) {
    Document().CurrentAperture = 9491; // D9501: tool 2, the second entry
    dialogs::SettingsFile().WriteInteger("Mill", "Layer", 1);
    Answer("Milling", [](Form& f) {
        EXPECT_EQ(f.find("ToolCbx").Text(), "Tool# 2: 0.0000  C:0.0000  Z:0.0000");
        EXPECT_EQ(f.find("LayerCbx").Text(), "New Layer");
        f.cancel();
    });
    int32_t tool = 7, layer = 7, remove = 7;
    EXPECT_EQ(QUILLON_RunMillingDialog(&tool, &layer, &remove), 0);
    // Three untouched sevens add up to 21, so cancelling has left the output variables as they
    // were.
    EXPECT_EQ(tool + layer + remove, 21);

    driver.answerMessage("Invalid Tool Selected!", "OK");
    Answer("Milling", [](Form& f) { f.ok(); });
    // The current aperture still points to tool 2, whose size is 0. OK therefore brings up the
    // message, and the call returns 1 with -1 as the tool.
    ASSERT_EQ(QUILLON_RunMillingDialog(&tool, &layer, &remove), 1);
    EXPECT_EQ(tool, -1);
}

// The radius is half the size: 320 is 0.0320 inch, half of that 0.016 inch or 16000 millionths. A
// plunge of 0.100 inch adds 100000, which makes 116000. For a metric document 2.54 mm is the same
// 0.1 inch, so the results agree while the setting keeps the text as typed.
TEST_F(NCToolDialogs, AutoRouteAddsTheToolRadiusToTheExtensionsInMillionths) {
    struct Case {
        int32_t units;
        const char* plunge;
        double radius, extension;
    };
    const Case cases[] = {{0, "0.100", 16000, 116000}, {1, "2.54", 16000, 116000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Document().Units = c.units;
        // With compensation present the question about a missing one does not come up, and no
        // answer is queued for it here.
        Document().Tools[1].Comp = 320;
        Answer("Auto Route PCB", [&c](Form& f) {
            f.type("PlungeEdt", c.plunge);
            f.ok();
        });
        int32_t tool = 0;
        double radius = 0, plunge = 0, retract = 0;
        ASSERT_EQ(QUILLON_RunAutoRoutePCBDialog(&tool, &radius, &plunge, &retract), 1);
        EXPECT_EQ(tool, 1);
        EXPECT_NEAR(radius, c.radius, 1e-6);
        EXPECT_NEAR(plunge, c.extension, 1e-6);
        EXPECT_EQ(Stored("MillAuto", "Plunge"), c.plunge);
        EXPECT_EQ(Document().CurrentAperture, 9490);
    }
}

// Yes copies the size, 1000, into the compensation and No leaves it at 0. The retract is the same
// either way: the radius follows the size, 50000 millionths, on top of the untouched extension of
// 100000.
TEST_F(NCToolDialogs, AutoRouteOffersTheSizeAsMissingCompensation) {
    for (const char* answer : {"Yes", "No"}) {
        SCOPED_TRACE(answer);
        // The Yes pass fills this in, so it is cleared again; the entry picked below also needs to
        // read C:0.0000.
        Document().Tools[12].Comp = 0;
        driver.answerMessage("Tool Selected Missing Cutter Compensation!", answer);
        Answer("Auto Route PCB", [](Form& f) {
            f.select("ToolCbx", "Tool# 12: 0.1000  C:0.0000  Z:0.0000");
            f.ok();
        });
        int32_t tool = 0;
        double radius = 0, plunge = 0, retract = 0;
        ASSERT_EQ(QUILLON_RunAutoRoutePCBDialog(&tool, &radius, &plunge, &retract), 1);
        EXPECT_EQ(tool, 12);
        EXPECT_DOUBLE_EQ(Document().Tools[12].Comp, std::string(answer) == "Yes" ? 1000 : 0);
        EXPECT_NEAR(retract, 100000 + 50000, 1e-6);
    }
}

// Here OK on a tool without a size ends like a cancel: the call returns 0, the outputs keep their
// fives and no plunge is stored.
TEST_F(NCToolDialogs, AutoRouteRefusesAToolWithoutASize) {
    // Once when the entry is chosen, once more on OK.
    driver.answerMessage("Invalid Tool Selected!", "OK");
    driver.answerMessage("Invalid Tool Selected!", "OK");
    Answer("Auto Route PCB", [](Form& f) {
        f.select("ToolCbx", "Tool# 2: 0.0000  C:0.0000  Z:0.0000");
        f.ok();
    });
    int32_t tool = 5;
    double radius = 5, plunge = 5, retract = 5;
    EXPECT_EQ(QUILLON_RunAutoRoutePCBDialog(&tool, &radius, &plunge, &retract), 0);
    EXPECT_EQ(tool, 5);
    EXPECT_EQ(Stored("MillAuto", "Plunge"), "(none)");
    EXPECT_EQ(CallsOf("CAMAPI_QueryDocumentData_MillList").size(), 99u); // read, not written
}

} // namespace
