#pragma once
// The texts of the modify dialog's lists and size edit, read and written without a window.
#include "camdata/ApertureRecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

// "D<code>    <shape>    <custom name>" or "D<code>    <shape>    X : Y[ : rotation]", the
// sizes divided by Divisor.
std::string DCodeItemText(int32_t Index, const TApertureRecord& Record, double Divisor);
// The D-code a list text names: the digits after its first "D"; 0 when they are no number
// or lie outside 10 to 10000.
int32_t DCodeFromItemText(std::string_view Text);

struct TModifySize {
    double X = 0, Y = 0;
};
// "X:Y" or "X" (Y = X); then the shape at ShapeItem of the shape list fixes Y where one size
// describes it.
TModifySize ReadModifySize(std::string_view Text, int32_t ShapeItem);
// The shape list's text as the shape table names it.
std::string ShapeTableName(std::string_view ShapeItemText);

} // namespace dialogs
