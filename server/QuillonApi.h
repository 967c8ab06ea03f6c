#pragma once
// The plug-in's binding of three exports of the dialogs library, bound when the plug-in starts
// and released when it unloads. An unbound export answers 0 and changes nothing.
#include "binding/EngineLookup.h"

#include <cstdint>

namespace plotwise {

namespace QuillonApi {

inline constexpr const char* kDialogsLibraryName = "Quillon.dll";

// Binds the three exports from the dialogs library of the plug-in's folder, found already
// loaded or loaded here. Does nothing when already bound.
void BindQuillonApi();
// Frees the library when this binding loaded it; forgets the handle either way.
void ReleaseQuillonApi();
// Binds the three exports through lookup.
void BindQuillonApiFrom(const TEngineLookup& lookup);

// 1 when the user chose a colour (then kept in the settings file).
int32_t QUILLON_RunColorSelectDialog(int32_t x, int32_t y);
// 1 when confirmed; value (256 bytes) then holds the entered text.
int32_t QUILLON_RunEditAskBoxDialog(char* prompt, char* value, int32_t kind);
// Tells the dialogs library which plug-in document the engine's dialogs report to.
void QUILLON_AssignDocumentHandle(int32_t document);

} // namespace QuillonApi

} // namespace plotwise
