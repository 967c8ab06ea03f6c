// Any bytes as the part list file: one description a line, each whole (long ones too, since
// the file is rewritten from them), and no more descriptions than the file has lines.
#include "../../FuzzFolder.h"
#include "dialogs/editing/tools/PartListFile.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = dialogs::ReadPartList(fuzz::WriteInput("PARTS.INF", data, size));
    size_t total = 0;
    for (const std::string& line : lines) {
        if (line.find('\n') != std::string::npos) std::abort();
        total += line.size();
    }
    if (lines.size() > size_t(std::count(data, data + size, '\n')) + 1 || total > size) std::abort();
    return 0;
}
