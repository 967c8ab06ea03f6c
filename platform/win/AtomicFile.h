#pragma once
// The one way files are written: the new contents go to a temporary file in the same folder,
// every write, the flush to disk and the close are checked, and only then does the temporary
// file replace the target by rename. A failure or a crash leaves the old file or the new one,
// never a torn or empty one. A failing step also sets the thread's last error (LastError.h):
// ERROR_DISK_FULL when the disk has no room, else ERROR_WRITE_FAULT.
//
// The temporary file is named ".<name>.XXXXXX" beside the target and locked while its writer
// lives. Opening a writer first removes the unlocked temporary files of the same target, which
// a process killed mid-save left behind; other files are never touched.
#include <string>
#include <string_view>

namespace win {

class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(std::string path) : Path_(std::move(path)) {}
    // A file not committed is discarded.
    ~TAtomicFileWriter() { Discard(); }
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    // Creates the temporary file; false when it cannot (see Reason).
    bool Open();
    // Appends to the temporary file; after a failure nothing more is written.
    bool Write(std::string_view text);
    // Flushes to disk, closes and replaces the target; false keeps the old target and removes
    // the temporary file.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

    bool IsOpen() const { return Fd_ >= 0; }
    const std::string& Path() const { return Path_; }
    // Why the first failing step failed, in the system's words ("No space left on device");
    // empty while nothing failed.
    const std::string& Reason() const { return Reason_; }

private:
    bool Fail(int error);

    std::string Path_;
    std::string Temporary_;
    std::string Reason_;
    int Fd_ = -1;
};

// The whole file at once. Answers false when any step fails (the folder cannot be written, the
// disk is full, the name is a folder); then the old file is untouched and no temporary file is
// left behind, and reason (when given) says why. A file that exists keeps its permission bits;
// a new one gets 0644.
bool WriteFileAtomically(const std::string& path, std::string_view contents);
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& reason);

} // namespace win
