#pragma once
// The current document of an editing tool and its units code, read when the dialog is made.
#include <cstdint>

namespace dialogs {

struct TToolDocument {
    int32_t Handle = 0;
    int32_t UnitsCode = 0;
};

TToolDocument CurrentToolDocument();

// Lengths typed in document units to inches: millimetres are divided by 25.4.
double ToInches(double Length, bool Metric);

} // namespace dialogs
