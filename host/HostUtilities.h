#pragma once
// Small helpers shared across the system.
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Equal without regard to the case of ASCII letters.
bool EqualText(std::string_view a, std::string_view b);

// Whether the key is held down now.
bool IsControlDown();
bool IsShiftDown();
bool IsAltDown();

// Windows 5.1 or later.
bool IsWindowsXPOrLater(uint32_t major, uint32_t minor);
// The same for this platform, whose version is taken as 6.1.
bool IsWindowsXPOrLater();

// The shell's folder for the number (26: the user's application data); empty when none.
void GetSpecialFolderPath(int32_t folder, std::string& path);
// The maker's folder below the application-data folder, created (one level) when missing.
// Without an application-data folder it is empty and nothing is created: a folder at the
// root of the file system would be the wrong place for a user's settings.
void GetMakerDataFolder(std::string& path);

} // namespace host
