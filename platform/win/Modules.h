#pragma once
// Modules by name, as the platform loads them.
//
// Rules:
// - A name ending in ".dll" (any case) stands for the ".so" of the same base name in the same
//   folder; module file names are reported as they are on disk.
// - A path is resolved with the rules of Paths.h ("\" and "/", case-insensitive fallback).
// - A bare name (no folder) is looked for in the executable's folder only; no name is ever
//   handed to the dynamic loader's own search path.
// - "Already loaded" is asked of the dynamic loader without keeping an extra reference.
// - Handles are ids of this registry (never addresses): ids start at 1 and are never reused.
//   One loaded file has one id, however often it is loaded; each LoadLibrary takes one
//   reference and each FreeLibrary gives one back.
#include "platform/win/WinTypes.h"

#include <map>
#include <string>
#include <string_view>

namespace win {

// Loads the module (or takes another reference on it); 0 when it cannot be found or loaded.
HMODULE LoadLibrary(std::string_view fileName);
// The module already loaded under that path, or with that file name when a bare name is
// given; an empty name gives the executable's own module. Takes no reference; 0 when none.
HMODULE GetModuleHandle(std::string_view fileName);
// Gives one reference back; the module is unloaded with its last one. False for an unknown
// handle.
BOOL FreeLibrary(HMODULE module);
// The address of an exported symbol, or nullptr.
void* GetProcAddress(HMODULE module, std::string_view name);
// The module's full file name as it is on disk; 0 names the executable. Empty when unknown.
std::string GetModuleFileName(HMODULE module);
// The module that holds the given code or data address (so a library can learn its own
// file name); 0 when no known module does.
HMODULE ModuleFromAddress(const void* address);

// Test control: in-process modules and counts, so callers can be tested for "already
// loaded", "loaded here", "missing library" and "missing entry point".
namespace testing {
using SymbolTable = std::map<std::string, void*>;
// Registers a module that LoadLibrary and GetModuleHandle find under that path (resolved as
// any other path, without regard to case); it is not loaded until LoadLibrary is called.
void RegisterModule(std::string_view path, SymbolTable symbols);
// Takes one symbol away from a registered module.
void RemoveSymbol(std::string_view path, std::string_view name);
// Forgets every registered module and every count.
void ClearModules();
// LoadLibrary and FreeLibrary calls that named this path (registered or real).
int LoadCount(std::string_view path);
int FreeCount(std::string_view path);
// Whether the module is loaded now (holds at least one reference).
bool IsLoaded(std::string_view path);
} // namespace testing

} // namespace win
