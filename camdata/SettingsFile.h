#pragma once
// The shared settings file "CAMVyro.INI", named without a folder so that it lies in the
// Windows folder. Every read and write goes straight to the file, so the engine, the plug-in
// and the dialogs library see one another's values at once; an absent file or key reads as the
// caller's default and the first write creates the file. Reading never writes and never fails.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win/ProfileEditSession.h"

namespace dialogs {

inline constexpr const char* kSettingsFileName = "CAMVyro.INI";

class TSettingsFile {
public:
    explicit TSettingsFile(std::string FileName);
    virtual ~TSettingsFile() = default;

    const std::string& FileName() const { return fileName; }

    virtual std::string ReadString(std::string_view Section, std::string_view Key,
                                   std::string_view Default) const;
    // The default also when the value is empty or no whole number.
    virtual int32_t ReadInteger(std::string_view Section, std::string_view Key, int32_t Default) const;
    // The default also when the value is empty or no number ("." is the decimal point).
    virtual double ReadFloat(std::string_view Section, std::string_view Key, double Default) const;
    virtual bool ReadBool(std::string_view Section, std::string_view Key, bool Default) const;

    // False when the file cannot be written.
    virtual bool WriteString(std::string_view Section, std::string_view Key, std::string_view Value);
    virtual bool WriteInteger(std::string_view Section, std::string_view Key, int32_t Value);
    virtual bool WriteFloat(std::string_view Section, std::string_view Key, double Value);
    virtual bool WriteBool(std::string_view Section, std::string_view Key, bool Value);

private:
    std::string fileName;
};

// Many writes to a settings file as one rewrite of it (win::ProfileEditSession.h): a store of
// more than a handful of keys opens one around its writes. The writes within answer true when
// their names are writable; Commit, or the end of the session, writes the file.
class TSettingsEditSession {
public:
    explicit TSettingsEditSession(const TSettingsFile& File);
    // False when the file could not be written.
    bool Commit() { return session.Commit(); }

private:
    win::ProfileEditSession session;
};

// The library's one settings-file object: opened when the library loads, closed when it
// unloads. SettingsFile() answers it (opening it when asked before the load did).
void OpenSettingsFile();
void CloseSettingsFile();
bool SettingsFileOpen();
TSettingsFile& SettingsFile();

} // namespace dialogs
