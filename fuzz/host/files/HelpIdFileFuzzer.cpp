// Any bytes as a help id file: read into the map and asked for a key, which answers a context
// number or 0, whatever the file holds.
#include "../../FuzzFolder.h"
#include "host/HelpIdFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("module.id", data, size);
    std::string helpFile = fuzz::ScratchFolder() + "/module.hlp";
    host::THelpIdMap map;
    host::LoadHelpIdFile(map, helpFile);
    const std::string prefix = "Options";
    if (host::FindHelpId("Layers", &prefix, helpFile, map) < 0) std::abort();
    return 0;
}
