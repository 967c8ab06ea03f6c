#pragma once
// Selectors for expanding EngineEntries.def: ENGINE_BOUND_##column(code) keeps code for the
// entries a binding binds, ENGINE_GENERATED_##column(code) for those whose wrapper is generated.

#define ENGINE_BOUND_W(...) __VA_ARGS__
#define ENGINE_BOUND_S(...) __VA_ARGS__
#define ENGINE_BOUND_Q(...) __VA_ARGS__
#define ENGINE_BOUND_B(...) __VA_ARGS__
#define ENGINE_BOUND_N(...)

#define ENGINE_GENERATED_W(...) __VA_ARGS__
#define ENGINE_GENERATED_Q(...) __VA_ARGS__
#define ENGINE_GENERATED_S(...)
#define ENGINE_GENERATED_B(...)
#define ENGINE_GENERATED_N(...)

namespace camvyro {
// The engine library's name as the system knows it.
inline constexpr const char* kEngineLibraryName = "CAMVyro.dll";
// The one extra export of the stand-in: its test-control object (TestControl.h).
inline constexpr const char* kTestControlExport = "CAMVyro_TestControl";
} // namespace camvyro
