#pragma once
// Files and folders on disk. Every path given here is resolved with ResolvePath first
// ("\" and "/", case-insensitive fallback), so an upper-cased or "\"-joined name of a real
// file works. Functions named as the platform's Windows functions answer BOOL (True = -1);
// the class library's own (FileExists, DirectoryExists) answer bool, as there.
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// Whether the path names something that is not a folder (a file; links are followed).
bool FileExists(std::string_view path);
// Whether the path names a folder (links are followed).
bool DirectoryExists(std::string_view path);
// Why a file cannot be opened to be read whole, or nothing when it can: "not found"; "not a
// regular file" (a folder, a device or a pipe, whose reading never ends or never starts); "too
// long a path" (MAX_PATH characters or more, which the platform's file-name buffers cannot hold).
std::optional<std::string> ReadRefusal(std::string_view path);

// Creates one folder level: the parent must exist. False when it cannot be created or
// already exists (also under another case).
BOOL CreateDirectory(std::string_view path);

// One entry of a folder listing.
struct FindEntry {
    std::string Name; // as on disk, without the folder
    bool IsDirectory = false;
    uint64_t Size = 0; // bytes; 0 for a folder
    friend bool operator==(const FindEntry&, const FindEntry&) = default;
};
// The entries of a folder that match a mask (MatchesMask: "*", "?", without regard to
// case), in name order (CompareFileNames). The pattern is the folder and the mask in one
// path ("C:\Dir\*.gbr", "dir/*"); a pattern without a folder lists the current folder.
// "." and ".." are never listed. A missing folder or an empty mask gives no entries.
std::vector<FindEntry> FindFiles(std::string_view pattern);

// The current folder, without a trailing separator (except the root "/").
std::string GetCurrentDirectory();
// Makes the path the current folder. False when it is not a folder.
BOOL SetCurrentDirectory(std::string_view path);

// The temporary folder: the TMPDIR setting when it is not empty, else "/tmp". No trailing
// separator (except the root "/").
std::string GetTempPath();

// The space of the disk that holds a path, in bytes.
struct DiskSpace {
    uint64_t FreeBytesAvailable = 0; // free space this user may take
    uint64_t TotalBytes = 0;
    uint64_t TotalFreeBytes = 0; // free space, also what is kept for the super-user
};
// The figures of the disk that holds the path (a file or a folder); none when the path
// does not exist.
std::optional<DiskSpace> GetDiskFreeSpaceEx(std::string_view path);

} // namespace win
