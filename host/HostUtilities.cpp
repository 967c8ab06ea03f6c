/*
 * Wraps platform calls for text comparison, key state and folders; GetMakerDataFolder builds on
 * GetSpecialFolderPath.
 */
#include "host/HostUtilities.h"

#include "platform/win/AsciiCase.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Folders.h"
#include "platform/win/Input.h"
#include "platform/win/VirtualKeys.h"

namespace host {
namespace {

constexpr const char* kMakerFolderName = "\\Corvane";
constexpr uint32_t kPlatformMajorVersion = 6;
constexpr uint32_t kPlatformMinorVersion = 1;

bool IsKeyDown(int32_t virtualKey) {
    // GetKeyState sets the high bit while the key is down, making the result negative; the low bit
    // is the toggle state.
    return win::GetKeyState(virtualKey) < 0;
}

} // namespace

bool EqualText(std::string_view a, std::string_view b) {
    return win::EqualsNoCase(a, b);
}

bool IsControlDown() {
    return IsKeyDown(win::VK_CONTROL);
}

bool IsShiftDown() {
    return IsKeyDown(win::VK_SHIFT);
}

bool IsAltDown() {
    return IsKeyDown(win::VK_MENU);
}

bool IsWindowsXPOrLater(uint32_t major, uint32_t minor) {
    // 5.0 fails, 5.1 and 6.0 pass: the minor number counts only when the major is 5.
    return major > 5 || (major == 5 && minor >= 1);
}

bool IsWindowsXPOrLater() {
    return IsWindowsXPOrLater(kPlatformMajorVersion, kPlatformMinorVersion);
}

void GetSpecialFolderPath(int32_t folder, std::string& path) {
    path = win::GetSpecialFolderPath(folder);
}

void GetMakerDataFolder(std::string& path) {
    GetSpecialFolderPath(win::CSIDL_APPDATA, path);
    if (path.empty()) return;
    // The result has no trailing separator; a caller adds its own before a file name.
    path += kMakerFolderName;
    if (!win::DirectoryExists(path)) win::CreateDirectory(path);
}

} // namespace host
