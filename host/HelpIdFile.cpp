/*
 * Resolves a help key to a context number by way of text files that are read on first use.
 * FindHelpId loads the map if needed and returns a plain number at once; a negative entry sends it
 * to FindRedirectedHelpId, which calls FindHelpId again on another module's file. The two recurse
 * with a growing depth, and helpFile follows the walk so that number and file match.
 */
#include "host/HelpIdFile.h"

#include "host/HostClient.h"
#include "host/HostModule.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Paths.h"

#include <charconv>
#include <fstream>

namespace host {
namespace {

constexpr const char* kHelpFolder = "Help\\";
constexpr const char* kKeyPrefix = "Dlg_";

std::string ChangeExtension(const std::string& fileName, const std::string& extension) {
    // Separators are searched too, so a dot in a folder name is not taken for an extension:
    // "a.b\file" gets the extension appended.
    size_t dot = fileName.find_last_of(".\\/");
    bool hasExtension = dot != std::string::npos && fileName[dot] == '.';
    return (hasExtension ? fileName.substr(0, dot) : fileName) + extension;
}

std::string FileNameOf(const std::string& path) {
    size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

int32_t ContextNumber(std::string_view text) {
    text = win::TrimBlanks(text);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits: "120" gives 120, while "12x", an empty text or
    // an overflow gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void AddLine(THelpIdMap& map, std::string_view line) {
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    std::string key(line.substr(0, equals));
    std::string_view rest = line.substr(equals + 1);
    size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
        map.Ids.emplace(key, ContextNumber(rest));
        return;
    }
    map.Redirects.emplace_back(rest.substr(comma + 1));
    // The size is taken after the append, so the first redirect is stored as -1 and the second as
    // -2; 0 stays free for a context number.
    map.Ids.emplace(key, -static_cast<int32_t>(map.Redirects.size()));
}

} // namespace

std::string HelpIdFileName(const std::string& helpFile) {
    return ChangeExtension(helpFile, ".id");
}

void LoadHelpIdFile(THelpIdMap& map, const std::string& helpFile) {
    std::string idFile = HelpIdFileName(helpFile);
    if (!win::FileExists(idFile)) return;
    std::ifstream in(win::ResolvePath(idFile), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        AddLine(map, line);
    }
}

int32_t FindHelpId(const std::string& key, const std::string* prefix, std::string& helpFile, THelpIdMap& map,
                   int32_t depth) {
    if (map.Ids.empty()) LoadHelpIdFile(map, helpFile);
    std::string fullKey = prefix ? kKeyPrefix + *prefix + "_" + key : key;
    auto found = map.Ids.find(fullKey);
    if (found == map.Ids.end()) return 0;
    if (found->second >= 0) return found->second;
    // -1 gives index 0 and -2 index 1; adding before negating keeps the smallest int32_t from
    // overflowing.
    size_t redirect = static_cast<size_t>(-(found->second + 1));
    if (redirect >= map.Redirects.size()) return 0;
    return FindRedirectedHelpId(map.Redirects[redirect], helpFile, depth + 1);
}

int32_t FindRedirectedHelpId(const std::string& processName, std::string& helpFile, int32_t depth) {
    if (depth > kMaxHelpRedirects) return 0;
    auto client = GetClient();
    if (!client) return 0;
    const char* moduleFile = client->GetProcessServerFileName(processName.c_str());
    if (moduleFile == nullptr || *moduleFile == '\0') return 0;
    std::string serverHelpFile = HelpFileOfModule(moduleFile);
    if (!win::FileExists(serverHelpFile)) return 0;
    std::string key = processName;
    for (char& c : key)
        if (c == ':') c = '_';
    // The map that held the redirect belongs to another file and, being filled, would not be
    // loaded again.
    THelpIdMap fresh;
    helpFile = serverHelpFile;
    return FindHelpId(key, nullptr, helpFile, fresh, depth);
}

std::string HelpFileOfModule(const std::string& moduleFileName) {
    return HostFolder() + kHelpFolder + ChangeExtension(FileNameOf(moduleFileName), ".hlp");
}

} // namespace host
