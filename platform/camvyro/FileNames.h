#pragma once
// File lists as the import and output commands take them: names between "," or ";", blanks
// around each dropped, each relative to the command's folder unless it is a full path.
#include <string>
#include <vector>

namespace camvyro {

std::vector<std::string> SplitNames(const std::string& list);
bool IsFullPath(const std::string& name);
// The name in the folder ("\" or "/" ends it, or one is added); a full path stays as it is.
std::string InFolder(const std::string& folder, const std::string& name);

} // namespace camvyro
