#pragma once
// The folders the platform names. Each comes from an environment setting, so tests point it
// at a fresh temporary folder and never touch the real home; absent the setting, a default
// under the user's home (XDG locations) is used. Results carry no trailing separator.
//
//   Windows folder       VYRO_WINDOWS_DIR   default $XDG_CONFIG_HOME/vyro/windows
//   application data     VYRO_APPDATA_DIR   default $XDG_DATA_HOME/vyro/appdata
//   user profile         VYRO_PROFILE_DIR   default $HOME
//
// XDG_CONFIG_HOME defaults to $HOME/.config, XDG_DATA_HOME to $HOME/.local/share. With no
// setting and no HOME a folder is empty: callers then have none (and create nothing).
#include <string>

namespace win {

// Special folder numbers the system asks for.
inline constexpr int CSIDL_APPDATA = 26;

std::string GetWindowsDirectory();
std::string GetAppDataFolder();
std::string GetProfileFolder();
// The folder of a special folder number (CSIDL_APPDATA), made when it does not exist yet, as
// the platform always has it; empty for any other number.
std::string GetSpecialFolderPath(int csidl);

} // namespace win
