#pragma once
// Every entry the editor exports, by name.
#include <map>
#include <string>

namespace boardmill {

std::map<std::string, void*> EditorExports();

} // namespace boardmill
