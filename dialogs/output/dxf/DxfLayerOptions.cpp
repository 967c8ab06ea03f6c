/*
 * Converts one layer's conversion flags to and from comma-separated text. Writing produces five
 * fields, while parsing starts from the caller's defaults and overwrites only the flags whose
 * fields hold a whole number.
 */
#include "dialogs/output/dxf/DxfLayerOptions.h"

#include "camdata/QuillonUtils.h"

#include <array>
#include <vector>

namespace dialogs {
namespace {

constexpr int32_t kFiveFieldVersion = 5;

const char* Flag(bool on) {
    return on ? "1" : "0";
}

// Empty fields are kept so that positions stay right: "1,,0" gives "1", "" and "0", and an empty
// line gives one empty field. The views point into the line.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

} // namespace

std::string DxfLayerOptionsText(const TDxfLayerOptions& o) {
    return std::string(Flag(o.FillClosed)) + "," + Flag(o.OutlinePoly) + ",0," + Flag(o.FlashRound) + "," +
           Flag(o.FlashSquare);
}

TDxfLayerOptions ParseDxfLayerOptions(std::string_view Line, int32_t Version,
                                      const TDxfLayerOptions& Defaults) {
    TDxfLayerOptions options = Defaults;
    // The flags each field of the line sets, in order.
    const std::array<bool*, 5> five{&options.FillClosed, &options.OutlinePoly, &options.Pec,
                                    &options.FlashRound, &options.FlashSquare};
    // In the short form the third field is FlashRound: "1,0,1" sets FillClosed and FlashRound,
    // whereas from version 5 on its last 1 would set Pec.
    const std::array<bool*, 3> three{&options.FillClosed, &options.OutlinePoly, &options.FlashRound};
    const std::span<bool* const> order =
        Version >= kFiveFieldVersion ? std::span<bool* const>(five) : std::span<bool* const>(three);
    const std::vector<std::string_view> fields = Fields(Line);
    for (size_t i = 0; i < order.size() && i < fields.size(); ++i) {
        int32_t value = 0;
        if (TryIntegerFromText(fields[i], value)) *order[i] = value != 0;
    }
    return options;
}

} // namespace dialogs
