#pragma once
// The current user's registry: keys by path ("\" between names, without regard to case),
// string and 32-bit integer values. It is kept in one file in the profile folder,
// kRegistryFileName, replaced atomically on every change (AtomicFile.h); every call sees the
// file as it is on disk now, so a change by another process is seen by the next call. A
// change reads and writes the file under its lock (FileLock.h), so processes sharing it lose
// none of each other's changes. A change that cannot be written answers ERROR_WRITE_FAULT and
// is not kept (and is reported; a file that did not read whole is kept beside the new one:
// SettingsFileWriter.h).
//
// Handles are ids from 1 up, never reused; HKEY_CURRENT_USER is the root. A handle stays
// valid after its key is deleted, but then answers ERROR_KEY_DELETED. A null or empty value
// name is the key's default value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/RegistryTree.h"
#include "platform/win/WinTypes.h"

namespace win {

inline constexpr HKEY HKEY_CURRENT_USER = static_cast<HKEY>(0x80000001u);
inline constexpr const char* kRegistryFileName = ".vyro-registry";

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_WRITE_FAULT = 29;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

// Opens the key below key, creating the keys of the path that are missing.
LONG RegCreateKey(HKEY key, const char* subKey, HKEY* result);
// Opens the key below key; ERROR_FILE_NOT_FOUND when it does not exist. An empty path opens
// key itself again.
LONG RegOpenKey(HKEY key, const char* subKey, HKEY* result);
LONG RegCloseKey(HKEY key);

// type REG_SZ: data is text of size bytes (its zero, when within size, ends it);
// type REG_DWORD: data is 4 bytes. Any other type: ERROR_INVALID_PARAMETER.
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// *size is the buffer's size on entry and the value's size on return (a text with its zero).
// A null data asks for the size only; a buffer too small answers ERROR_MORE_DATA.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegDeleteValue(HKEY key, const char* valueName);
// Deletes the key below key with every key and value below it; an empty subKey names no key
// (ERROR_FILE_NOT_FOUND), so a key never deletes itself.
LONG RegDeleteTree(HKEY key, const char* subKey);

// The name of subkey index (name order), bounded by size; ERROR_NO_MORE_ITEMS past the last,
// ERROR_MORE_DATA when the name does not fit.
LONG RegEnumKey(HKEY key, DWORD index, char* name, DWORD size);
// The name of value index (the order values were first set in); *nameSize is the buffer's
// size on entry and the name's length on return. type, data and dataSize are optional and
// answer as RegQueryValueEx.
LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, DWORD* type,
                  BYTE* data, DWORD* dataSize);

// Many changes as one write of the file: while a session is open, this process's changes are
// kept in memory (and answer ERROR_SUCCESS) and the file is written once when it ends. It
// holds the file's lock from start to end, so other processes' changes wait for it: keep it
// short, with no user in the loop. Sessions nest; the outermost one writes. A session that
// ends without Commit writes as well.
class RegistryEditSession {
public:
    RegistryEditSession();
    ~RegistryEditSession();
    RegistryEditSession(const RegistryEditSession&) = delete;
    RegistryEditSession& operator=(const RegistryEditSession&) = delete;

    // Ends the session: ERROR_WRITE_FAULT when its changes could not be written (they are not
    // kept). Later calls answer ERROR_SUCCESS.
    LONG Commit();

private:
    bool open_ = true;
};

// What the class library's registry classes use. Reads answer the default when the key or
// value is missing or holds the other type.
std::string RegReadString(HKEY key, std::string_view valueName, std::string_view defaultValue);
int32_t RegReadInteger(HKEY key, std::string_view valueName, int32_t defaultValue);
std::vector<std::string> RegSubKeyNames(HKEY key);
std::vector<std::string> RegValueNames(HKEY key);

} // namespace win
