/*
 * Splits a text file into length-limited lines, replacing the caller's list only once the file has
 * opened.
 */
#include "dialogs/editing/text/TextImportFile.h"

#include "platform/win/Paths.h"

#include <fstream>

namespace dialogs {

bool ReadTextImportFile(const std::string& FileName, std::vector<std::string>& Lines) {
    // Binary mode keeps each CR, so the loop below drops it itself.
    std::ifstream file(win::ResolvePath(FileName), std::ios::binary);
    if (!file) return false;
    Lines.clear();
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Lines.push_back(line.substr(0, kTextImportLineLimit));
    }
    return true;
}

} // namespace dialogs
