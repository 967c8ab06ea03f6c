/*
 * Redirects three environment variables into a new folder for the lifetime of one object, then
 * restores them. The environment belongs to the whole process, so code that reads these settings
 * must do so while the object lives.
 */
#include "tools/formshots/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace formshots {

TScratchFolder::TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "formshots-XXXXXX").string();
    // mkdtemp fills in the X's within the buffer, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
    Root_ = pattern;
    Point("VYRO_WINDOWS_DIR", "windows");
    Point("VYRO_APPDATA_DIR", "appdata");
    Point("VYRO_PROFILE_DIR", "profile");
}

TScratchFolder::~TScratchFolder() {
    for (const Saved& saved : Saved_) {
        // A variable that was unset before is removed again, not left empty.
        if (saved.Value)
            setenv(saved.Name, saved.Value->c_str(), 1);
        else
            unsetenv(saved.Name);
    }
    std::error_code ignored;
    std::filesystem::remove_all(Root_, ignored);
}

void TScratchFolder::Point(const char* setting, const char* folder) {
    const char* old = std::getenv(setting);
    // The old value is copied before setenv, which may invalidate the pointer from getenv.
    Saved_.push_back({setting, old ? std::optional<std::string>(old) : std::nullopt});
    std::filesystem::create_directory(Root_ / folder);
    setenv(setting, (Root_ / folder).c_str(), 1);
}

} // namespace formshots
