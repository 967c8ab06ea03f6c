// The steps table: the listed steps with their object counts, deleting a step after a
// question, and making the chosen step the current one on OK.
#include "StepsFixture.h"
#include "platform/ui/driver/TreeListActions.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

// Runs the steps table against a document whose steps hold known numbers of objects, and looks at
// the rows, the document and the engine's call log. The set-up adds the objects and then clears
// the log, so that what is logged later comes from the test itself. A script reads rows and focus
// while the form is open; the checks after the export cover what remains. Choosing a step takes
// effect on OK, whereas a deletion happens at once and is not undone by Cancel.
extern "C" int32_t QUILLON_RunStepTableDialog(int32_t CurrentStep, uint8_t CountInOwnList);

namespace {

using ui::driver::Form;
using ui::packs::TdxTreeList;

class StepTableDlg : public StepsTest {
protected:
    // The base class has to go first, since it provides the document the objects are added to. The
    // log is cleared last, or these additions would appear among the calls under test.
    void SetUp() override {
        StepsTest::SetUp();
        AddObjects(-1, 3); // the working list: what the current step shows
        AddObjects(1, 2);
        AddObjects(2, 5);
        Control().ClearLog();
    }
    void AddObjects(int32_t step, int count) {
        camvyro::TEnginePrimitive primitive;
        primitive.BlockIndex = step;
        for (int i = 0; i < count; ++i) Control().AddPrimitive(document, primitive);
    }
    // Joins the first two columns, label and object count, so that "S1: pcb" with two objects
    // becomes "S1: pcb 2".
    static std::vector<std::string> Rows(Form& f) {
        TdxTreeList& list = ui::driver::findTreeList(f, "StepsTList");
        std::vector<std::string> rows;
        for (int32_t i = 0; i < list.Count(); ++i)
            rows.push_back(list.Items(i)->Strings(0) + " " + list.Items(i)->Strings(1));
        return rows;
    }
    static std::string Focused(Form& f) {
        const auto* node = ui::driver::findTreeList(f, "StepsTList").FocusedNode();
        // With no focused row the result is an empty string, which matches no step label.
        return node ? node->Strings(0) : "";
    }
};

TEST_F(StepTableDlg, ListsTheNamedStepsWithTheCurrentOneFocused) {
    struct Case {
        uint8_t countSource;
        const char* currentRow;
    };
    // The flag decides where the current step's count comes from: 0 takes the working list with
    // its 3 objects, 1 takes the step's own list with 5. The other rows read the same either way,
    // and the unnamed step 3 has no row.
    for (const Case c : {Case{0, "S2: panel 3"}, Case{1, "S2: panel 5"}}) {
        SCOPED_TRACE(int(c.countSource));
        driver.answer("Steps Table", [&c](Form& f) {
            EXPECT_EQ(Rows(f), (std::vector<std::string>{"S1: pcb 2", c.currentRow, "S4: coupon 0"}));
            EXPECT_EQ(Focused(f), "S2: panel");
            f.cancel();
        });
        EXPECT_EQ(QUILLON_RunStepTableDialog(2, c.countSource), 0);
    }
    EXPECT_EQ(Document().CurrentStep, 2);
}

TEST_F(StepTableDlg, OkMakesTheChosenStepCurrent) {
    driver.answer("Steps Table", [](Form& f) {
        ui::driver::clickNode(f, "StepsTList", "S1: pcb");
        // Two moves down from pcb pass panel and reach coupon, as the unnamed step takes up no
        // row.
        f.press("Down");
        f.press("Down");
        EXPECT_EQ(Focused(f), "S4: coupon");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunStepTableDialog(2, 0), 1);
    EXPECT_EQ(Document().CurrentStep, 4);
    const std::string doc = std::to_string(document), view = std::to_string(Control().CurrentView());
    std::vector<std::string> afterOk;
    bool started = false;
    for (const std::string& call : Calls()) {
        // Calls made while the table was filled are skipped; from the first beam removal on,
        // everything is kept. The comparison below is therefore strict about order: the old lists
        // are emptied and the running function cancelled before the new step is assigned, and the
        // extents are fetched before zooming.
        started = started || call.starts_with("CAMAPI_QueryDocumentData_BeamRemoveAll");
        if (started) afterOk.push_back(call);
    }
    EXPECT_EQ(afterOk, (std::vector<std::string>{
                           "CAMAPI_QueryDocumentData_BeamRemoveAll(" + doc + ", 3, 0)",
                           "CAMAPI_QueryDocumentData_DeleteList(" + doc + ", 2, 0)",
                           "CAMAPI_ExecViewMethod_OnCancelFunction(" + view + ")",
                           "CAMAPI_ExecDocumentMethod_AssignCurrentStep(" + doc + ", 4)",
                           "CAMAPI_QueryDocumentData_GetLayerExtents(" + doc + ")",
                           "CAMAPI_ZoomAll()",
                       }));
}

TEST_F(StepTableDlg, DeleteAsksFirstAndTheDeletionOutlivesCancel) {
    driver.answer("Steps Table", [](Form& f) {
        ui::driver::clickNode(f, "StepsTList", "S1: pcb");
        f.press("Del");
        EXPECT_EQ(Rows(f).size(), 3u); // answered No
        f.press("Del");
        EXPECT_EQ(Rows(f).size(), 2u);
        f.cancel();
    });
    // Message answers are used in the order they are queued, so the first Del meets No and keeps
    // three rows, and the second meets Yes.
    driver.answerMessage("Delete step S1?", "No");
    driver.answerMessage("Delete step S1?", "Yes");
    EXPECT_EQ(QUILLON_RunStepTableDialog(2, 0), 0);
    // The entry itself is removed, not just its name: five entries become four, and panel moves
    // from 2 to 1 and coupon from 4 to 3.
    EXPECT_EQ(StepNames(), (std::vector<std::string>{"", "panel", "", "coupon"}));
    EXPECT_EQ(Calls("CAMAPI_ExecDocumentMethod_DeleteStep").size(), 1u);
    EXPECT_EQ(Calls("CAMAPI_Redraw").size(), 1u);
}

// With nothing to list, the export answers 0 without opening a form, so no answer is queued and
// the driver's transcript stays empty.
TEST_F(StepTableDlg, WithoutANamedStepNothingIsShown) {
    Document().Steps = {{"", {}, false}, {"", {}, false}};
    EXPECT_EQ(QUILLON_RunStepTableDialog(1, 0), 0);
    EXPECT_TRUE(driver.transcript().Lines().empty());
}

} // namespace
