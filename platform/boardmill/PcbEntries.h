#pragma once
// Selectors for expanding PcbEntries.def: PCB_BOUND_##column(code) keeps code for every entry
// the binding binds (all of them), PCB_GENERATED_##column(code) for those whose wrapper is
// generated, PCB_SIGNED_##column(code) for those with a signature of their own.
#include "platform/boardmill/PcbRecords.h"

#define PCB_GENERATED_W(...) __VA_ARGS__
#define PCB_GENERATED_S(...)
#define PCB_GENERATED_B(...)

#define PCB_SIGNED_W(...) __VA_ARGS__
#define PCB_SIGNED_S(...) __VA_ARGS__
#define PCB_SIGNED_B(...)

namespace boardmill {
// The editor library's name as the system knows it.
inline constexpr const char* kEditorLibraryName = "Boardmill.dll";
// The one extra export of the stand-in besides ServerFactory: its test control (TestControl.h).
inline constexpr const char* kTestControlExport = "Boardmill_TestControl";
} // namespace boardmill
