/*
 * Drives a string grid through its form handle: CellCentre finds the grid, checks the cell,
 * scrolls to it and gives the point that the click functions press. Typing and picking click the
 * cell first, so that the keys that follow act on it.
 */
#include "platform/ui/driver/StringGridActions.h"

#include "platform/ui/Exceptions.h"

namespace ui::driver {
namespace {

[[noreturn]] void Fail(std::string_view grid, const std::string& what) {
    throw EDriverFailure("String grid '" + std::string(grid) + "': " + what);
}

std::string CellName(int32_t col, int32_t row) {
    return std::to_string(col) + "," + std::to_string(row);
}

TPoint CellCentre(Form& f, std::string_view grid, int32_t col, int32_t row) {
    packs::TAdvStringGrid& g = findGrid(f, grid);
    if (!g.Contains(col, row)) Fail(grid, "no cell " + CellName(col, row));
    // Scrolling comes before CellRect, since it can move the cell. Edges at 100 and 180 then give
    // X 140.
    g.ScrollInView(col, row);
    TRect r = g.CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

} // namespace

packs::TAdvStringGrid& findGrid(Form& f, std::string_view grid) {
    auto* g = dynamic_cast<packs::TAdvStringGrid*>(&f.find(grid));
    if (!g) Fail(grid, "not a string grid");
    return *g;
}

void clickCell(Form& f, std::string_view grid, int32_t col, int32_t row, TShiftState shift) {
    f.clickAt(grid, CellCentre(f, grid, col, row), shift);
}

void typeIntoCell(Form& f, std::string_view grid, int32_t col, int32_t row, std::string_view text) {
    clickCell(f, grid, col, row);
    f.type(grid, text);
    f.enter();
}

void pickInCell(Form& f, std::string_view grid, int32_t col, int32_t row, std::string_view item) {
    clickCell(f, grid, col, row);
    // F2 is sent only when the click has not already started editing.
    if (!findGrid(f, grid).Editing()) f.press("F2");
    f.select(grid, item);
}

void tickCell(Form& f, std::string_view grid, int32_t col, int32_t row) {
    if (!findGrid(f, grid).HasCheckBox(col, row)) Fail(grid, "no check box in cell " + CellName(col, row));
    clickCell(f, grid, col, row);
}

void clickGridHeader(Form& f, std::string_view grid, int32_t col) {
    // Without fixed rows, row 0 is a data row, and the click would land on a cell instead of a
    // header.
    if (findGrid(f, grid).FixedRows() == 0) Fail(grid, "no header row");
    f.clickAt(grid, CellCentre(f, grid, col, 0));
}

} // namespace ui::driver
