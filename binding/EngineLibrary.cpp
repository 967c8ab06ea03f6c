/*
 * Turns an address inside a module into a handle on the engine library beside it, and that handle
 * into a lookup by name. OpenEngineLibrary goes from the address to the module's file name, its
 * folder and then a full path. The host's path function sits in one shared pointer, so it affects
 * only folders worked out after it is installed.
 */
#include "binding/EngineLibrary.h"

#include "platform/camvyro/EngineEntries.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <cstdio>
#include <vector>

namespace {

TExtractFileDirFromPath hostExtractFileDir = nullptr;

std::string FolderOfPath(const std::string& path) {
    if (hostExtractFileDir) {
        // Zero-filled, so the buffer reads as empty text if the host function writes nothing.
        std::vector<char> folder(kHostPathBufferSize, '\0');
        hostExtractFileDir(path.c_str(), folder.data());
        return std::string(win::BufferText(folder.data(), folder.size()));
    }
    // The separator is kept because the library name is appended directly: "C:\APP\X.DLL" gives
    // "C:\APP\". A path without a separator gives an empty folder, and then nothing is loaded.
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

} // namespace

void SetExtractFileDirFromPath(TExtractFileDirFromPath function) {
    hostExtractFileDir = function;
}

std::string UpperCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string ModuleFolder(const void* anchor) {
    const std::string fileName = win::GetModuleFileName(win::ModuleFromAddress(anchor));
    return fileName.empty() ? std::string() : UpperCaseAscii(FolderOfPath(fileName));
}

TEngineLibrary OpenEngineLibrary(const void* anchor) {
    TEngineLibrary library;
    library.Folder = ModuleFolder(anchor);
    const std::string& folder = library.Folder;
    // A bare name would be searched for; without a folder nothing is loaded.
    if (!folder.empty()) {
        const std::string path = folder + camvyro::kEngineLibraryName;
        // GetModuleHandle takes no reference, so LoadedHere stays false and the caller must not
        // free the handle. LoadLibrary takes one, which LoadedHere passes on to the caller.
        library.Handle = win::GetModuleHandle(path);
        if (library.Handle == 0) {
            library.Handle = win::LoadLibrary(path);
            library.LoadedHere = library.Handle != 0;
        }
    }
    if (library.Handle == 0)
        std::fprintf(stderr, "%s could not be loaded from \"%s\": the CAM engine's functions do nothing\n",
                     camvyro::kEngineLibraryName, folder.c_str());
    return library;
}

TEngineLookup LookupIn(win::HMODULE module) {
    // Captures the bare handle, which does not keep the module loaded: drop the lookup and its
    // results before freeing the library.
    return [module](std::string_view name) -> void* {
        return module ? win::GetProcAddress(module, name) : nullptr;
    };
}
