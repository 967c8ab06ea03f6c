/*
 * Test fixture that redirects three environment variables into a folder made for the test. SetUp
 * creates the folder and calls Point for each variable, which records the old value before
 * overwriting it; TearDown replays those records and then deletes the tree. The environment
 * belongs to the whole process, so tests in one process must not overlap.
 */
#pragma once
// A fresh temporary folder per test, with the Windows, application-data and profile folders
// pointed into it; the settings and the folder are put back and removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class ScratchFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "win-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Point("VYRO_WINDOWS_DIR", "windows");
        Point("VYRO_APPDATA_DIR", "appdata");
        Point("VYRO_PROFILE_DIR", "profile");
    }

    void TearDown() override {
        for (const Saved& saved : saved_) {
            // A variable that did not exist is unset again, because an empty value is not the same
            // as none.
            if (saved.value)
                setenv(saved.name, saved.value->c_str(), 1);
            else
                unsetenv(saved.name);
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    std::string WindowsFolder() const { return Path("windows"); }
    std::string ProfileFolder() const { return Path("profile"); }

    static void WriteText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    struct Saved {
        // Held as a bare pointer and read again in TearDown, so Point needs a string that outlives
        // the test, such as a literal.
        const char* name;
        std::optional<std::string> value;
    };

    void Point(const char* setting, const char* folder) {
        const char* old = std::getenv(setting);
        // The old value is copied before setenv runs, which may invalidate the pointer from
        // getenv.
        saved_.push_back({setting, old ? std::optional<std::string>(old) : std::nullopt});
        std::filesystem::create_directory(root_ / folder);
        setenv(setting, (root_ / folder).c_str(), 1);
    }

    std::filesystem::path root_;
    std::vector<Saved> saved_;
};
