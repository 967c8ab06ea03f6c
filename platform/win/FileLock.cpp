/*
 * Holds an exclusive flock for the life of a FileLock object. The constructor refuses folders,
 * derives the lock file's name, opens it and waits. A failure leaves fd_ at -1 and the reason in
 * error_, so the destructor closes only a held lock.
 */
#include "platform/win/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win/SettingsFileWriter.h"

namespace win {
namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string LockFileOf(const std::string& path) {
    const std::string target = WriteTargetOf(path);
    if (target.empty()) return {};
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // "/etc/app.ini" gives "/etc/.app.ini.lock".
    return target.substr(0, nameStart) + "." + target.substr(nameStart) + ".lock";
}

FileLock::FileLock(const std::string& path) {
    if (path.empty() || path.back() == '/' || IsFolder(path)) {
        error_ = EISDIR;
        return;
    }
    const std::string lockFile = LockFileOf(path);
    if (lockFile.empty()) {
        error_ = ELOOP;
        return;
    }
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        // A signal can interrupt the wait without the lock having failed, so it waits again.
        if (errno == EINTR) continue;
        // Saved before close, which may overwrite errno.
        error_ = errno;
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

FileLock::~FileLock() {
    // Closing the file gives the lock back.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace win
