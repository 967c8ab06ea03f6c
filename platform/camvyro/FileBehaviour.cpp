#include "platform/camvyro/FileBehaviour.h"

#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/DxfImportBehaviour.h"
#include "platform/camvyro/FileNames.h"
#include "platform/camvyro/HookBehaviour.h"
#include "platform/camvyro/IsolatedLayerImport.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Modules.h"
#include "platform/win/Paths.h"

#include <fstream>
#include <sstream>

namespace camvyro {
namespace {

constexpr const char* kCouldNotBeRead = ": could not be read: ";
constexpr const char* kMalformedDocument = "not a well-formed document file";

// Long work is reported to the plug-in as the real engine does: a progress run and the layer list.
class TProgress {
public:
    TProgress(const std::string& caption, int32_t total) {
        if (Engine().Plugin.SERVERAPI_Percent_Init)
            Engine().Plugin.SERVERAPI_Percent_Init(TPluginCallbacks::Text(caption), total);
    }
    void Step(int32_t done) {
        if (Engine().Plugin.SERVERAPI_Percent_UpdateByNumber)
            Engine().Plugin.SERVERAPI_Percent_UpdateByNumber(done);
    }
    ~TProgress() {
        if (Engine().Plugin.SERVERAPI_Percent_Finish) Engine().Plugin.SERVERAPI_Percent_Finish();
    }
};

bool ImportLayer(TEngineDocument& document, const std::string& name) {
    const TLayerImport import = ImportLayerFileIsolated(Engine(), document, name);
    if (import.Layer == 0) ShowEngineError(import.Message);
    return import.Layer != 0;
}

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

// True, with the reason reported, when the file is not there to be read whole: a pipe or a
// device would block or never end the first look into it.
bool Refused(const std::string& name) {
    const std::optional<std::string> refusal = win::ReadRefusal(win::ResolvePath(name));
    if (refusal) ShowEngineError(name + kCouldNotBeRead + *refusal);
    return refusal.has_value();
}

// Reads the file into the document: a document file replaces its contents, any other file is
// imported as a new layer. False, with the reason reported, when it cannot be read.
bool LoadInto(TEngineDocument& document, const std::string& name) {
    if (Refused(name)) return false;
    const std::string path = win::ResolvePath(name);
    if (!StartsWithDocumentHeader(path)) return ImportLayer(document, name);
    if (ReadDocumentText(Engine(), document, ReadAll(path))) return true;
    ShowEngineError(name + kCouldNotBeRead + kMalformedDocument);
    return false;
}

// One file of an import command: a DXF or DWG drawing, else a Gerber or drill layer. True when
// the file became a layer.
bool ImportOne(TEngineDocument& document, const std::string& path) {
    if (Refused(path)) return false;
    if (!LooksLikeDxfOrDwg(win::ResolvePath(path))) return ImportLayer(document, path);
    TDxfImportBehaviour::ImportDxfFile(document, path);
    return false;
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
    bool loaded = false;
    {
        TProgress progress("Loading " + name, 1);
        loaded = LoadInto(*document, name);
        progress.Step(1);
    }
    if (!loaded) return 0;
    document->FileName = name;
    NotifyLayerList(*document);
    return 1;
}

int32_t TFileBehaviour::FileSave(char* fileName, int32_t, int32_t window) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    const std::string name = ReadText(fileName, win::MAX_PATH);
    if (!document || name.empty()) return 0;
    if (!win::WriteFileAtomically(win::ResolvePath(name), WriteDocumentText(*document))) return 0;
    document->FileName = name;
    document->Changed = false;
    return 1;
}

void TFileBehaviour::ImportFiles(int32_t window, const char* folder, const char* files) {
    TEngineDocument* document = THookBehaviour::DocumentOfWindow(window);
    if (!document) return;
    const std::string base = folder ? ReadText(folder) : std::string();
    const std::vector<std::string> names =
        folder ? SplitNames(ReadText(files)) : std::vector{ReadText(files, win::MAX_PATH)};
    int32_t imported = 0;
    {
        TProgress progress("Importing", static_cast<int32_t>(names.size()));
        int32_t done = 0;
        for (const std::string& name : names) {
            if (name.empty()) continue;
            imported += ImportOne(*document, InFolder(base, name));
            progress.Step(++done);
        }
    }
    if (imported > 0) Engine().NotifyLayersChanged(*document);
}

int32_t TFileBehaviour::CAMAPI_QueryDocumentData_GetRootDir(int32_t handle, char* folder) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !folder) return 0;
    std::string root = document->RootFolder;
    if (root.empty()) {
        const std::string module = win::GetModuleFileName(
            win::ModuleFromAddress(reinterpret_cast<const void*>(&TFileBehaviour::ImportFiles)));
        root = module.substr(0, module.find_last_of("/\\") + 1);
    }
    WriteText(folder, root);
    return 1;
}

} // namespace camvyro
