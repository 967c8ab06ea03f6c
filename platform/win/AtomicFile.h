#pragma once
// The one way settings files are written: the new contents go to a temporary file in the same
// folder, which then replaces the old file by rename. A crash leaves the old file or the new
// one, never a torn or empty one.
#include <string>
#include <string_view>

namespace win {

// Answers false when any step fails (the folder cannot be written, the disk is full, the name
// is a folder); then the old file is untouched and no temporary file is left behind. A file
// that exists keeps its permission bits; a new one gets 0644.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

} // namespace win
