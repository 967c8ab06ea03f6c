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
// A layer's name as the name of its output file inside the output folder: each folder separator
// and drive colon becomes "_", and so does each dot of a name made of dots only, so that no
// layer name (renamed, or read from a document) leads outside the folder.
std::string OutputFileName(const std::string& layerName);

} // namespace camvyro
