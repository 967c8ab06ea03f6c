/*
 * Works on name text alone, without touching the disk: cuts a command's list into trimmed names,
 * puts a name into a folder, and makes a layer's name into one path component.
 */
#include "platform/camvyro/FileNames.h"

#include <algorithm>

namespace camvyro {

std::vector<std::string> SplitNames(const std::string& list) {
    std::vector<std::string> names;
    std::string name;
    const auto flush = [&] {
        const size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
        // A piece of blanks only has no first character and is dropped, so "a, ;b" gives "a" and
        // "b".
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        name.clear();
    };
    for (char c : list) {
        if (c == ',' || c == ';')
            flush();
        else
            name += c;
    }
    flush();
    return names;
}

bool IsFullPath(const std::string& name) {
    return name.starts_with('/') || name.starts_with('\\') || (name.size() > 1 && name[1] == ':');
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (IsFullPath(name) || folder.empty()) return name;
    const bool ended = folder.back() == '\\' || folder.back() == '/';
    return ended ? folder + name : folder + '/' + name;
}

std::string OutputFileName(const std::string& layerName) {
    std::string name = layerName;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
    // Runs after the separators are replaced: ".." becomes "__", while "a.b" keeps its dot. An
    // empty name passes this test too, stays empty, and becomes "_" in the return.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        std::fill(name.begin(), name.end(), '_');
    return name.empty() ? "_" : name;
}

} // namespace camvyro
