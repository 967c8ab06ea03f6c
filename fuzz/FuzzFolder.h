#pragma once
// What the file-reading fuzz targets share: a scratch folder for the run (removed at exit), the
// platform's folders (settings, registry, profile) pointed into it so that no target touches the
// real home, and the input written there as a file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string path = (std::filesystem::temp_directory_path() / "fuzz-input-XXXXXX").string();
        if (mkdtemp(path.data()) == nullptr) std::abort();
        for (const char* setting : {"VYRO_WINDOWS_DIR", "VYRO_APPDATA_DIR", "VYRO_PROFILE_DIR"})
            setenv(setting, path.c_str(), 1);
        static const std::string removeAtExit = path;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        return path;
    }();
    return folder;
}

// The input as the file name in the scratch folder; answers its full name.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

} // namespace fuzz
