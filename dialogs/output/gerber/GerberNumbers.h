#pragma once
// Numbers as the Gerber writer prints them: "." as the decimal point whatever the locale,
// reals made integers to the nearest with halves to even.
#include <cstdint>
#include <string>

namespace dialogs {

// Nearest integer, halves to even, held inside the 64-bit range (0 for no number).
int64_t RoundEven(double value);
void AppendInteger(std::string& text, int64_t value);
// Fixed point with exactly Decimals decimals.
void AppendFixed(std::string& text, double value, int Decimals);

// Sizes, macro parameters and step distances keep six decimals, so that small apertures keep
// their size.
inline constexpr int kSizeDecimals = 6;

} // namespace dialogs
