/*
 * Reads a regular file together with the stamp of its state, and tells when a stamp is old enough
 * to rely on. A caller can keep the snapshot and compare its stamp with a new StampOfFile to see
 * whether to read again.
 */
#include "platform/win/FileSnapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace win {
namespace {

FileStamp StampOf(const struct stat& st) {
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<int64_t>(st.st_size),
                     static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool ReadAll(int fd, std::string& text) {
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace

std::optional<FileStamp> StampOfFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampOf(st);
}

std::optional<FileSnapshot> ReadFileSnapshot(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileSnapshot> result;
    // The stamp comes from the open descriptor, not the path, so a rename meanwhile cannot pair
    // one file's text with another's stamp.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        FileSnapshot snapshot{StampOf(st), {}};
        // Only a size hint: ReadAll goes on to the end of the file.
        snapshot.Text.reserve(static_cast<size_t>(st.st_size));
        if (ReadAll(fd, snapshot.Text)) result = std::move(snapshot);
    }
    ::close(fd);
    return result;
}

bool IsStampSettled(const FileStamp& stamp) {
    // A file changed 1.5 seconds ago is not settled; a time in the future gives a negative age and
    // is not settled either.
    return NowNs() - stamp.ModifiedNs >= kStampSettleNs;
}

} // namespace win
