#pragma once
// The outside import library for Zentrix ASCII files, loaded from the plug-in's folder right
// before each import and released right after it, so that nothing stays loaded between imports.
#include <cstdint>

namespace plotwise {

namespace LoadTresselPCBLib {

inline constexpr const char* kImportLibraryName = "LoadTressel2CAM.dll";

// Loads the library and binds its export; does nothing while it is loaded.
void BindTresselImport();
// The export's result; 0 when the library or its export is missing.
int32_t ImportFileIntoPlotwise(const char* fileName, int32_t* value);
// Releases the library when it is loaded.
void ReleaseTresselImport();

} // namespace LoadTresselPCBLib

} // namespace plotwise
