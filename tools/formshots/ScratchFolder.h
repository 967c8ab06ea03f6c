#pragma once
// A fresh temporary folder for one session, with the Windows, application-data and profile
// folders pointed into it, so no settings file lands outside it. The settings are put back and
// the folder removed when it goes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace formshots {

class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Root() const { return Root_; }

private:
    struct Saved {
        const char* Name;
        std::optional<std::string> Value;
    };
    void Point(const char* setting, const char* folder);

    std::filesystem::path Root_;
    std::vector<Saved> Saved_;
};

} // namespace formshots
