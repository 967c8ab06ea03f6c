// The Steps tab: steps and inserts as the engine sends them, the menus of a step and of an
// insert, and adding, renaming and deleting steps.
#include "panel/StepsList.h"
#include "fixtures/PanelTest.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/VirtualKeys.h"
#include "server/QuillonApi.h"

#include <cstring>

using namespace plotwise;

namespace {

using namespace ui::packs;

// The input box of the dialogs library: answers the text the test set, or cancels.
std::string enteredText;
// Decides the outcome of the next input box: false cancels it, true enters enteredText. SetUp puts
// it back to false, so a test that wants text accepted has to set it itself.
bool confirm = false;
std::vector<std::string> prompts;
// The prompt is noted before the cancel check, so prompts also holds the boxes that were
// cancelled. On a cancel the caller's buffer stays untouched and 0 is returned.
int32_t AskForText(char* prompt, char* value, int32_t) {
    prompts.push_back(prompt);
    if (!confirm) return 0;
    win::CopyToBuffer(value, win::kTextBufferSize, enteredText);
    return 1;
}

// Seeds the engine's steps, replaces the input box and shows the steps report, so each test starts
// with a filled list and works on it through clicks, keys or the tab's own methods.
class StepsList : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The position in this table is the step number. Step 0 and the nameless step 3 get no
        // row, so row 0 is step 1 and row 1 is step 2. The last field marks a nested step, and the
        // empty name leaves place 3 free for a new step.
        Engine().Steps = {{"job", {}, false},
                          {"TOP_PANEL", {}, true},
                          {"board", {"1,2", "3,4", "5,6"}, false},
                          {"", {}, false}};
        Engine().CurrentStep = 2;
        confirm = false;
        prompts.clear();
        QuillonApi::BindQuillonApiFrom([](std::string_view name) -> void* {
            return name == "QUILLON_RunEditAskBoxDialog" ? reinterpret_cast<void*>(&AskForText) : nullptr;
        });
        // The panel has to exist before Steps() is used, and making it also binds the callbacks
        // through which the engine fills the list.
        MakePanel();
        Steps().ShowStepsReport();
    }
    void TearDown() override {
        // A lookup that finds nothing takes the replaced input box away again, so it does not
        // reach into later tests.
        QuillonApi::BindQuillonApiFrom([](std::string_view) -> void* { return nullptr; });
        PanelTest::TearDown();
    }
    TStepsList& Steps() { return Panel->Steps(); }
    TdxTreeList& List() { return *Panel->dxODBStepsTList; }
    // Searches the top level of the menu only. The result is null for an unknown name, and the
    // tests use it unchecked.
    ui::TMenuItem* Item(ui::TPopupMenu* menu, const char* name) {
        for (int32_t i = 0; i < menu->Items()->Count(); ++i)
            if (menu->Items()->Items(i)->Name() == name) return menu->Items()->Items(i);
        return nullptr;
    }
    // A right click on the node's text, with the node focused as the press leaves it.
    void RightClick(TdxTreeListNode* node) {
        List().SetFocusedNode(node);
        const ui::TRect r = List().PartRect(node, htLabel);
        // One pixel inside the label's corner, so the press hits the text and not another part of
        // the row.
        List().OnMouseDown(nullptr, ui::mbRight, 0, r.Left + 1, r.Top + 1);
    }
    ui::driver::TUserDriver driver;
};

TEST_F(StepsList, ShowsTheStepsWithTheirInsertsInLowerCase) {
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(List().Items(0)->Text(), "top_panel");
    EXPECT_EQ(List().Items(0)->ImageIndex, 0);
    EXPECT_EQ(List().Items(1)->ImageIndex, 1); // the current step
    ASSERT_EQ(List().Items(1)->Count(), 3);
    // Inserts are numbered from 1 in front of the engine's text: the third one, "5,6", reads "[3]
    // 5,6".
    EXPECT_EQ(List().Items(1)->Items(2)->Text(), "[3] 5,6");
    Steps().SetODBStepsTitle("STEPS OF JOB");
    EXPECT_EQ(List().Columns(0).Caption, "steps of job");
    Steps().ClearODBStepsTView();
    // A level 2 row needs a step above it; after the clear there is none, so the row is dropped.
    Steps().InsertODBStepsTreeItem("[1] orphan", 2);
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(List().Columns(0).Caption, "Current Step:");
}

TEST_F(StepsList, TheMenuOfAStepFollowsWhetherItIsCurrentOrNested) {
    auto* menu = Panel->ODBStepTeThemePopupMenu;
    RightClick(List().Items(1));
    EXPECT_EQ(Panel->SelectedStep, 2);
    EXPECT_EQ(List().PopupMenu(), menu);
    EXPECT_TRUE(Item(menu, "ODBCurrentMnuItm")->Checked());
    EXPECT_TRUE(Item(menu, "ODBMoveObjectsMnuItm")->Enabled());
    EXPECT_FALSE(Item(menu, "ODBStepDeleteMnuItm")->Enabled());
    driver.chooseMenu("&Move Objects");
    EXPECT_EQ(CallCount("CAMAPI_ExecViewMethod_OnStepModify"), 1u);

    RightClick(List().Items(0));
    EXPECT_EQ(Panel->SelectedStep, 1);
    EXPECT_FALSE(Item(menu, "ODBCurrentMnuItm")->Checked());
    EXPECT_FALSE(Item(menu, "ODBMoveObjectsMnuItm")->Enabled());
    EXPECT_FALSE(Item(menu, "ODBStepDeleteMnuItm")->Enabled()); // nested
}

TEST_F(StepsList, InsertsAreWorkedOnInTheCurrentStepOnly) {
    // The insert's row can only be clicked while its step is expanded.
    List().Items(1)->Expand(false);
    RightClick(List().Items(1)->Items(2));
    EXPECT_EQ(Panel->SelectedStep, 2);
    EXPECT_EQ(Panel->SelectedInsert, 3);
    EXPECT_EQ(List().PopupMenu(), Panel->ODBInsertTeThemePopupMenu);
    EXPECT_TRUE(Item(Panel->ODBInsertTeThemePopupMenu, "ODBDeleteMnuItem")->Enabled());
    driver.chooseMenu("&Modify...");
    const auto modify = CallsOf("CAMAPI_ExecDocumentMethod_OnModifyInsert");
    ASSERT_EQ(modify.size(), 1u);
    EXPECT_EQ(modify[0].Arguments[2].Integer, 2);

    // Step 2 still owns the inserts but is no longer current, which turns Delete off and makes
    // Explode refuse.
    Engine().CurrentStep = 1;
    List().Items(1)->Expand(false); // the report was shown again
    RightClick(List().Items(1)->Items(0));
    EXPECT_FALSE(Item(Panel->ODBInsertTeThemePopupMenu, "ODBDeleteMnuItem")->Enabled());
    // The answer is queued first because the message opens while the menu choice is still running.
    driver.answerMessage("Explode Insert:  board must be Current Step.", "OK");
    driver.chooseMenu("&Explode");
    EXPECT_EQ(CallCount("CAMAPI_ExecDocumentMethod_ExplodeInsertPanel"), 0u);
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST_F(StepsList, DeletingTheCurrentOrANestedStepIsRefused) {
    driver.answerMessage("Cannot Delete Current Step!", "OK");
    driver.answerMessage("Cannot Delete a Nested Step!", "OK");
    // Step 2 is current but not nested, step 1 nested but not current, so each meets one refusal,
    // in the order of the answers above.
    for (int32_t step : {2, 1}) {
        Panel->SelectedStep = step;
        Steps().StepDeleteClick();
    }
    EXPECT_TRUE(driver.unusedAnswers().empty());
    EXPECT_EQ(CallCount("CAMAPI_ExecDocumentMethod_DeleteStep"), 0u);
    // The Delete key on an insert finds no step of that text and asks nothing.
    const size_t shown = driver.transcript().Lines().size();
    List().SetFocusedNode(List().Items(1)->Items(0));
    ui::WORD key = win::VK_DELETE;
    List().OnKeyDown(nullptr, key, 0);
    // An unchanged transcript shows that no message or question was opened.
    EXPECT_EQ(driver.transcript().Lines().size(), shown);
    EXPECT_EQ(CallCount("CAMAPI_ExecDocumentMethod_DeleteStep"), 0u);
}

TEST_F(StepsList, AddingAStepNamesTheFirstFreePlaceAndMakesItCurrent) {
    Panel->SelectedStep = 2;
    confirm = true;
    enteredText = "  new step  ";
    Steps().AddStepClick();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Enter New Step Name:"}));
    // The outer blanks are trimmed and the inner one becomes an underscore, so "  new step  " is
    // stored as "new_step".
    EXPECT_EQ(Engine().Steps[3].Name, "new_step");
    EXPECT_EQ(Engine().CurrentStep, 3);
    EXPECT_EQ(List().Count(), 3);

    // A name in use is refused with a warning.
    enteredText = "board";
    driver.answerMessage("Step Already Exists.", "OK");
    Steps().AddStepClick();
    EXPECT_TRUE(driver.unusedAnswers().empty());
    EXPECT_EQ(Engine().CurrentStep, 3);
}

TEST_F(StepsList, RenamingWritesTheNameOnlyWhenConfirmed) {
    Panel->SelectedStep = 2;
    // confirm is still false here, so the box is cancelled and the name must stay.
    Steps().RenameClick();
    EXPECT_EQ(Engine().Steps[2].Name, "board");
    confirm = true;
    enteredText = "panel";
    Steps().RenameClick();
    EXPECT_EQ(prompts.back(), "Enter Step Name:");
    EXPECT_EQ(Engine().Steps[2].Name, "panel");
    EXPECT_EQ(List().Items(1)->Text(), "panel");
}

TEST_F(StepsList, TheEngineCanFocusItsCurrentStep) {
    Steps().SetSelectedODBStepsItem();
    EXPECT_EQ(List().FocusedNode(), List().Items(1));
    // A double click makes the focused step current.
    List().SetFocusedNode(List().Items(0));
    List().OnDblClick(nullptr);
    // Row 0 is step 1, so the current step moves from 2 to 1.
    EXPECT_EQ(Engine().CurrentStep, 1);
    EXPECT_EQ(CallCount("CAMAPI_ExecViewMethod_OnZoomAllNoMouseCenter"), 1u);
}

} // namespace
