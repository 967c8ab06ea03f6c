#pragma once
// The library's own Gerber writer: one layer of the current CAM document as RS-274-X (or
// Fire9000, or bare) output. Engine coordinates are millionths of an inch; aperture sizes
// are in 1/10000 inch. The head, the body and the Fire9000 block each have their own file.
#include "camdata/ApertureList.h"
#include "camdata/BeamData.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/output/gerber/GerberTextFile.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// LastX and LastY when the next coordinate word must carry both axes.
inline constexpr int32_t kUnknownCoordinate = 1999999998;
inline constexpr const char* kProductName = "PlotwiseVyro";
// A text put into the file as a comment or a name, without the "*" and "%" that would end its
// block or its parameter there.
std::string WithoutBlockMarks(std::string_view text);

class TGerberExportLogic;
class IExportProgress;

// A coordinate has more integer digits than the format gives while trailing zeros are omitted:
// a reader would place it wrong, so the export stops and this text, naming file, layer,
// coordinate and format, becomes its Failure.
class EGerberCoordinateUnfit : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
using TGerberTask = void (*)(TGerberExportLogic& Writer, IExportProgress& Progress);

class TGerberExportLogic {
public:
    TGerberExportLogic(int32_t Layer, std::string_view FileName, int32_t ArcsAsLines, int32_t FireRes,
                       uint8_t Mode);
    TGerberExportLogic(const TGerberExportLogic&) = delete;
    TGerberExportLogic& operator=(const TGerberExportLogic&) = delete;

    // Reads the aperture list, then runs the task chosen by Mode under the progress window.
    void Run();
    // The same under another progress.
    void Run(IExportProgress& Progress);

    // Head (RS-274-X).
    void WriteRS274XHeader(TGerberTextFile& F);
    void WriteCustomMacro(TGerberTextFile& F, std::string_view Body, int32_t Precision, double Scale);
    // Head (Fire9000).
    void WriteFire9000Header(TGerberTextFile& F, std::string_view NextName, int32_t SubLayer);

    void WriteFire9000Aperture(TGerberTextFile& F, int32_t D, const TApertureRecord& Record, double W,
                               double H);
    void WriteFire9000Custom(TGerberTextFile& F, int32_t D, const TApertureRecord& Record);

    // Body.
    // A new file: the reader's pen is at the origin.
    void ResetFile();
    void ResetPosition();
    void WriteStepRepeat(TGerberTextFile& F, std::string_view Line);
    // Every step-and-repeat block is closed before the next block and the end of the file.
    void CloseStepRepeat(TGerberTextFile& F);
    void WriteLayerBlock(TGerberTextFile& F, int32_t& BlockCount, int32_t SubLayer);
    void SelectAperture(TGerberTextFile& F, const TBeamData& Beam);
    void WriteFlash(TGerberTextFile& F, const TBeamData& Beam);
    void WritePolyline(TGerberTextFile& F, TBeamData& Beam);
    int32_t WriteArc(TGerberTextFile& F, TBeamData& Beam, int32_t Index);
    // The coordinate word for an engine point; valid until the next call.
    const std::string& FormatXY(int32_t X, int32_t Y);
    // The digits of one axis; Pen is where the reader's pen stands on it (incremental mode).
    // Throws EGerberCoordinateUnfit when trailing zeros are omitted and the value has more
    // integer digits than Lead.
    std::string FormatCoordinate(char Axis, int32_t Value, int64_t Pen, double Offset, double Base) const;

    int32_t Layer;
    std::string FileName;
    int32_t ArcsAsLines;
    int32_t FireRes;
    uint8_t Mode;
    TGerberTask RunTask = nullptr;
    int32_t Document = 0;
    int32_t Total = 0;
    int32_t CurrentDCode = -1;
    int32_t LastX = kUnknownCoordinate, LastY = kUnknownCoordinate;
    double BaseX = 0, BaseY = 0;
    int32_t AbsInc = 0;
    int32_t Units = 0;
    int32_t Zero = 0;
    int32_t Lead = 0, Trail = 0;
    std::array<int32_t, 4> PolyApertures{};
    int32_t CompositeUpper = 0;
    int32_t Negative = 0;
    double ApertureFactor = 0.0001;
    double OffsetFactor = 1000;
    double MacroScale = 1.0;
    TCAMApertureList Apertures;
    double OffsetX = 0, OffsetY = 0;
    double ExtOffsetX = 0, ExtOffsetY = 0;
    int32_t GerberType = 0;
    double Scale = 1.0;
    int32_t Optimize = 1;
    // The first file of the layer that was not written and why ("top.gbr: No space left on
    // device"); empty when every file was written.
    std::string Failure;

    // ArcCentre of the body, shared with its tests.
    static TFloatPoint ArcCentre(TFloatPoint Start, TFloatPoint End, double Bulge);
    // Index and point of the first entry with code 2 at or after Index; 0 when none.
    static int32_t FindArcEnd(const TBeamData& Beam, int32_t Index, TFloatPoint& Point);
    static std::string ArcOffsetPadding(int64_t Value, int32_t Lead, int32_t Trail);

private:
    void ComputeScaleAndOffsets();
    // Refuses the file when an aperture has a number no reader could take; false then.
    bool AperturesWritable(TGerberTextFile& F) const;
    bool Absolute() const { return AbsInc != 1; }
    bool Incremental() const { return AbsInc == 1; }
    void PadDigits(std::string& Digits) const;
    void RequireFit(char Axis, int64_t Value) const;
    void WriteLineVertex(TGerberTextFile& F, const TGCodeRecord& Entry, int32_t Index);
    bool IsDrawableArc(const TBeamData& Beam, int32_t Index) const;
    void FlattenArc(TBeamData& Beam, int32_t Index);
    void WriteArcOffsets(TGerberTextFile& F, double I, double J);
    // Head passes.
    using TApertureWrite = void (TGerberExportLogic::*)(TGerberTextFile& F, int32_t D,
                                                        const TApertureRecord& Record, double W, double H);
    // Write for every aperture of the table, with its D-code and its size pair in output units.
    void WriteEachAperture(TGerberTextFile& F, TApertureWrite Write);
    void WriteDefinitions(TGerberTextFile& F);
    void WriteMacro(TGerberTextFile& F, int32_t D, const TApertureRecord& Record, double W, double H);
    void WriteDefinition(TGerberTextFile& F, int32_t D, const TApertureRecord& Record, double W, double H);
    void WriteCustomApertureMacro(TGerberTextFile& F, int32_t D, const TApertureRecord& Record);
    // The name the custom macro of D-code D is defined under, "" for none.
    std::string CustomMacroName(int32_t D) const;

    std::string word;
    // Where the reader's pen stands, in output units: increments are taken from it, so
    // rounding never adds up along a path.
    int64_t penX = 0, penY = 0;
    bool stepRepeatOpen = false;
    // Custom apertures: macro name by D-code, and the macro text each defined name stands for.
    std::map<int32_t, std::string> customMacroOf;
    std::map<std::string, std::string> definedMacros;
};

} // namespace dialogs
