/*
 * Exercises the string grid model without a window: cell storage, stored looks, check boxes,
 * editing, selection, filtering and scroll geometry. The grid tests work on a SmallGrid whose cell
 * text spells its own column and row, so a cell that has moved is recognised by its content. Owner
 * callbacks are lambdas that answer through reference arguments, and the model's result is then
 * compared with what they left there. Grid calls take the column before the row, while several
 * events pass the row first, so argument order needs care when adding a case.
 */
#include "platform/ui/packs/StringGridModel.h"

#include <gtest/gtest.h>

using namespace ui::packs;

namespace {

// 4 columns, 6 rows, one fixed row and column; data cells "c,r".
struct SmallGrid {
    TStringGridModel grid;
    SmallGrid() {
        // The size is set before the cells are filled, because a write outside the current grid is
        // dropped.
        grid.SetColCount(4);
        grid.SetRowCount(6);
        // Both flags are added to the default options. Without goEditing no cell can be edited,
        // and the range test needs goRangeSelect.
        grid.SetOptions(grid.Options() | goEditing | goRangeSelect);
        for (int32_t r = 0; r < 6; ++r)
            for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
    }
};

} // namespace

TEST(StringGridModel, KeepsCellsAcrossSizeChangesAndIgnoresCellsOutside) {
    SmallGrid g;
    // Column 9 of 4 and row -1 are both outside: such writes vanish without growing the grid, and
    // such reads give an empty string.
    g.grid.SetCells(9, 1, "x");
    g.grid.SetCells(1, -1, "x");
    EXPECT_EQ(g.grid.Cells(9, 1), "");
    EXPECT_EQ(g.grid.Cells(1, 6), "");
    // Growing to 5 x 8 keeps the old cells in place and leaves the new ones empty, down to the far
    // corner 4,7.
    g.grid.SetRowCount(8);
    g.grid.SetColCount(5);
    EXPECT_EQ(g.grid.Cells(3, 5), "3,5");
    EXPECT_EQ(g.grid.Cells(4, 7), "");
    // The rows below move up by one, so 8 rows become 7 and the text "1,3" is now found in row 2.
    g.grid.RemoveRow(2);
    EXPECT_EQ(g.grid.RowCount(), 7);
    EXPECT_EQ(g.grid.Cells(1, 2), "1,3");
    // With row 0 fixed, two rows leave row 1 as the one place where the current cell can be.
    g.grid.SetRowCount(2);
    EXPECT_EQ(g.grid.Cells(1, 1), "1,1");
    EXPECT_EQ(g.grid.Row(), 1);
}

TEST(StringGridModel, StoredCellLooksGiveWayToTheOwnersEvents) {
    SmallGrid g;
    g.grid.SetCellColor(1, 1, 0xC0C0C0);
    g.grid.SetCellAlignment(2, 1, gaRight);
    g.grid.SetCellHint(3, 1, "stored");
    EXPECT_EQ(g.grid.CellColor(1, 1), 0xC0C0C0u);
    EXPECT_EQ(g.grid.CellColor(1, 2), kGridDefaultColor);
    EXPECT_EQ(g.grid.CellAlignment(2, 1), gaRight);
    EXPECT_EQ(g.grid.CellHint(3, 1), "stored");
    // The argument arrives holding the stored value, so a handler that leaves it alone keeps the
    // stored look. This event passes the column first.
    g.grid.OnGetCellColor = [](int32_t col, int32_t, win::COLORREF& color) {
        if (col == 1) color = 255;
    };
    // Row first here, unlike the colour event. Cell 2,1 has row 1, so its stored gaRight survives,
    // while 2,0 is centred.
    g.grid.OnGetAlignment = [](int32_t row, int32_t, TGridCellAlignment& a) {
        if (row == 0) a = gaCenter;
    };
    // Also row first: CellHint(0, 4) arrives as row 4, column 0 and becomes "Row 4".
    g.grid.OnGridHint = [](int32_t row, int32_t col, std::string& hint) {
        if (col == 0) hint = "Row " + std::to_string(row);
    };
    EXPECT_EQ(g.grid.CellColor(1, 3), 255u);
    EXPECT_EQ(g.grid.CellAlignment(2, 0), gaCenter);
    EXPECT_EQ(g.grid.CellAlignment(2, 1), gaRight);
    EXPECT_EQ(g.grid.CellHint(0, 4), "Row 4");
    EXPECT_EQ(g.grid.CellHint(3, 1), "stored");
}

TEST(StringGridModel, CheckBoxCellsToggleAndReport) {
    SmallGrid g;
    std::vector<std::string> clicks;
    // The flag is the state after the toggle, so a box added as false is logged as "on".
    g.grid.OnCheckBoxClick = [&](int32_t c, int32_t r, bool s) {
        clicks.push_back(std::to_string(c) + "," + std::to_string(r) + (s ? " on" : " off"));
    };
    g.grid.AddCheckBox(2, 1, false);
    g.grid.AddCheckBox(2, 2, true);
    bool state = false;
    // A cell without a check box makes both calls return false, and the failed toggle raises no
    // event.
    EXPECT_FALSE(g.grid.GetCheckBoxState(1, 1, state));
    EXPECT_FALSE(g.grid.ToggleCheckBox(1, 1));
    EXPECT_TRUE(g.grid.ToggleCheckBox(2, 1));
    EXPECT_TRUE(g.grid.ToggleCheckBox(2, 2));
    EXPECT_TRUE(g.grid.GetCheckBoxState(2, 1, state));
    EXPECT_TRUE(state);
    g.grid.SetCheckBoxState(2, 1, false); // in code: no event
    EXPECT_TRUE(g.grid.GetCheckBoxState(2, 1, state));
    EXPECT_FALSE(state);
    // Two entries exactly: neither the failed toggle of 1,1 nor the state set in code was
    // reported.
    EXPECT_EQ(clicks, (std::vector<std::string>{"2,1 on", "2,2 off"}));
    // The check box itself decides the editor type here, with no OnGetEditorType handler assigned.
    EXPECT_EQ(g.grid.EditorType(2, 1), edCheckBox);
    g.grid.RemoveCheckBox(2, 1);
    EXPECT_FALSE(g.grid.HasCheckBox(2, 1));
}

TEST(StringGridModel, DecidesWhichCellsCanBeEdited) {
    struct Case {
        const char* name;
        int32_t col, row;
        // Options to take away from the grid for this case; 0 leaves them all on.
        TGridOptions off;
        TGridEditorType type;
        bool ownerAllows, editable;
    };
    // The refusing cases break one condition at a time and keep the others met, so a failure
    // points at the check that was lost.
    const Case cases[] = {
        {"plain data cell", 1, 1, 0, edNormal, true, true},
        {"fixed column", 0, 1, 0, edNormal, true, false},
        {"fixed row", 1, 0, 0, edNormal, true, false},
        {"editing off", 1, 1, goEditing, edNormal, true, false},
        {"no editor", 1, 1, 0, edNone, true, false},
        {"check box", 1, 1, 0, edCheckBox, true, false},
        {"owner refuses", 1, 1, 0, edComboList, false, false},
        {"drop-down list", 1, 1, 0, edComboList, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGrid g;
        g.grid.SetOptions(g.grid.Options() & ~c.off);
        g.grid.OnGetEditorType = [&](int32_t, int32_t, TGridEditorType& type) { type = c.type; };
        // The owner can only refuse. Its true does not open a fixed cell, as the "fixed column"
        // case shows.
        g.grid.OnCanEditCell = [&](int32_t, int32_t, bool& can) { can = c.ownerAllows; };
        EXPECT_EQ(g.grid.CanEdit(c.col, c.row), c.editable);
    }
}

TEST(StringGridModel, ValidationAcceptsRewritesOrRefusesTheEdit) {
    struct Case {
        const char* typed;
        // Text expected in the cell afterwards, which may be the old text, the typed text as
        // rewritten, or nothing.
        const char* cell;
        bool committed;
    };
    const Case cases[] = {{"12", "12.0", true}, {"abc", "1,1", false}, {"-5", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SmallGrid g;
        // Whatever the handler leaves in value is what gets stored: "12" becomes "12.0", and "-5"
        // is cleared yet still commits, as an empty cell. "abc" is refused, so the cell keeps
        // "1,1".
        g.grid.OnCellValidate = [](int32_t, int32_t, std::string& value, bool& valid) {
            if (value == "abc")
                valid = false;
            else if (value == "12")
                value = "12.0";
            else
                value.clear();
        };
        // Editing starts in the current cell, which is 1,1 in a new grid.
        ASSERT_TRUE(g.grid.BeginEdit());
        g.grid.SetEditText(c.typed);
        // A refusal returns false but still closes the editor, so the typed text is lost and not
        // left open for correction.
        EXPECT_EQ(g.grid.CommitEdit(), c.committed);
        EXPECT_EQ(g.grid.Cells(1, 1), c.cell);
        EXPECT_FALSE(g.grid.Editing());
    }
}

TEST(StringGridModel, MixedCaseEditorCapitalisesEachWord) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A word begins after a space or a hyphen, and its other letters become small. In "2nd" the
    // digit is the first character, so the n stays small, and the double space is kept.
    const Case cases[] = {{"hello WORLD", "Hello World"}, {"x-ray  2nd", "X-Ray  2nd"}, {"", ""}};
    SmallGrid g;
    g.grid.OnGetEditorType = [](int32_t, int32_t, TGridEditorType& type) { type = edMixedCase; };
    for (const Case& c : cases) {
        ASSERT_TRUE(g.grid.BeginEdit());
        g.grid.SetEditText(c.typed);
        // The text is already capitalised while the editor is open, before any commit.
        EXPECT_EQ(g.grid.EditText(), c.shown);
        g.grid.CommitEdit();
        EXPECT_EQ(g.grid.Cells(1, 1), c.shown);
    }
}

TEST(StringGridModel, MovingAsksCellThenRowChangingAndCommitsTheEditFirst) {
    SmallGrid g;
    std::vector<std::string> log;
    bool refuseRow = false;
    g.grid.OnCellValidate = [&](int32_t c, int32_t r, std::string&, bool&) {
        log.push_back("validate " + std::to_string(c) + "," + std::to_string(r));
    };
    // The event gives row before column for both cells; the log turns them round to match the
    // "c,r" form.
    g.grid.OnCellChanging = [&](int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool&) {
        log.push_back("cell " + std::to_string(oldCol) + "," + std::to_string(oldRow) + "->" +
                      std::to_string(newCol) + "," + std::to_string(newRow));
    };
    // Asked only when the row changes, and after the cell event.
    g.grid.OnRowChanging = [&](int32_t oldRow, int32_t newRow, bool& allow) {
        log.push_back("row " + std::to_string(oldRow) + "->" + std::to_string(newRow));
        allow = !refuseRow;
    };
    g.grid.BeginEdit();
    g.grid.SetEditText("new");
    // The open edit is validated and stored first. The row stays 1, so no row event follows.
    EXPECT_TRUE(g.grid.MoveTo(2, 1));
    EXPECT_TRUE(g.grid.MoveTo(2, 3));
    refuseRow = true;
    // The cell event has already been asked when the row is refused, so both lines are in the log
    // although the current cell stays at 2,3.
    EXPECT_FALSE(g.grid.MoveTo(2, 4));
    // A fixed cell is turned down before any event, so the log has no line for it.
    EXPECT_FALSE(g.grid.MoveTo(0, 2)); // a fixed cell
    EXPECT_EQ(g.grid.Row(), 3);
    EXPECT_EQ(g.grid.Cells(1, 1), "new");
    EXPECT_EQ(log, (std::vector<std::string>{"validate 1,1", "cell 1,1->2,1", "cell 2,1->2,3", "row 1->3",
                                             "cell 2,3->2,4", "row 3->4"}));
}

TEST(StringGridModel, RangeSelectionAndNextCell) {
    SmallGrid g;
    // A plain move sets the anchor from which later extending moves measure.
    g.grid.MoveTo(1, 2);
    g.grid.MoveTo(3, 4, true);
    // Left, top, right, bottom, all inclusive: 3 columns by 3 rows make the 9 cells below.
    EXPECT_EQ(g.grid.Selection(), (TGridRect{1, 2, 3, 4}));
    EXPECT_EQ(g.grid.SelectedRowCount(), 3);
    EXPECT_EQ(g.grid.SelectedCellCount(), 9);
    g.grid.MoveTo(2, 1, true); // the anchor stays at 1,2
    // The corners are put in order, so extending upwards from 1,2 to 2,1 still gives a rectangle
    // with its top above its bottom.
    EXPECT_EQ(g.grid.Selection(), (TGridRect{1, 1, 2, 2}));
    g.grid.MoveTo(3, 1);
    EXPECT_EQ(g.grid.SelectedRowCount(), 1);
    // From the last column the move wraps to column 1 of the next row, skipping the fixed column.
    // At 3,5, the last cell, there is nowhere to go.
    EXPECT_TRUE(g.grid.MoveToNextCell());
    EXPECT_EQ(g.grid.Col(), 1);
    EXPECT_EQ(g.grid.Row(), 2);
    g.grid.MoveTo(3, 5);
    EXPECT_FALSE(g.grid.MoveToNextCell());
}

TEST(StringGridModel, MatchesWildcardConditions) {
    struct Case {
        const char* text;
        const char* condition;
        bool match;
    };
    // A star takes any run, even an empty one, a question mark exactly one character, and a
    // semicolon separates alternatives; case is ignored. "abcb" against "a*b" needs the star to
    // try again: stopping at the first b would leave "cb" unmatched. An empty condition does not
    // match "x".
    const Case cases[] = {
        {"  10°", "*°", true},
        {"  10", "*°", false},
        {"Round", "r?und", true},
        {"Round", "R*d;Square", true},
        {"Square", "R*d;Square", true},
        {"Oblong", "R*d;Square", false},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*b*c", true},
        {"abcb", "a*b", true},
        {"ab", "a*b*c", false},
        {"x", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.condition);
        EXPECT_EQ(MatchesFilterCondition(c.text, c.condition), c.match);
    }
}

TEST(StringGridModel, FilterShowsMatchingRowsAndGivesThemBack) {
    SmallGrid g;
    // Rows 2 and 4 become Square, rows 1, 3 and 5 Round.
    for (int32_t r = 1; r < 6; ++r) g.grid.SetCells(1, r, r % 2 ? "Round" : "Square");
    g.grid.Filter = {{1, "Sq*"}};
    g.grid.ApplyFilter();
    EXPECT_TRUE(g.grid.FilterActive());
    // The fixed row and the two matches remain, with real row 2 shown as row 1 and real row 4 as
    // row 2.
    EXPECT_EQ(g.grid.RowCount(), 3);
    EXPECT_EQ(g.grid.Cells(0, 0), "0,0"); // the header stays
    EXPECT_EQ(g.grid.Cells(2, 1), "2,2");
    EXPECT_EQ(g.grid.RealRowIndex(2), 4);
    // A write goes through to the real row, so this text turns up in row 4 once the filter is
    // gone.
    g.grid.SetCells(3, 2, "edited");
    g.grid.RemoveFilter();
    EXPECT_EQ(g.grid.RowCount(), 6);
    EXPECT_EQ(g.grid.Cells(3, 4), "edited");
    EXPECT_EQ(g.grid.Cells(3, 3), "3,3");
}

TEST(StringGridModel, CellRectanglesFollowScrollingWithFixedCellsInPlace) {
    SmallGrid g;
    g.grid.DefaultColWidth = 30;
    g.grid.DefaultRowHeight = 19;
    g.grid.SetColWidths(0, 22);
    g.grid.SetRowHeights(0, 38);
    g.grid.SetVisibleCells(3, 2);
    // Left is 22 + 30 = 52, past the fixed column and column 1; top is 38, below the fixed row.
    EXPECT_EQ(g.grid.CellRect(2, 1), win::Bounds(52, 38, 30, 19));
    // Two rows fit below the fixed one, so row 4 comes into view with row 3 on top. Row 1 then has
    // an empty rectangle, and row 4 starts at 38 + 19 = 57.
    g.grid.ScrollInView(1, 4);
    EXPECT_EQ(g.grid.TopRow(), 3);
    EXPECT_EQ(g.grid.CellRect(1, 1), win::TRect{});
    EXPECT_EQ(g.grid.CellRect(0, 4), win::Bounds(0, 57, 22, 19));
    int32_t col = -1, row = -1;
    // x = 60 lies in column 2 (52 to 82) and y = 60 in scrolled row 4 (57 to 76). A y of 5 is in
    // the fixed row wherever the grid is scrolled, and x = 500 is past the last column, which ends
    // at 112.
    EXPECT_TRUE(g.grid.MouseToCell({60, 60}, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 4);
    EXPECT_TRUE(g.grid.MouseToCell({5, 5}, col, row));
    EXPECT_EQ(row, 0);
    EXPECT_FALSE(g.grid.MouseToCell({500, 5}, col, row));
}
