/*
 * Drives a string grid the way a user would, by typing, clicking and pressing keys in a modal
 * dialog, and checks cells, selection and the order of events. Most tests build the tool table
 * dialog, whose handlers log what the grid reports, and pass their steps to a helper that runs
 * them while the dialog is open. Results are mostly read from the dialog object after it closes.
 * The painting tests skip the driver and paint a borderless form into a recorder.
 */
#include "platform/gdi/Recorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace ui::packs;
using ui::driver::Form;
using ui::driver::TUserDriver;

namespace {

// A tool table: "#", "Size", "Plated" (check boxes), "Ref" (a list opening on entry),
// "Comments" (mixed case); sizes are validated and rewritten.
class TTableDlg : public TForm {
public:
    // The controls are made by the member initialisers below, which run after TForm's constructor
    // and before this body, so Grid and the buttons can be used here.
    TTableDlg() : TForm(nullptr) {
        SetName("TableDlg");
        SetBounds(0, 0, 500, 300);
        Grid->SetColCount(5);
        Grid->SetRowCount(4);
        Grid->SetOptions(goEditing | goRangeSelect | goEnterMoves | goTabs | goGridLines);
        for (int32_t col = 0; col < 5; ++col) Grid->SetCells(col, 0, kHeaders[col]);
        // Row 0 holds the headers, so data starts at row 1.
        for (int32_t row = 1; row < 4; ++row) {
            Grid->SetCells(0, row, std::to_string(row));
            Grid->SetCells(1, row, "1.0000");
            Grid->AddCheckBox(2, row, false);
        }
        // Columns that are not named here keep the editor type the grid passed in.
        Grid->OnGetEditorType = [](int32_t col, int32_t, TGridEditorType& type) {
            if (col == 3) type = edComboList;
            if (col == 4) type = edMixedCase;
        };
        Grid->OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool& valid) {
            // Logged before the column test, so validation in other columns shows up too, and with
            // the text as typed, before it is rewritten.
            Log.push_back("validate " + std::to_string(col) + "," + std::to_string(row) + " " + value);
            if (col != 1) return;
            double size = 0;
            valid = !value.empty() && value.find_first_not_of("0123456789.") == std::string::npos;
            if (valid) size = std::stod(value);
            // Writing to value changes what the cell stores. 2.5 becomes 2.500000 and is cut to
            // six characters, 2.5000; a size of 0 is valid but leaves the cell blank.
            if (valid) value = size > 0 ? std::to_string(size).substr(0, 6) : "";
        };
        // This event and OnClickCell pass the row before the column, while OnCellValidate passes
        // the column first. The log always writes column, row.
        Grid->OnCellChanging = [this](int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool&) {
            Log.push_back("leave " + std::to_string(oldCol) + "," + std::to_string(oldRow) + " for " +
                          std::to_string(newCol) + "," + std::to_string(newRow));
        };
        Grid->OnClickCell = [this](TObject*, int32_t row, int32_t col) {
            Log.push_back("click " + std::to_string(col) + "," + std::to_string(row));
        };
        Grid->OnHeaderClick = [this](TObject*, int32_t col) {
            Log.push_back("header " + std::to_string(col));
        };
        OKBtn->SetDefault(true);
        CancelBtn->SetCancel(true);
    }
    static constexpr const char* kHeaders[] = {"#", "Size", "Plated", "Ref", "Comments"};
    // Declared ahead of the controls, so the log exists before any of them is made.
    std::vector<std::string> Log;
    TAdvStringGrid* Grid = add<TAdvStringGrid>("Grid", {8, 8, 420, 200});
    TButton* OKBtn = add<TButton>("OKBtn", {8, 240, 75, 25}, mrOk);
    TButton* CancelBtn = add<TButton>("CancelBtn", {88, 240, 75, 25}, mrCancel);
};

// Registers the steps under the dialog's name and then shows it; ShowModal returns only when the
// dialog closes, so the steps have to be handed over beforehand. The dialog therefore needs its
// name set. Pass close as false when the steps close the dialog themselves, otherwise OK is
// pressed after them.
TModalResult RunWith(TCustomForm& dlg, const std::function<void(Form&)>& steps, bool close = true) {
    TUserDriver driver;
    driver.answer(dlg.Name(), [&](Form& f) {
        steps(f);
        if (close) f.ok();
    });
    return dlg.ShowModal();
}

} // namespace

TEST(StringGridControl, TypingIntoACellAndLeavingItValidates) {
    // A refused text leaves the cell as it was and the current cell where it is.
    struct Case {
        const char* typed;
        const char* cell;
        int32_t colAfter;
    };
    // A colAfter of 2 means the text was accepted and the current cell moved one to the right. abc
    // is refused and stays in column 1; 0 is accepted and stored as blank.
    const Case cases[] = {{"2.5", "2.5000", 2}, {"abc", "1.0000", 1}, {"0", "", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TTableDlg dlg;
        RunWith(dlg, [&](Form& f) { ui::driver::typeIntoCell(f, "Grid", 1, 2, c.typed); });
        EXPECT_EQ(dlg.Grid->Cells(1, 2), c.cell);
        EXPECT_EQ(dlg.Grid->Col(), c.colAfter);
        // The first entry comes from the click itself, which leaves the starting cell 1,1.
        // Validation comes before the move, so a refused text has no second leave entry. The whole
        // log is compared, so pressing OK must add nothing.
        std::vector<std::string> log{"leave 1,1 for 1,2", "click 1,2",
                                     "validate 1,2 " + std::string(c.typed)};
        if (c.colAfter == 2) log.push_back("leave 1,2 for 2,2");
        EXPECT_EQ(dlg.Log, log);
    }
}

TEST(StringGridControl, EditorsFollowTheCellsType) {
    TTableDlg dlg;
    RunWith(dlg, [&](Form& f) {
        // Has to come before the handler is replaced, since the new one no longer gives column 4
        // its mixed case editor.
        ui::driver::typeIntoCell(f, "Grid", 4, 1, "plated THROUGH hole");
        dlg.Grid->OnGetEditorType = [&](int32_t col, int32_t, TGridEditorType& type) {
            if (col != 3) return;
            type = edComboList;
            // The items are filled in when the grid asks for the editor type, in time for the list
            // that opens.
            dlg.Grid->ComboItems = {"10  Round", "11  Square"};
            dlg.Grid->ComboDropDownOnEntry = true;
        };
        ui::driver::pickInCell(f, "Grid", 3, 2, "11  Square");
        // The driver reports an item that is not in the list as a failure and does not pick
        // something else.
        EXPECT_THROW(ui::driver::pickInCell(f, "Grid", 3, 3, "12  Oblong"), EDriverFailure);
        // Drops any edit the failed pick left open, so that the next step starts afresh.
        dlg.Grid->CancelEdit();
        ui::driver::typeIntoCell(f, "Grid", 3, 3, "typed"); // a fixed list takes no typing
    });
    EXPECT_EQ(dlg.Grid->Cells(4, 1), "Plated Through Hole");
    EXPECT_EQ(dlg.Grid->Cells(3, 2), "11  Square");
    EXPECT_EQ(dlg.Grid->Cells(3, 3), "");
}

TEST(StringGridControl, CellsTheOwnerRefusesStayAsTheyAre) {
    TTableDlg dlg;
    // The first argument is the row, so the whole of row 2 is refused.
    dlg.Grid->OnCanEditCell = [](int32_t row, int32_t, bool& can) { can = row != 2; };
    RunWith(dlg, [&](Form& f) {
        // Typing into a refused cell raises nothing; the text simply does not arrive. In row 3 the
        // 9 goes through validation and comes out as 9.0000.
        ui::driver::typeIntoCell(f, "Grid", 1, 2, "9");
        ui::driver::typeIntoCell(f, "Grid", 1, 3, "9");
    });
    EXPECT_EQ(dlg.Grid->Cells(1, 2), "1.0000");
    EXPECT_EQ(dlg.Grid->Cells(1, 3), "9.0000");
}

TEST(StringGridControl, TickingCheckBoxCellsByMouseAndSpace) {
    TTableDlg dlg;
    std::vector<std::string> ticks;
    dlg.Grid->OnCheckBoxClick = [&](int32_t col, int32_t row, bool state) {
        ticks.push_back(std::to_string(col) + "," + std::to_string(row) + (state ? " on" : " off"));
    };
    RunWith(dlg, [&](Form& f) {
        ui::driver::tickCell(f, "Grid", 2, 1);
        ui::driver::tickCell(f, "Grid", 2, 3);
        // Space acts on the current cell, which the last tick left at 2,3, so it turns that box
        // off again.
        f.press("Space");
        // Column 1 has no check boxes, and the driver fails rather than clicking a plain cell.
        EXPECT_THROW(ui::driver::tickCell(f, "Grid", 1, 1), EDriverFailure);
    });
    EXPECT_EQ(ticks, (std::vector<std::string>{"2,1 on", "2,3 on", "2,3 off"}));
    bool checked = false;
    // The return value and the state are separate answers: checked is filled in by the call, so
    // both are tested.
    EXPECT_TRUE(dlg.Grid->GetCheckBoxState(2, 1, checked));
    EXPECT_TRUE(checked);
}

TEST(StringGridControl, HeaderClicksAndRangeSelection) {
    TTableDlg dlg;
    RunWith(dlg, [&](Form& f) {
        ui::driver::clickGridHeader(f, "Grid", 3);
        ui::driver::clickCell(f, "Grid", 1, 1);
        // Shift keeps 1,1 as the anchor and stretches the selection to 3,3.
        ui::driver::clickCell(f, "Grid", 3, 3, ssShift);
        // Rows run from 0 to 3, so Down has nowhere to go and must leave the selection alone. The
        // cast passes a key code where other steps pass a key's name.
        f.press(WORD(win::VK_DOWN), ssShift); // already on the last row
    });
    EXPECT_EQ(dlg.Log.front(), "header 3");
    // A header click reports itself as a header first and then as an ordinary click in row 0.
    EXPECT_EQ(dlg.Log[1], "click 3,0");
    EXPECT_EQ(dlg.Grid->Selection(), (TGridRect{1, 1, 3, 3}));
    EXPECT_EQ(dlg.Grid->SelectedRowCount(), 3);
}

TEST(StringGridControl, EscapeWithoutAnEditStillCancelsTheDialog) {
    TTableDlg dlg;
    EXPECT_EQ(RunWith(
                  dlg,
                  [&](Form& f) {
                      ui::driver::clickCell(f, "Grid", 1, 1);
                      // Typing on a selected cell opens the editor; as the edit is cancelled, the
                      // 7 never reaches the cell.
                      f.type("Grid", "7");
                      f.escape(); // ends the edit only
                      EXPECT_FALSE(dlg.Grid->Editing());
                      // With no edit to end, the key goes on to the button marked as Cancel, which
                      // closes the dialog. That is why the helper is told not to press OK.
                      f.escape();
                  },
                  false),
              mrCancel);
    EXPECT_EQ(dlg.Grid->Cells(1, 1), "1.0000");
}

TEST(StringGridControl, ColourPickerGridPicksByClickOrSpace) {
    // The palette's way: no fixed cells, nothing editable, the owner acts on click and Space.
    TForm dlg(nullptr);
    dlg.SetName("PickDlg");
    dlg.SetBounds(0, 0, 400, 200);
    auto* grid = dlg.add<TAdvStringGrid>("Palette", {0, 0, 300, 150});
    grid->SetColCount(10);
    grid->SetRowCount(5);
    // Without fixed cells, 0,0 is an ordinary cell that can be clicked and made current.
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->DefaultColWidth = grid->DefaultRowHeight = 30;
    dlg.add<TButton>("OKBtn", {8, 160, 75, 25}, mrOk);
    std::vector<int32_t> picked;
    // Numbers the cells from 1 along each row of ten: 0,0 gives 1, and column 9 of row 4 gives 40
    // + 9 + 1 = 50.
    grid->OnClickCell = [&](TObject*, int32_t row, int32_t col) { picked.push_back(row * 10 + col + 1); };
    // Left passes through here too but picks nothing. It moves the current cell to column 8, so
    // Space then adds 49.
    grid->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        if (key == win::VK_SPACE) picked.push_back(grid->Row() * 10 + grid->Col() + 1);
    };
    TUserDriver driver;
    driver.answer("PickDlg", [&](Form& f) {
        ui::driver::clickCell(f, "Palette", 0, 0);
        ui::driver::clickCell(f, "Palette", 9, 4);
        f.press("Left");
        f.press("Space");
        f.ok();
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(picked, (std::vector<int32_t>{1, 50, 49}));
}

TEST(StringGridControl, PaintsCellColoursAndHandsCellsToTheOwner) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    // At 30 a cell, 75 by 45 shows columns 0 to 2 and rows 0 and 1, with the last of each cut off.
    auto* grid = form.add<TAdvStringGrid>("Palette", {0, 0, 75, 45});
    grid->SetColCount(10);
    grid->SetRowCount(5);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->DefaultColWidth = grid->DefaultRowHeight = 30;
    // Gives each cell a colour made from its column and row, so a recorded fill can be traced back
    // to its cell.
    grid->OnGetCellColor = [](int32_t col, int32_t row, win::COLORREF& color) {
        color = win::RGB(10 * col, 10 * row, 1);
    };
    std::vector<std::string> drawn;
    gdi::Recorder recorder;
    gdi::DeviceContext dc(recorder);
    form.PaintTo(dc, 0, 0);
    // Returns the first fill in that colour, or an empty rectangle when there is none, which is
    // how an unpainted cell is recognised.
    auto filled = [&](win::COLORREF color) {
        for (const gdi::DrawOp& op : recorder.Ops())
            if (op.Kind == gdi::DrawKind::FillRect && op.Brush.lbColor == color) return op.Rect;
        return win::TRect{};
    };
    // Row 1 is cut off at the bottom and column 2 at the right, so each check measures the side
    // that is whole.
    EXPECT_EQ(filled(win::RGB(10, 10, 1)).Width(), 30);
    EXPECT_EQ(filled(win::RGB(20, 0, 1)).Height(), 30);
    EXPECT_TRUE(filled(win::RGB(30, 0, 1)).IsEmpty()); // outside the window
    // Set after the first painting, so drawn holds the second one only: the visible cells, row by
    // row.
    grid->OnDrawCell = [&](TObject*, int32_t col, int32_t row, TRect) {
        drawn.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    form.PaintTo(dc, 0, 0);
    EXPECT_EQ(drawn, (std::vector<std::string>{"0,0", "1,0", "2,0", "0,1", "1,1", "2,1"}));
}

TEST(StringGridControl, WordWrapBreaksACellTextIntoCentredLines) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto* grid = form.add<TAdvStringGrid>("Headers", {0, 0, 120, 60});
    grid->SetColCount(1);
    grid->SetRowCount(1);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    // Too narrow for the whole text on one line, but wide enough for either word.
    grid->SetColWidths(0, 50);
    grid->SetRowHeights(0, 38);
    grid->SetCells(0, 0, "Rotation (deg)");
    // Paints into a new recorder on each call, so lines from an earlier painting are not counted
    // again.
    const auto lines = [&] {
        gdi::Recorder recorder;
        gdi::DeviceContext dc(recorder);
        form.PaintTo(dc, 0, 0);
        std::vector<std::pair<std::string, int32_t>> texts; // each line and its top
        for (const gdi::DrawOp& op : recorder.Ops())
            if (op.Kind == gdi::DrawKind::Text) texts.emplace_back(op.Text, op.Origin.Y);
        return texts;
    };
    const auto single = lines();
    ASSERT_EQ(single.size(), 1u); // one line, cut at the cell's edge
    grid->WordWrap = true;
    const auto wrapped = lines();
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].first, "Rotation");
    EXPECT_EQ(wrapped[1].first, "(deg)");
    // Measured from the two tops, so the checks do not depend on the font. At a line height of 13,
    // for instance, the first line would start at (38 - 26) / 2 = 6.
    const int32_t lineHeight = wrapped[1].second - wrapped[0].second;
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(wrapped[0].second, (38 - 2 * lineHeight) / 2); // the pair centred in the row
    grid->SetRowHeights(0, lineHeight + 2);
    EXPECT_EQ(lines().size(), 1u); // no room for a second line
}

TEST(StringGridControl, ScreenRectanglesAreTheCellRectanglesAtTheClientOrigin) {
    TTableDlg dlg;
    // Moves the dialog off the screen's corner, so that client and screen coordinates differ and a
    // missing conversion would show.
    dlg.SetBounds(120, 80, 500, 300);
    // Leaves room for two columns and two rows beside the fixed ones, so bringing 4,3 into view
    // scrolls the first ones out.
    dlg.Grid->SetVisibleCells(2, 2);
    dlg.Grid->ScrollInView(4, 3);
    // Covers the fixed corner, a scrolled cell, and one cell each in the fixed column and the
    // fixed row, which scroll in one direction only.
    for (auto [col, row] : {std::pair{0, 0}, {4, 3}, {0, 3}, {3, 0}}) {
        TRect client = dlg.Grid->CellRect(col, row);
        TPoint origin = dlg.Grid->ClientToScreen({client.Left, client.Top});
        EXPECT_EQ(dlg.Grid->ScreenCellRect(col, row),
                  win::Bounds(origin.X, origin.Y, client.Width(), client.Height()));
    }
    EXPECT_EQ(dlg.Grid->ScreenCellRect(1, 1), TRect{}); // scrolled out
}
