#pragma once
// Settings files of the class library.
// - TIniFile works on an INI file of the platform (a bare name lies in the Windows folder);
//   every write goes to disk at once, every read sees the file as it is now, so two objects
//   on one file see each other's writes. A write that cannot be made raises EIniFileException.
// - TRegistryIniFile keeps the same sections and keys as values below the current user's key
//   of that name: a section is a subkey, a key a value. Integers are kept as integers.
// - ReadInteger takes decimal and both hexadecimal forms ("$1F", "0x1F"), else the default;
//   ReadBool is ReadInteger not 0; WriteBool writes "1" or "0"; floats use "." always.
#include "platform/ui/Exceptions.h"
#include "platform/ui/StringList.h"
#include "platform/win/ProfileEditSession.h"
#include "platform/win/WinTypes.h"

#include <string>
#include <string_view>

namespace ui {

class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(std::string fileName) : FileName_(std::move(fileName)) {}
    const std::string& FileName() const { return FileName_; }

    virtual std::string ReadString(std::string_view section, std::string_view ident,
                                   std::string_view def) = 0;
    virtual void WriteString(std::string_view section, std::string_view ident, std::string_view value) = 0;
    virtual int32_t ReadInteger(std::string_view section, std::string_view ident, int32_t def);
    virtual void WriteInteger(std::string_view section, std::string_view ident, int32_t value);
    bool ReadBool(std::string_view section, std::string_view ident, bool def);
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    double ReadFloat(std::string_view section, std::string_view ident, double def);
    void WriteFloat(std::string_view section, std::string_view ident, double value);

    // The key names of a section, in file order.
    virtual void ReadSection(std::string_view section, TStrings& keys) = 0;
    virtual void ReadSections(TStrings& sections) = 0;
    // "key=value" for each key of the section.
    void ReadSectionValues(std::string_view section, TStrings& values);
    virtual void EraseSection(std::string_view section) = 0;
    virtual void DeleteKey(std::string_view section, std::string_view ident) = 0;
    bool SectionExists(std::string_view section);
    bool ValueExists(std::string_view section, std::string_view ident);
    // Writes go to disk at once; nothing is left to flush.
    virtual void UpdateFile() {}

private:
    std::string FileName_;
};

class TIniFile : public TCustomIniFile {
public:
    using TCustomIniFile::TCustomIniFile;

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) override;
    void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
    void ReadSection(std::string_view section, TStrings& keys) override;
    void ReadSections(TStrings& sections) override;
    void EraseSection(std::string_view section) override;
    void DeleteKey(std::string_view section, std::string_view ident) override;
};

// Many writes to a TIniFile's file as one rewrite of it (win::ProfileEditSession.h). Commit
// raises EIniFileException when the file cannot be written; a session left without Commit
// (an exception on the way) still writes what it gathered.
class TIniFileEditSession {
public:
    explicit TIniFileEditSession(const TIniFile& File);
    void Commit();

private:
    std::string FileName_;
    win::ProfileEditSession Session_;
};

class TRegistryIniFile : public TCustomIniFile {
public:
    explicit TRegistryIniFile(std::string keyPath);

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) override;
    void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
    int32_t ReadInteger(std::string_view section, std::string_view ident, int32_t def) override;
    void WriteInteger(std::string_view section, std::string_view ident, int32_t value) override;
    void ReadSection(std::string_view section, TStrings& keys) override;
    void ReadSections(TStrings& sections) override;
    void EraseSection(std::string_view section) override;
    void DeleteKey(std::string_view section, std::string_view ident) override;

private:
    std::string SectionPath(std::string_view section) const;
};

} // namespace ui
