/*
 * Edits the design rules in a grid with one row per rule. The grid is a working copy: FillGrid
 * loads it from the current rules, GetState_AllControls stores it back, and Save writes the grid's
 * own contents to a file. Open and Reset change the rules first and then refill the grid, which
 * replaces edits not yet stored. Rows map to rules through RuleOfRow, with row 0 as the heading. A
 * cell still being typed in has to be committed before the grid is read or refilled.
 */
#include "dialogs/editing/rules/DRCCheckDlg.h"

#include "camdata/QuillonUtils.h"
#include "dialogs/editing/rules/DRCRules.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"

#include <array>

namespace dialogs {
namespace {

using ui::packs::TGridCellAlignment;
using ui::packs::TGridEditorType;

constexpr const char* kCaption = "PCB Design Check / Fix";
constexpr const char* kFileFilter = "Plotwise! DRC Settings (*.drc)|*.drc";
constexpr const char* kFileExtension = "drc";
constexpr const char* kProposedFileName = "job.drc";
constexpr const char* kOpenError = "Error occurred when opening the file: ";
constexpr const char* kCreateError = "Error occurred when creating the file: ";
constexpr const char* kVersionError =
    "Error reading the version line. The format should be as follows: VERSION: %d,\n"
    "where %d is an integer number.";

// The values are the grid's column numbers and also index kHeadings, kWidths and kHints. A new
// column goes before kColumnCount and needs an entry in each array, since a missing one would be a
// null text or a zero width.
enum TColumn : int32_t { kNumberCol, kDescriptionCol, kCheckCol, kSizeCol, kFixCol, kColumnCount };

constexpr std::array<const char*, kColumnCount> kHeadings{"#", "Description", "Check", "Size (mills)",
                                                          "Auto Fix"};
constexpr std::array<int32_t, kColumnCount> kWidths{30, 220, 60, 60, 60};
constexpr std::array<const char*, kColumnCount> kHints{
    "DRC Number", "Description for the DRC Rule", "Check the PCB for this rule or not", "Admited Tolerance",
    "Auto Fix the problems that were encountered or not"};
constexpr const char* kCheckHeaderHint = "Click the left mouse button to toggle\n\rthe DRC Check ON / OFF";
constexpr const char* kFixHeaderHint = "Click the left mouse button to toggle\n\rthe DRC Auto Fix ON / OFF";

constexpr int32_t kHeaderHeight = 32;
constexpr int32_t kRowHeight = 19;
// A COLORREF keeps red in its lowest byte, which makes no difference for these greys with three
// equal bytes.
constexpr win::COLORREF kDescriptionColor = 0xC0C0C0; // silver
constexpr win::COLORREF kNoSizeColor = 0x808080;      // grey

bool IsCheckColumn(int32_t col) {
    return col == kCheckCol || col == kFixCol;
}

} // namespace

TDRCCheckDlg::TDRCCheckDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(450);
    SetClientHeight(465);
    OpenBtn->SetCaption("&Open...");
    SaveBtn->SetCaption("&Save...");
    ResetBtn->SetCaption("&Reset");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // A button takes the focus from the grid, which ends the cell being typed in first.
    OpenBtn->OnClick = [this](ui::TObject*) {
        DRCGrid->CommitEdit();
        OpenBtnClick();
    };
    SaveBtn->OnClick = [this](ui::TObject*) {
        DRCGrid->CommitEdit();
        SaveBtnClick();
    };
    ResetBtn->OnClick = [this](ui::TObject*) {
        DRCGrid->CommitEdit();
        ResetBtnClick();
    };
    SetUpGrid();
}

// The grid's callbacks do not agree on argument order: alignment, hint, edit permission and click
// take the row first, while colour, editor type and validation take the column first. Both are
// int32_t, so the compiler does not notice a swap.
void TDRCCheckDlg::SetUpGrid() {
    DRCGrid->SetColCount(kColumnCount);
    DRCGrid->SetRowCount(2);
    DRCGrid->SetFixedCols(1);
    DRCGrid->SetFixedRows(1);
    DRCGrid->SetOptions(ui::packs::goEditing | ui::packs::goGridLines);
    DRCGrid->SetShowHint(true);
    DRCGrid->DefaultRowHeight = kRowHeight;
    DRCGrid->SetRowHeights(0, kHeaderHeight);
    for (int32_t col = 0; col < kColumnCount; ++col) {
        DRCGrid->SetColWidths(col, kWidths[size_t(col)]);
        DRCGrid->SetCells(col, 0, kHeadings[size_t(col)]);
    }
    DRCGrid->OnGetAlignment = [](int32_t row, int32_t col, TGridCellAlignment& alignment) {
        alignment = row > 0 && col == kDescriptionCol ? ui::packs::gaLeft : ui::packs::gaCenter;
    };
    DRCGrid->OnGetCellColor = [](int32_t col, int32_t row, win::COLORREF& color) {
        // The heading row stands for no rule, so it leaves before RuleOfRow is asked.
        if (row == 0) return;
        if (col == kDescriptionCol) color = kDescriptionColor;
        // Grey marks the size cells that OnCanEditCell below refuses to edit; both use the same
        // test.
        if (col == kSizeCol && !RuleHasSize(RuleOfRow(row))) color = kNoSizeColor;
    };
    DRCGrid->OnGridHint = [](int32_t row, int32_t col, std::string& hint) {
        // Keeps a column outside the grid from indexing kHints.
        if (col < 0 || col >= kColumnCount) return;
        hint = kHints[size_t(col)];
        if (row == 0 && col == kCheckCol) hint = kCheckHeaderHint;
        if (row == 0 && col == kFixCol) hint = kFixHeaderHint;
    };
    DRCGrid->OnCanEditCell = [](int32_t row, int32_t col, bool& canEdit) {
        // Numbers and descriptions stay read only, and a size can be typed only where the rule has
        // one.
        canEdit = IsCheckColumn(col) || (col == kSizeCol && RuleHasSize(RuleOfRow(row)));
    };
    DRCGrid->OnGetEditorType = [](int32_t col, int32_t, TGridEditorType& editor) {
        if (IsCheckColumn(col)) editor = ui::packs::edCheckBox;
    };
    DRCGrid->OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool& valid) {
        DRCGridCellValidate(col, row, value, valid);
    };
    DRCGrid->OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) { DRCGridClickCell(row, col); };
}

bool TDRCCheckDlg::SetState_AllControls() {
    FillGrid();
    return true;
}

bool TDRCCheckDlg::GetState_AllControls() {
    DRCGrid->CommitEdit(); // as the OK button took the focus
    // Stores every row, changed or not, starting below the heading.
    for (int32_t row = 1; row < DRCGrid->RowCount(); ++row)
        StoreDRCRule(RuleOfRow(row), Ticked(kCheckCol, row), Ticked(kFixCol, row),
                     DRCGrid->Cells(kSizeCol, row));
    return true;
}

void TDRCCheckDlg::FillGrid() {
    // Shrinking to the heading and one row drops the old rows from 2 on. Row 1 survives the
    // shrink, so it is cleared separately before the refill.
    DRCGrid->SetRowCount(2);
    DRCGrid->ClearRow(1);
    for (int32_t row = 1; row <= kDRCRowCount; ++row) {
        // Row 1 already exists; each later row is added just before it is filled, so at row 2 the
        // count becomes 3, heading included.
        if (row > 1) DRCGrid->SetRowCount(row + 1);
        const int32_t rule = RuleOfRow(row);
        const TDRCRuleState state = ReadDRCRule(rule);
        DRCGrid->SetCells(kNumberCol, row, std::to_string(row));
        DRCGrid->SetCells(kDescriptionCol, row, DRCRule(rule).Description);
        DRCGrid->AddCheckBox(kCheckCol, row, state.Check);
        DRCGrid->SetCells(kSizeCol, row, state.Size);
        DRCGrid->AddCheckBox(kFixCol, row, state.Fix);
    }
}

// A cell without a check box counts as not ticked, because the state is looked at only when the
// grid reports one.
bool TDRCCheckDlg::Ticked(int32_t col, int32_t row) const {
    bool checked = false;
    return DRCGrid->GetCheckBoxState(col, row, checked) && checked;
}

// Takes the texts and ticks as the grid shows them, so a saved file includes edits that OK has not
// stored yet.
std::vector<TDRCRecord> TDRCCheckDlg::GridRecords() const {
    std::vector<TDRCRecord> records;
    for (int32_t row = 1; row < DRCGrid->RowCount(); ++row)
        records.push_back({DRCGrid->Cells(kDescriptionCol, row), DRCGrid->Cells(kSizeCol, row),
                           Ticked(kCheckCol, row), Ticked(kFixCol, row)});
    return records;
}

void TDRCCheckDlg::OpenBtnClick() {
    ui::TOpenDialog dialog(this);
    dialog.SetFilter(kFileFilter);
    dialog.SetDefaultExt(kFileExtension);
    dialog.SetFileName(kProposedFileName);
    if (!dialog.Execute()) return;
    // A file that cannot be opened leaves the grid and its edits alone. After a bad version line
    // the message is shown and the grid is still refilled, so it shows the rules as the read left
    // them.
    switch (ReadDRCRuleFile(dialog.FileName())) {
    case TDRCFileRead::CannotOpen:
        ui::MessageDlg(kOpenError + dialog.FileName(), ui::mtError, {ui::mbOK}, 0);
        return;
    case TDRCFileRead::BadVersion:
        ui::ShowMessage(kVersionError);
        break;
    case TDRCFileRead::Read:
        break;
    }
    FillGrid();
}

void TDRCCheckDlg::SaveBtnClick() {
    ui::TSaveDialog dialog(this);
    dialog.SetFilter(kFileFilter);
    dialog.SetDefaultExt(kFileExtension);
    dialog.SetFileName(kProposedFileName);
    dialog.SetOptions(ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
    if (!dialog.Execute()) return;
    // A failed write is only reported; the dialog stays open with the grid unchanged, so another
    // name can be tried.
    if (!WriteDRCRuleFile(dialog.FileName(), GridRecords()))
        ui::MessageDlg(kCreateError + dialog.FileName(), ui::mtError, {ui::mbOK}, 0);
}

void TDRCCheckDlg::ResetBtnClick() {
    ResetDRCRules();
    FillGrid();
}

// A click on the Check or Auto Fix heading inverts each box of that column by itself instead of
// setting all alike: on, off, on becomes off, on, off.
void TDRCCheckDlg::DRCGridClickCell(int32_t row, int32_t col) {
    if (row != 0 || !IsCheckColumn(col)) return;
    for (int32_t r = 1; r < DRCGrid->RowCount(); ++r) {
        bool checked = false;
        // Rows whose cell has no check box are passed over.
        if (DRCGrid->GetCheckBoxState(col, r, checked)) DRCGrid->SetCheckBoxState(col, r, !checked);
    }
}

// Only sizes are checked; other columns leave with valid as the grid set it.
void TDRCCheckDlg::DRCGridCellValidate(int32_t col, int32_t, std::string& value, bool& valid) {
    if (col != kSizeCol) return;
    double size = 0;
    // A text that is no number is refused like a negative one, so no cell shows what OK
    // would store as 0.0.
    valid = TryFloatFromText(value, size) && size >= 0;
    // An accepted size is rewritten with one decimal, so "8" becomes "8.0" and the column stays
    // uniform; a refused text is left as typed.
    if (valid) value = FixedText(size, 1);
}

} // namespace dialogs
