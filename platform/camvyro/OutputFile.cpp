#include "platform/camvyro/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace camvyro {
namespace {

bool Failed(const char* step, std::string& reason) {
    reason = std::string("cannot ") + step + " the file: " + std::strerror(errno);
    return false;
}

// Only a file of our own making is removed, never a device or what a link points to.
void RemovePartialFile(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) std::remove(path.c_str());
}

} // namespace

bool WriteOutputFile(const std::string& path, std::string_view text, std::string& reason) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return Failed("create", reason);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int savedErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    if (!written) errno = savedErrno;
    Failed("write", reason);
    RemovePartialFile(path);
    return false;
}

} // namespace camvyro
