#pragma once
// A file's contents with the identity it had when read, so that callers can keep a parsed copy
// and trust it exactly while the file on disk is unchanged.
#include <cstdint>
#include <optional>
#include <string>

namespace win {

// What tells one state of a file from another: device, inode, size and modification time in
// nanoseconds. A replacement by rename changes the inode; a rewrite in place changes the time.
struct FileStamp {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct FileSnapshot {
    FileStamp Stamp;
    std::string Text;
};

// The stamp of the file as it is now; nothing when it does not exist or is not a regular file.
std::optional<FileStamp> StampOfFile(const std::string& path);

// The file's text with the stamp of exactly what was read; nothing when it cannot be read.
std::optional<FileSnapshot> ReadFileSnapshot(const std::string& path);

// File systems keep times on a coarse clock, so two writes of the same size within one tick
// carry one stamp. A copy is trusted only once its file's time lies this far in the past;
// until then the file is read again each time.
inline constexpr int64_t kStampSettleNs = 2'000'000'000;
bool IsStampSettled(const FileStamp& stamp);

} // namespace win
