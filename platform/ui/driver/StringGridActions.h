#pragma once
// The user driver on a string grid: cells are named by column and row (shown rows while a
// filter is active), scrolled into view first as a person scrolls to them; every action goes
// through the mouse at the cell's centre and the keyboard, so the grid's events and its
// validation run as for a person. A cell that is not there fails with EDriverFailure.
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/packs/StringGrid.h"

#include <string_view>

namespace ui::driver {

packs::TAdvStringGrid& findGrid(Form& f, std::string_view grid);

void clickCell(Form& f, std::string_view grid, int32_t col, int32_t row, TShiftState shift = 0);
// Clicks the cell, types the text (which opens its editor) and leaves the cell with Enter.
void typeIntoCell(Form& f, std::string_view grid, int32_t col, int32_t row, std::string_view text);
// Clicks the cell, opens its list editor (F2 unless it opened on entry) and picks the item.
void pickInCell(Form& f, std::string_view grid, int32_t col, int32_t row, std::string_view item);
// Clicks the check box of a check-box cell.
void tickCell(Form& f, std::string_view grid, int32_t col, int32_t row);
void clickGridHeader(Form& f, std::string_view grid, int32_t col);

} // namespace ui::driver
