#pragma once
// The writing tasks of the Gerber export: one file per composite sub-layer, or one file for
// the whole layer with layer blocks and step-and-repeat blocks.
#include "dialogs/core/ExportProgress.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

class TGerberExportLogic;

struct TGerberTasks {
    static void WriteGerberComposites(TGerberExportLogic& Writer, IExportProgress& Progress);
    static void WriteGerberFile(TGerberExportLogic& Writer, IExportProgress& Progress);
};

// The name of a later composite file, FileCount its running number: the name up to the last
// dot of its file part (the whole name without one), then ".C" and the number.
std::string CompositeFileName(std::string_view FileName, int32_t FileCount);

inline constexpr const char* kOpenFileError = "Error occurred when opening the file: ";

} // namespace dialogs
