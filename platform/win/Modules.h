#pragma once
// Modules by name, as the platform loads them.
//
// Rules:
// - A name ending in ".dll" (any case) stands for the ".so" of the same base name in the same
//   folder; any other name is taken as it stands. Module file names are reported as they are
//   on disk, as full paths.
// - A path is resolved with the rules of Paths.h ("\" and "/", case-insensitive fallback); a
//   relative path with a folder is taken from the current folder.
// - A bare name (no folder) is looked for in the executable's folder only; no name is ever
//   handed to the dynamic loader's own search path (the loader is only given full paths).
// - "Already loaded" is asked of the dynamic loader (dlopen with RTLD_NOLOAD) and the
//   reference that asking takes is given back at once.
// - Handles are ids of this registry (never addresses): ids start at 1 and are never reused.
//   One loaded file has one id, however often it is loaded; each LoadLibrary takes one
//   reference and each FreeLibrary gives one back. The id dies with the last reference: a
//   later load of the same file gets a new id, and the old one finds nothing.
// - The executable's own module has an id too; it is never unloaded.
// - A registered in-process module (testing below) stands in for a file of that path: it is
//   found before any file, and behaves as a real module for LoadLibrary, GetModuleHandle,
//   GetProcAddress, FreeLibrary and GetModuleFileName.
// - Nothing of this registry is held while the dynamic loader runs a module's start-up or
//   shut-down code, so that code may load and free modules itself.
#include "platform/win/WinTypes.h"

#include <map>
#include <string>
#include <string_view>

namespace win {

// Loads the module (or takes another reference on it); 0 when it cannot be found or loaded
// (also for an empty name).
HMODULE LoadLibrary(std::string_view fileName);
// The module already loaded from that path (a bare name: from the executable's folder),
// found without loading it; an empty name gives the executable's own module. Takes no
// reference; 0 when none.
HMODULE GetModuleHandle(std::string_view fileName);
// Gives one reference back; the module is unloaded with its last one. False for an unknown
// handle and for a module on which no reference was taken (one found by GetModuleHandle or
// ModuleFromAddress only); True, without effect, for the executable.
BOOL FreeLibrary(HMODULE module);
// The address of an exported symbol, or nullptr (also for an unknown handle).
void* GetProcAddress(HMODULE module, std::string_view name);
// The module's full file name as it is on disk; 0 names the executable. Empty when unknown.
std::string GetModuleFileName(HMODULE module);
// The module file that holds the given code or data address (so a library can learn its
// own file name: GetModuleFileName(ModuleFromAddress(&someFunction))); takes no reference;
// 0 when no loaded file does. Registered in-process modules hold no addresses of their own.
HMODULE ModuleFromAddress(const void* address);

// Test control: in-process modules and counts, so callers can be tested for "already
// loaded", "loaded here", "missing library" and "missing entry point".
namespace testing {
using SymbolTable = std::map<std::string, void*>;
// Registers a module that LoadLibrary and GetModuleHandle find under that path (resolved as
// any other path, ".dll" included, and compared without regard to case); it is not loaded
// until LoadLibrary is called. Registering a path again replaces its symbol table.
void RegisterModule(std::string_view path, SymbolTable symbols);
// Takes one symbol away from a registered module.
void RemoveSymbol(std::string_view path, std::string_view name);
// Forgets every registered module and every count (real modules stay loaded).
void ClearModules();
// LoadLibrary and FreeLibrary calls that named this path (registered or real), whether they
// succeeded or not; the path is resolved as LoadLibrary resolves it.
int LoadCount(std::string_view path);
int FreeCount(std::string_view path);
// Whether the module is loaded now (holds at least one reference).
bool IsLoaded(std::string_view path);
} // namespace testing

} // namespace win
