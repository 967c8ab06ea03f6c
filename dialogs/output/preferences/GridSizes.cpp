/*
 * Turns grid size texts into number pairs and back, converts them between units and looks them up
 * in lists.
 */
#include "dialogs/output/preferences/GridSizes.h"

#include "camdata/QuillonUtils.h"
#include "platform/win/AsciiCase.h"

namespace dialogs {

std::string GridSizeText(double X, double Y) {
    return FixedText(X, 5) + ":" + FixedText(Y, 5);
}

void ReadGridSize(std::string_view Text, double& X, double& Y) {
    // Without a colon the position is npos, so the first substr takes the whole text.
    const size_t colon = Text.find(':');
    X = FloatFromText(Text.substr(0, colon));
    Y = colon == std::string_view::npos ? X : FloatFromText(Text.substr(colon + 1));
}

std::string ConvertGridSize(std::string_view Text, bool ToMetric) {
    if (Text.find(':') == std::string_view::npos) return {};
    double x = 0, y = 0;
    ReadGridSize(Text, x, y);
    // Mils are divided by the mils in a millimetre: "100:50" becomes "2.54000:1.27000".
    const double factor = ToMetric ? 1 / kMilsPerMillimetre : kMilsPerMillimetre;
    return GridSizeText(x * factor, y * factor);
}

int32_t GridSizeIndex(const std::vector<std::string>& Sizes, std::string_view Text) {
    for (size_t i = 0; i < Sizes.size(); ++i)
        if (win::EqualsNoCase(Sizes[i], Text)) return int32_t(i);
    return -1;
}

// Sizes is taken by value, so the caller's list stays unchanged unless it is moved in.
std::vector<std::string> WithGridSize(std::vector<std::string> Sizes, const std::string& Text) {
    if (!Text.empty() && GridSizeIndex(Sizes, Text) < 0) Sizes.push_back(Text);
    return Sizes;
}

} // namespace dialogs
