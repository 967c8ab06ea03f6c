#pragma once
// The file commands whose files this engine stand-in neither writes nor reads. Reaching one
// tells the user so through the plug-in's error box, so that a session step never reports a
// file as written or read that was not; every other entry without a behaviour stays silent.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace camvyro {

struct TUnservedFileCommand {
    std::string_view Entry;
    std::string_view Work; // what the command would have done
    std::string_view Done; // "written" or "read"
};

inline constexpr TUnservedFileCommand kUnservedFileCommands[] = {
    {"My_ID_FILE_EXPORT_IPCD350", "write IPC-D-350 netlists", "written"},
    {"My_ID_FILE_EXPORT_IPCD356", "write IPC-D-356 netlists", "written"},
    {"My_ID_FILE_EXPORT_NETLIST", "write netlists", "written"},
    {"My_ID_FILE_EXPORT_ODB", "write ODB++ jobs", "written"},
    {"My_ID_FILE_SAVE_BITMAP", "write bitmaps", "written"},
    {"My_ID_FILE_SAVE_DXF", "write DXF files", "written"},
    {"My_ID_INSPECT_REPORTS_APERTURE", "write aperture reports", "written"},
    {"My_ID_INSPECT_REPORTS_LIBRARY", "write aperture library reports", "written"},
    {"My_ID_FILE_IMPORT_HPGL", "read HPGL files", "read"},
    {"My_ID_FILE_IMPORT_NETLIST", "read netlists", "read"},
    {"My_ID_FILE_IMPORT_ODB", "read ODB++ jobs", "read"},
    {"My_ID_FILE_OPENLIB", "read aperture libraries", "read"},
};

// The entry's row of the table, -1 when it has none. An index rather than a pointer, so that
// the export macro can decide at compile time (a sanitized build cannot compare addresses then).
constexpr int UnservedFileCommandRow(std::string_view entry) {
    for (size_t row = 0; row < std::size(kUnservedFileCommands); ++row)
        if (kUnservedFileCommands[row].Entry == entry) return static_cast<int>(row);
    return -1;
}

// "This engine stand-in does not write netlists: nothing was written."
void ReportUnservedFileCommand(const TUnservedFileCommand& command);

} // namespace camvyro
