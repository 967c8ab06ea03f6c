#pragma once
// The line-format templates of an aperture wizard format: each describes one kind of line of
// an aperture list file, with tokens for the values (<D>code, <W>idth ...) and the shape's
// keyword in quote characters. A template becomes a scan format in the style of C's scanf
// ("%lf" reads a number, "%*s" skips a word, everything else stands for itself).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The shape names a line format may name: Custom (0) to Moire (28).
const std::vector<std::string>& LineFormatShapeNames();

struct TLineFormatDecl {
    std::string Template;
    int32_t ShapeIndex = 0;
    std::string ShapeKeyword;
    std::string ScanFormat;
    int32_t ValueCount = 0;
};

// Checks one template of grid row Row with its shape cell text. Every problem adds one message
// ("Line " + row + what is wrong) to Messages; Decl holds what the template gave.
void ParseLineFormat(int32_t Row, std::string_view ShapeName, std::string_view Template,
                     TLineFormatDecl& Decl, std::vector<std::string>& Messages);

} // namespace dialogs
