/*
 * Runs the Gerber output command and answers queries about the settings it stores. The command
 * first puts number format, options and type into the document, then makes that document current
 * and calls the dialogs library once for each layer it finds by name. The queries exchange those
 * same document fields, so what the command stored is what they answer. Names without a layer are
 * collected and shown together at the end, while an output that would land on the layer's own
 * source is shown at once and skipped.
 */
#include "platform/camvyro/GerberWriteBehaviour.h"

#include "platform/camvyro/FileNames.h"
#include "platform/camvyro/HookBehaviour.h"
#include "platform/camvyro/PluginModule.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"

#include <cstring>
#include <filesystem>
#include <vector>

namespace camvyro {
namespace {

constexpr const char* kOwnSourceFile = "is the layer's own source file and is not written over";
constexpr const char* kNoSuchLayers =
    "No Gerber file was written for these names: no loaded layer has them: ";

using TRunExportGerber = void (*)(int32_t Layer, const char* FileName, int32_t ArcsAsLines, int32_t FireRes,
                                  uint8_t Mode);

// Compares the files on disk, not the spelling of the paths, so a link to the source counts as the
// source. With the error code passed in, equivalent gives false instead of throwing when it fails,
// so an output that does not exist yet can be written.
bool IsSourceOf(const TEngineLayer& layer, const std::string& path) {
    std::error_code failed;
    return !layer.FileName.empty() &&
           std::filesystem::equivalent(win::ResolvePath(path), win::ResolvePath(layer.FileName), failed);
}

std::string QuotedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "\"" : ", \"") + name + "\"";
    return text;
}

// The search ignores case and the lowest-numbered layer in use wins. Layer numbers start at 1,
// which leaves 0 free to mean that none was found.
int32_t LayerNamed(const TEngineDocument& document, const std::string& name) {
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        if (document.Layers[layer].InUse() && win::EqualsNoCase(document.Layers[layer].Name, name))
            return layer;
    return 0;
}

} // namespace

void TGerberWriteBehaviour::My_ID_GERBER_WRITE(int32_t window, char* folder, char* files,
                                               int32_t integerDigits, int32_t decimalDigits, int32_t units,
                                               int32_t coordinateType, int32_t zeroSuppression,
                                               int32_t useStepRepeat, int32_t compositeFiles, int32_t arcsG75,
                                               int32_t fireResolution, int32_t polygons2VectorFill,
                                               int32_t gerberType) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    if (!document) return;
    // Filled by position, and not in the order of the parameters: the digits come last here, so
    // the order must follow the members of TGerberFormat.
    document->GerberFormat = {coordinateType, units, zeroSuppression, integerDigits, decimalDigits};
    document->GerberOptions = {useStepRepeat, compositeFiles, arcsG75, fireResolution, polygons2VectorFill};
    document->GerberType = gerberType;
    // The settings are stored before this lookup, so they stay in the document even when the
    // export function is not found and nothing is written.
    const auto run = DialogsExport<TRunExportGerber>("QUILLON_RunExportGerber");
    if (!run) return;
    const std::string base = ReadText(folder);
    // The writer works on the current document.
    TCurrentDocument current(document->Handle);
    std::vector<std::string> missing;
    for (const std::string& name : SplitNames(ReadText(files))) {
        const int32_t layer = LayerNamed(*document, name);
        if (layer == 0) {
            missing.push_back(name);
            continue;
        }
        // The file takes the name as the command spelled it, so "TOP" finds a layer "Top" but
        // writes a file "TOP". OutputFileName leaves no separator or colon, so InFolder cannot
        // mistake the result for a full path.
        const std::string path = InFolder(base, OutputFileName(name));
        if (IsSourceOf(document->Layers[layer], path)) {
            ShowEngineError(path + ": " + kOwnSourceFile);
            continue;
        }
        // The export shows why it failed itself; the engine only keeps the code. A library that
        // never sets the last error counts as having written its files.
        win::SetLastError(win::ERROR_SUCCESS);
        // Two flags are turned round for the writer: arcsG75 = 1 with compositeFiles = 0 passes 0
        // for ArcsAsLines and 1 for Mode.
        run(layer, path.c_str(), arcsG75 ? 0 : 1, fireResolution, compositeFiles ? 0 : 1);
        // Read directly after the call, because another call in between could change the thread's
        // last error. A failed layer is logged and the loop goes on with the next name.
        if (const win::DWORD error = win::GetLastError(); error != win::ERROR_SUCCESS)
            Engine().Record("GerberWriteFailed")(path, int32_t(error));
    }
    if (!missing.empty()) ShowEngineError(kNoSuchLayers + QuotedNames(missing));
}

// One mode serves all five values, so a call reads or writes the whole format; 0 means that the
// document is unknown.
int32_t TGerberWriteBehaviour::CAMAPI_QueryDocumentData_IntFieldsEx(int32_t mode, int32_t handle,
                                                                    int32_t* type, int32_t* units,
                                                                    int32_t* zero, int32_t* lead,
                                                                    int32_t* trail) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    TGerberFormat& f = document->GerberFormat;
    Exchange(mode, type, f.AbsInc), Exchange(mode, units, f.Units), Exchange(mode, zero, f.Zero);
    Exchange(mode, lead, f.Lead), Exchange(mode, trail, f.Trail);
    return 1;
}

int32_t TGerberWriteBehaviour::CAMAPI_QueryDocumentData_IntFieldsGerb(int32_t mode, int32_t handle,
                                                                      int32_t* step, int32_t* composite,
                                                                      int32_t* circular,
                                                                      int32_t* fireResolution,
                                                                      int32_t* vector) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    TGerberOptions& o = document->GerberOptions;
    Exchange(mode, step, o.StepRepeat), Exchange(mode, composite, o.Composite);
    Exchange(mode, circular, o.Circular), Exchange(mode, fireResolution, o.FireResolution);
    Exchange(mode, vector, o.VectorFill);
    return 1;
}

int32_t TGerberWriteBehaviour::CAMAPI_QueryDocumentData_GetPolyApts(int32_t handle, void* record) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !record) return 0;
    // Copies the bytes of the whole PolyApertures member, so the caller's record must have room
    // for all of them.
    std::memcpy(record, document->PolyApertures.data(), sizeof document->PolyApertures);
    return 1;
}

int32_t TGerberWriteBehaviour::CAMAPI_QueryDocumentData_CompFlagNeg(int32_t mode, int32_t handle,
                                                                    int32_t layer, int32_t* negative) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !document->ValidLayer(layer)) return 0;
    // The exchange comes before the return, so after a write the answer is the new flag. A 0 does
    // not tell a layer without the flag from an unknown one.
    Exchange(mode, negative, document->Layers[layer].Negative);
    return document->Layers[layer].Negative;
}

} // namespace camvyro
