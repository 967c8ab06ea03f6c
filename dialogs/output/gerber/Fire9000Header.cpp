// The Fire9000 parameter block: the plotter's parameters and its aperture list, all as
// comment lines in the plotter's own conventions. Sizes are integers in 0.00001 output unit.
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberNumbers.h"
#include "dialogs/output/gerber/MacroItems.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace dialogs {

namespace {

// Fire units per output unit: a size of 0.05 becomes 5000.
constexpr double kFireUnits = 100000;

std::string N(double value) {
    std::string text;
    AppendInteger(text, RoundEven(value));
    return text;
}

// Opens an aperture's entry, as in "G04%A12:" for D12. Further lines of the same entry start with
// "G04%" alone.
std::string Aperture(int32_t D) {
    return "G04%A" + std::to_string(D) + ":";
}

// Null for any other value, and the caller then leaves the line out; ResolutionLine works the same
// way.
const char* ModeLine(int32_t AbsInc) {
    return AbsInc == 0 ? "G04%MODE=A;%*" : AbsInc == 1 ? "G04%MODE=I;%*" : nullptr;
}

const char* ResolutionLine(int32_t FireRes) {
    switch (FireRes) {
    case 0:
        return "G04%ADRS=Q;%*";
    case 1:
        return "G04%ADRS=EIGHTH;%*";
    case 2:
        return "G04%ADRS=SIXTEENTH;%*";
    default:
        return nullptr;
    }
}

// Any other value is written as the body writes it: leading zeros omitted.
const char* ZeroText(int32_t Zero) {
    return Zero == 1 ? "T;%*" : Zero == 2 ? "N;%*" : "L;%*";
}

} // namespace

// Writes the parameter block, closed by EOP, and then the aperture list, which runs from APR to
// EOA.
void TGerberExportLogic::WriteFire9000Header(TGerberTextFile& F, std::string_view NextName,
                                             int32_t SubLayer) {
    // Tested before the first line, so that no part of the header is written for a list holding a
    // number that cannot be output.
    if (!AperturesWritable(F)) return;
    std::string name;
    FileNamePart(FileName, 1, name);
    F.WriteLine(std::string("G04 ") + kProductName + " FIRE9000 Output*");
    F.WriteLine("G04%FILE=\"" + name + "\";%*");
    F.WriteLine("G04%PAR.%*");
    if (const char* mode = ModeLine(AbsInc)) F.WriteLine(mode);
    F.WriteLine(Units == 0 ? "G04%UNIT=I;%*" : "G04%UNIT=M;%*");
    F.WriteLine(std::string("G04%ZERO=") + ZeroText(Zero));
    // A format with Lead 2 and Trail 4 reads "2.4".
    F.WriteLine("G04%FORM=" + std::to_string(Lead) + "." + std::to_string(Trail) + ";%*");
    F.WriteLine(Negative == 1 ? "G04%IMTP=NEGATIVE;%*" : "G04%IMTP=POSITIVE;%*");
    if (const char* resolution = ResolutionLine(FireRes)) F.WriteLine(resolution);
    F.WriteLine("G04%MIRR=N;%*");
    F.WriteLine("G04%CROS=X;%*");
    F.WriteLine("G04%XSCL=1.0;%*");
    F.WriteLine("G04%YSCL=1.0;%*");
    const auto& p = PolyApertures;
    // Entries 0 and 1 are the pair SelectAperture uses for polygons, 2 and 3 the pair for
    // cut-outs. The second entry of each pair is written first.
    F.WriteLine("G04%POEX=" + std::to_string(p[1]) + "," + std::to_string(p[0]) + ";%*");
    F.WriteLine("G04%POIN=" + std::to_string(p[3]) + "," + std::to_string(p[2]) + ";%*");
    const bool odd = SubLayer % 2 != 0;
    // Odd sublayers scratch and even ones paint; a negative output swaps the two, so its sublayer
    // 0 scratches.
    F.WriteLine(odd != (Negative != 0) ? "G04%MRGE=SCRATCH;%*" : "G04%MRGE=PAINT;%*");
    // CompositeUpper is the last sublayer, inclusive. With a value of 2, sublayers 0 and 1 name
    // the file that follows, and sublayer 2 writes "-" and the flag P.
    const bool more = SubLayer < CompositeUpper;
    F.WriteLine("G04%NEXT==\"" + (more ? std::string(NextName) : std::string("-")) + "\";%*");
    F.WriteLine(more ? "G04%NFLG=M;%*" : "G04%NFLG=P;%*");
    F.WriteLine("G04%EOP.%*");
    // The metric figure is the inch figure times 25.4.
    F.WriteLine(Units == 0 ? "G04%APR,100000.%*" : "G04%APR,2540000.%*");
    for (int32_t index = 0; index < Apertures.List.Count(); ++index) {
        const TApertureRecord& r = Apertures.List.Items[index];
        if (r.Shape == kNoAperture) continue;
        double X = 0, Y = 0;
        ApertureXYSize(r, X, Y);
        // The list index plus 10 is the D-code, so the first slot is D10. ApertureFactor brings
        // the engine's sizes to the output unit, and kFireUnits then brings them to the integers
        // the list holds.
        WriteFire9000Aperture(F, index + 10, r, X * ApertureFactor * kFireUnits,
                              Y * ApertureFactor * kFireUnits);
    }
    F.WriteLine("G04%EOA.%*");
}

// W and H arrive in fire units. A line ending in ";%*" or ",%*" is continued by the next one, and
// ".%*" closes the aperture, so each form must end its last line with the period.
void TGerberExportLogic::WriteFire9000Aperture(TGerberTextFile& F, int32_t D, const TApertureRecord& Record,
                                               double W, double H) {
    const std::string a = Aperture(D);
    switch (ShapeRow(Record.Shape).Fire) {
    case TFireForm::Diamond:
        // The corners run top, left, bottom, right and back to the top. W 2000 and H 1000 give
        // Y500, X-1000, Y-500 and X1000.
        F.WriteLine(a + "POL,X0,Y" + N(H / 2) + ",STR,X-" + N(W / 2) + ",Y0,STR,X0,Y-" + N(H / 2) + ",STR,X" +
                    N(W / 2) + ",Y0,%*");
        F.WriteLine("G04%STR,X0,Y" + N(H / 2) + ".%*");
        return;
    case TFireForm::Donut:
        // W is the outer circle and H the hole, which the leading minus takes away again.
        F.WriteLine(a + "CIR," + N(W) + ",X0,Y0;%*");
        F.WriteLine("G04%-CIR," + N(H) + ",X0,Y0.%*");
        return;
    case TFireForm::Oblong:
        // A thick line between the centres of the two round ends, as wide as the shorter side. W
        // 3000 and H 1000 give a width of 1000 from X-1000 to X1000. Equal sides take the second
        // branch with a line of no length.
        if (W > H)
            F.WriteLine(a + "REL," + N(H) + ",X-" + N((W - H) / 2) + ",Y0,X" + N((W - H) / 2) + ",Y0.%*");
        else
            F.WriteLine(a + "REL," + N(W) + ",X0,Y-" + N((H - W) / 2) + ",X0,Y" + N((H - W) / 2) + ".%*");
        return;
    case TFireForm::Octagon: {
        // OctagonPoints gets half sizes in the output unit, hence the division here and the
        // multiplication when the points are written. The ninth point goes on a line of its own,
        // which closes the entry.
        const auto points = OctagonPoints(W / kFireUnits / 2, H / kFireUnits / 2);
        std::string line = a;
        for (int i = 0; i < 8; ++i)
            line += std::string(i == 0 ? "POL" : "STR") + ",X" + N(points[i].X * kFireUnits) + ",Y" +
                    N(points[i].Y * kFireUnits) + ",";
        F.WriteLine(line + "%*");
        F.WriteLine("G04%STR,X" + N(points[8].X * kFireUnits) + ",Y" + N(points[8].Y * kFireUnits) + ".%*");
        return;
    }
    case TFireForm::Nothing:
        return;
    case TFireForm::Round:
        F.WriteLine(a + "CIR," + N(W) + ",X0,Y0.%*");
        return;
    case TFireForm::RoundRect: {
        // Half sizes in the output unit, pulled in by half the corner circle's diameter m so that
        // the circles and edge lines reach the full size again. W 4000 and H 2000 give m 1000 and
        // corner centres at 1500 and 500: 1500 plus the circle's radius of 500 is the half width
        // of 2000.
        double w = W / kFireUnits / 2, h = H / kFireUnits / 2;
        const double m = std::min(w, h);
        w -= m / 2, h -= m / 2;
        const std::string A = N(w * kFireUnits), B = N(h * kFireUnits), C = N(m * kFireUnits);
        // The inner rectangle comes first; the four circles then round its corners, and the four
        // lines of the same thickness fill the edges between them.
        F.WriteLine(a + "POL,X" + A + ",Y" + B + ",STR,X-" + A + ",Y" + B + ",STR,X-" + A + ",Y-" + B +
                    ",STR,X" + A + ",Y-" + B + ",%*");
        F.WriteLine("G04%STR,X" + A + ",Y" + B + ";%*");
        F.WriteLine("G04%CIR," + C + ",X" + A + ",Y" + B + ";%*");
        F.WriteLine("G04%CIR," + C + ",X-" + A + ",Y" + B + ";%*");
        F.WriteLine("G04%CIR," + C + ",X-" + A + ",Y-" + B + ";%*");
        F.WriteLine("G04%CIR," + C + ",X" + A + ",Y-" + B + ";%*");
        F.WriteLine("G04%LNE," + C + ",X" + A + ",Y" + B + ",X-" + A + ",Y" + B + ";%*");
        F.WriteLine("G04%LNE," + C + ",X-" + A + ",Y" + B + ",X-" + A + ",Y-" + B + ";%*");
        F.WriteLine("G04%LNE," + C + ",X-" + A + ",Y-" + B + ",X" + A + ",Y-" + B + ";%*");
        F.WriteLine("G04%LNE," + C + ",X" + A + ",Y-" + B + ",X" + A + ",Y" + B + ".%*");
        return;
    }
    case TFireForm::Rectangle:
        F.WriteLine(a + "REC," + N(W) + "," + N(H) + ",X0,Y0.%*");
        return;
    case TFireForm::Square:
        // W serves for both sides; H is not used.
        F.WriteLine(a + "REC," + N(W) + "," + N(W) + ",X0,Y0.%*");
        return;
    case TFireForm::Target: {
        // The hole of a larger target is 150 engine units less than r, while a radius up to 0.025
        // gets a fixed hole of 0.01. The cross lines are 75 engine units thick and run from -r to
        // r, across the full W.
        const double r = W / kFireUnits / 2, hole = r <= 0.025 ? 0.01 : r - 150 * ApertureFactor;
        const std::string L = N(75 * ApertureFactor * kFireUnits);
        F.WriteLine(a + "CIR," + N(r * kFireUnits) + ",X0,Y0;%*");
        F.WriteLine("G04%-CIR," + N(hole * kFireUnits) + ",X0,Y0;%*");
        F.WriteLine("G04%LNE," + L + ",X0,Y" + N(-r * kFireUnits) + ",X0,Y" + N(r * kFireUnits) + ";%*");
        F.WriteLine("G04%LNE," + L + ",X" + N(-r * kFireUnits) + ",Y0,X" + N(r * kFireUnits) + ",Y0.%*");
        return;
    }
    case TFireForm::Thermal: {
        // The gaps are as wide as the ring is thick: W 1000 and H 600 give 200. Both diagonals run
        // out to W on each axis, beyond the circle's edge, so they cut right through the ring in
        // four places. W is rounded before it is negated, which keeps mw the exact opposite of w.
        const std::string w = N(W), h = N(H), g = N((W - H) / 2), mw = N(-RoundEven(W));
        F.WriteLine(a + "CIR," + w + ",X0,Y0;%*");
        F.WriteLine("G04%-CIR," + h + ",X0,Y0;%*");
        F.WriteLine("G04%-LNE," + g + ",X" + mw + ",Y" + mw + ",X" + w + ",Y" + w + ";%*");
        F.WriteLine("G04%-LNE," + g + ",X" + mw + ",Y" + w + ",X" + w + ",Y" + mw + ".%*");
        return;
    }
    case TFireForm::Custom:
        WriteFire9000Custom(F, D, Record);
        return;
    }
}

// CustomName holds a name, a star and then the items, each closed by a star. Without a star, or
// with an empty name, nothing is written for the aperture.
void TGerberExportLogic::WriteFire9000Custom(TGerberTextFile& F, int32_t D, const TApertureRecord& Record) {
    std::string_view text = Record.CustomName;
    const size_t star = text.find('*');
    if (star == std::string_view::npos || star == 0) return;
    text.remove_prefix(star + 1);
    // Custom items are in inches, as in the RS-274-X macro; the list counts in its own unit.
    const double units = kFireUnits * MacroScale;
    // No line end yet: the first item continues this line.
    F.Write(Aperture(D));
    for (size_t at = text.find('*'); at != std::string_view::npos; at = text.find('*')) {
        const std::string_view item = text.substr(0, at); // whole: a cut outline loses its corners
        text.remove_prefix(at + 1);
        const std::vector<std::string_view> f = MacroFields(item);
        double exposure = 1, x = 0, y = 0;
        if (!item.empty() && item.front() == '0') {
            // An exposure of 0 makes the item a clearing one, marked by the minus before its
            // keyword.
            if (f.size() > 1 && !f[1].empty() && f[1].front() == '0') F.Write("-");
            F.Write("POL,");
            const int64_t count = OutlinePointCount(f);
            for (int64_t k = 0; k < count; ++k) {
                // The first point follows POL on the same line; each later one opens a new line.
                if (k > 0) F.Write("G04%STR,");
                ReadMacroNumber(f, 3 + 2 * size_t(k), x);
                ReadMacroNumber(f, 4 + 2 * size_t(k), y);
                F.Write("X" + N(x * units) + ",");
                F.WriteLine("Y" + N(y * units) + ",%*");
            }
            // The line is left open here, because the ending depends on whether another item
            // follows and is added below for all kinds.
            F.Write("G04%STR,X" + N(x * units) + ",Y" + N(y * units));
        } else if (!item.empty() && (item.front() == '1' || item.front() == '3')) {
            ReadMacroNumber(f, 1, exposure);
            if (RoundEven(exposure) == 0) F.Write("-");
            std::array<double, 5> v{};
            // A line needs all five values, width, start and end; a circle uses the first three,
            // diameter and centre.
            for (size_t k = 0; k < v.size(); ++k) ReadMacroNumber(f, 2 + k, v[k]);
            if (item.front() == '1')
                F.Write("CIR," + N(v[0] * units) + ",X" + N(v[1] * units) + ",Y" + N(v[2] * units));
            else
                F.Write("LNE," + N(v[0] * units) + ",X" + N(v[1] * units) + ",Y" + N(v[2] * units) + ",X" +
                        N(v[3] * units) + ",Y" + N(v[4] * units));
        }
        // Looks ahead for another complete item. If there is one, the entry goes on and the next
        // line is opened for it; otherwise the period closes the aperture.
        if (text.find('*') != std::string_view::npos) {
            F.WriteLine(";%*");
            F.Write("G04%");
        } else {
            F.WriteLine(".%*");
        }
    }
}

} // namespace dialogs
