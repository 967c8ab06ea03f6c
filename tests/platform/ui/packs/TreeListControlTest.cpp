/*
 * Runs a tree list inside a modal form with a simulated user, then checks hit tests, selection,
 * keys, sorting, expansion, dragging and in-place editing; the last tests paint the list or ask
 * for its rectangles directly. RunWith registers the steps before it shows the dialog, so they run
 * while it is open, and the checks after it see the final state. The step lambdas capture locals
 * by reference, which holds because RunWith returns only after the dialog has closed. Many
 * expected positions follow from the widths and images set up in TListDlg.
 */
#include "platform/gdi/Raster.h"
#include "platform/gdi/Recorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/driver/TreeListActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace ui::packs;
using ui::driver::Form;
using ui::driver::TUserDriver;

namespace {

// A list of layers as the panel builds it: flat, two columns, images and state images.
class TListDlg : public TForm {
public:
    // List and OKBtn are declared further down but already exist here, since member initialisers
    // run before the constructor body.
    TListDlg() : TForm(nullptr) {
        SetName("ListDlg");
        SetBounds(0, 0, 400, 300);
        List->Metrics.ImageWidth = 16;
        List->Metrics.StateImageWidth = 16;
        List->SetOptions(toMultiSelect | toIncSearch | toColumnSizing);
        List->CreateBand().Caption = "Layers";
        List->CreateColumn().Caption = "Layer Name";
        List->CreateColumn().Caption = "Layer No";
        List->SetColumnWidth(0, 212);
        List->SetColumnWidth(1, 60);
        for (const char* name : {"Top", "Bottom", "Drill", "Border", "Silk"}) {
            TdxTreeListNode* node = List->Add();
            node->SetStrings(0, name);
            // The count includes the node just added, so Top gets "1" and Silk "5". Column 1
            // therefore records the original order, which the sorting test relies on.
            node->SetStrings(1, std::to_string(List->Count()));
            // With both images present a row has two icons to hit, and its label starts at 16 + 16
            // = 32.
            node->StateIndex = 2;
            node->ImageIndex = 0;
        }
        // Enter would now close the dialog unless an open editor takes it.
        OKBtn->SetDefault(true);
    }
    TdxTreeList* List = add<TdxTreeList>("List", {8, 8, 300, 200});
    TButton* OKBtn = add<TButton>("OKBtn", {8, 240, 75, 25}, mrOk);

    // Follows the order in which nodes were selected, not the order of the rows.
    std::string Selection() const {
        std::string texts;
        for (int32_t i = 0; i < List->SelectedCount(); ++i)
            texts += (i ? " " : "") + List->SelectedNodes(i)->Text();
        return texts;
    }
    // Lists top-level nodes only; children are left out.
    std::string Order() const {
        std::string texts;
        for (int32_t i = 0; i < List->Count(); ++i) texts += (i ? " " : "") + List->Items(i)->Text();
        return texts;
    }
};

// Runs the steps as the answer to the dialog, then closes it with OK.
void RunWith(TCustomForm& dlg, const std::function<void(Form&)>& steps) {
    TUserDriver driver;
    // The answer is looked up by the class name "TListDlg", not by the "ListDlg" given to SetName,
    // and it must be in place before ShowModal blocks.
    driver.answer("TListDlg", [&](Form& f) {
        steps(f);
        f.ok();
    });
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_EQ(dlg.ShowModal(), mrOk);
}

} // namespace

TEST(TreeListControl, HitTestsTellTheNodePartUnderAClick) {
    struct Case {
        TdxTreeListHitPart part;
        const char* node;
    };
    const Case cases[] = {{htStateIcon, "Drill"}, {htIcon, "Top"}, {htLabel, "Silk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        TListDlg dlg;
        TdxTreeListHitInfo seen;
        // The hit test runs inside the mouse event, with the coordinates the control itself
        // received.
        dlg.List->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
            seen = dlg.List->GetHitInfo({x, y});
        };
        RunWith(dlg, [&](Form& f) { ui::driver::clickNode(f, "List", c.node, c.part); });
        EXPECT_EQ(seen.Part, c.part);
        ASSERT_NE(seen.Node, nullptr);
        EXPECT_EQ(seen.Node->Text(), c.node);
        // The click moves the focus whichever of the three parts it lands on.
        EXPECT_EQ(dlg.List->FocusedNode(), seen.Node);
    }
}

TEST(TreeListControl, ShiftAndCtrlClicksSelectInTheOrderMade) {
    TListDlg dlg;
    RunWith(dlg, [&](Form& f) {
        // Top is clicked last and becomes the anchor. The shift click then replaces the selection
        // with the range from Top to Bottom, and Border drops out.
        ui::driver::selectNodes(f, "List", {"Border", "Top"});
        ui::driver::clickNode(f, "List", "Bottom", htLabel, ssShift);
    });
    EXPECT_EQ(dlg.Selection(), "Top Bottom");
    TListDlg other;
    RunWith(other, [&](Form& f) {
        ui::driver::clickNode(f, "List", "Drill");
        // The range runs upwards from the anchor Drill, so it is kept as Drill, Bottom, Top; the
        // ctrl click then adds Silk at the end.
        ui::driver::clickNode(f, "List", "Top", htLabel, ssShift);
        ui::driver::clickNode(f, "List", "Silk", htIcon, ssCtrl);
    });
    EXPECT_EQ(other.Selection(), "Drill Bottom Top Silk");
}

TEST(TreeListControl, BuiltInKeysRunAfterOnKeyDownAndBeforeOnKeyUp) {
    TListDlg dlg;
    std::vector<std::string> seen;
    // Logs the focus before the built-in move, while OnKeyUp logs it after. Down thus gives "down
    // Bottom" and then "up Drill", and the swallowed End gives Drill twice.
    dlg.List->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        seen.push_back("down " + dlg.List->FocusedNode()->Text());
        if (key == win::VK_END) key = 0; // a handler that takes the key stops the built-in move
    };
    dlg.List->OnKeyUp = [&](TObject*, WORD&, TShiftState) {
        seen.push_back("up " + dlg.List->FocusedNode()->Text());
    };
    RunWith(dlg, [&](Form& f) {
        ui::driver::clickNode(f, "List", "Bottom");
        f.press("Down");
        f.press("End");
        // The plain Down left the anchor on Drill, so extending upwards selects Drill and then
        // Bottom.
        f.press(WORD(win::VK_UP), ssShift);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"down Bottom", "up Drill", "down Drill", "up Drill",
                                              "down Drill", "up Bottom"}));
    EXPECT_EQ(dlg.Selection(), "Drill Bottom");
}

TEST(TreeListControl, TypingSearchesIncrementally) {
    TListDlg dlg;
    RunWith(dlg, [&](Form& f) {
        ui::driver::clickNode(f, "List", "Top");
        // Bottom and Border share "bo", so it takes the third letter to settle on Border.
        f.type("List", "bor");
    });
    EXPECT_EQ(dlg.List->FocusedNode()->Text(), "Border");
}

TEST(TreeListControl, HeaderClicksSortWithTheOwnersComparison) {
    TListDlg dlg;
    dlg.List->SetOptions(dlg.List->Options() | toAutoSort | toHeaderSort);
    std::vector<int32_t> clicked;
    dlg.List->OnHeaderClick = [&](TObject*, int32_t column) { clicked.push_back(column); };
    std::vector<std::string> orders;
    RunWith(dlg, [&](Form& f) {
        // The first click on a header sorts upwards and the second reverses it. Changing to
        // another column starts upwards again, and since Layer No holds 1 to 5 this brings back
        // the original order.
        ui::driver::clickHeader(f, "List", "Layer Name");
        orders.push_back(dlg.Order());
        ui::driver::clickHeader(f, "List", "Layer Name");
        orders.push_back(dlg.Order());
        ui::driver::clickHeader(f, "List", "Layer No");
        orders.push_back(dlg.Order());
        // An unknown caption fails in the driver before any click, so the handler has recorded
        // three columns and no more.
        EXPECT_THROW(ui::driver::clickHeader(f, "List", "Nothing"), EDriverFailure);
    });
    EXPECT_EQ(orders,
              (std::vector<std::string>{"Border Bottom Drill Silk Top", "Top Silk Drill Bottom Border",
                                        "Top Bottom Drill Border Silk"}));
    EXPECT_EQ(clicked, (std::vector<int32_t>{0, 0, 1}));
}

TEST(TreeListControl, ButtonsAndDoubleClicksExpandUnlessRefused) {
    TListDlg dlg;
    dlg.List->SetOptions(dlg.List->Options() | toShowRoot | toShowButtons | toDblClickExpand);
    TdxTreeListNode* top = dlg.List->Items(0);
    top->AddChild()->SetStrings(0, "Pad");
    dlg.List->Items(1)->AddChild()->SetStrings(0, "Trace");
    // Refuses to close Bottom but not to open it, as no OnExpanding handler is set.
    dlg.List->OnCollapsing = [](TdxTreeListNode* node, bool& allow) { allow = node->Text() != "Bottom"; };
    RunWith(dlg, [&](Form& f) {
        ui::driver::clickNode(f, "List", "Top", htButton);
        EXPECT_TRUE(top->Expanded());
        // Works only because Top is now open: the driver cannot click a node whose row is hidden.
        ui::driver::clickNode(f, "List", "Pad");
        // The first double click opens Bottom; the second tries to close it and is refused.
        ui::driver::doubleClickNode(f, "List", "Bottom");
        ui::driver::doubleClickNode(f, "List", "Bottom");
        ui::driver::doubleClickNode(f, "List", "Top");
        EXPECT_THROW(ui::driver::clickNode(f, "List", "Pad"), EDriverFailure); // hidden now
        // Silk has no children, so its row has no button to click.
        EXPECT_THROW(ui::driver::clickNode(f, "List", "Silk", htButton), EDriverFailure);
    });
    EXPECT_TRUE(dlg.List->Items(1)->Expanded()); // its collapse was refused
    EXPECT_FALSE(top->Expanded());
}

TEST(TreeListControl, DragAndDropMovesRowsUnlessRefused) {
    struct Case {
        const char* node;
        // Node to drop on, or an empty string for the space below the last row.
        const char* target;
        bool refuse;
        const char* order;
    };
    // A dropped node goes in front of its target, so Silk lands before Bottom. Dropped below the
    // rows, Top moves to the end. A refused drop leaves the order alone.
    const Case cases[] = {
        {"Silk", "Bottom", false, "Top Silk Bottom Drill Border"},
        {"Top", "", false, "Bottom Drill Border Silk Top"},
        {"Top", "Drill", true, "Top Bottom Drill Border Silk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        TListDlg dlg;
        dlg.List->DragMode = dmAutomatic;
        std::string asked;
        dlg.List->OnDragOverNode = [&](TObject*, TdxTreeListNode* source, TdxTreeListNode* target,
                                       bool& accept) {
            // The target is null below the last row, so it must be tested before its text is read.
            asked = source->Text() + ">" + (target ? target->Text() : "end");
            accept = !c.refuse;
        };
        RunWith(dlg, [&](Form& f) { ui::driver::dragNode(f, "List", c.node, c.target); });
        EXPECT_EQ(asked, std::string(c.node) + ">" + (*c.target ? c.target : "end"));
        EXPECT_EQ(dlg.Order(), c.order);
    }
}

TEST(TreeListControl, InPlaceEditorsCommitThroughOnEdited) {
    TListDlg dlg;
    dlg.List->SetOption(toEditing, true);
    dlg.List->SetColumnEditor(0, ceEdit);
    dlg.List->SetColumnEditor(1, cePickList, {"7", "8"});
    // The handler can change the text as well as refuse it. The "!" is added even to "bad", but a
    // refused text is thrown away, so Drill stays as it was.
    dlg.List->OnEdited = [](TObject*, TdxTreeListNode*, int32_t, std::string& text, bool& accept) {
        accept = text != "bad";
        text += "!";
    };
    RunWith(dlg, [&](Form& f) {
        ui::driver::doubleClickNode(f, "List", "Top");
        // The first character typed replaces the old text "Top". End then puts the caret behind
        // the x, and the 1 makes it "x1".
        f.type("ListEditor", "x");
        f.press("End");
        f.type("ListEditor", "1");
        f.enter(); // commits, and does not reach the default button
        ui::driver::doubleClickNode(f, "List", "Drill");
        f.type("ListEditor", "bad");
        f.enter();
        ui::driver::doubleClickNode(f, "List", "Silk");
        f.type("ListEditor", "gone");
        // Escape closes the editor without storing "gone" and leaves the dialog open for the next
        // steps.
        f.escape();
        EXPECT_EQ(dlg.List->InplaceEditor(), nullptr);
        ui::driver::clickNode(f, "List", "Border");
        // F2 opens the editor in the focused column, so the column has to be chosen first. Picking
        // "8" commits it, and the handler makes it "8!".
        dlg.List->SetFocusedColumn(1);
        f.press("F2");
        f.select("List", "8");
    });
    EXPECT_EQ(dlg.List->Items(0)->Text(), "x1!");
    EXPECT_EQ(dlg.List->Items(2)->Text(), "Drill");
    EXPECT_EQ(dlg.List->Items(4)->Text(), "Silk");
    EXPECT_EQ(dlg.List->Items(3)->Strings(1), "8!");
}

TEST(TreeListControl, HeaderEdgesResizeColumnsWhenSizingIsOn) {
    struct Case {
        bool sizing;
        int32_t width;
    };
    for (Case c : {Case{true, 150}, Case{false, 212}}) {
        SCOPED_TRACE(c.sizing);
        TListDlg dlg;
        dlg.List->SetOption(toColumnSizing, c.sizing);
        // Column 0 ends at 212, so x = 211 takes hold of its right edge, and y = 25 is in the
        // column header row, between 17 and 34. The new width is the drop position, 150, and not
        // 212 less the 61 moved. With sizing off the width stays 212.
        RunWith(dlg, [&](Form& f) { f.dragBetween("List", {211, 25}, {150, 25}); });
        EXPECT_EQ(dlg.List->Columns(0).Width, c.width);
    }
}

TEST(TreeListControl, MemoEditorsTakeEnterAsALineBreak) {
    TListDlg dlg;
    dlg.List->SetOption(toEditing, true);
    dlg.List->SetColumnEditor(0, ceMemo);
    RunWith(dlg, [&](Form& f) {
        ui::driver::doubleClickNode(f, "List", "Top");
        const std::string editor = "ListEditor";
        f.type(editor, "a");
        // In a memo Enter adds a line break, stored as "\r\n", so another key is needed to finish:
        // Ctrl+Enter commits.
        f.enter();
        f.type(editor, "b");
        f.press("Ctrl+Enter");
    });
    EXPECT_EQ(dlg.List->Items(0)->Text(), "a\r\nb");
}

TEST(TreeListControl, PaintsHeadersShownRowsAndTheSelection) {
    TListDlg dlg;
    // Without a border the list's coordinates are also those of the painting.
    dlg.SetBorderStyle(bsNone);
    // The band and column headers take 2 x 17 = 34, so Border and Silk fall outside and must not
    // appear among the texts.
    dlg.List->SetBounds(0, 0, 300, 34 + 3 * 17); // three rows fit below the headers
    dlg.List->SetOptions(dlg.List->Options() | toShowGrid);
    dlg.List->GridLineColor = TColor(15263976);
    dlg.List->SelectNode(dlg.List->Items(1), false, false);
    gdi::Recorder recorder;
    gdi::DeviceContext dc(recorder);
    dlg.PaintTo(dc, 0, 0);
    std::vector<std::string> texts;
    bool highlighted = false, gridLine = false;
    // Other fills may use the highlight colour too, so one fill with the right rectangle is
    // enough. Bottom is the second row: 34 + 17 = 51 down to 68, and it reaches across both
    // columns to 300.
    for (const gdi::DrawOp& op : recorder.Ops()) {
        if (op.Kind == gdi::DrawKind::Text) texts.push_back(op.Text);
        if (op.Kind == gdi::DrawKind::FillRect && op.Brush.lbColor == ColorToRGB(clHighlight))
            highlighted = highlighted || op.Rect == win::Rect(32, 51, 300, 68); // after both images
        if (op.Kind == gdi::DrawKind::Line && op.Pen.lopnColor == 15263976u) gridLine = true;
    }
    // Drawing order counts here: the band, the column headers, then the rows cell by cell.
    EXPECT_EQ(texts, (std::vector<std::string>{"Layers", "Layer Name", "Layer No", "Top", "1", "Bottom", "2",
                                               "Drill", "3"}));
    EXPECT_TRUE(highlighted);
    EXPECT_TRUE(gridLine);
}

TEST(TreeListControl, ExpandButtonsShowAPlusWhileClosedAndAMinusWhileOpen) {
    TListDlg dlg;
    dlg.SetBorderStyle(bsNone);
    dlg.List->SetBounds(0, 0, 300, 200);
    dlg.List->SetOptions(dlg.List->Options() | toShowButtons | toShowRoot);
    dlg.List->Items(0)->AddChild()->SetStrings(0, "Top pads");
    dlg.List->Items(1)->AddChild()->SetStrings(0, "Bottom pads");
    // Top is open and Bottom stays closed, which gives one button of either kind.
    dlg.List->Items(0)->SetExpanded(true);
    gdi::Raster raster(300, 200);
    gdi::DeviceContext dc(raster);
    dlg.PaintTo(dc, 0, 0);
    for (auto [index, open] : {std::pair{0, true}, {1, false}}) {
        SCOPED_TRACE(dlg.List->Items(index)->Text());
        TRect slot = dlg.List->PartRect(dlg.List->Items(index), htButton);
        // An empty slot would make the pixel positions below meaningless, so the test stops here.
        ASSERT_FALSE(slot.IsEmpty());
        // A box of 9 x 9 centred in the slot, with its bars through the middle.
        TPoint middle{slot.Left + (slot.Width() - 9) / 2 + 4, slot.Top + (slot.Height() - 9) / 2 + 4};
        // The box is 9 wide, so its frame lies 4 pixels from the middle, and 2 pixels is inside
        // it, on a bar if there is one. The bar across is there in both states; the upright one is
        // missing when the node is open.
        EXPECT_EQ(raster.Pixel(middle.X, middle.Y - 4), ColorToRGB(clBtnShadow)) << "the frame";
        EXPECT_EQ(raster.Pixel(middle.X - 2, middle.Y), ColorToRGB(clWindowText)) << "the bar across";
        EXPECT_EQ(raster.Pixel(middle.X, middle.Y - 2), ColorToRGB(open ? clWindow : clWindowText))
            << "the bar upright";
    }
    EXPECT_TRUE(dlg.List->PartRect(dlg.List->Items(0)->Items(0), htButton).IsEmpty()) << "a leaf has none";
}

TEST(TreeListControl, ScreenRowRectanglesAreTheRowRectanglesAtTheClientOrigin) {
    TListDlg dlg;
    // Moves the form away from the screen origin, so that client and screen coordinates cannot
    // agree by accident.
    dlg.SetBounds(120, 80, 400, 300);
    for (int32_t i = 0; i < dlg.List->Count(); ++i) {
        TdxTreeListNode* node = dlg.List->Items(i);
        TRect client = dlg.List->RowRect(node);
        TPoint origin = dlg.List->ClientToScreen({client.Left, client.Top});
        EXPECT_EQ(dlg.List->ScreenRowRect(node),
                  win::Bounds(origin.X, origin.Y, client.Width(), client.Height()));
    }
    // With all five rows on one page there would be nothing to scroll; a page of two lets row 2
    // become the top.
    dlg.List->SetPageRows(2);
    dlg.List->SetTopIndex(2);
    EXPECT_EQ(dlg.List->ScreenRowRect(dlg.List->Items(0)), TRect{}); // scrolled out
}
