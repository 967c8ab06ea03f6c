// The document operation of ExportToPCB: a new PCB document beside the CAM file, filled by the
// exporter's steps. The new document stays open, unsaved, unless a step reports failure.
#include "binding/CAMApi.h"
#include "host/ClientApi.h"
#include "host/HostClient.h"
#include "host/pcb/PcbProcs.h"
#include "server/InternalCheck.h"
#include "server/OnExit.h"
#include "server/PCBExporter.h"
#include "server/PlotwiseDocumentOperations.h"

#include <string>

namespace plotwise {

bool ExportStepsToPCB(TPlotwiseDocumentOperations& document, int32_t boardHandle);

namespace {

constexpr const char* kPcbServer = "PCB";
constexpr const char* kBoardExtension = ".BoardDoc";

// The file name with its extension (from the last point after the last separator) replaced.
std::string WithExtension(const std::string& fileName, const std::string& extension) {
    const size_t point = fileName.find_last_of('.');
    const size_t separator = fileName.find_last_of("\\/");
    const bool hasExtension =
        point != std::string::npos && (separator == std::string::npos || point > separator);
    return (hasExtension ? fileName.substr(0, point) : fileName) + extension;
}

bool FileFound(const std::string& path) {
    host::TVfsSearchRec record;
    return host::VFSAPI_VFS_FindFirst(path, host::kVfsAnyFile, record) == 0;
}

// The target, or folder + name + "_" + n + extension for the smallest n not taken.
std::string UniqueFileName(const std::string& target) {
    if (!FileFound(target)) return target;
    std::string folder, name, extension;
    host::ClientAPI_ExtractFileDirFromPath(target, folder);
    host::ClientAPI_ExtractFileNameFromPath(target, name);
    host::ClientAPI_ExtractFileExtFromPath(target, extension);
    for (int32_t n = 1;; ++n) {
        std::string candidate = folder + name + "_" + std::to_string(n) + extension;
        if (!FileFound(candidate)) return candidate;
    }
}

win::TInterfacePtr<host::IServerModule> PcbServerModule(host::IClient& client) {
    win::TInterfacePtr<host::IServerModule> module;
    client.GetServerModuleByName(kPcbServer, module.OutParam());
    if (!module && client.StartServer(kPcbServer))
        client.GetServerModuleByName(kPcbServer, module.OutParam());
    // The editor may have been started since the entries were last bound, here or by the user.
    if (module) host::BindPcbApi();
    return module;
}

// The steps that write into the board. The editor's board update is ended however they stop,
// a failed check included, or the editor would stay in its update state.
bool ExportInsideBoardUpdate(TPCBExporter& exporter) {
    exporter.BeginBoardUpdate();
    TOnExit endUpdate([&exporter] { exporter.EndBoardUpdate(); });
    if (!exporter.ExportNets()) return false;
    if (!exporter.ExportStackup()) return false;
    exporter.ExportPlanes();
    if (!exporter.ExportSplitPlanes()) return false;
    // The split planes are polygons now: those without a net of their own take their plane's.
    exporter.AssignPlaneNets();
    exporter.ExportRules();
    if (!exporter.ExportPadsAndVias()) return false;
    exporter.ExportTraces();
    return true;
}

} // namespace

void TPlotwiseDocumentOperations::ExportToPCB(win::IUnknown*, char*) {
    const int32_t engineDocument = EngineDocumentHandle();
    if (CAMApi::CAMAPI_IsEmptyDatabase(engineDocument) == 1 || CAMApi::CAMAPI_CountNets(engineDocument) < 0)
        return;
    FocusEditorView();
    const std::string target = WithExtension(DocumentFileName(), kBoardExtension);
    win::TInterfacePtr<host::IClient> client = host::GetClient();
    if (!client) return;
    win::TInterfacePtr<host::IServerModule> module = PcbServerModule(*client);
    if (!module) return;
    const std::string fileName = UniqueFileName(target);
    win::TInterfacePtr<host::IServerDocument> document;
    module->CreateDocument(kPcbServer, fileName.c_str(), document.OutParam());
    if (!document) return;
    document->DoFileLoad();
    client->ShowDocument(document.get());
    const int32_t board = host::PcbApi_GetBoardHandleFromFullFileName(fileName);
    InternalCheck(board != 0, "Invalid board handle !!!");
    if (!ExportStepsToPCB(*this, board)) client->CloseDocument(document.get());
}

bool ExportStepsToPCB(TPlotwiseDocumentOperations& document, int32_t boardHandle) {
    document.FocusEditorView();
    TPCBExporter exporter(boardHandle, document.EngineViewHandle(), document.EngineDocumentHandle());
    exporter.ExportOutline();
    if (!ExportInsideBoardUpdate(exporter)) return false;
    exporter.RefreshPCBView();
    return true;
}

} // namespace plotwise
