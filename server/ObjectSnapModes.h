#pragma once
// The object snap modes by the names the platform's menus and recorded steps give them, in the
// engine's order; any other name is no snap (0).
#include "server/CommandParameters.h"

#include <initializer_list>

namespace plotwise {

inline constexpr std::initializer_list<TChoice> kObjectSnaps = {
    {"Grid", 1},          {"Auto(Cen+End)", 2}, {"Center", 3},       {"CenterLine", 4},
    {"Edge", 5},          {"End", 6},           {"Intersection", 7}, {"Mid", 8},
    {"Object-Center", 9}, {"Quadrant", 10},     {"Text-Insert", 11},
};

} // namespace plotwise
