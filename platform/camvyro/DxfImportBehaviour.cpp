/*
 * Reads a DXF file's tables into the engine's one DxfDrawing, then runs up to two dialogs from the
 * dialogs library. The import dialog fetches its lists through CAMAPI_DxfReadTable, so the tables
 * have to be stored before it opens. What the dialogs hand back goes to the call log; the wizard's
 * answer also decides whether the import dialog follows.
 */
#include "platform/camvyro/DxfImportBehaviour.h"

#include "platform/camvyro/DxfImportInterface.h"
#include "platform/camvyro/PluginModule.h"
#include "platform/win/Paths.h"
#include "platform/win/PrivateProfile.h"

#include <vector>

namespace camvyro {
namespace {

using TRunDxfWizard = int32_t (*)(char* Preset, int32_t* ImportType, int32_t* Units);
using TRunOpenDxf = int32_t (*)(char* Merges, char* Styles, char* Layers, char* OnOff, char* Options,
                                char* Scale, int32_t* Units);

constexpr const char* kWizardExport = "QUILLON_RunDxfWizardDialog";
constexpr const char* kImportExport = "QUILLON_RunOpenDxfDialog";
constexpr int32_t kCustomImportKind = 4;
constexpr const char* kSettingsFile = "CAMVyro.INI";

const std::vector<std::string>* Table(std::string_view name) {
    TDxfTables& drawing = Engine().DxfDrawing;
    if (name == kDxfLayerTable) return &drawing.Layers;
    if (name == kDxfBlockTable) return &drawing.Blocks;
    if (name == kDxfStyleTable) return &drawing.Styles;
    return nullptr;
}

// The entries joined by the separator, as many whole ones as leave room for the terminator.
std::string TableText(const std::vector<std::string>& entries, size_t bufferSize) {
    std::string text;
    for (const std::string& entry : entries) {
        const std::string next = (text.empty() ? "" : kDxfListSeparator) + entry;
        // The separator counts towards the room too. With 1990 characters in a 2000-byte buffer, a
        // 3-character entry adds 9 and just fits (1990 + 9 + 1); a 4-character one ends the text,
        // even if a shorter entry follows.
        if (text.size() + next.size() + 1 > bufferSize) break;
        text += next;
    }
    return text;
}

bool WizardHidden() {
    return win::GetPrivateProfileInt("DXFIn", "Wizard", 0, kSettingsFile) == 1;
}

// Answers whether the user went on to the import dialog.
bool AskWizard() {
    const TRunDxfWizard run = DialogsExport<TRunDxfWizard>(kWizardExport);
    // Without the export there is no answer to go on, so the import dialog is not opened either.
    if (!run) return false;
    std::vector<char> preset(kDxfPresetBufferSize, '\0');
    int32_t kind = 0, units = 0;
    const int32_t result = run(preset.data(), &kind, &units);
    Engine().Record(kWizardExport)(result, std::string(preset.data()), kind, units);
    return result != 0 && kind == kCustomImportKind;
}

void AskImportOptions() {
    const TRunOpenDxf run = DialogsExport<TRunOpenDxf>(kImportExport);
    if (!run) return;
    const TOpenDxfBufferSizes& sizes = kOpenDxfBufferSizes;
    // Zero-filled, so a buffer the dialog leaves untouched is logged as an empty string.
    std::vector<char> merges(sizes.Merges), styles(sizes.Styles), layers(sizes.Layers), onOff(sizes.OnOff),
        options(sizes.Options), scale(sizes.Scale);
    int32_t units = 0;
    const int32_t result =
        run(merges.data(), styles.data(), layers.data(), onOff.data(), options.data(), scale.data(), &units);
    Engine().Record(kImportExport)(result, std::string(merges.data()), std::string(styles.data()),
                                   std::string(layers.data()), std::string(onOff.data()),
                                   std::string(options.data()), std::string(scale.data()), units);
}

} // namespace

void TDxfImportBehaviour::CAMAPI_DxfReadTable(char* table, char* text) {
    if (!text) return;
    const std::vector<std::string>* entries = table ? Table(ReadText(table)) : nullptr;
    WriteText(text, entries ? TableText(*entries, kDxfTableBufferSize) : std::string(), kDxfTableBufferSize);
}

bool TDxfImportBehaviour::ImportDxfFile(TEngineDocument& document, const std::string& path) {
    TDxfReadResult read = ReadDxfTables(win::ResolvePath(path));
    if (!read.Tables) {
        ShowEngineError(read.Error);
        return false;
    }
    // Replaced only after a good read: a refused file leaves the previous drawing's tables in
    // place.
    Engine().DxfDrawing = std::move(*read.Tables);
    TCurrentDocument current(document.Handle);
    // A hidden wizard skips AskWizard and goes straight to the options. The user's answers do not
    // change the result, which only tells that the file was read.
    if (WizardHidden() || AskWizard()) AskImportOptions();
    return true;
}

} // namespace camvyro
