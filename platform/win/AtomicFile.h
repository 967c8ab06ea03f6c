#pragma once
// The one way settings files are written: the new contents go to a temporary file in the same
// folder, which then replaces the old file by rename. A crash leaves the old file or the new
// one, never a torn or empty one.
#include <string>
#include <string_view>

namespace win {

// The file a write of path replaces: path itself, or, when path is a symbolic link, the file
// its links lead to (also when that does not exist yet), so that a settings file kept
// elsewhere and linked into place stays linked. A link target that is relative counts from
// the link's folder. A chain of links longer than the system's limit (a loop) answers "".
std::string WriteTargetOf(const std::string& path);

// Answers false when any step fails (the folder cannot be written, the disk is full, the name
// is a folder); then errno tells why, the old file is untouched and no temporary file is left
// behind. A file that exists keeps its permission bits; a new one gets 0644. A symbolic link
// is written through (WriteTargetOf).
bool WriteFileAtomically(const std::string& path, std::string_view contents);

} // namespace win
