/*
 * Wraps the system's file calls behind functions that resolve the given path first. Resolved turns
 * a path that cannot exist into an empty one, and its callers treat empty as failure before they
 * reach the system. Stat builds on it for the existence checks and ReadRefusal. Failures come back
 * as False, an empty result or no value, not as exceptions of their own.
 */
#include "platform/win/FileSystem.h"

#include "platform/win/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace win {
namespace {

std::string Resolved(std::string_view path) {
    std::string out = ResolvePath(path);
    // A zero byte ends the path for the file system; no such name exists.
    if (out.find('\0') != std::string::npos) return {};
    return out;
}

bool Stat(std::string_view path, struct stat& st) {
    std::string resolved = Resolved(path);
    return !resolved.empty() && stat(resolved.c_str(), &st) == 0;
}

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // "/tmp//" becomes "/tmp", while "/" stays as it is.
    return path;
}

} // namespace

bool FileExists(std::string_view path) {
    struct stat st;
    // Devices and pipes count as files here; ReadRefusal is the stricter test.
    return Stat(path, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
    struct stat st;
    return Stat(path, st) && S_ISDIR(st.st_mode);
}

std::optional<std::string> ReadRefusal(std::string_view path) {
    // Measures the path as given, before it is resolved.
    if (path.size() >= size_t(MAX_PATH)) return "too long a path";
    struct stat st;
    if (!Stat(path, st))
        return errno == ENOENT || errno == ENOTDIR || errno == 0 ? "not found" : std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    return std::nullopt;
}

BOOL CreateDirectory(std::string_view path) {
    std::string resolved = Resolved(path);
    // The process's umask takes its bits off 0777.
    return ToBool(!resolved.empty() && mkdir(resolved.c_str(), 0777) == 0);
}

std::vector<FindEntry> FindFiles(std::string_view pattern) {
    std::string given(pattern);
    for (char& c : given)
        if (c == '\\') c = '/';
    size_t slash = given.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : given.substr(0, slash + 1);
    std::string mask = slash == std::string::npos ? given : given.substr(slash + 1);
    std::vector<FindEntry> entries;
    if (mask.empty()) return entries;
    folder = Resolved(folder);
    if (folder.empty()) return entries;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return entries;
    // Lets each entry name be appended directly for the stat below.
    if (folder.back() != '/') folder += '/';
    while (const dirent* entry = readdir(dir)) {
        std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !MatchesMask(name, mask)) continue;
        FindEntry found;
        found.Name = std::string(name);
        struct stat st;
        // Follows links. An entry whose stat fails, such as a dangling link, is still listed, as a
        // non-folder of size 0.
        if (stat((folder + found.Name).c_str(), &st) == 0) {
            found.IsDirectory = S_ISDIR(st.st_mode);
            found.Size = found.IsDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        }
        entries.push_back(std::move(found));
    }
    closedir(dir);
    // readdir gives no particular order.
    std::sort(entries.begin(), entries.end(),
              [](const FindEntry& a, const FindEntry& b) { return CompareFileNames(a.Name, b.Name) < 0; });
    return entries;
}

std::string GetCurrentDirectory() {
    std::string buffer(256, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer is too small, so it doubles from 256 to 512 and so on; other
        // errors end the search.
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    // Cuts the unused zero bytes after the path.
    buffer.resize(buffer.find('\0'));
    return WithoutTrailingSeparator(buffer);
}

BOOL SetCurrentDirectory(std::string_view path) {
    std::string resolved = Resolved(path);
    return ToBool(!resolved.empty() && chdir(resolved.c_str()) == 0);
}

std::string GetTempPath() {
    const char* setting = std::getenv("TMPDIR");
    if (setting == nullptr || *setting == '\0') return "/tmp";
    return WithoutTrailingSeparator(setting);
}

std::optional<DiskSpace> GetDiskFreeSpaceEx(std::string_view path) {
    std::string resolved = Resolved(path);
    struct statvfs vfs;
    if (resolved.empty() || statvfs(resolved.c_str(), &vfs) != 0) return std::nullopt;
    DiskSpace space;
    // Block counts are in units of f_frsize: 1000 blocks of 4096 bytes give 4096000. Widening
    // first keeps the product in 64 bits.
    space.FreeBytesAvailable = uint64_t(vfs.f_bavail) * vfs.f_frsize;
    space.TotalBytes = uint64_t(vfs.f_blocks) * vfs.f_frsize;
    space.TotalFreeBytes = uint64_t(vfs.f_bfree) * vfs.f_frsize;
    return space;
}

} // namespace win
