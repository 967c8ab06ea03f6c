#pragma once
// The D-code pick list of the pattern and draw-to-flash dialogs: an empty first item, then one
// item per aperture in index order, "D<code>    <shape>    <size>" with the size in the display
// unit (the block name for custom apertures).
#include "camdata/ApertureList.h"
#include "dialogs/core/controls/XPComboBox.h"

#include <string_view>
#include <vector>

namespace dialogs {

// Fills the combo; Factor turns 1/10000 inch into the display unit. Answers the D-code of each
// item (0 for the empty one).
std::vector<int32_t> FillDCodeList(TXPComboBox& Combo, const TCAMApertureList& Apertures, double Factor);
// The D-code a pick-list text names, 0 for none or one outside 10 to 10000.
int32_t DCodeFromListText(std::string_view Text);

} // namespace dialogs
