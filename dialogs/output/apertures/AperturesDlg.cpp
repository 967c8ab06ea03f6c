/*
 * Edits a document's aperture table in a grid with one row for each D-code. The constructor has
 * info load the table, SetState_AllControls spreads it over the cells, and GetState_AllControls
 * reads the cells back and has info write them out. In between, CellValidate passes an edit to the
 * method for its column, which adjusts the cells that depend on it and updates the row's entry.
 * RowShape takes the shape from the cell text, while RowEntry leads from a grid row to its entry,
 * so both sides must be kept in step.
 */
#include "dialogs/output/apertures/AperturesDlg.h"

#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/controls/AperturePreviewer.h"
#include "dialogs/output/apertures/ApertureTexts.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Buffer.h"

#include <algorithm>
#include <cstdio>

namespace dialogs {
namespace {

constexpr const char* kCaption = "Edit Apertures";
using camvyro::kFirstDCode;
// One heading row and 9990 aperture rows; the last row therefore belongs to entry 9989.
constexpr int32_t kGridRows = 9991;
constexpr win::COLORREF kGridColor = 16251903;
constexpr int32_t kIsotropic = 7;
constexpr int32_t kPreviewMargin = 2;
// Four full turns in either direction.
constexpr double kRotationLimit = 1440;
// The used mark follows the D-code number.
constexpr const char* kUsedMark = "°";

// The width is a minimum: a number with more digits is printed in full.
std::string PaddedNumber(int32_t value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

} // namespace

TAperturesDlg::TAperturesDlg(uint8_t ImportMode, uint8_t RecordMacro)
    : info(std::make_unique<TApertureInfo>(0, ImportMode, RecordMacro)), importMode(ImportMode),
      clipboard(std::make_unique<ui::TStringList>()), previewElement(std::make_unique<TApertElement>()) {
    // The table is loaded here, before the grid is first filled; the units and the mils setting
    // used by Factor come from info as well.
    info->Transfer(kEngineFills);
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(568);
    SetClientHeight(449);
    SetShowHint(true);
    teNextUndefBtn->SetCaption("Next &Undefined");
    teDeleteUnusedBtn->SetCaption("&Delete Unused");
    teModifyParamsBtn->SetCaption("&Modify Params...");
    teGotoBtn->SetCaption("&Go To DCode");
    teGotoEdt->SetText("10");
    teGotoEdt->SetMaxLength(4);
    teDcodeFilterBtn->SetCaption("&Dcode Filter");
    teOKBtn->SetCaption("OK");
    teCancelBtn->SetCaption("Cancel");
    SetUpGrid();
    SetUpCommands();
}

TAperturesDlg::~TAperturesDlg() = default;

void TAperturesDlg::SetUpGrid() {
    using namespace ui::packs;
    TAdvStringGrid& g = *AperturesGrid;
    g.SetColCount(kColumnCount);
    g.SetRowCount(kGridRows);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    static constexpr const char* headings[] = {"DCode", "Shape", "Size (X : Y)", "Rotation (deg)",
                                               "Parameters"};
    static constexpr int32_t widths[] = {40, 140, 80, 50, 104};
    for (int32_t col = 0; col < kColumnCount; ++col) {
        g.SetCells(col, 0, headings[col]);
        g.SetColWidths(col, widths[col]);
    }
    g.DefaultRowHeight = 19;
    g.SetRowHeights(0, 38);
    g.WordWrap = true; // the headers take two lines
    g.SetOptions(goGridLines | goRangeSelect | goColSizing | goEditing | goTabs | goEnterMoves);
    g.SetShowHint(true);
    g.SetColor(kGridColor);
    // The grid's events do not agree on argument order: the editor type and validation events pass
    // the column first, while the edit, hint and alignment events pass the row first. All are
    // plain integers, so the compiler will not notice a swap.
    g.OnGetEditorType = [this](int32_t col, int32_t row, TGridEditorType& editor) {
        GetEditorType(col, row, editor);
    };
    g.OnCanEditCell = [this](int32_t row, int32_t col, bool& canEdit) { canEdit = CanEditCell(row, col); };
    g.OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool& valid) {
        CellValidate(col, row, value, valid);
    };
    g.OnGridHint = [this](int32_t row, int32_t col, std::string& hint) { GridHint(row, col, hint); };
    g.OnGetAlignment = [](int32_t row, int32_t col, TGridCellAlignment& alignment) {
        if (row == 0 || col == kDCodeCol) alignment = gaCenter;
    };
}

// Cell texts and records must be converted with the same factor, so the callers ask here instead
// of choosing one themselves. The mils setting counts only for inch documents.
double TAperturesDlg::Factor() const {
    return Metric() ? kFactorMillimetre : info->Mils ? kFactorMils : kFactorInch;
}

bool TAperturesDlg::Metric() const {
    return info->DocumentData.UnitsCode != kUnitsInch;
}

std::string TAperturesDlg::UnitsWord() const {
    return Metric() ? "mm" : info->Mils ? "mils" : "inch";
}

// The step through RealRowIndex keeps an edit on the right entry when the displayed row number
// differs from the real one. Subtracting 1 skips the heading row.
int32_t TAperturesDlg::RowApertureIndex(int32_t Row) const {
    return AperturesGrid->RealRowIndex(Row) - 1;
}

// The clamp turns the heading row, index -1, into entry 0, so callers that must not touch an entry
// for that row have to test it first, as PreviewRow does.
TApertElement& TAperturesDlg::RowEntry(int32_t Row) {
    return info->EditList.List.Items[size_t(std::clamp(RowApertureIndex(Row), 0, kGridRows - 2))];
}

// Answers from the cell, so it already reflects an edit the record has not received yet.
int32_t TAperturesDlg::RowShape(int32_t Row) const {
    return ApertureShapeIndex(AperturesGrid->Cells(kShapeCol, Row));
}

// Looks at the records, not at the cells, unlike RowShape.
bool TAperturesDlg::HasUndefinedAperture() const {
    const auto& items = info->EditList.List.Items;
    return std::any_of(items.begin(), items.end(),
                       [](const TApertElement& e) { return e.Record.Shape == kShapeUndefined; });
}

bool TAperturesDlg::SetState_AllControls() {
    AperturesGrid->SetRowCount(kGridRows);
    AperturesGrid->SetCells(kDCodeCol, 0, "DCode #");
    for (int32_t row = 1; row < kGridRows; ++row)
        AperturesGrid->SetCells(kDCodeCol, row, PaddedNumber(row - 1 + kFirstDCode, 4));
    const auto& items = info->EditList.List.Items;
    const auto undefined = std::find_if(
        items.begin(), items.end(), [](const TApertElement& e) { return e.Record.Shape == kShapeUndefined; });
    // The first undefined aperture becomes the current one, so the dialog opens on it. Its grid
    // row is one more than its index: index 5 is row 6. With none in reach of the grid there is
    // nothing to step to, and the button is disabled.
    if (undefined != items.end() && undefined - items.begin() < kGridRows - 1) {
        info->DocumentData.CurrentAperture = int32_t(undefined - items.begin());
        nextUndefinedRow = info->DocumentData.CurrentAperture + 1;
    } else {
        teNextUndefBtn->SetEnabled(false);
    }
    // Must follow the loop that numbers the rows, because ShowEntryRow replaces the plain number
    // of a used D-code with the marked one.
    FillApertureGrid();
    teGotoEdt->SetText(std::to_string(info->DocumentData.CurrentAperture + kFirstDCode));
    GotoBtnClick();
    PreviewRow(AperturesGrid->Row());
    return true;
}

void TAperturesDlg::FillApertureGrid() {
    const int32_t count = std::min<int32_t>(info->EditList.List.Count(), kGridRows - 1);
    for (int32_t index = 0; index < count; ++index) ShowEntryRow(index);
}

void TAperturesDlg::ShowEntryRow(int32_t Index) {
    const TApertElement& e = info->EditList.List.Items[size_t(Index)];
    const int32_t row = Index + 1;
    // One column narrower than the plain number, as the mark takes the fourth place.
    if (e.Used) AperturesGrid->SetCells(kDCodeCol, row, PaddedNumber(Index + kFirstDCode, 3) + kUsedMark);
    AperturesGrid->SetCells(kShapeCol, row, ApertureShapeName(e.Record.Shape));
    std::string size(win::BufferText(e.SizeText.data(), e.SizeText.size()));
    // A zero size is shown as an empty cell, which MakeCurrentWhenDefined takes to mean that the
    // row has no size.
    if (size == "0.000:0.000" || size == "0.0000:0.0000") size.clear();
    AperturesGrid->SetCells(kSizeCol, row, size);
    AperturesGrid->SetCells(kRotationCol, row, e.Record.Rotation == 0 ? "" : FixedText(e.Record.Rotation, 1));
    AperturesGrid->SetCells(kParamsCol, row, ApertureParamsToText(e.Record, Factor()));
}

void TAperturesDlg::GetEditorType(int32_t Col, int32_t Row, ui::packs::TGridEditorType& Editor) {
    using namespace ui::packs;
    Editor = edNormal;
    if (Col == kShapeCol) {
        Editor = edComboList;
        // The list stops just before kNoAperture, so that name cannot be picked. The blank item
        // put in front lets the user empty the cell.
        AperturesGrid->ComboItems.assign(ApertureShapeNames.begin(),
                                         ApertureShapeNames.begin() + kNoAperture);
        AperturesGrid->ComboItems.insert(AperturesGrid->ComboItems.begin(), "");
        AperturesGrid->ComboDropDownOnEntry = true;
    } else if (Col == kParamsCol && RowShape(Row) == kShapeCustom) {
        // Unlike the shape list, this editor also accepts typed text, so SelectCustomBlock looks
        // the name up before using it.
        Editor = edComboEdit;
        AperturesGrid->ComboItems.clear();
        for (const TBlockRecord& block : info->BlockTable.List.Items)
            AperturesGrid->ComboItems.emplace_back(win::BufferText(block.Name.data(), block.Name.size()));
        AperturesGrid->ComboDropDownOnEntry = true;
    }
}

bool TAperturesDlg::CanEditCell(int32_t Row, int32_t Col) const {
    if (Col == kDCodeCol) return false;
    const int32_t shape = RowShape(Row);
    // The special shapes are dealt with before ShapeRow is asked about turning. A custom aperture
    // gets its size from its block, so only its shape and block name are open.
    if (shape == kNoAperture) return Col == kShapeCol;
    if (shape == kShapeCustom) return Col == kShapeCol || Col == kParamsCol;
    // An aperture that is never turned has no rotation to edit.
    if (!ShapeRow(shape).Turns) return Col == kShapeCol || Col == kSizeCol;
    // Parameters of the other shapes are not typed into the cell.
    return Col != kParamsCol;
}

// Value goes both ways: the column's method may rewrite it, and the rewritten text is what lands
// in the cell. A refused value changes neither the cell nor the Modified mark.
void TAperturesDlg::CellValidate(int32_t Col, int32_t Row, std::string& Value, bool& Valid) {
    switch (Col) {
    case kShapeCol:
        ShapeChanged(Row, Value);
        break;
    case kSizeCol:
        // Leaving the size empty is no edit: the method returns before the entry is marked or the
        // current aperture moves.
        if (Value.empty()) return;
        Valid = SizeChanged(Row, Value);
        break;
    case kRotationCol:
        Valid = RotationChanged(Row, Value);
        break;
    case kParamsCol:
        if (RowShape(Row) == kShapeCustom) SelectCustomBlock(Row, Value);
        break;
    default:
        return;
    }
    if (!Valid) return;
    AperturesGrid->SetCells(Col, Row, Value);
    // For the parameter column SelectCustomBlock marks the entry and draws the preview itself, and
    // only when it accepts a new block.
    if (Col != kParamsCol) {
        RowEntry(Row).Modified = 1;
        PreviewRow(AperturesGrid->Row());
    }
    // Runs after the cell is written, so a size entered just now already counts.
    MakeCurrentWhenDefined(Row, AperturesGrid->Cells(kSizeCol, Row));
}

// While importing, the current aperture stays where it is, whatever the user edits.
void TAperturesDlg::MakeCurrentWhenDefined(int32_t Row, const std::string& SizeCell) {
    if (!SizeCell.empty() && RowShape(Row) != kShapeUndefined && !importMode)
        info->DocumentData.CurrentAperture = RowApertureIndex(Row);
}

// The order matters: clearing comes first, and the shape must be in the record before the two
// texts are parsed, because it decides which fields they fill. Clearing also empties SizeText,
// which ReadApertureGrid fills again from the cell.
void TAperturesDlg::RefillEntry(int32_t Row, const std::string& Shape, const std::string& Size,
                                const std::string& Params) {
    TApertElement& entry = RowEntry(Row);
    ClearApertureGeometry(entry);
    entry.Record.Shape = ApertureShapeIndex(Shape);
    ApertureSizeFromText(entry, Size, Factor());
    ApertureParamsFromText(entry, Params, Factor());
}

// Fits the old size to the new shape before deriving anything from it. Going from 100 by 50 to a
// single-size shape gives 100 by 100; going from 100 by 100 to a ring gives an inside of 75.
void TAperturesDlg::ShapeChanged(int32_t Row, const std::string& Shape) {
    const int32_t shape = ApertureShapeIndex(Shape);
    double x = 0, y = 0;
    ParseSizePair(AperturesGrid->Cells(kSizeCol, Row), x, y);
    if (IsSingleSizeShapeCode(shape))
        y = x;
    else if (IsRingShape(shape) && x <= y)
        y = 0.75 * x;
    std::string size;
    FormatSizePair(Metric(), info->Mils != 0, false, x, y, 1, size);
    std::string rotation = AperturesGrid->Cells(kRotationCol, Row);
    std::string params = AperturesGrid->Cells(kParamsCol, Row);
    DefaultParamsForShape(shape, x, y, rotation, params);
    AperturesGrid->SetCells(kShapeCol, Row, Shape);
    AperturesGrid->SetCells(kSizeCol, Row, size);
    AperturesGrid->SetCells(kRotationCol, Row, rotation);
    AperturesGrid->SetCells(kParamsCol, Row, params);
    // The record is filled from the formatted texts, not from x and y, so it holds what the cells
    // show, rounding included.
    RefillEntry(Row, Shape, size, params);
}

// Typing "100" for a ring parses as 100 and 100; since the inside is not smaller than the outside,
// it becomes 75. If either part is zero or negative, Value is emptied and the row loses its size.
bool TAperturesDlg::SizeChanged(int32_t Row, std::string& Value) {
    const int32_t shape = RowShape(Row);
    double x = 0, y = 0;
    // A custom aperture takes its size from its block.
    if (shape == kShapeCustom || !ParseSizeStrict(Value, false, x, y)) return false;
    if (IsSingleSizeShapeCode(shape))
        y = x;
    else if (IsRingShape(shape) && x <= y)
        y = 0.75 * x;
    if (x > 0 && y > 0)
        FormatSizePair(Metric(), info->Mils != 0, false, x, y, 1, Value);
    else
        Value.clear();
    const std::string params = ParamsForNewSize(shape, AperturesGrid->Cells(kParamsCol, Row), x, y);
    AperturesGrid->SetCells(kParamsCol, Row, params);
    RefillEntry(Row, AperturesGrid->Cells(kShapeCol, Row), Value, params);
    return true;
}

// An empty text means no rotation and comes back as zero with one decimal. 1440 and -1440 are
// still accepted, and a text with a colon is refused.
bool TAperturesDlg::RotationChanged(int32_t Row, std::string& Value) {
    double rotation = 0, unused = 0;
    if (!Value.empty() &&
        (!ParseSizeStrict(Value, true, rotation, unused) || std::abs(rotation) > kRotationLimit))
        return false;
    Value = FixedText(rotation, 1);
    RowEntry(Row).Record.Rotation = rotation;
    return true;
}

void TAperturesDlg::SelectCustomBlock(int32_t Row, const std::string& Name) {
    TApertElement& entry = RowEntry(Row);
    if (Name == entry.Record.CustomName) return;
    std::string block;
    // A name that differs from the present one only in case counts as the same block. An unknown
    // name leaves the entry and the size cell untouched.
    if (win::EqualsNoCase(Name, entry.Record.CustomName) || info->FindBlock(Name, block) < 0) return;
    std::string size;
    const int32_t index = RowApertureIndex(Row);
    CustomApertureSizeText(info->CurrentDocument, block, index, Metric(), info->Mils != 0, size);
    AperturesGrid->SetCells(kSizeCol, Row, size);
    entry.Record.CustomName = Name;
    entry.Modified = 1;
    DrawAperturePreview(entry, index);
}

void TAperturesDlg::GridHint(int32_t Row, int32_t Col, std::string& Hint) const {
    switch (Col) {
    case kDCodeCol:
        Hint = "Dcode Number";
        break;
    case kShapeCol:
        Hint = "Aperture Shape";
        break;
    case kRotationCol:
        Hint = "Aperture Shape Rotation";
        break;
    case kSizeCol:
        Hint = SizeHint(RowShape(Row), UnitsWord());
        break;
    case kParamsCol: {
        std::string hint = ParamsHint(RowShape(Row), AperturesGrid->Cells(kParamsCol, Row), UnitsWord());
        // An empty text keeps the hint the grid passed in.
        if (!hint.empty()) Hint = std::move(hint);
        break;
    }
    default:
        break;
    }
}

void TAperturesDlg::PreviewRow(int32_t Row) {
    // Without this test the heading row would show entry 0, because RowEntry clamps its index.
    if (Row < 1 || Row >= AperturesGrid->RowCount()) return;
    DrawAperturePreview(RowEntry(Row), RowApertureIndex(Row));
}

void TAperturesDlg::DrawAperturePreview(const TApertElement& Entry, int32_t Index) {
    *previewElement = Entry;
    ui::TCanvas& canvas = DcodeImg->Canvas();
    canvas.Brush().SetColor(ui::clBlack);
    canvas.FillRect(DcodeImg->ClientRect());
    const int32_t shape = previewElement->Record.Shape;
    // The black background is painted before this return, so a row without a shape clears the
    // previous picture.
    if (shape == kShapeUndefined || shape == kNoAperture) return;
    canvas.Brush().SetColor(ui::TColor(kGridColor));
    canvas.Brush().SetStyle(ui::bsSolid);
    canvas.Pen().SetColor(ui::TColor(kGridColor));
    canvas.Pen().SetStyle(ui::psSolid);
    TAperturePreviewer previewer(canvas, DcodeImg->ClientRect(), kIsotropic, kPreviewMargin,
                                 previewElement->Record, Index);
    previewer.Paint();
}

bool TAperturesDlg::GetState_AllControls() {
    const int32_t row = AperturesGrid->Row();
    MakeCurrentWhenDefined(row, AperturesGrid->Cells(kSizeCol, row));
    ReadApertureGrid();
    // Comes last, since it sends both the current aperture and the records prepared by the two
    // calls above.
    info->Transfer(kEngineWrites);
    return true;
}

void TAperturesDlg::ReadApertureGrid() {
    const double factor = Factor();
    for (int32_t row = 1; row < AperturesGrid->RowCount(); ++row) {
        TApertElement& entry = RowEntry(row);
        // Set first, because both parsers below choose their fields by the record's shape.
        entry.Record.Shape = RowShape(row);
        if (entry.Record.Shape == kNoAperture) continue;
        const std::string& size = AperturesGrid->Cells(kSizeCol, row);
        win::CopyToBuffer(entry.SizeText.data(), entry.SizeText.size(), size);
        entry.Record.Rotation = FloatFromText(AperturesGrid->Cells(kRotationCol, row));
        // A moire keeps its rotation in a second field too, and both have to agree.
        if (entry.Record.Shape == kShapeMoire) entry.Record.MoireRotation = entry.Record.Rotation;
        ApertureParamsFromText(entry, AperturesGrid->Cells(kParamsCol, row), factor);
        ApertureSizeFromText(entry, size, factor);
    }
}

void TAperturesDlg::ClearApertureRow(int32_t Row) {
    // Has to come before the loop: RowShape reads the shape cell, which the loop blanks. The
    // D-code cell is kept, as the row still stands for that number.
    if (RowShape(Row) != kShapeUndefined) RowEntry(Row).Modified = 1;
    for (int32_t col = kShapeCol; col < kColumnCount; ++col) AperturesGrid->SetCells(col, Row, "");
}

int32_t RunAperturesEditor(uint8_t ImportMode, uint8_t RecordMacro) {
    auto dialog = CreateDorvelDialog<TAperturesDlg>(ImportMode, RecordMacro);
    return ExportResult(dialog->RunDialog());
}

} // namespace dialogs
