#include "platform/win/SettingsFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/win/AtomicFile.h"
#include "platform/win/FileSnapshot.h"

namespace win {
namespace {

enum class Warning { WriteFailed, KeptCorrupt };

// Writes the warning unless this process wrote it for this file already.
void WarnOnce(Warning kind, const std::string& path, const std::string& message) {
    static std::mutex mutex;
    static std::set<std::pair<Warning, std::string>> written;
    std::lock_guard lock(mutex);
    if (!written.emplace(kind, path).second) return;
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

// Copies the file as it is now to "<name>.corrupt" beside the file a write replaces.
bool KeepCorruptCopy(const std::string& path) {
    const std::string target = WriteTargetOf(path);
    std::optional<FileSnapshot> old = ReadFileSnapshot(target);
    if (!old) return false;
    const std::string copy = target + kCorruptSuffix;
    if (!WriteFileAtomically(copy, old->Text)) return false;
    WarnOnce(Warning::KeptCorrupt, path,
             "the settings file " + path + " could not be read whole; it is kept as " + copy +
                 " and written anew");
    return true;
}

} // namespace

void ReportSettingsWriteFailure(const std::string& path, int error) {
    WarnOnce(Warning::WriteFailed, path,
             "the settings file " + path + " could not be written: " + std::strerror(error));
}

bool ReplaceSettingsFile(const std::string& path, std::string_view text, bool oldTextDamaged) {
    if ((oldTextDamaged && !KeepCorruptCopy(path)) || !WriteFileAtomically(path, text)) {
        ReportSettingsWriteFailure(path, errno);
        return false;
    }
    return true;
}

} // namespace win
