// Any bytes as the text file the text dialog imports: every line holds at most the limit.
#include "../../FuzzFolder.h"
#include "dialogs/editing/text/TextImportFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    if (!dialogs::ReadTextImportFile(fuzz::WriteInput("text.txt", data, size), lines)) std::abort();
    for (const std::string& line : lines)
        if (line.size() > dialogs::kTextImportLineLimit) std::abort();
    return 0;
}
