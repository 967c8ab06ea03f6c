/*
 * Carries out the drill save, mill export and easy drill save commands, each of which fills a
 * TDrillJob and ends in SaveOrReport. The job comes from the arguments when a number format was
 * given, otherwise from one of two dialogs. WriteDrillFile then picks the layers, collects holes,
 * assigns tools, builds the text and writes it, stopping at the first step that fails. A reason
 * string travels through all of this, and an empty one means no failure so far. Cancelling ends
 * the command silently, while other failures reach the user in one error box.
 */
#include "platform/camvyro/DrillSaveBehaviour.h"

#include "platform/camvyro/DrillHoles.h"
#include "platform/camvyro/ExcellonText.h"
#include "platform/camvyro/FileNames.h"
#include "platform/camvyro/HookBehaviour.h"
#include "platform/camvyro/OutputFile.h"
#include "platform/camvyro/PluginModule.h"
#include "platform/win/Paths.h"
#include "platform/win/PrivateProfile.h"

#include <fstream>
#include <sstream>

namespace camvyro {
namespace {

using TRunDrillMillExportDialog = int32_t (*)(int32_t Document, int32_t IsDrill);
using TRunDrillEasyDialog = int32_t (*)();

constexpr const char* kSettingsFileName = "CAMVyro.INI";
constexpr const char* kDrillExportSection = "DrillExport";
// Layer numbers start at 1, so 0 is free to stand for all drill layers.
constexpr int32_t kAllDrillLayers = 0;

// What one drill or mill file holds.
struct TDrillJob {
    TExcellonFormat Format;
    int32_t Layer = kAllDrillLayers;
    std::string Header; // empty: the engine's own
    TNcOutput Output = TNcOutput::Drill;
};

const char* OutputName(TNcOutput output) {
    return output == TNcOutput::Mill ? "mill" : "drill";
}

// Cancelled is kept apart from Failed because only a failure is shown to the user.
enum class TAsked { Given, Cancelled, Failed };

// One digit count above zero is enough: 0 and 4 is a given format, and only 0 and 0 opens a
// dialog.
bool FormatGiven(const TExcellonFormat& f) {
    return f.Lead != 0 || f.Trail != 0;
}

// With layers 1, 4 and 7 in use, n = 2 returns 4. The count drops only on layers in use; an n
// below 1 or beyond their number returns 0.
int32_t NthLayerInUse(const TEngineDocument& document, int32_t n) {
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        if (document.Layers[size_t(layer)].InUse() && --n == 0) return layer;
    return 0;
}

// The result is read from reason, so it must be empty on entry; WriteDrillFile makes sure of that.
bool LayersToWrite(const TEngineDocument& document, int32_t layer, std::vector<int32_t>& layers,
                   std::string& reason) {
    if (layer == kAllDrillLayers) {
        layers = DrillLayers(document);
        if (layers.empty()) reason = "the document has no drill layer";
    } else if (document.ValidLayer(layer) && document.Layers[size_t(layer)].InUse()) {
        layers = {layer};
    } else {
        reason = "layer " + std::to_string(layer) + " is not in use";
    }
    return reason.empty();
}

// The tools of every drill layer, so that the header the export dialog builds lists them all.
void PrepareDrillTools(TEngineDocument& document) {
    // Each layer is collected on its own, so one that cannot be drilled does not keep the others
    // from getting their tools. Failures are dropped here because WriteDrillFile repeats both
    // steps for the layers finally chosen and reports them then.
    for (int32_t layer : DrillLayers(document)) {
        std::vector<TDrillHole> holes;
        std::string ignored;
        if (CollectDrillHoles(document, {layer}, holes, ignored)) AssignDrillTools(document, holes, ignored);
    }
}

// Fills the job's format, header and layer from document.NCExport, but only after the dialog
// returns 1. On any other result the job keeps what it had.
TAsked AskExportDialog(TEngineDocument& document, uint8_t step, uint8_t report, TDrillJob& job,
                       std::string& reason) {
    const auto run = DialogsExport<TRunDrillMillExportDialog>("QUILLON_RunDrillMillExportDialog");
    if (!run) {
        reason = "no number format was given and the NC export dialog is not available";
        return TAsked::Failed;
    }
    // Has to come before the dialog runs, since this is what puts the tools in the table.
    PrepareDrillTools(document);
    TNCExportOptions& o = document.NCExport;
    // The options persist in the document, so the layer is reset to 0 to keep an earlier choice
    // from carrying over.
    o.Step = step, o.Report = report, o.Layer = 0;
    {
        // The inner block limits this object's life to the dialog call; it is gone before the
        // options are read.
        TCurrentDocument current(document.Handle);
        if (run(document.Handle, job.Output == TNcOutput::Drill ? 1 : 0) != 1) return TAsked::Cancelled;
    }
    job.Format = {o.Lead, o.Trail, o.Units, o.Type, o.Zero};
    job.Header = o.Header;
    // The dialog gives a position among the layers in use, not a layer number, so it has to be
    // translated.
    job.Layer = o.Layer == 0 ? kAllDrillLayers : NthLayerInUse(document, o.Layer);
    // A position that matches nothing gives 0, the same value as kAllDrillLayers. Without this
    // test a bad choice would write every drill layer.
    if (o.Layer != 0 && job.Layer == 0) {
        reason = "the layer chosen (entry " + std::to_string(o.Layer) + ") is not in use";
        return TAsked::Failed;
    }
    return TAsked::Given;
}

int32_t DrillExportSetting(const char* key, int32_t fallback) {
    return win::GetPrivateProfileInt(kDrillExportSection, key, fallback, kSettingsFileName);
}

// This dialog returns only whether it was accepted, so the settings must be read after it closes.
TAsked AskEasyDialog(TEngineDocument& document, TDrillJob& job, std::string& reason) {
    const auto run = DialogsExport<TRunDrillEasyDialog>("QUILLON_RunDrillEasyDialog");
    if (!run) {
        reason = "no number format was given and the drill export dialog is not available";
        return TAsked::Failed;
    }
    {
        TCurrentDocument current(document.Handle);
        if (run() != 1) return TAsked::Cancelled;
    }
    // The dialog keeps its choice in the settings file, with its defaults.
    job.Format = {DrillExportSetting("Lead", 2), DrillExportSetting("Trail", 3),
                  DrillExportSetting("Units", 0), DrillExportSetting("Type", 0),
                  DrillExportSetting("Zero", 1)};
    // Unlike the position from the export dialog, this value is used directly as a layer number.
    job.Layer = DrillExportSetting("Layer", kAllDrillLayers);
    return TAsked::Given;
}

// Binary mode keeps the header's line ends as they are. An empty file is no error: the insertion
// then sets the fail state on text, which is not tested, and the empty header selects the engine's
// own.
bool ReadHeaderFile(const std::string& path, std::string& header, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        reason = "the header file " + path + " cannot be read";
        return false;
    }
    header = text.str();
    return true;
}

// The && chain fixes the order: tools are assigned before the text is built from the holes, and
// the output file comes last, so a failure in an earlier step never reaches it. Tools added along
// the way remain in the document even when a later step fails.
bool WriteDrillFile(TEngineDocument& document, const std::string& path, const TDrillJob& job,
                    std::string& reason) {
    reason = ExcellonFormatProblem(job.Format);
    if (!reason.empty()) return false;
    std::vector<int32_t> layers;
    std::vector<TDrillHole> holes;
    std::string text;
    return LayersToWrite(document, job.Layer, layers, reason) &&
           CollectDrillHoles(document, layers, holes, reason) && AssignDrillTools(document, holes, reason) &&
           ExcellonText(document, job.Format, job.Header, holes, text, reason, job.Output) &&
           WriteOutputFile(path, text, reason);
}

// Writes the file of the job, or says why not.
void SaveOrReport(TEngineDocument& document, const std::string& folder, const std::string& file, TAsked asked,
                  const TDrillJob& job, std::string reason) {
    if (asked == TAsked::Cancelled) return;
    // Resolved before writing so that the error message can name the full path; without a file
    // name the path stays empty and is left out of the message.
    const std::string path = file.empty() ? std::string() : win::ResolvePath(InFolder(folder, file));
    if (asked == TAsked::Given && file.empty()) reason = "no file name was given";
    // A reason left by a failed dialog or header file skips the writing and goes straight to the
    // message.
    if (reason.empty() && WriteDrillFile(document, path, job, reason)) return;
    ShowEngineError(std::string("The ") + OutputName(job.Output) + " file " +
                    (path.empty() ? std::string() : path + " ") +
                    "was not written: " + reason);
}

// DrillSave and MillExport: the number format from the arguments, or asked for.
void SaveNcFile(int32_t window, char* folder, char* file, const TExcellonFormat& format, uint8_t useStepRepeat,
                uint8_t writeReport, char* headerFile, int32_t layer, TNcOutput output) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    if (!document) return;
    // The texts are copied before any dialog opens, so nothing later depends on the caller's
    // buffers.
    const std::string base = ReadText(folder), name = ReadText(file);
    TDrillJob job{format, layer, {}, output};
    std::string reason;
    TAsked asked = TAsked::Given;
    const std::string header = ReadText(headerFile);
    // When the dialog is asked, the header file argument is not read, because the header then
    // comes from the dialog's options. The step-and-repeat and report flags are used only to
    // preset that dialog.
    if (!FormatGiven(job.Format))
        asked = AskExportDialog(*document, useStepRepeat, writeReport, job, reason);
    else if (!header.empty() && !ReadHeaderFile(win::ResolvePath(InFolder(base, header)), job.Header, reason))
        asked = TAsked::Failed;
    SaveOrReport(*document, base, name, asked, job, reason);
}

} // namespace

void TDrillSaveBehaviour::My_ID_DRILL_SAVE(int32_t window, char* folder, char* file, int32_t integerDigits,
                                           int32_t decimalDigits, int32_t units, int32_t coordinateType,
                                           int32_t zeroSuppression, uint8_t useStepRepeat,
                                           uint8_t writeReport, char* headerFile, int32_t layer) {
    SaveNcFile(window, folder, file, {integerDigits, decimalDigits, units, coordinateType, zeroSuppression},
               useStepRepeat, writeReport, headerFile, layer, TNcOutput::Drill);
}

// The report argument has no name and is ignored; the dialog is always preset with 0 for it.
void TDrillSaveBehaviour::My_ID_MILL_EXPORT(int32_t window, char* folder, char* file, int32_t integerDigits,
                                            int32_t decimalDigits, int32_t units, int32_t coordinateType,
                                            int32_t zeroSuppression, uint8_t useStepRepeat, uint8_t,
                                            char* headerFile, int32_t layer) {
    SaveNcFile(window, folder, file, {integerDigits, decimalDigits, units, coordinateType, zeroSuppression},
               useStepRepeat, 0, headerFile, layer, TNcOutput::Mill);
}

// The job's header stays empty and its output stays at the default, drill. There is no header file
// argument to read.
void TDrillSaveBehaviour::My_ID_DRILL_SAVE_EASY(int32_t window, char* folder, char* file,
                                                int32_t integerDigits, int32_t decimalDigits, int32_t units,
                                                int32_t coordinateType, int32_t zeroSuppression,
                                                int32_t drillLayer) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    if (!document) return;
    TDrillJob job{{integerDigits, decimalDigits, units, coordinateType, zeroSuppression}, drillLayer, {}};
    std::string reason;
    // Must finish before SaveOrReport is called, as AskEasyDialog fills in job and reason.
    const TAsked asked = FormatGiven(job.Format) ? TAsked::Given : AskEasyDialog(*document, job, reason);
    SaveOrReport(*document, ReadText(folder), ReadText(file), asked, job, reason);
}

} // namespace camvyro
