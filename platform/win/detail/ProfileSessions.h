#pragma once
// What PrivateProfile.cpp asks of the edit sessions (ProfileEditSession.h): where a write of
// an INI file goes and which document a read of it sees.
#include <memory>
#include <string>
#include <string_view>

#include "platform/win/IniDocument.h"

namespace win::detail {

struct ProfileEdit {
    enum class Kind { SetValue, DeleteKey, EraseSection };
    Kind What = Kind::SetValue;
    std::string Section, Key, Value;
};

// Gathered by the open session on the file, or written at once. False when the file names no
// file or the write failed.
bool SubmitProfileEdit(std::string_view fileName, ProfileEdit edit);

// The open session's view of the file, or the file as it is on disk now (empty when absent).
std::shared_ptr<const IniDocument> ProfileDocument(std::string_view fileName);

// False when the name names no file; then no session is open.
bool OpenProfileSession(std::string_view fileName);
bool CloseProfileSession(std::string_view fileName);

} // namespace win::detail
