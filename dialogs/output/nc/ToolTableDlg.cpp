/*
 * Shows the engine's tool records as an editable grid and carries the edits back in two stages.
 * The constructor fills data from the engine, SetState_AllControls turns the records into cells,
 * and the cell events tidy the texts and set a record's Modified flag. ReadToolGrid then copies
 * the marked rows into the records, and GetState_AllControls sends these to the engine before it
 * reassigns apertures. Lengths are divided by factor on the way to a cell and multiplied by it on
 * the way back. Row n, record n and sizeAtLoad entry n belong to the same tool.
 */
#include "dialogs/output/nc/ToolTableDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/ApertureInfo.h"
#include "dialogs/output/nc/MillRouteTableFile.h"
#include "dialogs/output/nc/NCToolEntries.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"
#include "platform/win/Buffer.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <cstdio>

namespace dialogs {
namespace {

using ui::packs::TGridCellAlignment;
using ui::packs::TGridEditorType;

// The order is the column order of the grid and the index into the widths, headings and hints
// below. kSize to kZAxis must stay adjacent, because the metric headings are set by a loop over
// that range.
enum TColumn : int32_t { kNumber, kSize, kComp, kFeed, kSpeed, kZAxis, kPlated, kDCode, kComments, kColumns };
// Row 0 holds the headings, so a tool's number is also its row.
constexpr int32_t kRows = kToolUpperBound + 1;

constexpr std::array<int32_t, kColumns> kWidths{22, 55, 55, 60, 55, 55, 55, 90, 118};
constexpr std::array<const char*, kColumns> kInchHeadings{
    "#",      "Size (Inch)", "Comp. (Inch)", "Feed (Inch/Min)", "Speed (RPM)", "Z-Axis (Inch)",
    "Plated", "Ref. DCode",  "Comments"};
constexpr std::array<const char*, kColumns> kMetricHeadings{
    "#",           "Size (mm.)", "Comp. (mm.)", "Feed (mm/Sec.)", "Speed (RPM)",
    "Z-Axis (mm)", "Plated",     "Ref. DCode",  "Comments"};
constexpr std::array<const char*, kColumns> kHints{
    "Tool Number",
    "Tool Size",
    "Tool/Cutter Compensation (Leave Blank if Not required)",
    "Feed Rate (Leave Blank if Not required)",
    "Spindle Speed (Leave Blank if Not required)",
    "Z-Axis Drill Penetration Depth (Leave Blank if Not required)",
    "Plated Hole",
    "Aperture/Dcode Reference",
    "Your Comments/Notes"};
constexpr int32_t kRowHeight = 17;
constexpr win::COLORREF kGridColor = 16251903;
// Length of the D-code prefix that DCodeItem, CellDCode and the validation cut from a list text;
// "9500  Round  ..." gives 9500.
constexpr int32_t kDCodeWidth = 4;
constexpr int32_t kLastNewApertureIndex = 9990;
// Tools that refer to a lower D-code are left out when apertures are reassigned.
constexpr int32_t kFirstToolDCode = 9500;
constexpr int32_t kDCodeModeTools = 0;
constexpr uint8_t kDCodeFlagTools = 1;

constexpr const char* kDuplicateWarning =
    "Aperture/Dcode Reference Warning:\n\nEach Tool Must have its own unique Aperture/Dcode.";
constexpr const char* kOpenError = "Error occurred when opening the file: ";
constexpr const char* kCreateError = "Error occurred when creating the file: ";
constexpr const char* kVersionError =
    "Error reading the version line. The format should be as follows: VER=%d,\n"
    "where %d is an integer number.";

// A cell's number; 0 when it holds none.
double CellNumber(const std::string& text) {
    return FloatFromText(text);
}

// Zero and negative values become a blank cell, and CellNumber reads a blank as 0, so "not set"
// survives the round trip. With precision 4, 0.04 becomes "0.0400".
std::string NumberText(double value, int precision) {
    return value > 0 ? FixedText(value, precision) : std::string();
}

} // namespace

// The engine must fill data before factor is worked out, since factor depends on the document's
// units code. DocHandle goes only to the table data; the aperture calls use the current document's
// handle, fetched here.
TToolTableDlg::TToolTableDlg(int32_t DocHandle, uint8_t Kind)
    : data(std::make_unique<TToolTableData>(DocHandle, Kind)) {
    data->Transfer(kEngineFills);
    factor = DisplayDivisor(data->DocumentData.UnitsCode);
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption("Tool Table");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(606);
    SetClientHeight(369);
    ClearTblBtn->SetCaption("Clear &Table");
    OpenBtn->SetCaption("&Open");
    SaveBtn->SetCaption("&Save...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    ClearTblBtn->OnClick = [this](ui::TObject*) { ClearTblBtnClick(); };
    OpenBtn->OnClick = [this](ui::TObject*) { OpenBtnClick(); };
    SaveBtn->OnClick = [this](ui::TObject*) { SaveBtnClick(); };
    SetUpGrid();
}

// Sets up everything that does not depend on the document. The headings start out in inches, and
// SetState_AllControls replaces the length and feed ones for other units.
void TToolTableDlg::SetUpGrid() {
    ui::packs::TAdvStringGrid& g = *MillTableGrid;
    g.SetColCount(kColumns);
    g.SetRowCount(kRows);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetOptions(ui::packs::goGridLines | ui::packs::goRangeSelect | ui::packs::goColSizing |
                 ui::packs::goEditing | ui::packs::goEnterMoves);
    g.DefaultRowHeight = kRowHeight;
    g.WordWrap = true;
    g.SetColor(kGridColor);
    g.SetShowHint(true);
    for (int32_t col = 0; col < kColumns; ++col) {
        g.SetColWidths(col, kWidths[size_t(col)]);
        g.SetCells(col, 0, kInchHeadings[size_t(col)]);
    }
    // The list is handed over each time an editor type is asked for, so a D-code made by
    // CreateToolDCode since the last edit can be chosen too.
    g.OnGetEditorType = [this](int32_t col, int32_t, TGridEditorType& editor) {
        if (col == kPlated) editor = ui::packs::edCheckBox;
        if (col == kComments) editor = ui::packs::edMixedCase;
        if (col == kDCode) {
            editor = ui::packs::edComboList;
            MillTableGrid->ComboItems = dcodeList;
            MillTableGrid->ComboDropDownOnEntry = true;
        }
    };
    g.OnGetAlignment = [](int32_t row, int32_t col, TGridCellAlignment& alignment) {
        if (row == 0 || col == kNumber || col == kPlated) alignment = ui::packs::gaCenter;
    };
    g.OnGridHint = [this](int32_t row, int32_t col, std::string& hint) {
        if (col < 0 || col >= kColumns) return;
        hint = kHints[size_t(col)];
        bool plated = false;
        if (col == kPlated && row > 0 && MillTableGrid->GetCheckBoxState(kPlated, row, plated) && !plated)
            hint = "Non-Plated Hole";
    };
    // The events differ in argument order: this one gives the row first, while LeaveCell takes the
    // column first.
    g.OnCellChanging = [this](int32_t oldRow, int32_t oldCol, int32_t, int32_t, bool&) {
        LeaveCell(oldCol, oldRow);
    };
    g.OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool& valid) {
        MillTableGridCellValidate(col, row, value, valid);
    };
    g.OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) { MillTableGridClickCell(row, col); };
    g.OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { MillTableGridKeyDown(key); };
}

// The D-code list has to be built before FillToolGrid, which looks up each tool's item in it, and
// the check boxes have to be added before their states are set.
bool TToolTableDlg::SetState_AllControls() {
    FillDCodeList(data->ListData.Names.UpperBound);
    if (data->DocumentData.UnitsCode != 0)
        for (int32_t col = kSize; col <= kZAxis; ++col)
            MillTableGrid->SetCells(col, 0, kMetricHeadings[size_t(col)]);
    for (int32_t row = 1; row < kRows; ++row) {
        MillTableGrid->AddCheckBox(kPlated, row, false);
        char number[12]; // room for any int, which the compiler asks of snprintf
        std::snprintf(number, sizeof number, "%2d", row);
        MillTableGrid->SetCells(kNumber, row, number);
    }
    FillToolGrid();
    return true;
}

// Lists the apertures from the first tool aperture up to Last, cut short where either the names or
// the sizes run out. "Custom" apertures are left out and so cannot be picked for a tool.
void TToolTableDlg::FillDCodeList(int32_t Last) {
    const TToolListData& list = data->ListData;
    dcodeList.clear();
    const int32_t last = std::min({Last, list.Names.Count() - 1, list.Sizes.Count() - 1});
    for (int32_t index = kFirstToolAperture; index <= last; ++index) {
        const std::string name(win::BufferText(list.Names.Items[size_t(index)].Text.data(), 256));
        if (name == "Custom") continue;
        const TToolApertureSize& size = list.Sizes.Items[size_t(index)];
        // The D-code must come first in the text, because it is read back from the leading
        // characters.
        dcodeList.push_back(std::to_string(index + kDCodeOffset) + "  " + name + "  " +
                            FixedText(size.X / factor, 4) + " : " + FixedText(size.Y / factor, 4));
    }
}

// Gives the list text that starts with this D-code, or an empty text when the list has none, which
// leaves the cell blank.
std::string TToolTableDlg::DCodeItem(int32_t DCode) const {
    for (const std::string& item : dcodeList)
        if (IntegerFromText(std::string_view(item).substr(0, kDCodeWidth)) == DCode) return item;
    return {};
}

int32_t TToolTableDlg::CellDCode(int32_t row) const {
    return IntegerFromText(std::string_view(MillTableGrid->Cells(kDCode, row)).substr(0, kDCodeWidth));
}

// Writes all the records to the cells without touching the Modified flags. Feed and speed are
// shown as stored; only size, compensation and Z-axis are lengths and go through factor.
void TToolTableDlg::FillToolGrid() {
    ui::packs::TAdvStringGrid& g = *MillTableGrid;
    for (int32_t row = 1; row < kRows; ++row) {
        const TNCToolRecord& t = Tool(row);
        g.SetCells(kSize, row, NumberText(t.Size / factor, 4));
        g.SetCells(kComp, row, NumberText(t.Comp / factor, 4));
        g.SetCells(kFeed, row, NumberText(t.Feed, 1));
        g.SetCells(kSpeed, row, NumberText(t.Speed, 1));
        g.SetCells(kZAxis, row, NumberText(t.ZAxis / factor, 4));
        g.SetCells(kDCode, row, DCodeItem(t.DCode));
        g.SetCheckBoxState(kPlated, row, t.Plate != 0);
        g.SetCells(kComments, row, std::string(win::BufferText(t.Comments.data(), t.Comments.size())));
        // Remembers which tools came with a size; SizeLeft offers a compensation and a new D-code
        // only to the others.
        sizeAtLoad[size_t(row)] = t.Size > 0 ? 1 : 0;
    }
}

// Blanks the cells but leaves the record's values alone. Setting Modified is what later makes
// ReadToolGrid copy the blanks into the record as zeros.
void TToolTableDlg::ClearToolRow(int32_t row) {
    MillTableGrid->SetCheckBoxState(kPlated, row, false);
    for (int32_t col = kSize; col < kColumns; ++col)
        if (col != kPlated) MillTableGrid->SetCells(col, row, "");
    Tool(row).Modified = 1;
}

// Runs when the user moves off a cell, and from ReadToolGrid for a cell still being edited. A
// changed positive number is rewritten with the column's decimals and marks the row. D-code and
// plated cells need nothing here: the validation marks the first, and ReadToolGrid compares the
// second.
void TToolTableDlg::LeaveCell(int32_t col, int32_t row) {
    if (row < 1 || row >= kRows) return;
    TNCToolRecord& t = Tool(row);
    const std::string& text = MillTableGrid->Cells(col, row);
    const double value = CellNumber(text);
    switch (col) {
    case kSize:
        SizeLeft(row);
        break;
    case kComp:
    case kZAxis:
        // The record holds internal units, so it is divided by factor before it is compared with
        // the typed value.
        if (value > 0 && value != (col == kComp ? t.Comp : t.ZAxis) / factor) {
            MillTableGrid->SetCells(col, row, FixedText(value, 4));
            t.Modified = 1;
        }
        break;
    case kFeed:
    case kSpeed:
        if (value > 0 && value != (col == kFeed ? t.Feed : t.Speed)) {
            MillTableGrid->SetCells(col, row, FixedText(value, 1));
            t.Modified = 1;
        }
        break;
    case kComments:
        if (text != win::BufferText(t.Comments.data(), t.Comments.size())) t.Modified = 1;
        break;
    default:
        break;
    }
}

// Tidies the size and, for a tool without one at load, completes the row. Typing 0.04 into such a
// row gives "0.0400", copies that to a blank compensation cell and makes a 0.04 round D-code when
// none is chosen.
void TToolTableDlg::SizeLeft(int32_t row) {
    TNCToolRecord& t = Tool(row);
    const double value = CellNumber(MillTableGrid->Cells(kSize, row));
    MillTableGrid->SetCells(kSize, row, NumberText(value, 4));
    if (value != t.Size / factor) t.Modified = 1;
    // A tool that already had a size keeps its compensation and D-code when the size is changed.
    if (sizeAtLoad[size_t(row)] || value <= 0) return;
    if (!(CellNumber(MillTableGrid->Cells(kComp, row)) > 0))
        MillTableGrid->SetCells(kComp, row, MillTableGrid->Cells(kSize, row));
    // The test for a blank cell keeps a second visit to the size cell from making another aperture
    // once the row has one.
    if (MillTableGrid->Cells(kDCode, row).empty()) CreateToolDCode(row, value);
}

// Asks the engine for a round aperture of the given size in display units, then enters it in the
// local lists so that it can be chosen without reading them from the engine again.
void TToolTableDlg::CreateToolDCode(int32_t row, double size) {
    const int32_t index =
        MakeDCode(document, kDCodeModeTools, kFirstToolAperture, kShapeRound, size, size, kDCodeFlagTools);
    // With no usable index the lists and the D-code cell stay as they were.
    if (index < 0 || index > kLastNewApertureIndex) return;
    TToolListData& list = data->ListData;
    // Both lists must reach the new index before its items are written.
    list.Names.Reserve(index);
    list.Sizes.Reserve(index);
    win::CopyToBuffer(list.Names.Items[size_t(index)].Text.data(), 256, "Round");
    list.Names.Items[size_t(index)].Modified = 0;
    // The size list is kept in internal units, unlike the size that was passed to MakeDCode.
    const double internal = UserToInternal(data->DocumentData.UnitsCode != 0, size);
    list.Sizes.Items[size_t(index)] = {internal, internal, 0};
    // The new aperture may lie beyond the last one the engine named.
    list.Names.UpperBound = std::max(list.Names.UpperBound + 1, index);
    list.Sizes.UpperBound = std::max(list.Sizes.UpperBound + 1, index);
    // The list has to be rebuilt first, or DCodeItem would not find the new aperture and the cell
    // would stay blank.
    FillDCodeList(list.Names.UpperBound);
    MillTableGrid->SetCells(kDCode, row, DCodeItem(index + kDCodeOffset));
}

// Refuses a D-code that another row already uses: with 9500 in row 3, choosing it in row 7 brings
// the warning and clears valid. A blank or unreadable text counts as 0 and may occur in many rows.
void TToolTableDlg::MillTableGridCellValidate(int32_t col, int32_t row, const std::string& value,
                                              bool& valid) {
    if (col != kDCode || row < 1) return;
    const int32_t dcode = IntegerFromText(std::string_view(value).substr(0, kDCodeWidth));
    if (dcode != 0) {
        for (int32_t other = 1; other < kRows; ++other) {
            if (other == row || CellDCode(other) != dcode) continue;
            ui::MessageDlg(kDuplicateWarning, ui::mtWarning, {ui::mbOK}, 0);
            valid = false;
        }
    }
    if (!valid) {
        MillTableGrid->SetFocus();
        return;
    }
    Tool(row).Modified = 1;
}

// While a cell is being edited the Delete key is left to the editor. Otherwise it clears the
// current row unless that tool is in use, and the key is zeroed in both cases.
void TToolTableDlg::MillTableGridKeyDown(ui::WORD& key) {
    if (key != win::VK_DELETE || MillTableGrid->Editing()) return;
    const int32_t row = MillTableGrid->Row();
    if (row >= 1 && row < kRows && !Tool(row).Used) ClearToolRow(row);
    key = 0;
}

// A click on the "Plated" heading inverts the boxes one by one, so a mixed column stays mixed. No
// row is marked here, since ReadToolGrid finds changed boxes by itself.
void TToolTableDlg::MillTableGridClickCell(int32_t row, int32_t col) {
    if (row != 0 || col != kPlated) return;
    for (int32_t r = 1; r < kRows; ++r) {
        bool checked = false;
        if (MillTableGrid->GetCheckBoxState(kPlated, r, checked))
            MillTableGrid->SetCheckBoxState(kPlated, r, !checked);
    }
}

// Drops a half-typed text first, then clears the rows of tools that are not in use.
void TToolTableDlg::ClearTblBtnClick() {
    MillTableGrid->CancelEdit();
    for (int32_t row = 1; row < kRows; ++row) {
        if (Tool(row).Used) continue;
        ClearToolRow(row);
        // The row now counts as one without a size, so the next size typed into it gets a
        // compensation and a D-code again.
        sizeAtLoad[size_t(row)] = 0;
    }
    MillTableGrid->SetFocus();
}

// Copies the marked rows from the grid to the records. Saving and OK both depend on it, because
// they work from the records and not from the cells.
void TToolTableDlg::ReadToolGrid() {
    // A cell still being typed in counts as left, so what the user typed is not lost.
    if (MillTableGrid->CommitEdit()) LeaveCell(MillTableGrid->Col(), MillTableGrid->Row());
    for (int32_t row = 1; row < kRows; ++row) {
        TNCToolRecord& t = Tool(row);
        bool plated = false;
        MillTableGrid->GetCheckBoxState(kPlated, row, plated);
        if (plated != (t.Plate != 0)) t.Modified = 1;
        // Unmarked rows keep their stored values exactly; reading them back from cells rounded to
        // four decimals could shift them.
        if (!t.Modified) continue;
        t.Size = CellNumber(MillTableGrid->Cells(kSize, row)) * factor;
        t.Comp = CellNumber(MillTableGrid->Cells(kComp, row)) * factor;
        t.Feed = CellNumber(MillTableGrid->Cells(kFeed, row));
        t.Speed = CellNumber(MillTableGrid->Cells(kSpeed, row));
        t.ZAxis = CellNumber(MillTableGrid->Cells(kZAxis, row)) * factor;
        t.DCode = CellDCode(row);
        t.Plate = plated ? 1 : 0;
        win::CopyToBuffer(t.Comments.data(), t.Comments.size(), MillTableGrid->Cells(kComments, row));
    }
}

// Brings the records up to date first, since the lines are made from them. This happens even if
// the file dialog is then cancelled, but the records are not sent to the engine here.
void TToolTableDlg::SaveBtnClick() {
    ReadToolGrid();
    ui::TSaveDialog dialog(this);
    dialog.SetFilter(kMillRouteFilter);
    dialog.SetDefaultExt(kMillRouteExtension);
    dialog.SetFileName(kMillRouteFileName);
    dialog.SetOptions(ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
    if (!dialog.Execute()) return;
    ui::TStringList file;
    for (std::string& line : MillRouteTableLines(data->ListData.Tools.Items, factor))
        file.Add(std::move(line));
    try {
        file.SaveToFile(dialog.FileName());
    } catch (const ui::EFOpenError&) {
        ui::MessageDlg(kCreateError + dialog.FileName(), ui::mtError, {ui::mbOK}, 0);
    }
}

// Reads the file straight into the records and then shows them. Cancelling the file dialog, or a
// file that cannot be opened, leaves records and rows alone, though a cell edit in progress is
// already dropped.
void TToolTableDlg::OpenBtnClick() {
    MillTableGrid->CancelEdit();
    ui::TOpenDialog dialog(this);
    dialog.SetFilter(kMillRouteFilter);
    dialog.SetDefaultExt(kMillRouteExtension);
    if (!dialog.Execute()) return;
    ui::TStringList file;
    try {
        file.LoadFromFile(dialog.FileName());
    } catch (const ui::EFOpenError&) {
        ui::MessageDlg(kOpenError + dialog.FileName(), ui::mtError, {ui::mbOK}, 0);
        return;
    }
    std::vector<std::string> lines;
    for (int32_t i = 0; i < file.Count(); ++i) lines.push_back(file.Strings(i));
    if (ReadMillRouteTableLines(lines, factor, data->ListData.Tools.Items) == TMillRouteRead::BadVersion)
        ui::MessageDlg(kVersionError, ui::mtError, {ui::mbOK}, 0);
    // FillToolGrid overwrites the cells anyway; this pass matters because it marks each row as
    // modified, so that ReadToolGrid takes the loaded values over.
    for (int32_t row = 1; row < kRows; ++row) ClearToolRow(row);
    FillToolGrid();
}

// The order matters: the grid goes into the records, the records go to the engine, and only then
// are the apertures reassigned from those same records.
bool TToolTableDlg::GetState_AllControls() {
    ReadToolGrid();
    data->DocumentData.Transfer(kEngineWrites);
    // Every changed tool, also one beyond the last tool the engine had sized.
    data->ListData.Transfer(kToolWriteAll);
    ReassignToolApertures();
    return true;
}

// For each tool with a D-code of 9500 or more, walks the document's primitives and assigns a round
// aperture to those that use the code. Tools that were not changed are handled as well.
void TToolTableDlg::ReassignToolApertures() {
    const TCAMList<TNCToolRecord>& tools = data->ListData.Tools;
    for (int32_t tool = 1; tool <= kToolUpperBound && tool < tools.Count(); ++tool) {
        const TNCToolRecord& t = tools.Items[size_t(tool)];
        if (t.DCode < kFirstToolDCode) continue;
        // The size is cut to whole internal units, so 40.7 is assigned as 40.
        const double size = static_cast<double>(TruncToInt32(t.Size));
        char round[] = "Round";
        const bool walked = ForEachDocumentPrimitive(document, [&](int32_t primitive) {
            if (PrimitiveDCode(primitive) == t.DCode)
                CAMApi::CAMAPI_ExecDocumentMethod_AssignApers(document, primitive, round, size, size);
        });
        // A walk that reports failure ends the work for the remaining tools too.
        if (!walked) return;
    }
}

} // namespace dialogs
