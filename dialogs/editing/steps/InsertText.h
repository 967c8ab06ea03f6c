#pragma once
// The text of one ODB++ insert: nine decimal integers joined by "," with no blanks: the
// inserted step, base point X and Y (millionths), columns, rows, distance X and Y between
// copies (millionths), rotation in degrees (0, 90, 180, 270) and mirror (1 or 0). The dialog
// shows the lengths in units (millionths times 0.000001).
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

struct TInsertValues {
    int32_t Step = 0;
    double BaseX = 0, BaseY = 0, DistanceX = 0, DistanceY = 0; // in the shown unit
    int32_t Columns = 0, Rows = 0;
    int32_t Rotation = 0; // position 0 to 3
    bool Mirror = false;
};

// Missing or unreadable numbers read as 0; a rotation other than 0, 90 and 180 is 270.
TInsertValues ReadInsertText(std::string_view Text);
// Lengths are multiplied by 1 000 000 and rounded to the nearest, halves to even.
std::string InsertText(const TInsertValues& Values);
// True when the length's millionths stay within 32 bits.
bool LengthFitsInsert(double Length);

} // namespace dialogs
