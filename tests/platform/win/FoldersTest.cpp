/*
 * Checks how environment settings decide where the application's folders are, and that asking for
 * the data folder creates it. Both tests change the environment through EnvGuard, whose destructor
 * restores it for the tests that follow. The first runs a table of settings against the folder
 * functions; the second works on a real folder under the temporary directory.
 */
#include "platform/win/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Sets environment settings for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old text is copied before the change below, since setenv may invalidate what getenv
        // returned. The flag keeps an unset name apart from an empty one.
        saved_.push_back({name, old ? std::string(old) : std::string(), old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        // Goes backwards, so a name that was set twice ends with its first saved value.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                setenv(it->name, it->value.c_str(), 1);
            else
                unsetenv(it->name);
        }
    }

private:
    struct Saved {
        // Not copied, so the text must stay valid as long as the guard, as string literals do.
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> saved_;
};

} // namespace

TEST(Folders, SettingsWinAndDefaultsFollowHome) {
    struct Case {
        const char* setting;
        const char* xdgConfig;
        const char* xdgData;
        const char* home;
        std::string (*folder)();
        const char* expected;
    };
    // The direct setting wins, then the XDG folder, then a default below HOME; with none of them
    // the answer is empty. A trailing slash is dropped before the rest is added, so /data/ gives
    // /data/vyro/appdata.
    const Case cases[] = {
        {"/tmp/w/", nullptr, nullptr, "/home/u", win::GetWindowsDirectory, "/tmp/w"},
        {nullptr, nullptr, nullptr, "/home/u", win::GetWindowsDirectory, "/home/u/.config/vyro/windows"},
        {nullptr, "/cfg", nullptr, "/home/u", win::GetWindowsDirectory, "/cfg/vyro/windows"},
        {nullptr, nullptr, nullptr, "/home/u", win::GetAppDataFolder, "/home/u/.local/share/vyro/appdata"},
        {nullptr, nullptr, "/data/", "/home/u", win::GetAppDataFolder, "/data/vyro/appdata"},
        {nullptr, nullptr, nullptr, nullptr, win::GetAppDataFolder, ""},
        {nullptr, nullptr, nullptr, "/home/u/", win::GetProfileFolder, "/home/u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvGuard env;
        env.Set("VYRO_WINDOWS_DIR", c.folder == win::GetWindowsDirectory ? c.setting : nullptr);
        // Cleared so that settings of the account running the tests cannot decide the result.
        env.Set("VYRO_APPDATA_DIR", nullptr);
        env.Set("VYRO_PROFILE_DIR", nullptr);
        env.Set("XDG_CONFIG_HOME", c.xdgConfig);
        env.Set("XDG_DATA_HOME", c.xdgData);
        env.Set("HOME", c.home);
        EXPECT_EQ(c.folder(), c.expected);
    }
}

TEST(Folders, SpecialFolderNumbers) {
    EnvGuard env;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "folders-test-appdata";
    // Removes what an interrupted run may have left, or the folder would not be missing at the
    // start.
    std::filesystem::remove_all(scratch);
    // Two levels are missing, so the parent has to be created as well.
    const std::string appData = (scratch / "new" / "appdata").string();
    env.Set("VYRO_APPDATA_DIR", appData.c_str());
    // A fresh account has no such folder yet; asking for it makes it, so files can go in it.
    EXPECT_EQ(win::GetSpecialFolderPath(win::CSIDL_APPDATA), appData);
    EXPECT_TRUE(std::filesystem::is_directory(appData));
    EXPECT_EQ(win::GetSpecialFolderPath(5), "");
    std::filesystem::remove_all(scratch);
}
