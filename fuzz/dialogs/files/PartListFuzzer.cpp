// Any bytes as the part list file: every line read holds at most 255 characters.
#include "../../FuzzFolder.h"
#include "dialogs/editing/tools/PartListFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const std::string& line : dialogs::ReadPartList(fuzz::WriteInput("PARTS.INF", data, size)))
        if (line.size() > 255) std::abort();
    return 0;
}
