// Any bytes as a command's parameter string, read as every kind the commands take: integers,
// reals, folders, flags, choices (also the warned ones of the file commands), layer lists and
// the number format. Besides "no crash": a folder or path is within 255 characters or refused
// with EPathTooLong, a folder ends in a backslash, and a whole number read is the number the text
// names.
#include "server/CommandParameters.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace plotwise;

namespace {

void Check(bool rule, const char* text) {
    if (rule) return;
    std::fprintf(stderr, "rule broken: %s\n", text);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* parameters = text.c_str();
    for (const char* name : {"Value", "Layers", "Units"}) {
        IntegerParameter(parameters, name);
        RealParameter(parameters, name);
        FlagParameter(parameters, name);
        ChoiceParameter(parameters, name, {{"Metric", 1}, {"Inch", 0}}, 2, 3);
        WarnedChoiceParameter(parameters, name, {{"Metric", 1}}, 0, "Inch", 0);
        LayerListParameter(parameters, name);
        try {
            const std::string folder = FolderParameter(parameters, name, "C:\\CAM\\board.gbr");
            Check(!folder.empty() && folder.size() <= 255 && folder.back() == '\\',
                  "a folder is 1 to 255 characters and ends in a backslash");
            Check(PathParameter(parameters, name).size() <= 255, "a path is at most 255 characters");
        } catch (const EPathTooLong&) {
        }
        if (const std::optional<int32_t> whole = WholeIntegerParameter(parameters, name))
            Check(IntegerParameter(parameters, name) == *whole, "a whole number reads as its leading one");
    }
    NumberFormatParameters(parameters);
    GerberTypeParameter(parameters);
    return 0;
}
