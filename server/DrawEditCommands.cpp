// The DrawEdit family of the command table: the draw, drill, edit, selection and text commands
// that take parameters. Each reads its parameters and hands them to one engine entry, which
// does the geometric work and reports its changes of the document itself. DrawText and
// EditText: without a font kind the engine asks for the text itself; with one it gets the
// parameters that font kind reads, the rest at their defaults.
#include "binding/DllApi.h"
#include "host/HostUtilities.h"
#include "server/BusyCursor.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"
#include "server/TextHelpers.h"
#include "server/TextParameterCalls.h"

#include <optional>
#include <span>
#include <string>

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
// Each text is the key looked up in the parameter string, so changing one changes what a launch
// has to write.
constexpr const char* ArcTTRRadius = "ArcTTRRadius";
constexpr const char* ChamferDist = "ChamferDist";
constexpr const char* CircleTTRRadius = "CircleTTRRadius";
constexpr const char* DcodeFilter = "DcodeFilter";
constexpr const char* FilletRadius = "FilletRadius";
constexpr const char* LayerFilter = "LayerFilter";
constexpr const char* LayersSelection = "LayersSelection";
constexpr const char* MergedLayerName = "MergedLayerName";
constexpr const char* NewLayerName = "NewLayerName";
constexpr const char* Offset = "Offset";
constexpr const char* SweepAngle = "SweepAngle";
constexpr const char* Columns = "Columns";
constexpr const char* FontAccurracy = "FontAccurracy";
constexpr const char* FontHeight = "FontHeight";
constexpr const char* FontOffset = "FontOffset";
constexpr const char* FontStyle = "FontStyle";
constexpr const char* FontXScale = "FontXScale";
constexpr const char* IsSHXFont = "IsSHXFont";
constexpr const char* Message = "Message";
constexpr const char* Orientation = "Orientation";
constexpr const char* Polarity = "Polarity";
constexpr const char* PolygonType = "PolygonType";
constexpr const char* RotationAngle = "RotationAngle";
constexpr const char* Rows = "Rows";
constexpr const char* Scale = "Scale";
constexpr const char* ScaleApertures = "ScaleApertures";
constexpr const char* StepData = "StepData";
constexpr const char* UseStepRepeat = "UseStepRepeat";
constexpr const char* XStepDistance = "XStepDistance";
constexpr const char* YStepDistance = "YStepDistance";
} // namespace parameter

namespace {

using TRealEntry = void (*)(int32_t window, double value);
using TIntegerEntry = void (*)(int32_t window, int32_t value);

// A real that does not convert goes as 0.0.
void CallWithRealParameter(TPlotwiseDocumentOperations& document, const char* parameters, const char* name,
                           TRealEntry entry) {
    document.FocusEditorView();
    // Absent and unreadable text both arrive as 0.0, so "90" gives 90.0 and "90deg" gives 0.0. The
    // entry is called in each case.
    entry(document.EngineWindowHandle(), RealParameter(parameters, name));
}

void CallWithIntegerParameter(TPlotwiseDocumentOperations& document, const char* parameters, const char* name,
                              TIntegerEntry entry) {
    document.FocusEditorView();
    // Only the leading whole number counts: "12abc" goes as 12, "T3" and a missing parameter as 0.
    entry(document.EngineWindowHandle(), IntegerParameter(parameters, name));
}

// Absent 0, "True" 2, any other value 1.
int32_t ThreeWayParameter(const char* parameters, const char* name) {
    // Three codes let the engine tell a missing answer from a refusal: "False" gives 1, as does an
    // empty value.
    return ChoiceParameter(parameters, name, {{"True", 2}}, 1, 0);
}

// These edit the engine's document directly; without one there is nothing to edit.
bool HasEngineDocument(TPlotwiseDocumentOperations& document) {
    // Tested before the view is focused, so without an engine document the operation has no effect
    // at all.
    return document.EngineDocumentHandle() != 0;
}

} // namespace

void TPlotwiseDocumentOperations::DrawAddLayer(win::IUnknown*, char* parameters) {
    CallWithTextParameter(*this, parameters, parameter::NewLayerName, DllApi::My_ID_DRAW_ADDLAYER);
}

void TPlotwiseDocumentOperations::DrawArcCsa(win::IUnknown*, char* parameters) {
    CallWithRealParameter(*this, parameters, parameter::SweepAngle, DllApi::My_ID_DRAW_ARC_CSA);
}

void TPlotwiseDocumentOperations::DrawArcTtr(win::IUnknown*, char* parameters) {
    CallWithRealParameter(*this, parameters, parameter::ArcTTRRadius, DllApi::My_ID_DRAW_ARC_TTR);
}

void TPlotwiseDocumentOperations::DrawCircleCenRad2(win::IUnknown*, char* parameters) {
    CallWithRealParameter(*this, parameters, parameter::CircleRadius, DllApi::My_ID_DRAW_CIRCLE_CENRAD2);
}

void TPlotwiseDocumentOperations::DrawCircleTtr(win::IUnknown*, char* parameters) {
    CallWithRealParameter(*this, parameters, parameter::CircleTTRRadius, DllApi::My_ID_DRAW_CIRCLE_TTR);
}

// The four drill commands that take a tool number alone share this path and differ only in the
// engine entry.
void TPlotwiseDocumentOperations::DrillAdd(win::IUnknown*, char* parameters) {
    CallWithIntegerParameter(*this, parameters, parameter::ToolNumber, DllApi::My_ID_DRILL_ADD);
}

void TPlotwiseDocumentOperations::DrillCircle(win::IUnknown*, char* parameters) {
    CallWithIntegerParameter(*this, parameters, parameter::ToolNumber, DllApi::My_ID_DRILL_CIRCLE);
}

void TPlotwiseDocumentOperations::DrillModify(win::IUnknown*, char* parameters) {
    CallWithIntegerParameter(*this, parameters, parameter::ToolNumber, DllApi::My_ID_DRILL_MODIFY);
}

void TPlotwiseDocumentOperations::DrillSlot(win::IUnknown*, char* parameters) {
    CallWithIntegerParameter(*this, parameters, parameter::ToolNumber, DllApi::My_ID_DRILL_SLOT);
}

// The distance and the radius go to the engine as the user wrote them.
void TPlotwiseDocumentOperations::EditChamfer(win::IUnknown*, char* parameters) {
    CallWithTextParameter(*this, parameters, parameter::ChamferDist, DllApi::My_ID_EDIT_CHAMFER);
}

void TPlotwiseDocumentOperations::EditFillet(win::IUnknown*, char* parameters) {
    CallWithTextParameter(*this, parameters, parameter::FilletRadius, DllApi::My_ID_EDIT_FILLET);
}

void TPlotwiseDocumentOperations::EditCopyLayer(win::IUnknown*, char* parameters) {
    if (!HasEngineDocument(*this)) return;
    CallWithTextParameter(*this, parameters, parameter::LayersSelection, DllApi::My_ID_EDIT_COPY_LAYER);
}

void TPlotwiseDocumentOperations::EditOffset(win::IUnknown*, char* parameters) {
    CallWithRealParameter(*this, parameters, parameter::Offset, DllApi::My_ID_EDIT_OFFSET);
}

// An angle that is not a number rotates nothing.
void TPlotwiseDocumentOperations::EditRotate(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The presence test comes first because WholeRealParameter gives nothing both for a missing
    // angle and for an unreadable one. A missing angle becomes 0.0 and still reaches the engine,
    // "45" becomes 45.0, and "45deg" gives nothing and ends the command here.
    const std::optional<double> angle = OptionalParameter(parameters, parameter::RotationAngle)
                                            ? WholeRealParameter(parameters, parameter::RotationAngle)
                                            : 0.0;
    if (angle) DllApi::My_ID_EDIT_ROTATE(EngineWindowHandle(), *angle);
}

void TPlotwiseDocumentOperations::EditMirror(win::IUnknown*, char* parameters) {
    if (!HasEngineDocument(*this)) return;
    FocusEditorView();
    // DeleteOldObjects goes as 0 when missing, 2 for "True" and 1 for any other value. MillMilling
    // reads the same name as a plain flag, so the two codings must not be mixed.
    DllApi::My_ID_EDIT_MIRROR(EngineWindowHandle(),
                              ThreeWayParameter(parameters, parameter::DeleteOldObjects));
}

void TPlotwiseDocumentOperations::BonusComposAuto(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // A missing polarity gives -1, which keeps it apart from "Positive". An unknown one gives 0,
    // just as "Positive" does.
    DllApi::My_ID_BONUS_COMPOS_AUTO(
        EngineWindowHandle(),
        ChoiceParameter(parameters, parameter::Polarity, {{"Negative", 1}, {"Positive", 0}}, 0, -1));
}

// Without a polygon type there is nothing to close.
void TPlotwiseDocumentOperations::PolygonCloseFill(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The focus has already moved by now, so a launch without the parameter still focuses the
    // view.
    if (!OptionalParameter(parameters, parameter::PolygonType)) return;
    // "Fill" gives 1 and any other present value 0, an empty one included. Absence was dealt with
    // above.
    DllApi::My_ID_POLYGON_CLOSEFILL(EngineWindowHandle(),
                                    ChoiceParameter(parameters, parameter::PolygonType, {{"Fill", 1}}, 0, 0));
}

void TPlotwiseDocumentOperations::InfoDrc(win::IUnknown*, char* parameters) {
    // Declared first so that it lives until the engine call has returned.
    TBusyCursor busy(*this);
    FocusEditorView();
    DllApi::My_ID_INFO_DRC(EngineWindowHandle(), FlagParameter(parameters, parameter::Parametrized));
}

void TPlotwiseDocumentOperations::BuildMerge(win::IUnknown*, char* parameters) {
    CallWithTwoTextParameters(*this, parameters, TFirstText::Text, parameter::MergedLayerName,
                              parameter::SelectedLayers, DllApi::My_ID_BUILD_MERGE);
}

void TPlotwiseDocumentOperations::SelmenuAll(win::IUnknown*, char* parameters) {
    CallWithTwoTextParameters(*this, parameters, TFirstText::Text, parameter::DcodeFilter,
                              parameter::LayerFilter, DllApi::My_ID_SELMENU_ALL);
}

// Reads the same two filters as SelmenuAll and differs only in the engine entry, so a change to
// the filters belongs in both.
void TPlotwiseDocumentOperations::SelmenuWindow(win::IUnknown*, char* parameters) {
    CallWithTwoTextParameters(*this, parameters, TFirstText::Text, parameter::DcodeFilter,
                              parameter::LayerFilter, DllApi::My_ID_SELMENU_WINDOW);
}

void TPlotwiseDocumentOperations::DrawDimSettings(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The engine takes these settings as text, so the defaults are texts too and no number is
    // checked here. A default stands in only for a missing parameter; an empty value replaces it.
    // The five named buffers must live until the call returns, because the engine gets pointers
    // into them.
    TCommandText height(TextParameter(parameters, parameter::FontHeight, "0.100"));
    TCommandText xScale(TextParameter(parameters, parameter::FontXScale, "1.000"));
    TCommandText style(TextParameter(parameters, parameter::FontStyle, "txt.shx"));
    TCommandText accuracy(TextParameter(parameters, parameter::FontAccurracy, "4"));
    TCommandText offset(TextParameter(parameters, parameter::FontOffset, "0.100"));
    DllApi::My_ID_DRAW_DIM_SETTING(EngineWindowHandle(), height.data(), xScale.data(), style.data(),
                                   accuracy.data(), offset.data());
}

void TPlotwiseDocumentOperations::DrillHorText(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t tool = IntegerParameter(parameters, parameter::ToolNumber);
    TCommandText message(TextParameter(parameters, parameter::Message));
    // A missing orientation counts as horizontal. Any other present text, even an empty one, gives
    // 1.
    const int32_t orientation =
        ChoiceParameter(parameters, parameter::Orientation, {{"Horizontal", 0}}, 1, 0);
    DllApi::My_ID_DRILL_HORTEXT(EngineWindowHandle(), tool, message.data(), orientation);
}

void TPlotwiseDocumentOperations::MillMilling(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNoForNewObjects);
    const int32_t tool = IntegerParameter(parameters, parameter::ToolNumber);
    DllApi::My_ID_MILL_MILLING(EngineWindowHandle(), layer, tool,
                               FlagParameter(parameters, parameter::DeleteOldObjects));
}

// The step data counts only for a step-and-repeat array.
void TPlotwiseDocumentOperations::EditArray(win::IUnknown*, char* parameters) {
    if (!HasEngineDocument(*this)) return;
    FocusEditorView();
    // One column and one row are the defaults for missing parameters only. A present text without
    // a leading number, such as "x", gives 0.
    const int32_t columns = IntegerParameter(parameters, parameter::Columns, 1);
    const int32_t rows = IntegerParameter(parameters, parameter::Rows, 1);
    const int32_t xStep = IntegerParameter(parameters, parameter::XStepDistance);
    const int32_t yStep = IntegerParameter(parameters, parameter::YStepDistance);
    const int32_t stepRepeat = FlagParameter(parameters, parameter::UseStepRepeat);
    // The engine still gets a valid pointer, to an empty text, when the array is no
    // step-and-repeat one. StepData in the parameters is then not read.
    TCommandText stepData(stepRepeat ? TextParameter(parameters, parameter::StepData) : std::string());
    DllApi::My_ID_EDIT_ARRAY(EngineWindowHandle(), columns, rows, xStep, yStep, stepRepeat, stepData.data());
}

// A scale that is not a number scales nothing; without one the engine gets 0.0 and code 0.
void TPlotwiseDocumentOperations::EditScale(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Presence is tested on its own because a missing scale and an unreadable one part ways here.
    // The first still calls the engine, the second does not.
    if (!OptionalParameter(parameters, parameter::Scale)) {
        DllApi::My_ID_EDIT_SCALE(EngineWindowHandle(), 0.0, 0);
        return;
    }
    const std::optional<double> scale = WholeRealParameter(parameters, parameter::Scale);
    if (!scale) return;
    // Scale 2 with ScaleApertures "True" goes as 2.0 and code 2, with "False" as 2.0 and code 1,
    // and without ScaleApertures as 2.0 and code 0.
    DllApi::My_ID_EDIT_SCALE(EngineWindowHandle(), *scale,
                             ThreeWayParameter(parameters, parameter::ScaleApertures));
}

// The document operations of DrawText and EditText: without a font kind the engine asks for
// the text itself; with one it gets the parameters that font kind reads, the rest at their
// defaults.
namespace {

// Starts at the defaults, and RunTextCommand overwrites only the fields that the font kind reads
// and the parameters contain. A field left alone keeps the value given here, such as -1 for
// Justify and 1.0 for XScale.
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
// The macro turns the first word into the member and the parameter name, and the second into the
// reader: here TextParameter with the key "FontStyle". Renaming a TTextArguments member therefore
// also renames the parameter that launches must write.
TEXT_FIELD(FontStyle, Text);
// Text that is present but no number sets 0.0, even where the default is another value: XScale
// "wide" gives 0.0, not 1.0.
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
// Rotation, XScale, Mirror, Italic and Justify are not read for this kind, so they go on at their
// defaults even when the parameters name them.
constexpr TTextField kDrawTextOther[] = {kText, kFontStyle, kHeight};
// Reads every argument but FontKind, which RunTextCommand sets itself. A new argument has to be
// added to these lists as well, or it keeps its default.
constexpr TTextField kEditTextShx[] = {kText,   kFontStyle, kHeight,  kRotation, kQuality, kXScale,
                                       kMirror, kItalic,    kJustify, kBold,     kFill};
constexpr TTextField kEditTextOther[] = {kText, kFontStyle, kHeight, kQuality, kBold, kFill};

// Without a font kind the plain entry runs; with one, call gets the arguments the kind reads.
template <class Call>
void RunTextCommand(TPlotwiseDocumentOperations& document, const char* parameters,
                    std::span<const TTextField> shx, std::span<const TTextField> other,
                    void (*plain)(int32_t window), Call call) {
    document.FocusEditorView();
    const std::optional<std::string> shxFont = OptionalParameter(parameters, parameter::IsSHXFont);
    // Any value counts as present, so only a missing IsSHXFont leads to the plain entry, and the
    // other text parameters are then ignored.
    if (!shxFont) {
        plain(document.EngineWindowHandle());
        return;
    }
    TTextArguments arguments;
    // "True" in any case gives 0, and any other value, an empty one too, gives 1.
    arguments.FontKind = host::EqualText(*shxFont, "True") ? 0 : 1;
    // The presence test protects the defaults. Without it, reading a missing XScale would set 0.0
    // in place of 1.0, and a missing FontStyle would become empty text.
    for (const TTextField& field : arguments.FontKind == 0 ? shx : other)
        if (OptionalParameter(parameters, field.Name)) field.Read(arguments, parameters, field.Name);
    // These copies hold the characters that the call below gets pointers to, so they must outlive
    // it.
    TCommandText text(arguments.Text), style(arguments.FontStyle);
    call(document.EngineWindowHandle(), arguments, text.data(), style.data());
}

} // namespace

void TPlotwiseDocumentOperations::DrawText(win::IUnknown*, char* parameters) {
    RunTextCommand(*this, parameters, kDrawTextShx, kDrawTextOther, DllApi::My_ID_DRAW_TEXT,
                   [](int32_t window, const TTextArguments& a, char* text, char* style) {
                       // This entry takes no quality, bold or fill, so the draw lists have no use
                       // for those fields.
                       DllApi::My_ID_DRAW_TEXT_EX(window, a.FontKind, text, style, a.Height, a.Rotation,
                                                  a.XScale, a.Mirror, a.Italic, a.Justify);
                   });
}

void TPlotwiseDocumentOperations::EditText(win::IUnknown*, char* parameters) {
    RunTextCommand(*this, parameters, kEditTextShx, kEditTextOther, DllApi::My_ID_EDIT_TEXT,
                   [](int32_t window, const TTextArguments& a, char* text, char* style) {
                       // Quality, Bold and Fill come after Justify here, unlike their order in
                       // TTextArguments. The arguments go by position, and neighbours of the same
                       // type would be swapped without a compiler error.
                       DllApi::My_ID_EDIT_TEXT_EX(window, a.FontKind, text, style, a.Height, a.Rotation,
                                                  a.XScale, a.Mirror, a.Italic, a.Justify, a.Quality, a.Bold,
                                                  a.Fill);
                   });
}

} // namespace plotwise
