// The commands by which a platform script works the engine's editor as a user would: mouse
// replay, repeat mode, macro recording, and three queries that answer in the parameter buffer.
// None moves the focus or marks the document modified.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "sdk/ParameterList.h"

#include <charconv>
#include <string>

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
constexpr const char* FileName = "FileName";
constexpr const char* LocationX = "LocationX";
constexpr const char* LocationY = "LocationY";
constexpr const char* MouseXDisp = "MouseXDisp";
constexpr const char* MouseYDisp = "MouseYDisp";
constexpr const char* RepeatMode = "RepeatMode";
constexpr const char* Result = "Result";
} // namespace parameter

namespace {

template <class T> struct TPoint { T X{}, Y{}; };
using TDisplayPoint = TPoint<int32_t>;
using TLogicalPoint = TPoint<double>;

// The caller's buffer has room for the longest answer (67 characters) and its zero; the
// answer is built within that and never longer.
constexpr size_t kAnswerRoom = 68;

// Both coordinates or nothing; the second is not read when the first is missing.
template <class T>
std::optional<TPoint<T>> PointParameters(const char* parameters, const char* xName, const char* yName,
                                         std::optional<T> (*read)(const char*, const char*)) {
    const std::optional<T> x = read(parameters, xName);
    if (!x) return std::nullopt;
    const std::optional<T> y = read(parameters, yName);
    if (!y) return std::nullopt;
    return TPoint<T>{*x, *y};
}

std::optional<TDisplayPoint> DisplayPointParameters(const char* parameters) {
    return PointParameters(parameters, parameter::MouseXPos, parameter::MouseYPos, WholeIntegerParameter);
}

std::optional<TLogicalPoint> LogicalPointParameters(const char* parameters) {
    return PointParameters(parameters, parameter::MouseXLog, parameter::MouseYLog, WholeRealParameter);
}

// One digit, a point, fourteen digits, "E", the exponent's sign and four digits, as the
// platform's scripts read reals back ("-1.50000000000000E+0001").
std::string ScientificText(double value) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
    std::string mantissa(text, result.ptr);
    const size_t e = mantissa.find('e');
    if (e == std::string::npos) return mantissa; // not finite: written as it is
    const char sign = mantissa[e + 1];
    std::string exponent = mantissa.substr(e + 2);
    exponent.insert(0, exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
    return mantissa.substr(0, e) + "E" + sign + exponent;
}

// The answer replaces whatever the buffer held.
class TAnswer {
public:
    explicit TAnswer(char* parameters) : Parameters_(parameters) {
        if (Parameters_) Parameters_[0] = '\0';
    }
    void Add(const char* name, const std::string& value) {
        if (Parameters_) host::SetState_Parameter(Parameters_, kAnswerRoom, name, value.c_str());
    }

private:
    char* Parameters_;
};

} // namespace

void TPlotwiseDocumentOperations::LeftBtn_Click(win::IUnknown*, char* parameters) {
    if (const std::optional<TDisplayPoint> point = DisplayPointParameters(parameters))
        DllApi::LeftBtn_Click(EngineWindowHandle(), point->X, point->Y);
}

void TPlotwiseDocumentOperations::RightBtn_Click(win::IUnknown*, char* parameters) {
    if (const std::optional<TDisplayPoint> point = DisplayPointParameters(parameters))
        DllApi::RightBtn_Click(EngineWindowHandle(), point->X, point->Y);
}

void TPlotwiseDocumentOperations::MouseMove(win::IUnknown*, char* parameters) {
    if (const std::optional<TDisplayPoint> point = DisplayPointParameters(parameters))
        DllApi::MouseMove(EngineWindowHandle(), point->X, point->Y);
}

// Only the exact text "0" turns the repeat mode off.
void TPlotwiseDocumentOperations::SetRepeatMode(win::IUnknown*, char* parameters) {
    if (const std::optional<std::string> mode = OptionalParameter(parameters, parameter::RepeatMode))
        DllApi::SetRepeatMode(EngineWindowHandle(), *mode == "0" ? 0 : 1);
}

void TPlotwiseDocumentOperations::MacroRecord(win::IUnknown*, char* parameters) {
    TCommandText fileName(TextParameter(parameters, parameter::FileName));
    DllApi::MacroRecord(EngineWindowHandle(), fileName.data());
}

void TPlotwiseDocumentOperations::GetMouseClickPosition(win::IUnknown*, char* parameters) {
    TDisplayPoint point;
    const int32_t clicked = DllApi::GetMouseClickPosition(EngineWindowHandle(), &point.X, &point.Y);
    TAnswer answer(parameters);
    answer.Add(parameter::Result, clicked == 1 ? "True" : "False");
    if (clicked != 1) return;
    answer.Add(parameter::LocationX, std::to_string(point.X));
    answer.Add(parameter::LocationY, std::to_string(point.Y));
}

void TPlotwiseDocumentOperations::GetLogicalCoords(win::IUnknown*, char* parameters) {
    const std::optional<TDisplayPoint> point = DisplayPointParameters(parameters);
    if (!point) return;
    TLogicalPoint logical;
    DllApi::GetLogicalCoords(EngineWindowHandle(), point->X, point->Y, &logical.X, &logical.Y);
    TAnswer answer(parameters);
    answer.Add(parameter::MouseXLog, ScientificText(logical.X));
    answer.Add(parameter::MouseYLog, ScientificText(logical.Y));
}

void TPlotwiseDocumentOperations::GetDisplayCoords(win::IUnknown*, char* parameters) {
    const std::optional<TLogicalPoint> logical = LogicalPointParameters(parameters);
    if (!logical) return;
    TDisplayPoint point;
    DllApi::GetDisplayCoords(EngineWindowHandle(), logical->X, logical->Y, &point.X, &point.Y);
    TAnswer answer(parameters);
    answer.Add(parameter::MouseXDisp, std::to_string(point.X));
    answer.Add(parameter::MouseYDisp, std::to_string(point.Y));
}

} // namespace plotwise
