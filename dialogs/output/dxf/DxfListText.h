#pragma once
// The list texts of a DXF import: entries joined by "<NEXT>", as the engine hands the
// drawing's tables over and takes the import dialog's lists back.
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// Empty entries are skipped.
std::vector<std::string> SplitDxfList(std::string_view Text);
// An empty list gives an empty text.
std::string JoinDxfList(const std::vector<std::string>& List);

} // namespace dialogs
