#pragma once
// Named grid sizes: texts of two numbers joined by ":" (X, then Y), in mils or millimetres.
#include "camdata/Units.h"

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// "%.5f:%.5f".
std::string GridSizeText(double X, double Y);
// The two numbers; a text without ":" gives its one number for both; an unreadable number is 0.
void ReadGridSize(std::string_view Text, double& X, double& Y);
// The size in the other unit (to millimetres when ToMetric, else to mils); a text without ":"
// cannot be converted and gives "".
std::string ConvertGridSize(std::string_view Text, bool ToMetric);
// The list with Text appended when it is not empty and no item equals it (ASCII case ignored):
// an empty size would end the stored list early.
std::vector<std::string> WithGridSize(std::vector<std::string> Sizes, const std::string& Text);
// The position of the item equal to Text (ASCII case ignored), -1 when none.
int32_t GridSizeIndex(const std::vector<std::string>& Sizes, std::string_view Text);

} // namespace dialogs
