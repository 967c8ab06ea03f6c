// The body: layer blocks, aperture selection, coordinate words, flashes, outlines and arcs.
#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "camdata/TransferDirection.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberNumbers.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dialogs {

namespace {

// An arc whose centre lies this close to its start (engine units, both axes) is drawn as lines.
constexpr double kFlatArcLimit = 100;
// The widest format has nine integer and nine decimal digits (one digit each); a format read
// from elsewhere beyond that gets no padding rather than a line of zeros.
constexpr int64_t kMaxPadding = 18;

int32_t EngineCoordinate(double value) {
    // Clamped before the cast, since a value beyond 32 bits would not survive it.
    return static_cast<int32_t>(std::clamp<int64_t>(RoundEven(value), INT32_MIN, INT32_MAX));
}

// Every digit the format gives is written: with trailing zeros omitted a reader aligns the
// digits from the left, so one missing leading zero moves the point by a power of ten.
size_t Padding(size_t length, int32_t Lead, int32_t Trail) {
    // Counted in 64 bits, so the sum cannot overflow. In a 2.4 format the four digits of 1500 get
    // two zeros, and a number already six digits long gets none.
    const int64_t shortfall = int64_t(Lead) + Trail - int64_t(length);
    return shortfall >= 1 && shortfall <= kMaxPadding ? size_t(shortfall) : 0;
}

std::string LayerName(const TGerberExportLogic& w) {
    std::array<char, win::kTextBufferSize> name{};
    CAMApi::CAMAPI_QueryLayerNameEx(kEngineFills, w.Document, w.Layer, name.data());
    const std::string_view text = win::BufferText(name.data(), name.size());
    // A layer without a name goes by its number.
    return text.empty() ? std::to_string(w.Layer) : std::string(text);
}

// "<file>: layer <name>: ..." as the export's failures read.
std::string UnfitCoordinateMessage(const TGerberExportLogic& w, char Axis, int64_t Value) {
    std::string value;
    // Puts the decimal point back for the reader: with Trail 4, the integer 1234567 is shown as
    // 123.4567.
    AppendFixed(value, double(Value) / std::pow(10.0, w.Trail), w.Trail);
    return w.FileName + ": layer " + LayerName(w) + ": the coordinate " + Axis + " " + value +
           (w.Units != 0 ? " mm" : " inch") + " does not fit the number format " + std::to_string(w.Lead) +
           "." + std::to_string(w.Trail) +
           " with trailing zeros omitted, so the file was not written; give more " +
           "integer digits or omit leading zeros instead";
}

} // namespace

// For the start of a file. The pen is set to the origin here and not in ResetPosition, because a
// new layer block does not move it and increments still count from where it stands.
void TGerberExportLogic::ResetFile() {
    ResetPosition();
    penX = penY = 0;
    stepRepeatOpen = false;
}

// Forgets the aperture and the last point, so that the next selection is written out and the next
// coordinate word carries both axes.
void TGerberExportLogic::ResetPosition() {
    CurrentDCode = -1;
    LastX = LastY = kUnknownCoordinate;
    BaseX = BaseY = 0;
}

void TGerberExportLogic::WriteStepRepeat(TGerberTextFile& F, std::string_view Line) {
    F.WriteLine(Line);
    // Remembered so that CloseStepRepeat writes the ending once, and only when a repeat is open.
    stepRepeatOpen = true;
}

void TGerberExportLogic::CloseStepRepeat(TGerberTextFile& F) {
    if (stepRepeatOpen) F.WriteLine("%SR*%");
    stepRepeatOpen = false;
}

void TGerberExportLogic::WriteLayerBlock(TGerberTextFile& F, int32_t& BlockCount, int32_t SubLayer) {
    // An open repeat has to end first, or the new layer would be repeated along with the old one.
    CloseStepRepeat(F);
    ResetPosition();
    // The count belongs to the caller and goes up before use, which gives successive blocks
    // different names, ending in -1, -2 and so on when it starts at 0.
    ++BlockCount;
    std::string name;
    FileNamePart(FileName, 0, name);
    F.WriteLine("%LN" + WithoutBlockMarks(name) + "-" + std::to_string(BlockCount) + "*%");
    // Odd sublayers are clear and erase what lies below them; even ones are dark.
    F.WriteLine(SubLayer % 2 != 0 ? "%LPC*%" : "%LPD*%");
}

void TGerberExportLogic::SelectAperture(TGerberTextFile& F, const TBeamData& Beam) {
    const bool polygon = Beam.Kind == kBeamKindPolygon || Beam.Kind == kBeamKindPolygonCutOut;
    // A polygon goes on even with an equal D-code, because its pair must alternate.
    if (Beam.DCode == CurrentDCode && !polygon) return;
    // With this type WritePolyline writes the polygon as a G36/G37 region, which needs no aperture
    // selected.
    if (Beam.Kind == kBeamKindPolygon && GerberType == 1) return;
    if (polygon) {
        const size_t pair = Beam.Kind == kBeamKindPolygon ? 0 : 2;
        const int32_t A = PolyApertures[pair], B = PolyApertures[pair + 1];
        // For polygons CurrentDCode holds the aperture whose turn is next, not the one just
        // written. With the pair 10 and 11 and -1 at the start, successive polygons select 10, 11,
        // 10.
        const int32_t chosen = B == CurrentDCode && A != CurrentDCode ? B : A;
        F.WriteLine("G54D" + std::to_string(chosen) + "*");
        CurrentDCode = chosen == A ? B : A;
        return;
    }
    F.WriteLine("G54D" + std::to_string(Beam.DCode) + "*");
    CurrentDCode = Beam.DCode;
    // The first point under a new aperture is written with both axes.
    LastX = LastY = kUnknownCoordinate;
}

// Returns the member word, which the next call overwrites; a caller that needs the text for longer
// copies it, as WriteArc does. Each call that gets to the end also records the point as the last
// one.
const std::string& TGerberExportLogic::FormatXY(int32_t X, int32_t Y) {
    word.clear();
    if (Zero == 0 && AbsInc == 0) {
        const bool xDiffers = X != LastX, yDiffers = Y != LastY;
        // An axis that did not change is left out, but when neither changed both are written, so
        // in this format the word is never empty.
        if (xDiffers || !yDiffers) {
            word += 'X';
            AppendInteger(word, RoundEven(X * Scale + OffsetX - BaseX));
        }
        if (yDiffers || !xDiffers) {
            word += 'Y';
            AppendInteger(word, RoundEven(Y * Scale + OffsetY - BaseY));
        }
    } else {
        // Here a repeated point gives an empty word, which WriteLineVertex uses to drop the
        // vertex.
        if (Optimize > 0 && X == LastX && Y == LastY) return word;
        if (X != LastX) word += 'X', word += FormatCoordinate('X', X, penX, OffsetX, BaseX);
        if (Y != LastY) word += 'Y', word += FormatCoordinate('Y', Y, penY, OffsetY, BaseY);
        if (Incremental()) BaseX = OffsetX, BaseY = OffsetY;
    }
    if (Incremental()) {
        // Both axes move the pen, also the one the word leaves out.
        penX = RoundEven(X * Scale + OffsetX);
        penY = RoundEven(Y * Scale + OffsetY);
    }
    LastX = X, LastY = Y;
    return word;
}

// An incremental value is the distance from the pen: with the pen at 1500 and the new point at
// 2000, the result is 500. The fit is tested on the number as it will be written, before any
// padding.
std::string TGerberExportLogic::FormatCoordinate(char Axis, int32_t Value, int64_t Pen, double Offset,
                                                 double Base) const {
    // Increments run from where the pen stands: the origin at the start of the file, else the
    // last point written.
    const int64_t N =
        Incremental() ? RoundEven(Value * Scale + Offset) - Pen : RoundEven(Value * Scale + Offset - Base);
    RequireFit(Axis, N);
    std::string S;
    AppendInteger(S, N);
    if (Zero == 1 || Zero == 2) PadDigits(S);
    return S;
}

// With trailing zeros omitted a reader counts the integer digits from the left: one digit too
// many moves the point by a power of ten. With leading zeros omitted extra digits read right.
void TGerberExportLogic::RequireFit(char Axis, int64_t Value) const {
    if (Zero != 1) return;
    std::string digits;
    // The sign is not a digit of the format, so it is dropped before counting.
    AppendInteger(digits, Value < 0 ? -Value : Value);
    // A 2.4 format holds six digits: 123456 passes and 1234567 throws. A negative Lead or Trail
    // counts as 0, as it would otherwise turn into a huge unsigned size.
    if (digits.size() <= size_t(std::max(Lead, 0) + std::max(Trail, 0))) return;
    throw EGerberCoordinateUnfit(UnfitCoordinateMessage(*this, Axis, Value));
}

// In a 2.4 format 1500 is padded to 001500; with trailing zeros omitted (Zero 1) it is then cut to
// 0015.
void TGerberExportLogic::PadDigits(std::string& Digits) const {
    const bool negative = !Digits.empty() && Digits.front() == '-';
    // The sign is taken off so that the zeros go between it and the digits, and is put back last:
    // -1500 becomes -0015.
    if (negative) Digits.erase(0, 1);
    Digits.insert(0, Padding(Digits.size(), Lead, Trail), '0');
    if (Zero == 1) {
        const size_t last = Digits.find_last_not_of('0');
        Digits.erase(last == std::string::npos ? 0 : last + 1);
        // A value of zero has just lost all its digits and still needs one.
        if (Digits.empty()) Digits = "0";
    }
    if (negative) Digits.insert(0, 1, '-');
}

void TGerberExportLogic::WriteFlash(TGerberTextFile& F, const TBeamData& Beam) {
    std::string& out = F.Pending();
    out += FormatXY(EngineCoordinate(Beam.X), EngineCoordinate(Beam.Y));
    F.WriteLine("D03*");
}

void TGerberExportLogic::WritePolyline(TGerberTextFile& F, TBeamData& Beam) {
    if (Beam.SkipOutline == 1) return;
    const bool region = GerberType == 1 && Beam.Kind == kBeamKindPolygon;
    if (region) F.WriteLine("G36*");
    // Bounded by the list as well, so a PathCount that is too large cannot read past its end.
    const int32_t count = std::min(Beam.PathCount, Beam.GCodes.List.Count());
    for (int32_t i = 0; i < count; ++i) {
        if (ArcsAsLines == 0 && IsDrawableArc(Beam, i))
            i = WriteArc(F, Beam, i);
        else
            WriteLineVertex(F, Beam.GCodes.List.Items[i], i);
    }
    if (region) F.WriteLine("G37*");
}

void TGerberExportLogic::WriteLineVertex(TGerberTextFile& F, const TGCodeRecord& Entry, int32_t Index) {
    const std::string& w = FormatXY(EngineCoordinate(Entry.X), EngineCoordinate(Entry.Y));
    // The second vertex gets its D01 even when its word is empty, so a path that stays on one
    // point still exposes it.
    if (Index == 1) {
        F.Write(w), F.WriteLine("D01*");
    } else if (!w.empty()) {
        F.Write(w);
        // The first vertex moves with the light off. Later ones may leave D01 out when optimizing,
        // since the code from the second vertex stays in force.
        F.WriteLine(Index == 0 ? "D02*" : Optimize > 0 ? "*" : "D01*");
    }
}

// An arc start without a bulge or without its end has no centre: it is a line vertex.
bool TGerberExportLogic::IsDrawableArc(const TBeamData& Beam, int32_t Index) const {
    const TGCodeRecord& entry = Beam.GCodes.List.Items[Index];
    TFloatPoint end;
    // FindArcEnd answers 0 when there is no end, which is never greater than Index. The bulge test
    // also protects ArcCentre, which divides by it.
    return entry.Code == kGCodeArcStart && entry.Bulge != 0 && FindArcEnd(Beam, Index, end) > Index;
}

int32_t TGerberExportLogic::WriteArc(TGerberTextFile& F, TBeamData& Beam, int32_t Index) {
    const TGCodeRecord& start = Beam.GCodes.List.Items[Index];
    TFloatPoint E;
    const int32_t endIndex = FindArcEnd(Beam, Index, E);
    const TFloatPoint S{start.X, start.Y};
    const double b = start.Bulge;
    const TFloatPoint C = ArcCentre(S, E, b);
    const double I = C.X - S.X, J = C.Y - S.Y;
    if (std::abs(I) <= kFlatArcLimit && std::abs(J) <= kFlatArcLimit) {
        // The entries become plain lines before the index goes back, so the second visit cannot
        // arrive here again and loop.
        FlattenArc(Beam, Index);
        return Index - 1;
    }
    F.Write(FormatXY(EngineCoordinate(S.X), EngineCoordinate(S.Y)));
    // An arc that opens the path moves to its start; any other draws a line to it from the vertex
    // before.
    F.WriteLine(Index > 0 ? "D01*" : "D02*");
    const std::string endWord = FormatXY(EngineCoordinate(E.X), EngineCoordinate(E.Y));
    F.WriteLine("G75*");
    // A positive bulge turns counterclockwise. G75 lets the arc span several quadrants with signed
    // offsets from its start, and the G74 and G01 after it put line drawing back for the vertices
    // that follow.
    F.Write(b > 0 ? "G03" : "G02");
    F.Write(endWord);
    WriteArcOffsets(F, I * Scale, J * Scale);
    F.WriteLine("G74*G01*");
    // With no end found, the count is returned, which finishes the caller's loop.
    return endIndex > 0 ? endIndex : std::min(Beam.PathCount, Beam.GCodes.List.Count());
}

void TGerberExportLogic::WriteArcOffsets(TGerberTextFile& F, double I, double J) {
    const int64_t i = RoundEven(I), j = RoundEven(J);
    std::string line;
    const auto append = [&](char axis, int64_t value) {
        RequireFit(axis, value);
        line += axis;
        // Offsets are padded on the left but keep their trailing zeros: 1500 in a 2.4 format is
        // written 001500, which reads the same as 0015. The sign goes ahead of the padding.
        if (Zero == 1) {
            const int64_t magnitude = value < 0 ? -value : value;
            if (value < 0) line += '-';
            line += ArcOffsetPadding(magnitude, Lead, Trail);
            AppendInteger(line, magnitude);
        } else {
            AppendInteger(line, value);
        }
    };
    append('I', i);
    append('J', j);
    line += "D01*";
    F.WriteLine(line);
}

// Changes the caller's beam for good. It stops after the first arc end, so later arcs of the path
// keep their bulge.
void TGerberExportLogic::FlattenArc(TBeamData& Beam, int32_t Index) {
    const int32_t count = Beam.GCodes.List.Count();
    for (int32_t k = Index; k < count; ++k) {
        TGCodeRecord& entry = Beam.GCodes.List.Items[k];
        const bool end = entry.Code == kGCodeArcEnd;
        entry.Bulge = 0, entry.Code = kGCodeLine;
        if (end) break;
    }
}

std::string TGerberExportLogic::ArcOffsetPadding(int64_t Value, int32_t Lead, int32_t Trail) {
    // Zero is written as a single digit, without padding.
    if (Value == 0) return {};
    std::string digits;
    AppendInteger(digits, Value < 0 ? -Value : Value);
    return std::string(Padding(digits.size(), Lead, Trail), '0');
}

// Answers the entry's index and fills Point, or answers 0 and leaves Point as it was. The search
// includes Index itself, and a negative one starts at 0.
int32_t TGerberExportLogic::FindArcEnd(const TBeamData& Beam, int32_t Index, TFloatPoint& Point) {
    const int32_t count = std::min(Beam.PathCount, Beam.GCodes.List.Count());
    for (int32_t k = std::max(Index, 0); k < count; ++k) {
        const TGCodeRecord& entry = Beam.GCodes.List.Items[k];
        if (entry.Code == kGCodeArcEnd) {
            Point = {entry.X, entry.Y};
            return k;
        }
    }
    return 0;
}

// Bulge is the arc's height over half its chord and must not be 0. With a chord of 200 and a bulge
// of 0.5, h is 100, the height s is 50, the centre lies m = 75 from the chord and the radius r is
// 125. At a bulge of 1, m is 0 and the centre is the chord's midpoint.
TFloatPoint TGerberExportLogic::ArcCentre(TFloatPoint Start, TFloatPoint End, double Bulge) {
    const double a = VectorAngle(Start, End);
    const double h = PointDistance(Start, End) / 2;
    const double s = Bulge * h;
    const double m = (h / Bulge - s) / 2;
    const double r = std::abs(m + s);
    const double t = std::atan2(std::abs(m), h);
    // The centre lies left of the chord for a counterclockwise arc up to a half circle and for a
    // clockwise one beyond it, and right of it otherwise.
    const bool plus = (Bulge > 0 && Bulge <= 1) || Bulge < -1;
    const double g = plus ? a + t : a - t;
    return {Start.X + r * std::cos(g), Start.Y + r * std::sin(g)};
}

} // namespace dialogs
