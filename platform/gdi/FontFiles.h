#pragma once
// Where the raster finds the outlines it draws text with: the faces of the DejaVu Sans family
// (Debian's fonts-dejavu-core), looked for in the folders where distributions install them.
// A fixed family keeps pictures alike on every machine; every logical face draws with it, as
// every face measures alike.
#include <array>
#include <string>
#include <vector>

namespace gdi {

enum class FaceStyle { Regular, Bold, Italic, BoldItalic };
inline constexpr size_t kFaceStyles = 4;

struct FontFiles {
    // The path of each style's face, by FaceStyle; empty where the folder has none. A folder
    // counts only when it holds the regular face.
    std::array<std::string, kFaceStyles> Paths;
    bool Found() const { return !Paths[0].empty(); }
};

// The folders the distributions install the family in, Debian's first.
const std::vector<std::string>& StandardFontFolders();
// The faces of the first of the folders that holds the regular face; none found when no folder does.
FontFiles FindFontFiles(const std::vector<std::string>& folders);

} // namespace gdi
