/*
 * Probes an ordered list of folders for the font files and takes the faces from the first one that
 * holds the regular face. The disk is looked at anew on each search; only the folder list is kept.
 */
#include "platform/gdi/FontFiles.h"

#include <filesystem>
#include <system_error>

namespace gdi {

namespace {

// By FaceStyle.
constexpr std::array<const char*, kFaceStyles> kFaceFileNames = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSans-Oblique.ttf",
    "DejaVuSans-BoldOblique.ttf",
};

bool IsFile(const std::filesystem::path& path) {
    // With an error code the check doesn't throw on file system errors; such a path simply counts
    // as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

const std::vector<std::string>& StandardFontFolders() {
    static const std::vector<std::string> folders = {
        "/usr/share/fonts/truetype/dejavu",   // Debian, Ubuntu
        "/usr/share/fonts/dejavu-sans-fonts", // Fedora
        "/usr/share/fonts/TTF",               // Arch
        "/usr/share/fonts/dejavu",
        "/usr/share/fonts/truetype",
        "/usr/local/share/fonts/dejavu",
    };
    return folders;
}

FontFiles FindFontFiles(const std::vector<std::string>& folders) {
    FontFiles files;
    for (const std::string& folder : folders) {
        if (!IsFile(std::filesystem::path(folder) / kFaceFileNames[0])) continue;
        for (size_t style = 0; style < kFaceStyles; ++style) {
            std::filesystem::path path = std::filesystem::path(folder) / kFaceFileNames[style];
            // A style missing here stays empty even if a later folder has it, so faces from
            // different folders are never mixed.
            if (IsFile(path)) files.Paths[style] = path.string();
        }
        break;
    }
    return files;
}

} // namespace gdi
