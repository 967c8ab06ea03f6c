#pragma once
// The advisory lock that makes the read-modify-write of a settings file one step among the
// processes (and threads) that share it: without it, two writers that read the same old file
// each write their own change and one of them is lost.
//
// The lock is taken (flock) on a file of its own beside the settings file, ".<name>.lock",
// because the settings file is replaced by rename on every write and a lock on it would stay
// with the old file. A settings file reached through a symbolic link is locked beside its
// target (WriteTargetOf), so every name of one file takes one lock. Lock files are left in
// place: removing one while another process waits on it would let two writers in at once.
#include <string>

namespace win {

std::string LockFileOf(const std::string& path);

class FileLock {
public:
    // Waits until the lock is held, or fails: the folder is missing or cannot be written, or
    // path names a folder (then no lock file is made either).
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why the lock is not held (an errno value); 0 when it is.
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace win
