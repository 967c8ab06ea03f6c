// The document operations of DrawText and EditText: without a font kind the engine asks for
// the text itself; with one it gets the parameters that font kind reads, the rest at their
// defaults.
#include "server/CommandParameters.h"
#include "server/DllApi.h"
#include "server/PlotwiseDocumentOperations.h"

#include "host/HostUtilities.h"

#include <optional>
#include <span>
#include <string>

namespace {

struct TTextArguments {
    int32_t FontKind = 0; // 0 an SHX font, 1 any other
    std::string Text;
    std::string FontStyle = "Romans.shx";
    double Height = 0.0, Rotation = 0.0, XScale = 1.0, Quality = 100.0;
    int32_t Mirror = 0, Italic = 0, Justify = -1, Bold = 0, Fill = 0;
};

// One parameter of the text commands and how a present value sets its argument.
struct TTextField {
    const char* Name;
    void (*Set)(TTextArguments& arguments, const std::string& value);
};

int32_t FlagValue(const std::string& value) {
    return host::EqualText(value, "True") ? 1 : 0;
}
double RealOrZero(const std::string& value) {
    return RealValue(value).value_or(0.0);
}

constexpr TTextField kText{"Text", [](TTextArguments& a, const std::string& v) { a.Text = v; }};
constexpr TTextField kFontStyle{"FontStyle",
                                [](TTextArguments& a, const std::string& v) { a.FontStyle = v; }};
constexpr TTextField kHeight{"Height",
                             [](TTextArguments& a, const std::string& v) { a.Height = RealOrZero(v); }};
constexpr TTextField kRotation{"Rotation",
                               [](TTextArguments& a, const std::string& v) { a.Rotation = RealOrZero(v); }};
constexpr TTextField kXScale{"XScale",
                             [](TTextArguments& a, const std::string& v) { a.XScale = RealOrZero(v); }};
constexpr TTextField kQuality{"Quality",
                              [](TTextArguments& a, const std::string& v) { a.Quality = RealOrZero(v); }};
constexpr TTextField kMirror{"Mirror",
                             [](TTextArguments& a, const std::string& v) { a.Mirror = FlagValue(v); }};
constexpr TTextField kItalic{"Italic",
                             [](TTextArguments& a, const std::string& v) { a.Italic = FlagValue(v); }};
constexpr TTextField kBold{"Bold", [](TTextArguments& a, const std::string& v) { a.Bold = FlagValue(v); }};
constexpr TTextField kFill{"Fill", [](TTextArguments& a, const std::string& v) { a.Fill = FlagValue(v); }};

// What each command reads for each font kind, in this order.
constexpr TTextField kDrawTextShx[] = {kText, kFontStyle, kHeight, kRotation, kXScale, kMirror, kItalic};
constexpr TTextField kDrawTextOther[] = {kText, kFontStyle, kHeight};
constexpr TTextField kEditTextShx[] = {kText,   kFontStyle, kHeight, kRotation, kQuality,
                                       kXScale, kMirror,    kItalic, kBold,     kFill};
constexpr TTextField kEditTextOther[] = {kText, kFontStyle, kHeight, kQuality, kBold, kFill};

// Without a font kind the plain entry runs; with one, call gets the arguments the kind reads.
template <class Call>
void RunTextCommand(TPlotwiseDocumentOperations& document, const char* parameters,
                    std::span<const TTextField> shx, std::span<const TTextField> other,
                    void (*plain)(int32_t window), Call call) {
    document.FocusEditorView();
    const std::optional<std::string> shxFont = OptionalParameter(parameters, "IsSHXFont");
    if (!shxFont) {
        plain(document.EngineWindowHandle());
        return;
    }
    TTextArguments arguments;
    arguments.FontKind = FlagValue(*shxFont) ? 0 : 1;
    for (const TTextField& field : arguments.FontKind == 0 ? shx : other)
        if (const std::optional<std::string> value = OptionalParameter(parameters, field.Name))
            field.Set(arguments, *value);
    TCommandText text(arguments.Text), style(arguments.FontStyle);
    call(document.EngineWindowHandle(), arguments, text.data(), style.data());
}

} // namespace

void TPlotwiseDocumentOperations::DrawText(win::IUnknown*, char* parameters) {
    RunTextCommand(*this, parameters, kDrawTextShx, kDrawTextOther, DllApi::My_ID_DRAW_TEXT,
                   [](int32_t window, const TTextArguments& a, char* text, char* style) {
                       DllApi::My_ID_DRAW_TEXT_EX(window, a.FontKind, text, style, a.Height, a.Rotation,
                                                  a.XScale, a.Mirror, a.Italic, a.Justify);
                   });
}

void TPlotwiseDocumentOperations::EditText(win::IUnknown*, char* parameters) {
    RunTextCommand(*this, parameters, kEditTextShx, kEditTextOther, DllApi::My_ID_EDIT_TEXT,
                   [](int32_t window, const TTextArguments& a, char* text, char* style) {
                       DllApi::My_ID_EDIT_TEXT_EX(window, a.FontKind, text, style, a.Height, a.Rotation,
                                                  a.XScale, a.Mirror, a.Italic, a.Justify, a.Quality, a.Bold,
                                                  a.Fill);
                   });
}
