#pragma once
// Choosing an SHX stroke font: a file dialog for shape files in Folder (the current folder when
// empty). Answers the chosen file's name without its folder, or nothing on Cancel.
#include <optional>
#include <string>

namespace dialogs {

std::optional<std::string> ChooseShxFont(const std::string& Folder);

} // namespace dialogs
