#include "dialogs/output/gerber/GerberExportTasks.h"

#include "binding/CAMApi.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/QuillonUtils.h"
#include "camdata/Units.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberNumbers.h"
#include "dialogs/output/gerber/PrimitiveRestore.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"

#include <algorithm>
#include <array>

namespace dialogs {

namespace {

using camvyro::kCursorTextSize;
using camvyro::kItemListStepRepeat;
using camvyro::kListLayer;

constexpr const char* kLayerWrittenInPart = ", so the file holds the layer only up to there";

// The layer's next primitive while the task goes on; 0 at the end or when it is stopped.
int32_t NextPrimitive(TPrimitiveWalk& walk, IExportProgress& Progress) {
    return Progress.Continue() ? walk.Next() : 0;
}

// The engine fills both values through their addresses.
void FetchTypeAndPolarity(TGerberExportLogic& w) {
    CAMApi::CAMAPI_QueryDocumentData_GerberType(1, w.Document, &w.GerberType);
    CAMApi::CAMAPI_QueryDocumentData_CompFlagNeg(1, w.Document, w.Layer, &w.Negative);
}

void NoteFailure(TGerberExportLogic& w, const TGerberTextFile& F) {
    if (w.Failure.empty()) w.Failure = F.Failure();
}

// A task that ends before the layer's last primitive has not written the layer: the file is
// finished, and the export says that it holds only part of it.
bool EndedEarly(TGerberExportLogic& w, std::string_view why) {
    if (w.Failure.empty()) w.Failure = w.FileName + ": " + std::string(why) + kLayerWrittenInPart;
    return false;
}

bool StepRepeatPastTable(TGerberExportLogic& w, int32_t s, int32_t upper) {
    const std::string table =
        upper > 0 ? "the table of entries 1 to " + std::to_string(upper) : "the empty table";
    return EndedEarly(w, "a primitive's step-and-repeat entry " + std::to_string(s) + " is not in " + table);
}

bool WalkEnded(TGerberExportLogic& w, const TPrimitiveWalk& walk) {
    return !walk.Broken() || EndedEarly(w, "the engine's list of the layer's primitives could not be read");
}

bool CreateFile(TGerberExportLogic& w, TGerberTextFile& F) {
    if (F.Create(w.FileName)) return true;
    NoteFailure(w, F);
    ui::MessageDlg(kOpenFileError + w.FileName, ui::mtError, {ui::mbOK}, 0);
    return false;
}

// A file is begun with linear interpolation, so its first draw is a straight one.
void BeginBody(TGerberExportLogic& w, TGerberTextFile& F) {
    w.ResetFile();
    F.WriteLine("G01*");
}

void FinishFile(TGerberExportLogic& w, TGerberTextFile& F) {
    w.CloseStepRepeat(F);
    F.Write("M02*");
    if (!F.Close()) NoteFailure(w, F);
}

void WritePrimitive(TGerberExportLogic& w, TGerberTextFile& F, TBeamData& beam) {
    w.SelectAperture(F, beam);
    if (beam.PathCount > 0)
        w.WritePolyline(F, beam);
    else
        w.WriteFlash(F, beam);
    beam.Transfer(kEngineWrites);
}

std::string WithoutFolder(const std::string& name) {
    std::string text;
    FileNamePart(name, 1, text);
    return text;
}

// The step-and-repeat line of table entry s; empty when the entry has not exactly four commas.
std::string StepRepeatLine(const TGerberExportLogic& w, int32_t s) {
    std::array<char, kCursorTextSize> item{};
    CAMApi::CAMAPI_QueryDocumentData_GetListItem(kItemListStepRepeat, w.Document, s, item.data());
    const std::string_view text = win::BufferText(item.data(), item.size());
    if (std::count(text.begin(), text.end(), ',') != 4) return {};
    std::vector<double> v;
    SplitFloats(text, ",", v, 5);
    const double unit = UnitsPerInch(w.Units == 1);
    std::string line = "%SRX";
    AppendInteger(line, RoundEven(v[1]));
    line += 'Y';
    AppendInteger(line, RoundEven(v[2]));
    line += 'I';
    AppendFixed(line, v[3] * unit, kSizeDecimals);
    line += 'J';
    AppendFixed(line, v[4] * unit, kSizeDecimals);
    return line + "*%";
}

// The plotter's own resolution takes the place of step-and-repeat, in its documents only.
bool StepRepeatSuppressed(const TGerberExportLogic& w) {
    return w.FireRes != 0 && w.GerberType == 2;
}

int32_t StepRepeatUpper(const TGerberExportLogic& w) {
    int32_t upper = -1;
    CAMApi::CAMAPI_QueryDocumentData_GetListUB(kItemListStepRepeat, w.Document, &upper);
    return upper;
}

// A file of one sub-layer has no layer blocks: a primitive repeated by table entry s sits in a
// step-and-repeat block of its own, closed when the next primitive has another entry or none.
// False when s is past the table, which ends the file.
bool FollowStepRepeat(TGerberExportLogic& w, TGerberTextFile& F, int32_t s, int32_t upper,
                      int32_t& currentSR) {
    if (s == currentSR) return true;
    if (s > upper) return StepRepeatPastTable(w, s, upper);
    w.CloseStepRepeat(F);
    if (s > 0) {
        const std::string line = StepRepeatLine(w, s);
        if (!line.empty()) w.WriteStepRepeat(F, line);
    }
    w.ResetPosition();
    currentSR = s;
    return true;
}

// One pass of the single-file task over sub-layer i; false when the task must end.
bool WriteFilePass(TGerberExportLogic& w, TGerberTextFile& F, IExportProgress& Progress, TBeamData& beam,
                   TPrimitiveRestore& restore, int32_t i, int32_t& BlockCount, int32_t& done) {
    int32_t currentSR = -1;
    bool first = true;
    const bool suppressed = StepRepeatSuppressed(w);
    TPrimitiveWalk walk(w.Document, kListLayer, w.Layer);
    if (walk.Empty()) return true;
    const int32_t upper = StepRepeatUpper(w);
    while (const int32_t primitive = NextPrimitive(walk, Progress)) {
        beam.SetBeam(primitive);
        beam.Transfer(kEngineFills);
        if (beam.Step != i) continue;
        restore.Remember(beam);
        if (beam.Kind == kBeamKindPolygonCutOut) {
            // Cleared here as a region, painted again by the next pass in the other polarity.
            beam.Step = i + 1, beam.Kind = kBeamKindPolygon;
            w.CompositeUpper = std::max(w.CompositeUpper, i + 1);
        } else if (beam.ListItem > 0 && !suppressed) {
            const int32_t s = beam.ListItem;
            if (s != currentSR) {
                if (s > upper) return StepRepeatPastTable(w, s, upper);
                const std::string line = StepRepeatLine(w, s);
                if (!line.empty()) {
                    w.WriteLayerBlock(F, BlockCount, i);
                    w.WriteStepRepeat(F, line);
                }
                currentSR = s;
            }
        } else if (currentSR != -1 || first) {
            w.WriteLayerBlock(F, BlockCount, i);
            if (!suppressed) w.WriteStepRepeat(F, "%SRX1Y1I0J0*%");
            currentSR = -1, first = false;
        }
        WritePrimitive(w, F, beam);
        Progress.Step(++done, w.Total);
    }
    return WalkEnded(w, walk);
}

// A coordinate the number format cannot hold stops the export: the file being written is given
// up on the way out (its target stays as it was) and the export's result says why.
template <class Task>
void StoppedByUnfitCoordinate(TGerberExportLogic& w, IExportProgress& Progress, Task task) {
    try {
        task(w, Progress);
    } catch (const EGerberCoordinateUnfit& unfit) {
        if (w.Failure.empty()) w.Failure = unfit.what();
    }
}

void WriteComposites(TGerberExportLogic& w, IExportProgress& Progress);
void WriteOneFile(TGerberExportLogic& w, IExportProgress& Progress);

} // namespace

void TGerberTasks::WriteGerberComposites(TGerberExportLogic& w, IExportProgress& Progress) {
    StoppedByUnfitCoordinate(w, Progress, WriteComposites);
}

void TGerberTasks::WriteGerberFile(TGerberExportLogic& w, IExportProgress& Progress) {
    StoppedByUnfitCoordinate(w, Progress, WriteOneFile);
}

std::string CompositeFileName(std::string_view FileName, int32_t FileCount) {
    const size_t folderEnd = FileName.find_last_of("\\/:");
    const size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
    const size_t dot = FileName.rfind('.');
    const std::string_view base =
        dot != std::string_view::npos && dot >= nameStart ? FileName.substr(0, dot) : FileName;
    return std::string(base) + ".C" + std::to_string(FileCount);
}

namespace {

void WriteComposites(TGerberExportLogic& w, IExportProgress& Progress) {
    int32_t fileCount = 0;
    w.CompositeUpper = CAMApi::CAMAPI_QueryDocumentData_GetCompFlag(w.Document, w.Layer);
    FetchTypeAndPolarity(w);
    TBeamData beam(w.Document, 0);
    TPrimitiveRestore restore(w.Document);
    // The first file written has the name asked for, also when sub-layer 0 has nothing.
    const std::string firstName = w.FileName;
    for (int32_t i = 0; i <= w.CompositeUpper && Progress.Continue(); ++i) {
        w.FileName = fileCount == 0 ? firstName : CompositeFileName(firstName, fileCount);
        const std::string nextName = WithoutFolder(CompositeFileName(firstName, fileCount + 1));
        TPrimitiveWalk walk(w.Document, kListLayer, w.Layer);
        if (walk.Empty()) continue;
        const int32_t upper = StepRepeatUpper(w);
        TGerberTextFile F;
        int32_t done = 0, currentSR = 0;
        bool ended = false;
        while (const int32_t primitive = NextPrimitive(walk, Progress)) {
            beam.SetBeam(primitive);
            beam.Transfer(kEngineFills);
            if (beam.Step != i) continue;
            restore.Remember(beam);
            if (!F.IsOpen()) {
                if (!CreateFile(w, F)) return;
                if (w.GerberType == 1) w.WriteRS274XHeader(F);
                if (w.GerberType == 2) w.WriteFire9000Header(F, nextName, i);
                if (F.Failed()) break;
                BeginBody(w, F);
                ++fileCount;
            }
            if (!StepRepeatSuppressed(w) && !FollowStepRepeat(w, F, beam.ListItem, upper, currentSR)) {
                ended = true;
                break;
            }
            WritePrimitive(w, F, beam);
            Progress.Step(++done, w.Total);
        }
        if (F.IsOpen()) FinishFile(w, F);
        if (!WalkEnded(w, walk) || ended || !w.Failure.empty()) return;
    }
}

void WriteOneFile(TGerberExportLogic& w, IExportProgress& Progress) {
    TGerberTextFile F;
    if (!CreateFile(w, F)) return;
    FetchTypeAndPolarity(w);
    if (w.GerberType == 1) w.WriteRS274XHeader(F);
    if (F.Failed()) return FinishFile(w, F);
    BeginBody(w, F);
    w.CompositeUpper = CAMApi::CAMAPI_QueryDocumentData_GetCompFlag(w.Document, w.Layer);
    int32_t blockCount = 0, done = 0;
    TBeamData beam(w.Document, 0);
    TPrimitiveRestore restore(w.Document);
    for (int32_t i = 0; i <= w.CompositeUpper && Progress.Continue(); ++i)
        if (!WriteFilePass(w, F, Progress, beam, restore, i, blockCount, done)) break;
    FinishFile(w, F);
}

} // namespace

} // namespace dialogs
