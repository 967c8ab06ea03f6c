// The RS-274-X head: comments, format and units, then the aperture macros and definitions.
#include "camdata/ApertureShapes.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberNumbers.h"
#include "dialogs/output/gerber/MacroItems.h"
#include "dialogs/output/gerber/OutlineMacro.h"
#include "platform/camvyro/EngineConstants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace dialogs {

using camvyro::kFirstDCode;

namespace {

// The regular octagon's corner diameter per flat-to-flat size, as the stretched one has it.
constexpr double kOctagonRadius = 1.0824;

// Appends ",v" for each value, with six decimals.
template <class... Values> void AppendValues(std::string& text, Values... values) {
    ((text += ',', AppendFixed(text, values, kSizeDecimals)), ...);
}

std::string Fixed(double value) {
    std::string text;
    AppendFixed(text, value, kSizeDecimals);
    return text;
}

char ZeroLetter(int32_t Zero) {
    return Zero == 1 ? 'T' : 'L'; // with no zeros omitted every digit is written, which L reads
}

// Letters, digits, "_", ".", "$"; never a digit first.
std::string ValidMacroName(std::string_view name) {
    // "my-pad 1" becomes "my_pad_1" and "8pad" becomes "_8pad". An empty name becomes "_"; the
    // test for empty must come first, because front() needs a character.
    std::string text;
    for (char c : name) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$';
        text += allowed ? c : '_';
    }
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())))
        text.insert(text.begin(), '_');
    return text;
}

// Macros and definitions both choose by this form, so the two passes must stay in step: a name
// used by WriteDefinition has to be one that WriteMacro has written.
TGerberForm FormOf(const TApertureRecord& Record) {
    return ShapeRow(Record.Shape).Gerber;
}

std::string Named(const char* name, int32_t D) {
    return name + std::to_string(D);
}

// A rectangle, obround or octagon keeps a round hole in InnerDiameter: the standard forms
// carry it as their last modifier, a macro as a circle of exposure off.
bool HasHole(const TApertureRecord& Record) {
    // A donut is left out because its definition already writes the hole as its second size.
    return Record.Shape != kShapeDonut && Record.InnerDiameter > 0;
}

std::string HoleModifier(const TApertureRecord& Record, double Factor) {
    return HasHole(Record) ? "X" + Fixed(Record.InnerDiameter * Factor) : std::string();
}

} // namespace

// In this format "*" ends a block and "%" encloses a parameter, so either one inside a name would
// end the comment early.
std::string WithoutBlockMarks(std::string_view name) {
    std::string text;
    for (char c : name)
        if (c != '*' && c != '%') text += c;
    return text;
}

void TGerberExportLogic::WriteRS274XHeader(TGerberTextFile& F) {
    // The check comes before the first line, so a refused aperture list leaves no partial head.
    if (!AperturesWritable(F)) return;
    F.WriteLine(std::string("G04 ") + kProductName + " RS274-X Output*");
    F.WriteLine("G04 File Name:" + WithoutBlockMarks(FileName) + " *");
    // Lead 2 and Trail 4 give "24", and with absolute coordinates and leading zeros omitted the
    // line reads "%FSLAX24Y24*%".
    const std::string digits = std::to_string(Lead) + std::to_string(Trail);
    F.WriteLine(std::string("%FS") + ZeroLetter(Zero) + (Incremental() ? 'I' : 'A') + "X" + digits + "Y" +
                digits + "*%");
    F.WriteLine(Units == 0 ? "%MOIN*%" : "%MOMM*%");
    F.WriteLine("%SFA1B1*%");
    F.WriteLine("");
    F.WriteLine(Negative == 0 ? "%IPPOS*%" : "%IPNEG*%");
    // Both maps belong to one file. Names left from an earlier head would make a definition refer
    // to a macro that this file does not contain.
    customMacroOf.clear();
    definedMacros.clear();
    // The macros must go first: a definition may only name a macro that is already there, and
    // WriteDefinition reads the names that this pass stores in customMacroOf.
    WriteEachAperture(F, &TGerberExportLogic::WriteMacro);
    WriteDefinitions(F);
}

// Calls Write for each occupied slot, with the D-code counted from the slot's index and both sizes
// already in output units. Empty slots are skipped but keep their number, so later D-codes do not
// shift.
void TGerberExportLogic::WriteEachAperture(TGerberTextFile& F, TApertureWrite Write) {
    for (int32_t index = 0; index < Apertures.List.Count(); ++index) {
        const TApertureRecord& r = Apertures.List.Items[index];
        if (r.Shape == kNoAperture) continue;
        double X = 0, Y = 0;
        ApertureXYSize(r, X, Y);
        (this->*Write)(F, index + kFirstDCode, r, X * ApertureFactor, Y * ApertureFactor);
    }
}

void TGerberExportLogic::WriteDefinitions(TGerberTextFile& F) {
    WriteEachAperture(F, &TGerberExportLogic::WriteDefinition);
    // The polygon pairs are selected by cut-outs and by other dialects' regions: a D-code of
    // theirs without an aperture still gets one, which paints nothing.
    std::vector<int32_t> undefined;
    for (int32_t D : PolyApertures) {
        // D-code 10 stands for slot 0; a code beyond the list or on an empty slot counts as
        // undefined.
        const int32_t index = D - 10;
        const bool defined =
            index >= 0 && index < Apertures.List.Count() && Apertures.List.Items[index].Shape != kNoAperture;
        // Codes below 10 are no apertures and are passed over, and a code that occurs twice is
        // defined once.
        if (D >= 10 && !defined && std::find(undefined.begin(), undefined.end(), D) == undefined.end())
            undefined.push_back(D);
    }
    for (int32_t D : undefined) F.WriteLine("%ADD" + std::to_string(D) + "C," + Fixed(0) + "*%");
}

void TGerberExportLogic::WriteMacro(TGerberTextFile& F, int32_t D, const TApertureRecord& Record, double W,
                                    double H) {
    // Most shapes are drawn around the origin, so their corners lie at half sizes.
    const double w = W / 2, h = H / 2;
    std::string line;
    switch (FormOf(Record)) {
    case TGerberForm::Custom:
        WriteCustomApertureMacro(F, D, Record);
        return;
    case TGerberForm::Diamond:
        F.WriteLine("%AM" + Named("DIAMOND", D) + "*");
        // Four corners, from the top by way of left, bottom and right, with the top repeated to
        // close the outline. W 0.1 and H 0.06 put them at 0.03 up and down and 0.05 to the sides.
        line = "4,1,4,0.0," + Fixed(h) + ",-" + Fixed(w) + ",0.0,0.0,-" + Fixed(h) + "," + Fixed(w) +
               ",0.0,0.0," + Fixed(h) + ",0.0*";
        break;
    case TGerberForm::Octagon: {
        // The regular octagon has a standard form, the polygon written by WriteDefinition.
        if (W == H) return;
        F.WriteLine("%AM" + Named("OCTAGON", D) + "*");
        line = "4,1,8";
        for (const TOctagonPoint& p : OctagonPoints(w, h)) {
            line += ',', AppendFixed(line, p.X, 4);
            line += ',', AppendFixed(line, p.Y, 4);
        }
        line += ",0.0*";
        // The hole follows the outline, because exposure off clears only what is already painted.
        if (HasHole(Record)) line += "\r\n1,0," + Fixed(Record.InnerDiameter * ApertureFactor) + ",0,0*";
        break;
    }
    case TGerberForm::RoundRect: {
        // The corner circles have diameter m, and f and e are their centres. W 4 and H 2 give w 2,
        // h 1, m 1, f 1.5 and e 0.5, so a circle of radius 0.5 just reaches the edges at 2 and 1.
        const double m = std::min(w, h), f = w - m / 2, e = h - m / 2;
        F.WriteLine("%AM" + Named("ROUNDRECT", D) + "*");
        line = "4,1,4";
        AppendValues(line, f, e, -f, e, -f, -e, f, -e, f, e);
        line += ",0.0*\r\n";
        const double corners[4][2] = {{f, e}, {-f, e}, {-f, -e}, {f, -e}};
        for (const auto& c : corners) {
            line += "1,1";
            AppendValues(line, m, c[0], c[1]);
            line += "*\r\n";
        }
        // Lines of width m between the corner centres fill the sides: in the example above they
        // reach 0.5 beyond the inner rectangle, as far as the circles do.
        const double edges[4][4] = {{f, e, -f, e}, {-f, e, -f, -e}, {-f, -e, f, -e}, {f, -e, f, e}};
        for (const auto& l : edges) {
            line += "20,1";
            AppendValues(line, m, l[0], l[1], l[2], l[3]);
            line += ",0.0*\r\n";
        }
        // The last line end is taken off because WriteLine below adds its own.
        line.resize(line.size() - 2);
        break;
    }
    case TGerberForm::Target: {
        // The disc has diameter r, half of W, while the cross bars run the full W. With
        // ApertureFactor 0.0001 and r 0.05 the hole is 0.035, which leaves a ring 0.0075 thick,
        // the same as the bars. At r 0.025 the subtraction also gives 0.01, so there both branches
        // agree.
        const double r = W / 2, hole = r <= 0.025 ? 0.01 : r - 150 * ApertureFactor,
                     bar = 75 * ApertureFactor;
        F.WriteLine("%AM" + Named("TARGET", D) + "*");
        line = "1,1," + Fixed(r) + ",0,0*\r\n1,0," + Fixed(hole) + ",0,0*\r\n20,1";
        AppendValues(line, bar, 0.0, -r, 0.0, r);
        line += ",0*\r\n20,1";
        AppendValues(line, bar, -r, 0.0, r, 0.0);
        line += ",0*";
        break;
    }
    case TGerberForm::Thermal: {
        // The gaps are two diagonal strokes as wide as the ring is thick: W 0.1 and H 0.06 give g
        // 0.02. Their ends at 0.051 in both directions lie about 0.072 from the centre, beyond the
        // outer radius of 0.05, so they cut right through the ring.
        const double m = 0.51 * W, g = std::abs(W - H) / 2;
        F.WriteLine("%AM" + Named("THERMAL", D) + "*");
        line = "1,1," + Fixed(W) + ",0,0*\r\n1,0," + Fixed(H) + ",0,0*\r\n20,0";
        AppendValues(line, g, -m, -m, m, m);
        line += ",0*\r\n20,0";
        AppendValues(line, g, -m, m, m, -m);
        line += ",0*";
        break;
    }
    case TGerberForm::None:
    case TGerberForm::Donut:
    case TGerberForm::Oblong:
    case TGerberForm::Round:
    case TGerberForm::Rectangle:
        return; // standard apertures need no macro
    case TGerberForm::Outline: {
        const std::string body = OutlineMacroBody(Record, ApertureFactor);
        // No macro is written here, and WriteDefinition makes the same test and falls back to a
        // circle of size zero.
        if (body.empty()) return;
        F.WriteLine("%AM" + Named("OUTLINE", D) + "*");
        // Each primitive of the body already ends its line, so nothing is added before the closing
        // "%".
        F.Write(body);
        F.WriteLine("%");
        return;
    }
    }
    F.WriteLine(line);
    F.WriteLine("%");
}

void TGerberExportLogic::WriteDefinition(TGerberTextFile& F, int32_t D, const TApertureRecord& Record,
                                         double W, double H) {
    const std::string head = "%ADD" + std::to_string(D);
    std::string line;
    switch (FormOf(Record)) {
    case TGerberForm::Custom: {
        const std::string name = CustomMacroName(D);
        // The name is empty when the custom text held no "*" and so gave no macro; the D-code then
        // gets a circle of size zero and remains defined.
        line = name.empty() ? head + "C," + Fixed(0) : head + name;
        break;
    }
    case TGerberForm::Diamond:
        line = head + Named("DIAMOND", D);
        break;
    case TGerberForm::Donut:
        line = head + "C," + Fixed(W) + "X" + Fixed(H);
        break;
    case TGerberForm::Oblong:
        line = head + "O," + Fixed(W) + "X" + Fixed(H) + HoleModifier(Record, ApertureFactor);
        break;
    // Equal sizes use the standard polygon, whose size is measured across the corners: W 0.1 gives
    // "P,0.108240X8X22.5", eight corners turned by 22.5 degrees.
    case TGerberForm::Octagon:
        // The regular octagon as its stretched kin: flats across W, corners off the axes.
        line = W != H ? head + Named("OCTAGON", D)
                      : head + "P," + Fixed(kOctagonRadius * W) + "X8X22.5" +
                            HoleModifier(Record, ApertureFactor);
        break;
    case TGerberForm::Round:
        line = head + "C," + Fixed(W);
        break;
    case TGerberForm::RoundRect:
        line = head + Named("ROUNDRECT", D);
        break;
    case TGerberForm::Rectangle:
        line = head + "R," + Fixed(W) + "X" + Fixed(H) + HoleModifier(Record, ApertureFactor);
        break;
    case TGerberForm::Target:
        line = head + Named("TARGET", D);
        break;
    case TGerberForm::Thermal:
        line = head + Named("THERMAL", D);
        break;
    case TGerberForm::Outline:
    case TGerberForm::None:
        // A shape without an outline still gets a definition, one that paints nothing.
        line = FormOf(Record) == TGerberForm::Outline && !OutlineMacroBody(Record, ApertureFactor).empty()
                   ? head + Named("OUTLINE", D)
                   : head + "C," + Fixed(0);
        break;
    }
    F.WriteLine(line + "*%");
}

void TGerberExportLogic::WriteCustomApertureMacro(TGerberTextFile& F, int32_t D,
                                                  const TApertureRecord& Record) {
    // The text is a name, a "*" and the macro items. An empty name is replaced by "CUSTOM" with
    // the D-code; without a "*" there is no macro.
    const std::string_view text = Record.CustomName;
    const size_t star = text.find('*');
    if (star == std::string_view::npos) return;
    const std::string_view given = text.substr(0, star);
    const std::string_view body = text.substr(star + 1); // whole: a cut macro is another pad
    std::string name = ValidMacroName(given.empty() ? Named("CUSTOM", D) : std::string(given));
    auto defined = definedMacros.find(name);
    if (defined != definedMacros.end() && defined->second == body) {
        customMacroOf[D] = name; // the same macro: defined once
        return;
    }
    // The name is taken by a different body, so the D-code is added: a second "PAD" at D-code 12
    // becomes "PAD_12".
    if (defined != definedMacros.end()) name += "_" + std::to_string(D);
    definedMacros[name] = std::string(body);
    customMacroOf[D] = name;
    F.WriteLine("%AM" + name + "*");
    WriteCustomMacro(F, body, 0, MacroScale);
    F.WriteLine("%");
}

std::string TGerberExportLogic::CustomMacroName(int32_t D) const {
    auto it = customMacroOf.find(D);
    return it == customMacroOf.end() ? std::string() : it->second;
}

} // namespace dialogs
