/*
 * Finds the module's folder once, from the address of a function inside it, and lists files by
 * mask.
 */
#include "dialogs/core/LibraryFiles.h"

#include "binding/EngineLibrary.h"
#include "platform/win/FileSystem.h"

namespace dialogs {

const std::string& LibraryFolder() {
    // Whole: a cut folder would put the library's files somewhere else.
    static const std::string folder = ModuleFolder(reinterpret_cast<const void*>(&LibraryFolder));
    return folder;
}

void ListRuleFiles(std::string_view Folder, std::string_view Mask, std::vector<std::string>& List) {
    const std::string pattern = std::string(Folder) + std::string(Mask);
    for (const win::FindEntry& entry : win::FindFiles(pattern)) {
        if (entry.IsDirectory) continue;
        // "a.b.awr" becomes "a"; a name without a point is kept whole, since find then returns
        // npos.
        List.push_back(entry.Name.substr(0, entry.Name.find('.')));
    }
}

} // namespace dialogs
