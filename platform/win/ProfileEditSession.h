#pragma once
// Many writes to one INI file made as one. While a session is open on a file, this process's
// writes to it (the functions of PrivateProfile.h, under any name that resolves to the file)
// are gathered instead of written, and its reads of the file see them. When the last session
// on the file ends, the file is read once under its lock (FileLock.h), every gathered edit is
// applied in order and the file is replaced once: other processes see all of the edits at once,
// and what they wrote meanwhile is kept, since the edits apply to the file as it is then.
//
// - Within a session the file reads as it was at the session's first read, with its edits.
// - A gathered write answers true when its names are writable; whether the file could be
//   written is answered by Commit (and reported, SettingsFileWriter.h).
// - Sessions on one file nest; the outermost one writes. A session that ends without Commit
//   writes as well, so that no edit is dropped.
// - Keep a session short, one store of settings: the process's writes to its file wait for it.
#include <string>
#include <string_view>

namespace win {

class ProfileEditSession {
public:
    explicit ProfileEditSession(std::string_view fileName);
    ~ProfileEditSession();
    ProfileEditSession(const ProfileEditSession&) = delete;
    ProfileEditSession& operator=(const ProfileEditSession&) = delete;

    // Ends the session: false when its edits could not be written. Later calls answer true.
    bool Commit();

private:
    std::string name_;
    bool open_ = false;
};

} // namespace win
