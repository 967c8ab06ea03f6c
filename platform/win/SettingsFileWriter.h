#pragma once
// How a settings file (an INI file or the registry file) is replaced, by a caller that holds
// its FileLock:
// - A settings file reached through a symbolic link is written through it: the file the link
//   leads to is replaced atomically, and the link stays (WriteTargetOf).
// - A file whose old text did not read whole (IniDocument.h and RegistryTree.h say when) is
//   first kept as "<name>.corrupt" beside it, with a warning, so that what could not be read
//   is not lost with the rewrite. When that copy cannot be made the file is not replaced.
// - A write that fails (the name is a folder, the folder is missing, the disk is full) is
//   reported, so that a session whose settings are not kept says so.
// Each warning is written once per file and process, to stderr as the platform's other
// warnings are.
#include <string>
#include <string_view>

namespace win {

inline constexpr const char* kCorruptSuffix = ".corrupt";

// The file a write of path replaces: path itself, or, when path is a symbolic link, the file
// its links lead to (also when that does not exist yet). A link target that is relative counts
// from the link's folder. A chain of links longer than the system's limit (a loop) answers "".
std::string WriteTargetOf(const std::string& path);

// False when the file could not be written; then it is as it was.
bool ReplaceSettingsFile(const std::string& path, std::string_view text, bool oldTextDamaged);

// The warning for a write of path that failed, with the system's reason.
void ReportSettingsWriteFailure(const std::string& path, const std::string& reason);

} // namespace win
