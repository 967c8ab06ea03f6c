#include "platform/win/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace win {
namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The temporary file's pattern: hidden, beside the target, unique per write.
std::string TemporaryPattern(const std::string& path) {
    std::string folder = FolderOf(path);
    return folder + "." + path.substr(folder.size()) + ".XXXXXX";
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The text of a symbolic link; false when path is no link.
bool ReadLink(const std::string& path, std::string& target) {
    char buffer[PATH_MAX];
    ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return false;
    target.assign(buffer, static_cast<size_t>(length));
    return true;
}

// The system's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

mode_t ModeFor(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
}

} // namespace

std::string WriteTargetOf(const std::string& path) {
    std::string current = path;
    std::string link;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (!ReadLink(current, link)) return current;
        current = link.front() == '/' ? link : FolderOf(current) + link;
    }
    return {};
}

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    if (path.empty() || path.back() == '/') {
        errno = EISDIR;
        return false;
    }
    const std::string target = WriteTargetOf(path);
    if (target.empty()) {
        errno = ELOOP;
        return false;
    }
    std::string temporary = TemporaryPattern(target);
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        errno = error;
    }
    return ok;
}

} // namespace win
