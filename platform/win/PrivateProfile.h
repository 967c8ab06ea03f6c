#pragma once
// INI files with the private-profile rules (how lines read: IniDocument.h).
//
// - A bare file name (no "\" or "/") names a file in the Windows folder; any other name is a
//   path, resolved by ResolvePath. An empty name names no file.
// - Every read sees the file as it is on disk now (IniFileCache.h keeps that cheap). An absent
//   file, section or key reads as the caller's default; a null default is "", and blanks at
//   the end of a default are dropped, as the platform does.
// - Every write reads the file afresh, changes it and replaces it atomically (AtomicFile.h),
//   holding the file's lock (FileLock.h) from the read to the rename, so that processes
//   sharing the file lose none of each other's keys; many writes can be made as one
//   (ProfileEditSession.h). The first write creates the file (and the Windows folder for a
//   bare name). A write that changes nothing leaves the file alone and succeeds. A section,
//   key or value with a line break or a zero byte, a key with "=" or starting with "[" or
//   ";", or a section with "]" is refused: it would not read back and would change other
//   lines of the file. A file that did not read whole is kept beside the new one, and a write
//   that fails is reported (SettingsFileWriter.h).
// - Integers read as decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"
//   (optionally signed; up to eight digits, taken as a 32-bit pattern); anything else, a
//   decimal outside 32 bits included, reads as the default.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinTypes.h"

namespace win {

// The class library reads a value through a 2048-byte buffer, so a value reads cut at this.
inline constexpr size_t kProfileValueCut = 2047;

// The value, default or list copied into buffer (bounded by size, always terminated). A null
// section lists the section names, a null key the key names of the section (none for an
// absent section): each name followed by a zero, and the list by one more. Answers the
// characters copied without the final zero; size - 1 when a value is cut, size - 2 when a
// list is cut (the list still ends with two zeros).
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                              DWORD size, const char* fileName);

// The value read as an integer by the rule above. The platform answers it unsigned; here it
// is signed so that negative numbers read as written.
int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue,
                             const char* fileName);

// Sets a value; a null value deletes the key, a null key erases the section. With all three
// null there is nothing to flush (writes go straight to disk): True. False when the file
// cannot be written or a name is refused.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

// The section names as a list (as GetPrivateProfileString with a null section).
DWORD GetPrivateProfileSectionNames(char* buffer, DWORD size, const char* fileName);

// What the class library's INI classes use.
bool IsBareProfileName(std::string_view fileName);
std::string ProfileFilePath(std::string_view fileName);
std::string ReadProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                              std::string_view defaultValue);
int32_t ReadProfileInteger(std::string_view fileName, std::string_view section, std::string_view key,
                           int32_t defaultValue);
std::vector<std::string> ReadProfileSectionNames(std::string_view fileName);
std::vector<std::string> ReadProfileKeyNames(std::string_view fileName, std::string_view section);
bool WriteProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                        std::string_view value);
bool DeleteProfileKey(std::string_view fileName, std::string_view section, std::string_view key);
bool EraseProfileSection(std::string_view fileName, std::string_view section);

// A text read as an integer by the rule above.
int32_t ProfileInteger(std::string_view text, int32_t defaultValue);

} // namespace win
