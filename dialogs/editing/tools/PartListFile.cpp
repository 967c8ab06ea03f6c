/*
 * Reads and rewrites the part list as a whole: one function turns the file into lines, the other
 * turns descriptions into sorted CR LF text that replaces the file in one write.
 */
#include "dialogs/editing/tools/PartListFile.h"

#include "dialogs/core/LibraryFiles.h"
#include "platform/ui/StringList.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Paths.h"

#include <fstream>

namespace dialogs {
std::string PartListFilePath() {
    return LibraryFolder() + kPartListFileName;
}

std::vector<std::string> ReadPartList(const std::string& Path) {
    std::vector<std::string> lines;
    std::ifstream file(win::ResolvePath(Path), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        // The stream is binary, so getline leaves the CR of a CR LF ending on the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool WritePartList(const std::string& Path, const std::vector<std::string>& Descriptions) {
    ui::TStringList sorted;
    // The list is set up before the first Add, so "Bolt" followed by "BOLT" gives one line.
    sorted.SetCaseSensitive(false);
    sorted.SetDuplicates(ui::dupIgnore);
    sorted.SetSorted(true);
    for (const std::string& description : Descriptions) sorted.Add(description);
    std::string text;
    for (int32_t i = 0; i < sorted.Count(); ++i) text += sorted[i] + "\r\n";
    return win::WriteFileAtomically(win::ResolvePath(Path), text);
}

} // namespace dialogs
