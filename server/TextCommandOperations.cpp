// The document operations of DrawText and EditText: without a font kind the engine asks for
// the text itself; with one it gets the parameters that font kind reads, the rest at their
// defaults.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "server/TextHelpers.h"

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

// One parameter of the text commands and how it sets its argument when present.
struct TTextField {
    const char* Name;
    void (*Read)(TTextArguments& arguments, const char* parameters, const char* name);
};

// clang-format off
#define TEXT_FIELD(field, kind)                                                                              \
    constexpr TTextField k##field{#field, [](TTextArguments& a, const char* p, const char* n) {              \
        a.field = kind##Parameter(p, n);                                                                     \
    }}
// clang-format on
TEXT_FIELD(Text, Text);
TEXT_FIELD(FontStyle, Text);
TEXT_FIELD(Height, Real);
TEXT_FIELD(Rotation, Real);
TEXT_FIELD(XScale, Real);
TEXT_FIELD(Quality, Real);
TEXT_FIELD(Mirror, Flag);
TEXT_FIELD(Italic, Flag);
TEXT_FIELD(Bold, Flag);
TEXT_FIELD(Fill, Flag);
#undef TEXT_FIELD

// One of the nine justification names, compared exactly; -1 for any other text.
constexpr TTextField kJustify{"Justify", [](TTextArguments& a, const char* p, const char* n) {
                                  a.Justify = JustifyIndex(TextParameter(p, n));
                              }};

// What each command reads for each font kind, in this order.
constexpr TTextField kDrawTextShx[] = {kText,   kFontStyle, kHeight, kRotation,
                                       kXScale, kMirror,    kItalic, kJustify};
constexpr TTextField kDrawTextOther[] = {kText, kFontStyle, kHeight};
constexpr TTextField kEditTextShx[] = {kText,   kFontStyle, kHeight,  kRotation, kQuality, kXScale,
                                       kMirror, kItalic,    kJustify, kBold,     kFill};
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
    arguments.FontKind = host::EqualText(*shxFont, "True") ? 0 : 1;
    for (const TTextField& field : arguments.FontKind == 0 ? shx : other)
        if (OptionalParameter(parameters, field.Name)) field.Read(arguments, parameters, field.Name);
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
