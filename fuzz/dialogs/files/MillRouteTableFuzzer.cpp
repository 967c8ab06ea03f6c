// Any bytes as the lines of a mill/route tool table: the tools read stay 100 records, and what
// was read writes back to lines that read to the same tools.
#include "dialogs/output/nc/MillRouteTableFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<dialogs::TNCToolRecord> tools(100);
    if (dialogs::ReadMillRouteTableLines(lines, 1, tools) != dialogs::TMillRouteRead::Read) return 0;
    if (tools.size() != 100) std::abort();
    const std::vector<std::string> written = dialogs::MillRouteTableLines(tools, 1);
    std::vector<dialogs::TNCToolRecord> again(100);
    if (dialogs::ReadMillRouteTableLines(written, 1, again) != dialogs::TMillRouteRead::Read ||
        dialogs::MillRouteTableLines(again, 1) != written) {
        std::fprintf(stderr, "rule broken: a written tool table reads back the same\n");
        std::abort();
    }
    return 0;
}
