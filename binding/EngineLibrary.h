#pragma once
// Where the bindings find the engine library: in the folder of the module that carries the
// binding, never by a bare name.
//
// The folder is the host's answer for the module's file name (ClientAPI_ExtractFileDirFromPath,
// once the host's client binding provides it) or, without the host function, the module file
// name up to its last separator. It is upper-cased (a to z only), which the platform's
// case-insensitive path resolution accepts. A module already loaded under the path is taken
// first; otherwise the library is loaded here. When it cannot be had at all, one line on
// standard error says so.
#include "binding/EngineLookup.h"
#include "platform/win/WinTypes.h"

#include <string>

// The host's path function: the folder part of path, ending in a separator, into a buffer of
// kHostPathBufferSize bytes.
using TExtractFileDirFromPath = void (*)(const char* path, char* folder);
inline constexpr size_t kHostPathBufferSize = 4096;
// Installs (or, with nullptr, removes) the host's path function for every later binding.
void SetExtractFileDirFromPath(TExtractFileDirFromPath function);

// Letters a to z upper-cased, every other character unchanged.
std::string UpperCaseAscii(std::string text);

// The upper-cased folder of the module holding anchor, ending in a separator; empty when the
// module's file name cannot be read.
std::string ModuleFolder(const void* anchor);

struct TEngineLibrary {
    win::HMODULE Handle = 0;
    bool LoadedHere = false;
    std::string Folder; // the module's folder the library was looked for in
};

// The engine library beside the module holding anchor. Handle 0 when it cannot be had.
TEngineLibrary OpenEngineLibrary(const void* anchor);

// Finds entries by name in a loaded module; nullptr for every name when the module is 0.
TEngineLookup LookupIn(win::HMODULE module);
