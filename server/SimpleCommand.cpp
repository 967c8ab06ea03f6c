/*
 * Builds the constant table of simple commands from SimpleCommands.def and hands out its rows by
 * id.
 */
#include "server/SimpleCommand.h"

#include "platform/win/Folders.h"

#include <array>

namespace plotwise {

namespace {

constexpr bool Focus = true, NoFocus = false;
constexpr bool Sets = true, Keeps = false;
using enum TSimpleVariant;

// TSimpleId expands from the same rows, so a row's position is its id. The array size relies on
// EmulateRButtonDown staying the last row.
constexpr std::array<TSimpleCommand, kSimpleCommandCount> kSimpleCommands = {{
#define SIMPLE_COMMAND(process, entry, focus, modified, variant)                                             \
    {#process, SimpleEntry(entry), focus, modified, variant},
#include "server/SimpleCommands.def"
#undef SIMPLE_COMMAND
}};

constexpr const char* kSingleFileImportName = "sch.hp";

} // namespace

const TSimpleCommand& SimpleCommand(TSimpleId id) {
    return kSimpleCommands[static_cast<size_t>(id)];
}

std::string SingleFileImportPath() {
    std::string folder = win::GetWindowsDirectory();
    // A separator is added only where needed; an empty folder leaves the bare file name.
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + kSingleFileImportName;
}

} // namespace plotwise
