/*
 * Loads, saves and imports files for the engine's documents. Loading works on the current
 * document, while saving and importing find theirs from the window handle. A file's first line
 * decides whether FileLoad reads it as a document or imports it as a layer. Loading and importing
 * run inside a TProgress scope that closes before the plug-in is told of new layers.
 */
#include "platform/camvyro/FileBehaviour.h"

#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/DxfImportBehaviour.h"
#include "platform/camvyro/FileNames.h"
#include "platform/camvyro/HookBehaviour.h"
#include "platform/camvyro/LayerImport.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Modules.h"
#include "platform/win/Paths.h"

#include <fstream>
#include <sstream>

namespace camvyro {
namespace {

// Long work is reported to the plug-in as the real engine does: a progress run and the layer list.
class TProgress {
public:
    TProgress(const std::string& caption, int32_t total) {
        // The plug-in's callbacks are optional, so each is tested before it is called.
        if (Engine().Plugin.SERVERAPI_Percent_Init)
            Engine().Plugin.SERVERAPI_Percent_Init(TPluginCallbacks::Text(caption), total);
    }
    void Step(int32_t done) {
        if (Engine().Plugin.SERVERAPI_Percent_UpdateByNumber)
            Engine().Plugin.SERVERAPI_Percent_UpdateByNumber(done);
    }
    // The run ends when the scope is left, whichever way that happens.
    ~TProgress() {
        if (Engine().Plugin.SERVERAPI_Percent_Finish) Engine().Plugin.SERVERAPI_Percent_Finish();
    }
};

// The first line must match exactly. A file that cannot be opened or is empty gives false, and
// FileLoad then tries it as a layer file.
bool StartsWithDocumentHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    return std::getline(in, line) && line == kDocumentFileHeader;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void NotifyLayerList(TEngineDocument& document) {
    if (Engine().Plugin.CAMPanelUpdateLayerTree)
        Engine().Plugin.CAMPanelUpdateLayerTree(document.PluginDocument);
}

} // namespace

int32_t TFileBehaviour::FileLoad(char* fileName, int32_t) {
    TEngineDocument* document = Current();
    const std::string name = ReadText(fileName, win::MAX_PATH);
    if (!document || name.empty()) return 0;
    const std::string path = win::ResolvePath(name);
    bool loaded = false;
    {
        TProgress progress("Loading " + name, 1);
        loaded = StartsWithDocumentHeader(path) ? ReadDocumentText(Engine(), *document, ReadAll(path))
                                                : ImportLayerFile(Engine(), *document, name) != 0;
        progress.Step(1);
    }
    if (!loaded) return 0;
    // The document takes the new name only after a successful load.
    document->FileName = name;
    NotifyLayerList(*document);
    return 1;
}

int32_t TFileBehaviour::FileSave(char* fileName, int32_t, int32_t window) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    const std::string name = ReadText(fileName, win::MAX_PATH);
    if (!document || name.empty()) return 0;
    // Name and Changed flag are updated only once the file is written, so after a failed save the
    // document still counts as changed if it did before.
    if (!win::WriteFileAtomically(win::ResolvePath(name), WriteDocumentText(*document))) return 0;
    document->FileName = name;
    document->Changed = false;
    return 1;
}

void TFileBehaviour::ImportFiles(int32_t window, const char* folder, const char* files) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    if (!document) return;
    const std::string base = folder ? ReadText(folder) : std::string();
    // Without a folder the text is one path and is not split, so a "," or ";" in it stays part of
    // the name.
    const std::vector<std::string> names =
        folder ? SplitNames(ReadText(files)) : std::vector{ReadText(files, win::MAX_PATH)};
    int32_t imported = 0;
    {
        TProgress progress("Importing", static_cast<int32_t>(names.size()));
        int32_t done = 0;
        for (const std::string& name : names) {
            if (name.empty()) continue;
            const std::string path = InFolder(base, name);
            if (LooksLikeDxfOrDwg(win::ResolvePath(path)))
                TDxfImportBehaviour::ImportDxfFile(*document, path);
            else
                imported += ImportLayerFile(Engine(), *document, path) != 0;
            progress.Step(++done);
        }
    }
    // Told once after the whole list rather than per file, and only if at least one layer file
    // succeeded; DXF and DWG files do not count here.
    if (imported > 0) Engine().NotifyLayersChanged(*document);
}

int32_t TFileBehaviour::CAMAPI_QueryDocumentData_GetRootDir(int32_t handle, char* folder) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !folder) return 0;
    std::string root = document->RootFolder;
    if (root.empty()) {
        // Without a root folder of its own the document uses the folder of the module holding this
        // code, found through the address of a static function in it.
        const std::string module = win::GetModuleFileName(
            win::ModuleFromAddress(reinterpret_cast<const void*>(&TFileBehaviour::ImportFiles)));
        // Keeps the last separator: "C:\A\B.dll" gives "C:\A\". With no separator at all, npos + 1
        // wraps to 0 and the folder is empty.
        root = module.substr(0, module.find_last_of("/\\") + 1);
    }
    WriteText(folder, root);
    return 1;
}

} // namespace camvyro
