#pragma once
// Opening a PCB board file for the plug-in's own use: the platform opens it as a document of
// kind "PCB" and shows it, the editor's entries are bound again now that the editor runs, and
// the answer is the board's handle; 0 when the document cannot be opened or has no board.
#include <cstdint>
#include <string_view>

namespace plotwise {

int32_t OpenPCBBoard(std::string_view fileName);

} // namespace plotwise
