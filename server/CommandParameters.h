#pragma once
// The kinds of named parameters the commands read from a process-parameter string, and the
// 256-byte text buffers they hand to the engine. An absent parameter gives the kind's default;
// a present one replaces it even when empty.
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plotwise {

// A text argument the operation owns for the length of the engine call.
class TCommandText {
public:
    explicit TCommandText(const std::string& text) { win::CopyToBuffer(Buffer.data(), Buffer.size(), text); }
    char* data() { return Buffer.data(); }

private:
    std::array<char, win::kTextBufferSize> Buffer{};
};

// The value as read (trimmed, at most 255 characters); nothing when absent.
std::optional<std::string> OptionalParameter(const char* parameters, const char* name);
// The value as read; absent when absent.
std::string TextParameter(const char* parameters, const char* name, std::string_view absent = {});
// A parameter that names a file or folder and does not fit the engine's 255 characters: it is
// refused rather than cut, which would name another path. The command ends with its message.
class EPathTooLong : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value as read, for a parameter that names a file or files; EPathTooLong when it is longer
// than 255 characters.
std::string PathParameter(const char* parameters, const char* name);
// The same, untrimmed; nothing when absent.
std::optional<std::string> UntrimmedPathParameter(const char* parameters, const char* name);
// The value with a backslash appended unless it ends in one; the document's own folder when the
// parameter is absent or empty (never the root of the file system). EPathTooLong when the folder
// is longer than 255 characters.
std::string FolderParameter(const char* parameters, const char* name, const std::string& documentFileName);
// Decimal text with blanks and a sign before it, "$" for hexadecimal; the value of the leading
// whole number when more follows, 0 when there is none; absent when absent.
int32_t IntegerParameter(const char* parameters, const char* name, int32_t absent = 0);
// Decimal text with "." as the decimal point and an optional exponent; 0.0 when the text is no
// finite number; absent when absent.
double RealParameter(const char* parameters, const char* name, double absent = 0.0);
// The same two kinds for a parameter a command cannot do without: nothing when it is absent or
// its whole text is not a number of the kind.
std::optional<int32_t> WholeIntegerParameter(const char* parameters, const char* name);
std::optional<double> WholeRealParameter(const char* parameters, const char* name);
// 1 when the value is "True" in any case, otherwise 0.
int32_t FlagParameter(const char* parameters, const char* name);
struct TChoice {
    const char* Literal;
    int32_t Code;
};
// The code of the first literal the value equals without regard to case, else otherwise; absent
// when the parameter is absent.
int32_t ChoiceParameter(const char* parameters, const char* name, std::initializer_list<TChoice> choices,
                        int32_t otherwise, int32_t absent);

// ChoiceParameter for the choices of the file commands: a value that is none of the literals
// still takes otherwise, and a warning naming the value and fallback (otherwise's name) goes to
// the platform's debug output, which the host keeps in its session log.
int32_t WarnedChoiceParameter(const char* parameters, const char* name, std::initializer_list<TChoice> choices,
                              int32_t otherwise, const char* fallback, int32_t absent);

// The five number-format arguments of the Gerber, drill and mill commands, in their order.
struct TNumberFormat {
    int32_t IntegerDigits = 0, DecimalDigits = 0, Units = 0, CoordinateType = 0, ZeroSuppression = 0;
};
TNumberFormat NumberFormatParameters(const char* parameters);
// "RS-274" 0, "RS-274-X" 1, else 2; absent 0.
int32_t GerberTypeParameter(const char* parameters);

// A text of layer numbers separated by commas, taken apart from the left, each piece read as
// an integer (an empty piece gives 0); no layers when the parameter is absent.
std::vector<int32_t> LayerListParameter(const char* parameters, const char* name);

// Parameter names that the commands of several families read.
namespace parameter {
inline constexpr const char* CircleRadius = "CircleRadius";
inline constexpr const char* Clearance = "Clearance";
inline constexpr const char* Dcode = "Dcode";
inline constexpr const char* DeleteOldObjects = "DeleteOldObjects";
inline constexpr const char* LayerNo = "LayerNo";
inline constexpr const char* LayerNoForNewObjects = "LayerNoForNewObjects";
inline constexpr const char* LayerNumber = "LayerNumber";
inline constexpr const char* MouseXLog = "MouseXLog";
inline constexpr const char* MouseXPos = "MouseXPos";
inline constexpr const char* MouseYLog = "MouseYLog";
inline constexpr const char* MouseYPos = "MouseYPos";
inline constexpr const char* Parametrized = "Parametrized";
inline constexpr const char* SelectedLayers = "SelectedLayers";
inline constexpr const char* ToolNumber = "ToolNumber";
inline constexpr const char* Type = "Type";
inline constexpr const char* Units = "Units";
inline constexpr const char* UseStepRepeatCodes = "UseStepRepeatCodes";
inline constexpr const char* XSize = "XSize";
inline constexpr const char* YSize = "YSize";
} // namespace parameter

} // namespace plotwise
