// The commands around the aperture grid: go to, next undefined, delete unused, the shape
// parameters, filters, the pop-up menus and keys, and copy, cut and paste of rows.
#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/ToolTableData.h"
#include "dialogs/output/apertures/ApertureTexts.h"
#include "dialogs/output/apertures/AperturesDlg.h"
#include "dialogs/output/apertures/ModifyParamsDlg.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/ui/Screen.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <array>

namespace dialogs {
namespace {

using camvyro::kFirstDCode;
using camvyro::kLastDCode;
constexpr uint8_t kParamsLimit = 255;
// One alternative for each length, two, three or four characters before the degree sign, which are
// the digit counts from D10 to D9999. The sign is what marks a used D-code, so the pattern has to
// change together with the cell text.
constexpr const char* kUsedPatterns = "??°;???°;????°";
// A defined row is recognised by the first letter of its shape cell. A shape name that starts with
// another letter needs its own entry here, or the filter will not show it.
constexpr const char* kDefinedPatterns = "B*;C*;D*;E*;H*;M*;O*;P*;R*;S*;T*;U*";
// Joins the cells in RowLine and splits them again in PasteApertureRows. A shape, size or rotation
// text that contained it would shift the fields after it.
constexpr const char* kRowSeparator = "|";

// The hourglass while a filter works, the previous cursor afterwards.
class TBusyCursor {
public:
    // The initialiser reads the old cursor before the body sets the hourglass; the destructor puts
    // it back however the block is left.
    TBusyCursor() : saved(ui::ScreenInstance().Cursor()) { ui::ScreenInstance().SetCursor(ui::crHourGlass); }
    ~TBusyCursor() { ui::ScreenInstance().SetCursor(saved); }
    // A copy would restore the cursor a second time, so copying is ruled out.
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    ui::TCursor saved;
};

} // namespace

// Creates both menus and connects the buttons, the go-to box and the grid to the methods below.
// The menu pointers have no initial value in the class, so this has to run before anything that
// uses them, such as GridMouseDown or DcodeFilterBtnClick.
void TAperturesDlg::SetUpCommands() {
    teApertPopupMenu = new ui::packs::TTePopupMenu(this);
    teApertPopupMenu->SetName("teApertPopupMenu");
    teCopyItem = teApertPopupMenu->AddItem("Copy", [this](ui::TObject*) { CopyApertureRows(); });
    teCutItem = teApertPopupMenu->AddItem("Cut", [this](ui::TObject*) { CutApertureRows(); });
    teApertPopupMenu->AddItem("-");
    tePasteItem = teApertPopupMenu->AddItem("Paste", [this](ui::TObject*) { PasteApertureRows(); });
    teCopyItem->SetName("teCopyItem"), teCutItem->SetName("teCutItem"), tePasteItem->SetName("tePasteItem");

    teFilterPopupMenu = new ui::packs::TTePopupMenu(this);
    teFilterPopupMenu->SetName("teFilterPopupMenu");
    AllMenuItem = teFilterPopupMenu->AddItem("All...", [this](ui::TObject*) { ApplyFilter(kFilterAll); });
    UsedOnlyMenuItem =
        teFilterPopupMenu->AddItem("Used Only...", [this](ui::TObject*) { ApplyFilter(kFilterUsedOnly); });
    UsedDefinedMenuItem = teFilterPopupMenu->AddItem(
        "Used or Defined...", [this](ui::TObject*) { ApplyFilter(kFilterUsedOrDefined); });
    AllMenuItem->SetName("AllMenuItem"), UsedOnlyMenuItem->SetName("UsedOnlyMenuItem");
    UsedDefinedMenuItem->SetName("UsedDefinedMenuItem");
    // A right click on the dialog itself offers the filters.
    SetPopupMenu(teFilterPopupMenu);

    teGotoBtn->OnClick = [this](ui::TObject*) { GotoBtnClick(); };
    // Return in the box works like the button. Setting the key to 0 consumes it, and the focus
    // moves to the grid even when GotoBtnClick returns early on an empty text.
    teGotoEdt->OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
        if (key != win::VK_RETURN) return;
        key = 0;
        GotoBtnClick();
        AperturesGrid->SetFocus();
    };
    teNextUndefBtn->OnClick = [this](ui::TObject*) { NextUndefBtnClick(); };
    teDeleteUnusedBtn->OnClick = [this](ui::TObject*) { DeleteUnusedBtnClick(); };
    teModifyParamsBtn->OnClick = [this](ui::TObject*) {
        ModifyParams();
        AperturesGrid->SetFocus();
    };
    teDcodeFilterBtn->OnClick = [this](ui::TObject*) { DcodeFilterBtnClick(); };

    // This event passes the row before the column. Row 0 is the header, and a click on the
    // parameters cell opens the dialog only when the row's shape takes parameters.
    AperturesGrid->OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) {
        if (row >= 1 && col == kParamsCol && IsParametricShape(RowShape(row))) ModifyParams();
    };
    AperturesGrid->OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState shift) {
        GridKeyDown(key, shift);
    };
    AperturesGrid->OnMouseDown = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState, int32_t,
                                        int32_t) { GridMouseDown(button); };
    // Works from the row being entered, not from the grid's current one, and leaves the bool alone
    // so that the move goes ahead.
    AperturesGrid->OnRowChanging = [this](int32_t, int32_t newRow, bool&) {
        UpdateModifyParamsBtn(newRow);
        PreviewRow(newRow);
    };
    AperturesGrid->OnCellChanging = [this](int32_t, int32_t, int32_t newRow, int32_t, bool&) {
        UpdateModifyParamsBtn(newRow);
    };
}

void TAperturesDlg::UpdateModifyParamsBtn(int32_t Row) {
    teModifyParamsBtn->SetEnabled(IsParametricShape(RowShape(Row)));
}

void TAperturesDlg::GotoBtnClick() {
    // Rows and D-codes only correspond while every row is shown.
    if (filterState != kFilterAll) return;
    const std::string& text = teGotoEdt->Text();
    if (text.empty()) return;
    int32_t dcode = 0;
    // Text that is no number becomes 0, which the clamp raises to D10; 12000 comes down to D9999.
    // The command therefore always lands on an existing row.
    if (!TryIntegerFromText(text, dcode)) dcode = 0;
    dcode = std::clamp(dcode, kFirstDCode, kLastDCode);
    // Row 0 is the header, so D10 is row 1 and D25 is row 16.
    const int32_t row = dcode - kFirstDCode + 1;
    AperturesGrid->ScrollInView(kShapeCol, row);
    AperturesGrid->MoveTo(kShapeCol, row);
    if (Visible()) AperturesGrid->SetFocus();
    // The current aperture is a zero-based index, not a D-code: D25 is stored as 15.
    info->DocumentData.CurrentAperture = dcode - kFirstDCode;
    UpdateModifyParamsBtn(row);
}

// Steps through the undefined apertures, starting one row behind the last hit and wrapping to the
// top. It remembers its place in nextUndefinedRow and leaves the actual move to GotoBtnClick.
void TAperturesDlg::NextUndefBtnClick() {
    if (filterState != kFilterAll) return;
    const int32_t last = AperturesGrid->RowCount() - 1;
    // Returns the first undefined row from the given one down, or 0 for none, which cannot be
    // mistaken for a hit because row 0 is the header.
    const auto search = [this, last](int32_t from) {
        for (int32_t row = from; row <= last; ++row)
            if (RowEntry(row).Record.Shape == kShapeUndefined) return row;
        return 0;
    };
    // After a hit on row 5 the search goes on at row 6; past the last row it starts again at row
    // 1.
    nextUndefinedRow = nextUndefinedRow + 1 > last ? 1 : nextUndefinedRow + 1;
    int32_t found = search(nextUndefinedRow);
    // Nothing further down: a second pass from row 1 catches the rows above the starting point.
    // The assignment in the argument resets the remembered row as well.
    if (!found && HasUndefinedAperture()) found = search(nextUndefinedRow = 1);
    if (!found) {
        // No undefined row is left, so the button goes grey. ApplyFilter works its state out
        // again.
        teNextUndefBtn->SetEnabled(false);
        return;
    }
    nextUndefinedRow = found;
    // GotoBtnClick takes its target from this box, so the text must be set first. Row 16 has index
    // 15 and gives 25.
    teGotoEdt->SetText(std::to_string(RowApertureIndex(found) + kFirstDCode));
    GotoBtnClick();
    AperturesGrid->SetFocus();
}

// A row command rewrites cells itself: an editor left open on one of them (the shape list
// opens on entry) would put its old text back when it closes.
void TAperturesDlg::DropCellEdit() {
    if (AperturesGrid->Editing()) AperturesGrid->CancelEdit();
}

// No primitive flashes the NC tools' apertures or the polygon fill and cut-out pairs, yet the
// drill output and the polygon writer need them: they count as used.
void TAperturesDlg::DeleteUnusedBtnClick() {
    DropCellEdit();
    // Zero is no D-code, so an element that the query leaves alone protects no row.
    std::array<int32_t, 4> polygonDCodes{};
    CAMApi::CAMAPI_QueryDocumentData_GetPolyApts(info->CurrentDocument, polygonDCodes.data());
    for (int32_t row = 1; row < AperturesGrid->RowCount(); ++row) {
        TApertElement& entry = RowEntry(row);
        const int32_t index = RowApertureIndex(row);
        // The engine's list holds D-codes while the index counts from zero, hence the added first
        // D-code.
        const bool polygonAperture =
            std::find(polygonDCodes.begin(), polygonDCodes.end(), index + kFirstDCode) != polygonDCodes.end();
        if (entry.Used || index >= kFirstToolAperture || polygonAperture) continue;
        // The table entry and the grid cells are two copies of the row and have to be cleared
        // together.
        ResetApertureElement(entry);
        ClearApertureRow(row);
    }
    // The current row may be among those cleared, so its preview is drawn again.
    PreviewRow(AperturesGrid->Row());
}

// Opens the parameters dialog just below the current row's parameters cell. The dialog works on a
// copy of the text, so the cell and the entry change only after an answer of 1, although the row
// has already become the current aperture by then.
void TAperturesDlg::ModifyParams() {
    DropCellEdit();
    const int32_t row = AperturesGrid->Row();
    const int32_t index = RowApertureIndex(row);
    info->DocumentData.CurrentAperture = index;
    const ui::TRect cell = AperturesGrid->ScreenCellRect(kParamsCol, row);
    std::string params = AperturesGrid->Cells(kParamsCol, row);
    if (RunModifyParamsDialog(cell.Left, cell.Bottom, AperturesGrid->Cells(kShapeCol, row),
                              AperturesGrid->Cells(kSizeCol, row), params, kParamsLimit) != 1)
        return;
    AperturesGrid->SetCells(kParamsCol, row, params);
    TApertElement& entry = RowEntry(row);
    // Flags the row as changed, so that it is among those sent to the engine on OK. The text is in
    // display units, and Factor relates them to the entry's values.
    entry.Modified = 1;
    ApertureParamsFromText(entry, params, Factor());
    DrawAperturePreview(entry, index);
}

// Handles the keys of the grid. A key set to 0 is consumed; the header row has no commands.
void TAperturesDlg::GridKeyDown(ui::WORD& Key, ui::TShiftState Shift) {
    const int32_t row = AperturesGrid->Row();
    if (row < 1) return;
    const bool onParams = AperturesGrid->Col() == kParamsCol && IsParametricShape(RowShape(row));
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    // On the parameters cell of a parametric shape, Return accepts the whole dialog, while Space
    // and Insert open the parameters.
    if (Key == win::VK_RETURN && onParams) {
        Key = 0;
        SetModalResult(ui::mrOk);
    } else if ((Key == win::VK_SPACE || Key == win::VK_INSERT) && onParams) {
        ModifyParams();
        // The key is not consumed here: Insert leaves this handler as Space.
        Key = win::VK_SPACE;
    } else if (Key == win::VK_ESCAPE) {
        AperturesGrid->SetFocus();
    } else if (ctrl && (Key == 'C' || Key == 'X' || Key == 'V')) {
        if (Key == 'C') CopyApertureRows();
        if (Key == 'X') CutApertureRows();
        if (Key == 'V') PasteApertureRows();
        Key = 0;
    }
}

// Prepares the menu before the button is released: with rows selected the row commands, otherwise
// the filters.
void TAperturesDlg::GridMouseDown(ui::TMouseButton Button) {
    if (Button != ui::mbRight) return;
    teCopyItem->SetShortCut(ui::ShortCut('C', ui::ssCtrl));
    teCutItem->SetShortCut(ui::ShortCut('X', ui::ssCtrl));
    tePasteItem->SetShortCut(ui::ShortCut('V', ui::ssCtrl));
    const bool rows = AperturesGrid->SelectedRowCount() >= 1;
    teCopyItem->SetEnabled(rows);
    teCutItem->SetEnabled(rows);
    // Paste needs a selection as its target and at least one line from an earlier copy or cut.
    tePasteItem->SetEnabled(rows && clipboard->Count() > 0);
    // The release pops the grid's menu up at the mouse.
    AperturesGrid->SetPopupMenu(rows ? teApertPopupMenu : teFilterPopupMenu);
}

// Greys the item of the filter in force and drops the menu at the button's lower left corner.
void TAperturesDlg::DcodeFilterBtnClick() {
    AllMenuItem->SetEnabled(filterState != kFilterAll);
    UsedOnlyMenuItem->SetEnabled(filterState != kFilterUsedOnly);
    UsedDefinedMenuItem->SetEnabled(filterState != kFilterUsedOrDefined);
    const ui::TPoint corner = teDcodeFilterBtn->ClientToScreen({0, teDcodeFilterBtn->Height()});
    teFilterPopupMenu->Popup(corner.X, corner.Y);
}

// Replaces the filter in force; filters do not add up, because the old condition is removed and
// cleared before a new one is set. The inner block ends before the focus and preview calls, so the
// normal cursor is back by then.
void TAperturesDlg::ApplyFilter(uint8_t State) {
    {
        TBusyCursor busy;
        filterState = State;
        teGotoBtn->SetEnabled(State == kFilterAll);
        teGotoEdt->SetEnabled(State == kFilterAll);
        AperturesGrid->RemoveFilter();
        AperturesGrid->Filter.clear();
        if (State != kFilterAll) {
            // Used Only tests the D-code cell for the degree sign, the other filter tests the
            // shape cell for a known first letter.
            const bool used = State == kFilterUsedOnly;
            AperturesGrid->Filter.push_back(
                {used ? kDCodeCol : kShapeCol, used ? kUsedPatterns : kDefinedPatterns});
            AperturesGrid->ApplyFilter();
        }
        // The scan for undefined rows runs only when all rows are shown, since the command does
        // nothing under a filter.
        teNextUndefBtn->SetEnabled(State == kFilterAll && HasUndefinedAperture());
    }
    AperturesGrid->SetFocus();
    PreviewRow(AperturesGrid->Row());
}

// A row as clipboard text: shape, size, rotation and parameters. The D-code is left out so that
// the line can be pasted on another row. Shape S, size 50, rotation 90 and no parameters give
// "S|50|90|".
std::string TAperturesDlg::RowLine(int32_t Row) const {
    std::string line = AperturesGrid->Cells(kShapeCol, Row);
    for (int32_t col = kSizeCol; col < kColumnCount; ++col)
        line += kRowSeparator + AperturesGrid->Cells(col, Row);
    return line;
}

// The rows of the selected range: the clipboard commands act on what the user selected,
// whichever way the range was dragged.
void TAperturesDlg::VisitSelectedRows(bool Cut) {
    DropCellEdit();
    // Each copy or cut replaces the clipboard, even when no row of the selection ends up in it.
    clipboard->Clear();
    const ui::packs::TGridRect selection = AperturesGrid->Selection();
    // Limits the range to real rows and keeps the header out.
    const int32_t first = std::max(1, selection.Top);
    const int32_t last = std::min(AperturesGrid->RowCount() - 1, selection.Bottom);
    for (int32_t row = first; row <= last; ++row) {
        const int32_t shape = RowShape(row);
        if (shape == kNoAperture) continue;
        TApertElement& entry = RowEntry(row);
        if (!Cut) {
            if (shape != kShapeCustom) clipboard->Add(RowLine(row));
            continue;
        }
        if (entry.Record.Shape != kShapeCustom) clipboard->Add(RowLine(row));
        // A used aperture is copied by a cut but stays in the table, because primitives still
        // refer to it.
        if (!entry.Used) {
            ResetApertureElement(entry);
            ClearApertureRow(row);
        }
    }
    if (Cut) PreviewRow(AperturesGrid->Row());
}

void TAperturesDlg::CopyApertureRows() {
    VisitSelectedRows(false);
}

void TAperturesDlg::CutApertureRows() {
    VisitSelectedRows(true);
}

// Writes the clipboard lines downwards from the current row, into the grid and into the entries.
void TAperturesDlg::PasteApertureRows() {
    DropCellEdit();
    const int32_t count = clipboard->Count();
    const int32_t current = AperturesGrid->Row();
    // All lines must fit or none is pasted. With 10 rows including the header, row 8 takes two
    // lines but not three.
    if (current + count > AperturesGrid->RowCount()) return;
    const double factor = Factor();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t row = current + i;
        TApertElement& entry = RowEntry(row);
        // A used row is left as it is but still consumes its line, so the lines after it keep
        // their distance.
        if (entry.Used) continue;
        std::string fields[4];
        std::string_view line = clipboard->Strings(i);
        for (int32_t f = 0; f < 4; ++f) {
            // The first three fields end at a separator and the fourth takes the rest; a line that
            // is too short leaves the remaining fields empty. The cell written follows from the
            // field number, so the order must match RowLine and the columns.
            const size_t bar = f < 3 ? line.find(kRowSeparator) : std::string_view::npos;
            fields[f] = std::string(line.substr(0, bar));
            line = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
            AperturesGrid->SetCells(kShapeCol + f, row, fields[f]);
        }
        entry.Record.Shape = ApertureShapeIndex(fields[0]);
        ApertureSizeFromText(entry, fields[1], factor);
        ApertureParamsFromText(entry, fields[3], factor);
        entry.Modified = 1;
        // The preview shows the current row, so only the first line can affect it.
        if (row == current) DrawAperturePreview(entry, RowApertureIndex(row));
    }
}

} // namespace dialogs
