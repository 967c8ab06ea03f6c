#pragma once
// Context-help keys and their ".id" files. An id file lies beside its help file and maps a
// key to a context number ("Dlg_Options=120") or redirects it to the help of the server
// module that serves a process ("Dlg_Layers=x,PCB:Layers"): the redirect looks the process
// name, ":" made "_", up in that module's help file. Keys are found without regard to case;
// the first line of a key wins.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/win/AsciiCase.h"

namespace host {

// A redirect leads to another module's id file, which may redirect again; the walk stops
// here, so files that redirect in a circle cannot exhaust the stack.
inline constexpr int32_t kMaxHelpRedirects = 8;

struct THelpIdMap {
    // 0 and up: a context number; v < 0: entry -v - 1 of Redirects.
    std::map<std::string, int32_t, win::LessNoCase> Ids;
    std::vector<std::string> Redirects;
};

// The help file's name with the extension ".id".
std::string HelpIdFileName(const std::string& helpFile);
// Reads the id file into the map when it exists.
void LoadHelpIdFile(THelpIdMap& map, const std::string& helpFile);

// The context number of "Dlg_" + prefix + "_" + key (or of the key alone without a prefix);
// 0 when absent or when a redirect leads nowhere. The map is loaded first while it is empty.
// helpFile becomes the file a redirect's answer came from.
int32_t FindHelpId(const std::string& key, const std::string* prefix, std::string& helpFile, THelpIdMap& map,
                   int32_t depth = 0);
// The context number of the process in the help file of the module serving it (asked of
// the client); 0 without a client, a module or its help file.
int32_t FindRedirectedHelpId(const std::string& processName, std::string& helpFile, int32_t depth = 0);

// Host folder + "Help\" + the module file's name with the extension ".hlp".
std::string HelpFileOfModule(const std::string& moduleFileName);

} // namespace host
