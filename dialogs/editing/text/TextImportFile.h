#pragma once
// The text file the text dialog imports into its message: a line ends at LF (a CR before it
// is dropped) and is cut at kTextImportLineLimit characters, as the message box holds them.
#include <cstddef>
#include <string>
#include <vector>

namespace dialogs {

inline constexpr size_t kTextImportLineLimit = 255;

// False when the file cannot be opened.
bool ReadTextImportFile(const std::string& FileName, std::vector<std::string>& Lines);

} // namespace dialogs
