#pragma once
// The parts of a file name that the host's path functions answer. "\" and "/" both separate
// folders; the extension starts at the last "." after the last separator.
#include <string>
#include <string_view>

namespace vyro {

// The folder with its closing separator, so a file name can be appended directly; empty when
// the path names no folder.
std::string FileDirOf(std::string_view path);
// The file name without folder and extension.
std::string FileBaseNameOf(std::string_view path);
// The extension with its point; empty when there is none.
std::string FileExtOf(std::string_view path);

} // namespace vyro
