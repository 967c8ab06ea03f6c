/*
 * Works out folder paths from environment variables, read afresh on each call. The named folders
 * go through one helper that tries the folder's own setting, then an XDG base, then HOME. Only
 * GetSpecialFolderPath touches the disk, to create the folder it answers.
 */
#include "platform/win/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace win {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// The setting, else base (or its own default below HOME) joined with the tail.
std::string Folder(const char* setting, const char* xdgBase, std::string_view homeDefault,
                   std::string_view tail) {
    // The setting names the complete folder, so no tail is added. An empty setting counts as
    // absent.
    if (std::string value = Env(setting); !value.empty()) return WithoutTrailingSeparator(value);
    std::string base = xdgBase ? Env(xdgBase) : std::string();
    if (base.empty()) {
        std::string home = Env("HOME");
        if (home.empty()) return {};
        base = WithoutTrailingSeparator(home);
        // With HOME "/home/u/" and default ".config", base becomes "/home/u/.config" before the
        // tail is added.
        if (!homeDefault.empty()) base += "/" + std::string(homeDefault);
    }
    base = WithoutTrailingSeparator(base);
    if (!tail.empty()) base += "/" + std::string(tail);
    return base;
}

} // namespace

std::string GetWindowsDirectory() {
    return Folder("VYRO_WINDOWS_DIR", "XDG_CONFIG_HOME", ".config", "vyro/windows");
}
std::string GetAppDataFolder() {
    return Folder("VYRO_APPDATA_DIR", "XDG_DATA_HOME", ".local/share", "vyro/appdata");
}
std::string GetProfileFolder() {
    // With no XDG base, default or tail, the result is HOME itself.
    return Folder("VYRO_PROFILE_DIR", nullptr, "", "");
}

// The platform always has its application-data folder; a fresh account here may not yet.
std::string GetSpecialFolderPath(int csidl) {
    if (csidl != CSIDL_APPDATA) return {};
    std::string folder = GetAppDataFolder();
    std::error_code ignored;
    // A failure to create is ignored, and the path is still answered.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace win
