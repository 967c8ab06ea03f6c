#pragma once
// The output commands whose files this engine stand-in does not write. Reaching one tells the
// user so through the plug-in's error box, so that a session step never reports a file as
// written that was not; every other entry without a behaviour stays silent.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace camvyro {

struct TUnservedOutput {
    std::string_view Entry;
    std::string_view What; // what the command would have written
};

inline constexpr TUnservedOutput kUnservedOutputs[] = {
    {"My_ID_FILE_EXPORT_IPCD350", "IPC-D-350 netlists"},
    {"My_ID_FILE_EXPORT_IPCD356", "IPC-D-356 netlists"},
    {"My_ID_FILE_EXPORT_NETLIST", "netlists"},
    {"My_ID_FILE_EXPORT_ODB", "ODB++ jobs"},
    {"My_ID_FILE_SAVE_BITMAP", "bitmaps"},
    {"My_ID_FILE_SAVE_DXF", "DXF files"},
    {"My_ID_INSPECT_REPORTS_APERTURE", "aperture reports"},
    {"My_ID_INSPECT_REPORTS_LIBRARY", "aperture library reports"},
};

// The entry's row of the table, -1 when it has none. An index rather than a pointer, so that
// the export macro can decide at compile time (a sanitized build cannot compare addresses then).
constexpr int UnservedOutputRow(std::string_view entry) {
    for (size_t row = 0; row < std::size(kUnservedOutputs); ++row)
        if (kUnservedOutputs[row].Entry == entry) return static_cast<int>(row);
    return -1;
}

// "This engine stand-in does not write netlists: nothing was written."
void ReportUnservedOutput(const TUnservedOutput& output);

} // namespace camvyro
