#include "server/LoadTresselPCBLib.h"

#include "binding/EngineLibrary.h"
#include "platform/win/Modules.h"

#include <string>

namespace plotwise {

namespace LoadTresselPCBLib {
namespace {
win::HMODULE library = 0;
int32_t (*p_ImportFileIntoPlotwise)(const char*, int32_t*) = nullptr;
} // namespace

void BindTresselImport() {
    if (library > 0) return;
    const std::string folder = ModuleFolder(reinterpret_cast<const void*>(&BindTresselImport));
    // Never a bare name: the library is taken from the plug-in's folder or not at all.
    if (!folder.empty()) library = win::LoadLibrary(folder + kImportLibraryName);
    p_ImportFileIntoPlotwise = reinterpret_cast<int32_t (*)(const char*, int32_t*)>(
        library ? win::GetProcAddress(library, "ImportFileIntoPlotwise") : nullptr);
}

int32_t ImportFileIntoPlotwise(const char* fileName, int32_t* value) {
    return p_ImportFileIntoPlotwise ? p_ImportFileIntoPlotwise(fileName, value) : 0;
}

void ReleaseTresselImport() {
    if (library != 0) win::FreeLibrary(library);
    library = 0;
    p_ImportFileIntoPlotwise = nullptr;
}

} // namespace LoadTresselPCBLib

} // namespace plotwise
