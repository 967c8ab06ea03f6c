/*
 * Replaces a file by writing a locked temporary file beside it and renaming that over the target.
 * Calls go Open, Write as often as needed, then Commit; a failing system call goes through Fail,
 * which records the reason and discards the temporary file. The lock tells a writer at work from
 * one that was killed, and Open relies on it when it clears leftovers.
 */
#include "platform/win/AtomicFile.h"

#include "platform/win/LastError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace win {
namespace {

// mkostemp requires its pattern to end in six X characters and replaces them in place.
constexpr std::string_view kUniqueSuffix = "XXXXXX";

struct TPathParts {
    std::string Folder; // with its final "/", empty for the working folder
    std::string Name;
};

// "out/a.txt" gives "out/" and "a.txt"; "a.txt" gives an empty folder, so joining the parts
// restores the path.
TPathParts SplitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The temporary file's pattern: hidden, beside the target, unique per write.
std::string TemporaryPattern(const TPathParts& parts) {
    return parts.Folder + "." + parts.Name + "." + std::string(kUniqueSuffix);
}

// Exactly what mkostemp makes of the pattern for this target, nothing else.
bool IsTemporaryOf(std::string_view entry, const std::string& name) {
    // The name plus its two dots: for "a.txt" head is 7, so ".a.txt.k3Zp9Q" must have 13
    // characters, with the second dot at index 6.
    const size_t head = name.size() + 2;
    if (entry.size() != head + kUniqueSuffix.size() || !entry.starts_with('.')) return false;
    if (entry.substr(1, name.size()) != name || entry[head - 1] != '.') return false;
    const std::string_view unique = entry.substr(head);
    return std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A temporary file whose lock can be taken has no live writer: its process was killed.
void RemoveIfAbandoned(const std::string& temporary) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a named pipe from blocking the
    // open.
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(temporary.c_str());
    ::close(fd);
}

// A folder that cannot be opened is passed over here; creating the temporary file reports the
// trouble.
void RemoveAbandonedTemporaries(const TPathParts& parts) {
    DIR* folder = ::opendir(parts.Folder.empty() ? "." : parts.Folder.c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder))
        if (IsTemporaryOf(entry->d_name, parts.Name)) RemoveIfAbandoned(parts.Folder + entry->d_name);
    ::closedir(folder);
}

// mkostemp creates files with mode 0600, so the target's bits have to be set explicitly.
mode_t ModeFor(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
}

} // namespace

// Takes the error as an argument because the calls in Discard can change errno. Only the first
// reason is kept, and the answer is false so that callers can return it directly.
bool TAtomicFileWriter::Fail(int error) {
    if (Reason_.empty()) {
        Reason_ = std::generic_category().message(error);
        SetLastError(error == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
    }
    Discard();
    return false;
}

bool TAtomicFileWriter::Open() {
    Discard();
    Reason_.clear();
    if (Path_.empty()) return Fail(ENOENT);
    if (Path_.back() == '/') return Fail(EISDIR);
    const TPathParts parts = SplitPath(Path_);
    RemoveAbandonedTemporaries(parts);
    std::string temporary = TemporaryPattern(parts);
    Fd_ = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (Fd_ < 0) return Fail(errno);
    // Recorded only once the file exists, so Discard does not try to remove a name that was never
    // created.
    Temporary_ = std::move(temporary);
    if (::flock(Fd_, LOCK_EX | LOCK_NB) != 0 || ::fchmod(Fd_, ModeFor(Path_)) != 0) return Fail(errno);
    return true;
}

bool TAtomicFileWriter::Write(std::string_view text) {
    if (Fd_ < 0) return false;
    // One write may take only part of the text: if 4 of 10 bytes go out, the loop continues with
    // the other 6. An interrupted call is repeated.
    while (!text.empty()) {
        const ssize_t n = ::write(Fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(errno);
        // Treated as a full disk, since repeating a write that makes no progress could loop
        // without end.
        if (n == 0) return Fail(ENOSPC);
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool TAtomicFileWriter::Commit() {
    if (Fd_ < 0) return false;
    // The contents must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data.
    if (::fsync(Fd_) != 0) return Fail(errno);
    // The lock lives on the open file description: a duplicate keeps it held until the
    // rename is done, so a concurrent writer's clean-up never takes this file for abandoned.
    const int lock = ::dup(Fd_);
    if (lock < 0) return Fail(errno);
    const int fd = Fd_;
    // Cleared before the close, so that Discard after a failure does not close the same number
    // twice.
    Fd_ = -1;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    const bool renamed = closed && ::rename(Temporary_.c_str(), Path_.c_str()) == 0;
    // Saved because closing the duplicate can overwrite errno.
    const int renameError = errno;
    ::close(lock);
    if (!closed) return Fail(closeError);
    if (!renamed) return Fail(renameError);
    // The temporary name is gone after the rename; clearing it keeps the destructor from unlinking
    // it.
    Temporary_.clear();
    return true;
}

// May be called repeatedly, as Open, Fail and the destructor do; Reason_ survives it.
void TAtomicFileWriter::Discard() {
    if (Fd_ >= 0) ::close(Fd_);
    Fd_ = -1;
    if (!Temporary_.empty()) ::unlink(Temporary_.c_str());
    Temporary_.clear();
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& reason) {
    TAtomicFileWriter writer(path);
    if (writer.Open() && writer.Write(contents) && writer.Commit()) return true;
    // Set only on failure; after success the caller's text is unchanged.
    reason = writer.Reason();
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    std::string reason;
    return WriteFileAtomically(path, contents, reason);
}

} // namespace win
