// Any bytes as a help id file: read into the map and asked for a key, which answers a context
// number or 0, never a redirect it cannot follow.
#include "../../FuzzFolder.h"
#include "host/HelpIdFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("module.id", data, size);
    std::string helpFile = fuzz::ScratchFolder() + "/module.hlp";
    host::THelpIdMap map;
    host::LoadHelpIdFile(map, helpFile);
    for (const auto& [key, id] : map.Ids)
        if (id < 0 && static_cast<size_t>(-(id + 1)) >= map.Redirects.size()) std::abort();
    const std::string prefix = "Options";
    if (host::FindHelpId("Layers", &prefix, helpFile, map) < 0) std::abort();
    return 0;
}
