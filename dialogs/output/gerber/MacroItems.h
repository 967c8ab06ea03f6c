#pragma once
// The shared pieces of the two aperture writers: the fields of a custom aperture item, and
// the nine points of the octagon.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dialogs {

// The comma-separated fields of one item; the last runs to the end of the item.
std::vector<std::string_view> MacroFields(std::string_view item);
// False when the field is absent or no number ("." is the decimal point).
bool ReadMacroNumber(const std::vector<std::string_view>& fields, size_t index, double& value);
// The point count of an outline item ("0,exposure,n,x1,y1,..."), never more than the
// coordinate pairs the item holds; 0 when it is unreadable or not above 0.
int64_t OutlinePointCount(const std::vector<std::string_view>& fields);

struct TOctagonPoint {
    double X, Y;
};
// The nine points (the first repeated) of the octagon of half sizes w and h: flats across the
// smaller size, stretched along the larger.
std::array<TOctagonPoint, 9> OctagonPoints(double w, double h);

} // namespace dialogs
