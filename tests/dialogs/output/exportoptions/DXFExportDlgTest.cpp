// The DXF/DWG export options: the engine's layers offered and handed back, the filter as typed.
#include "dialogs/output/exportoptions/DXFExportDlg.h"
#include "dialogs/output/exportoptions/DCodeFilterText.h"
#include "dialogs/output/exportoptions/ExportOptionsExports.h"
#include "fixtures/LayerDialogFixture.h"
#include "fixtures/ListBoxSteps.h"
#include "platform/ui/CheckBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ui::driver::Form;

// Runs the DXF/DWG export dialog with a scripted user and checks the two arrays the caller passes
// in and the settings left behind. Each dialog test goes through Run, which first queues the
// user's steps under the dialog's title and then calls the exported entry, so the steps play while
// that call is still open. The entry returns 1 for OK and 0 for Cancel, and the arrays are
// compared after it returns. DXFItemLayer, which turns a list item back into its layer number, is
// tested without a dialog.
class DXFExportDlgTest : public LayerDialogTest {
protected:
    void SetUp() override {
        LayerDialogTest::SetUp();
        NameLayer(2, "top");
        NameLayer(120, "bottom");
    }
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("Export DXF/DWG", std::move(user));
        return QUILLON_RunDXFExportDialog(flags.data(), filter.data());
    }
    // OK writes 0 or 1, so a 7 found afterwards marks an entry the dialog never wrote.
    std::vector<int32_t> flags = std::vector<int32_t>(501, 7);
    std::vector<int32_t> filter = std::vector<int32_t>(dialogs::kDCodeFilterSize, 0);
};

TEST_F(DXFExportDlgTest, OffersTheNamedLayersAllSelectedAndHandsBackTheChoice) {
    filter[3] = 1;
    EXPECT_EQ(Run([](Form& f) {
                  auto& list = FindListBox(f, "LayersLB");
                  ASSERT_EQ(list.Count(), 2);
                  EXPECT_EQ(list.Items().Strings(1), "L120: bottom");
                  EXPECT_EQ(list.SelCount(), 2);
                  EXPECT_TRUE(f.find("Zero Width").Enabled());
                  EXPECT_TRUE(dynamic_cast<ui::TCheckBox&>(f.find("ExplodeChk")).Checked());
                  ChooseItems(f, "LayersLB", {"L120: bottom"});
                  f.click("Filled (End Caps)");
                  f.click("ExplodeChk");
                  f.ok();
              }),
              1);
    // OK writes all 501 entries, including layers the list does not offer: each 7 must have become
    // 0, except the 1 at layer 120.
    for (int32_t layer = 0; layer <= 500; ++layer)
        EXPECT_EQ(flags[size_t(layer)], layer == 120 ? 1 : 0) << "layer " << layer;
    EXPECT_EQ(filter[3], 1) << "the caller's filter is kept";
    EXPECT_EQ(Setting("GerberDXFOut", "Trace"), "2");
    EXPECT_EQ(Setting("GerberDXFOut", "Explode"), "0");
}

TEST_F(DXFExportDlgTest, NoSelectedLayerDisablesSaveAndCancelHandsNothingBack) {
    EXPECT_EQ(Run([](Form& f) {
                  auto& list = FindListBox(f, "LayersLB");
                  // Naming the same item twice leaves nothing selected, which is how the test
                  // empties the list.
                  ChooseItems(f, "LayersLB", {"L2: top", "L2: top"});
                  EXPECT_EQ(list.SelCount(), 0);
                  EXPECT_FALSE(f.find("SaveBtn").Enabled());
                  ChooseItems(f, "LayersLB", {"L2: top"});
                  EXPECT_TRUE(f.find("SaveBtn").Enabled());
                  // Leaving the field takes the typed text in, so the Cancel that follows proves
                  // the caller's filter is not touched before OK.
                  f.type("DcodeFilterEdt", "10");
                  f.focus("LayersLB");
                  f.cancel();
              }),
              0);
    EXPECT_EQ(flags, std::vector<int32_t>(501, 7));
    EXPECT_EQ(filter[0], 0);
    EXPECT_EQ(Setting("GerberDXFOut", "Trace"), "none");
}

TEST_F(DXFExportDlgTest, TheTypedFilterSetsEntriesWhenTheFieldIsLeftOrOkIsPressed) {
    // Entry n stands for code n + 10, so "10-12,15" sets 0, 1, 2 and 5. Codes below 10 or above
    // 10000 are skipped and the text stays, while malformed text is blanked but keeps the entries
    // read before the error: "10,,12" still sets 0. A range end too large for an integer is cut to
    // the last code, leaving 9990.
    struct Case {
        const char* text;
        bool leaveField;
        std::vector<size_t> set;
        const char* shownAfter;
    } cases[] = {
        {"10-12,15", true, {0, 1, 2, 5}, "10-12,15"},
        {"10,,12", true, {0}, ""},
        {"5-9,10001", true, {}, "5-9,10001"},
        {"-10", true, {}, ""},
        {"10--12", true, {}, ""},
        {"11,x", true, {1}, ""},
        {"10000-99999999999999999999", true, {9990}, "10000-99999999999999999999"},
        {"20", false, {10}, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The dialog keeps entries the caller has already set, so the previous case must be
        // cleared first.
        std::fill(filter.begin(), filter.end(), 0);
        std::string shown;
        EXPECT_EQ(Run([&](Form& f) {
                      f.type("DcodeFilterEdt", c.text);
                      // Enter confirms with the focus still in the field, so OK itself has to read
                      // the text.
                      if (!c.leaveField) return f.enter();
                      f.focus("LayersLB");
                      shown = f.find("DcodeFilterEdt").Text();
                      f.ok();
                  }),
                  1);
        if (c.leaveField) {
            EXPECT_EQ(shown, c.shownAfter);
        }
        std::vector<size_t> set;
        for (size_t i = 0; i < filter.size(); ++i)
            if (filter[i]) set.push_back(i);
        EXPECT_EQ(set, c.set);
    }
}

TEST(DXFItemLayer, ReadsOneToThreeDigitsBeforeTheColon) {
    // 500 is the highest layer accepted. A fourth digit, no digit, another first letter or a
    // letter before the colon gives -1.
    struct Case {
        const char* text;
        int32_t layer;
    } cases[] = {{"L0: a", 0},     {"L12: b", 12}, {"L500: c", 500}, {"L501: d", -1},
                 {"L1234: e", -1}, {"L: f", -1},   {"X12: g", -1},   {"L1a: h", -1}};
    for (const Case& c : cases) EXPECT_EQ(dialogs::DXFItemLayer(c.text), c.layer) << c.text;
}

} // namespace
