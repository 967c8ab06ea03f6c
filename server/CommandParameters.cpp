/*
 * Reads one named value from a parameter string and converts it to the type a command needs. Text,
 * number, choice and layer readers start at OptionalParameter, which keeps an absent value apart
 * from an empty one, and then pass the text to a shared converter. Path readers take the uncut
 * value through WholeValue instead, so that an overlong path raises EPathTooLong. The
 * number-format and Gerber-type readers are built on the integer and warned-choice readers.
 */
#include "server/CommandParameters.h"

#include "host/HostUtilities.h"
#include "platform/win/DebugOutput.h"
#include "sdk/ParameterList.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
constexpr const char* DecimalPartDigits = "DecimalPartDigits";
constexpr const char* GerberType = "GerberType";
constexpr const char* IntegerPartDigits = "IntegerPartDigits";
constexpr const char* ZeroSuppression = "ZeroSuppression";
} // namespace parameter

namespace {

// A character that is no digit at all is given the base itself, so the one comparison below turns
// it into -1. The letter f gives 15 in base 16 and -1 in base 10.
int DigitValue(char c, int base) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : base;
    return digit < base ? digit : -1;
}

// Value holds the leading number even when Complete is false, so the lenient and the strict
// readers share one conversion.
struct TIntegerRead {
    int32_t Value = 0;
    bool Complete = false; // the whole text was one number
};

// Stops at the first character that is not a digit, or that would carry the value out of range.
TIntegerRead LeadingInteger(const std::string& text) {
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return {};
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    int base = 10;
    // The sign comes before the "$", so "-$10" reads as -16.
    if (at < text.size() && text[at] == '$') base = 16, ++at;
    // The magnitude is gathered as a positive 64-bit number, and a negative one may reach
    // 2147483648, one more than a positive one.
    const int64_t limit =
        negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    const size_t firstDigit = at;
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        // "2147483648" stops before its last digit and gives 214748364, marked incomplete.
        if (digit < 0 || value * base + digit > limit) break;
        value = value * base + digit;
    }
    // Without the first test a lone "-" or "$" would count as a whole number 0.
    return {static_cast<int32_t>(negative ? -value : value), at > firstDigit && at == text.size()};
}

// A leading "+" is taken as the platform takes it; infinities and not-a-number are no numbers.
std::optional<double> WholeReal(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // std::from_chars takes a minus but no plus, so once the plus is gone "+-5" would pass as
        // -5 without this test.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over after the number refuses the whole value, so "1.5mm" is no number.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The code of the first literal the value equals without regard to case.
std::optional<int32_t> MatchedChoice(const std::string& value, std::initializer_list<TChoice> choices) {
    for (const TChoice& choice : choices)
        if (host::EqualText(value, choice.Literal)) return choice.Code;
    return std::nullopt;
}

constexpr const char* kPathTooLong = "A file or folder name longer than 255 characters is refused: ";

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The whole value, untrimmed and uncut; nothing when absent.
std::optional<std::string> WholeValue(const char* parameters, const char* name) {
    if (parameters == nullptr) return std::nullopt;
    // Room for the whole parameter string, so the value is not cut before its length is checked.
    std::vector<char> buffer(std::strlen(parameters) + 1, '\0');
    if (!host::GetState_ParameterAsPChar(parameters, name, buffer.data(), buffer.size())) return std::nullopt;
    return std::string(buffer.data());
}

// The result views the argument's own characters, which must outlive it.
std::string_view Trimmed(std::string_view value) {
    while (!value.empty() && IsBlankOrControl(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsBlankOrControl(value.back())) value.remove_suffix(1);
    return value;
}

void RefuseLongerThanTheLimit(std::string_view value, const char* name) {
    if (value.size() > host::kParameterTextLimit) throw EPathTooLong(std::string(kPathTooLong) + name);
}

// The folder part of a file name, with its closing separator; empty for a name without one.
std::string FolderOf(const std::string& fileName) {
    // Either slash separates: "C:\jobs\top.gbr" gives "C:\jobs\" here.
    const size_t separator = fileName.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
}

} // namespace

std::optional<std::string> OptionalParameter(const char* parameters, const char* name) {
    std::string value;
    if (!host::GetState_Parameter(parameters, name, value)) return std::nullopt;
    return value;
}

std::string TextParameter(const char* parameters, const char* name, std::string_view absent) {
    return OptionalParameter(parameters, name).value_or(std::string(absent));
}

std::string PathParameter(const char* parameters, const char* name) {
    const std::optional<std::string> value = WholeValue(parameters, name);
    if (!value) return {};
    // Trimmed before the limit: blanks around a path that fits must not cut it.
    const std::string_view path = Trimmed(*value);
    RefuseLongerThanTheLimit(path, name);
    return std::string(path);
}

std::optional<std::string> UntrimmedPathParameter(const char* parameters, const char* name) {
    std::optional<std::string> value = WholeValue(parameters, name);
    if (value) RefuseLongerThanTheLimit(*value, name);
    return value;
}

std::string FolderParameter(const char* parameters, const char* name, const std::string& documentFileName) {
    std::string folder = PathParameter(parameters, name);
    // Returns before the backslash is added, since an empty folder would otherwise become "\", the
    // root.
    if (folder.empty()) return FolderOf(documentFileName);
    if (folder.back() != '\\') folder += '\\';
    // Checked again because the added backslash can push a folder of exactly 255 characters over
    // the limit.
    RefuseLongerThanTheLimit(folder, name);
    return folder;
}

int32_t IntegerParameter(const char* parameters, const char* name, int32_t absent) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    // "12abc" gives 12 and "abc" gives 0; the caller's default stands only for a missing
    // parameter.
    return value ? LeadingInteger(*value).Value : absent;
}

double RealParameter(const char* parameters, const char* name, double absent) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    // A present text that is no number gives 0.0, not the caller's default.
    return value ? WholeReal(*value).value_or(0.0) : absent;
}

std::optional<int32_t> WholeIntegerParameter(const char* parameters, const char* name) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    if (!value) return std::nullopt;
    const TIntegerRead read = LeadingInteger(*value);
    // Where IntegerParameter takes 12 from "12abc", this gives nothing.
    return read.Complete ? std::optional<int32_t>(read.Value) : std::nullopt;
}

std::optional<double> WholeRealParameter(const char* parameters, const char* name) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    return value ? WholeReal(*value) : std::nullopt;
}

int32_t FlagParameter(const char* parameters, const char* name) {
    // An absent parameter reads as empty text here and so gives 0.
    return host::EqualText(TextParameter(parameters, name), "True") ? 1 : 0;
}

int32_t ChoiceParameter(const char* parameters, const char* name, std::initializer_list<TChoice> choices,
                        int32_t otherwise, int32_t absent) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    if (!value) return absent;
    return MatchedChoice(*value, choices).value_or(otherwise);
}

int32_t WarnedChoiceParameter(const char* parameters, const char* name,
                              std::initializer_list<TChoice> choices, int32_t otherwise, const char* fallback,
                              int32_t absent) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    if (!value) return absent;
    if (const std::optional<int32_t> code = MatchedChoice(*value, choices)) return *code;
    win::OutputDebugString("Warning: " + std::string(name) + " \"" + *value + "\" is unknown; " + fallback +
                           " is taken");
    return otherwise;
}

TNumberFormat NumberFormatParameters(const char* parameters) {
    // The braces fill TNumberFormat by position, so the order here must follow its fields. An
    // absent ZeroSuppression gives 0 as "Leading" does, an unknown one 2 as "None" does.
    return {IntegerParameter(parameters, parameter::IntegerPartDigits),
            IntegerParameter(parameters, parameter::DecimalPartDigits),
            WarnedChoiceParameter(parameters, parameter::Units, {{"Metric", 1}, {"Inch", 0}}, 0, "Inch", 0),
            WarnedChoiceParameter(parameters, parameter::Type, {{"Incremental", 1}, {"Absolute", 0}}, 0,
                                  "Absolute", 0),
            WarnedChoiceParameter(parameters, parameter::ZeroSuppression,
                                  {{"Leading", 0}, {"Trailing", 1}, {"None", 2}}, 2, "None", 0)};
}

int32_t GerberTypeParameter(const char* parameters) {
    // A missing type gives 0, the code of "RS-274", while an unknown one gives 2 with a warning.
    return WarnedChoiceParameter(parameters, parameter::GerberType,
                                 {{"RS-274", 0}, {"RS-274-X", 1}, {"Fire9000", 2}}, 2, "Fire9000", 0);
}

std::vector<int32_t> LayerListParameter(const char* parameters, const char* name) {
    const std::optional<std::string> value = OptionalParameter(parameters, name);
    if (!value) return {};
    std::vector<int32_t> layers;
    std::string rest = *value;
    for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
        layers.push_back(LeadingInteger(rest.substr(0, comma)).Value);
    // The piece after the last comma, or the whole text without one. "1,,3" gives 1, 0 and 3, and
    // an empty value gives the single layer 0.
    layers.push_back(LeadingInteger(rest).Value);
    return layers;
}

} // namespace plotwise
