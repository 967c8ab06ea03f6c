/*
 * Replaces a settings file on disk and reports on stderr what went wrong. ReplaceSettingsFile
 * first resolves links to the real target, then copies a damaged old file aside, then writes the
 * new text; a step that fails stops the later ones and leaves its reason for the warning. Warnings
 * are keyed by the path the caller gave, while reading and writing use the resolved target.
 */
#include "platform/win/SettingsFileWriter.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "platform/win/AtomicFile.h"
#include "platform/win/FileSnapshot.h"

namespace win {
namespace {

// The system's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The text of a symbolic link; false when path is no link.
bool ReadLink(const std::string& path, std::string& target) {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    // readlink adds no terminating zero and cuts a long target silently, so a result that fills
    // the buffer is refused as possibly cut.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return false;
    target.assign(buffer, static_cast<size_t>(length));
    return true;
}

enum class Warning { WriteFailed, KeptCorrupt };

// Writes the warning unless this process wrote it for this file already.
void WarnOnce(Warning kind, const std::string& path, const std::string& message) {
    // Shared by all threads of the process; the lock also covers the print.
    static std::mutex mutex;
    static std::set<std::pair<Warning, std::string>> written;
    std::lock_guard lock(mutex);
    if (!written.emplace(kind, path).second) return;
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

// Copies the file as it is now to "<name>.corrupt" beside it.
bool KeepCorruptCopy(const std::string& path, const std::string& target, std::string& reason) {
    std::optional<FileSnapshot> old = ReadFileSnapshot(target);
    if (!old) {
        // errno is read straight after the failed read, before another call can change it.
        reason = std::generic_category().message(errno);
        return false;
    }
    const std::string copy = target + kCorruptSuffix;
    if (!WriteFileAtomically(copy, old->Text, reason)) return false;
    WarnOnce(Warning::KeptCorrupt, path,
             "the settings file " + path + " could not be read whole; it is kept as " + copy +
                 " and written anew");
    return true;
}

} // namespace

std::string WriteTargetOf(const std::string& path) {
    std::string current = path;
    std::string link;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (!ReadLink(current, link)) return current;
        // A relative target of "/a/b/s.ini" such as "../c/s.ini" becomes "/a/b/../c/s.ini"; the
        // dots are left to the system. link is never empty here, as ReadLink refuses length 0.
        current = link.front() == '/' ? link : FolderOf(current) + link;
    }
    return {};
}

void ReportSettingsWriteFailure(const std::string& path, const std::string& reason) {
    WarnOnce(Warning::WriteFailed, path, "the settings file " + path + " could not be written: " + reason);
}

bool ReplaceSettingsFile(const std::string& path, std::string_view text, bool oldTextDamaged) {
    const std::string target = WriteTargetOf(path);
    std::string reason = target.empty() ? std::generic_category().message(ELOOP) : std::string();
    // The order matters: the damaged text must be copied before the write replaces it.
    const bool written = !target.empty() && (!oldTextDamaged || KeepCorruptCopy(path, target, reason)) &&
                         WriteFileAtomically(target, text, reason);
    if (!written) ReportSettingsWriteFailure(path, reason);
    return written;
}

} // namespace win
