/*
 * Checks that a path splits into folder, base name and extension, which joined together give the
 * path again. The folder keeps its final slash or backslash.
 */
#include "platform/vyro/FilePathParts.h"

#include <gtest/gtest.h>

namespace vyro {
namespace {

TEST(FilePathParts, SplitsFolderNameAndExtension) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    };
    // The extension starts at the last dot after the last separator, so "dir.d/noext" has none and
    // ".hidden" is all extension.
    const Case cases[] = {
        {"/data/board/top.gbr", "/data/board/", "top", ".gbr"},
        {"C:\\CAM\\Drill.Top.drl", "C:\\CAM\\", "Drill.Top", ".drl"},
        {"mixed\\dir/file.txt", "mixed\\dir/", "file", ".txt"},
        {"noext", "", "noext", ""},
        {"dir.d/noext", "dir.d/", "noext", ""},
        {"/folder/", "/folder/", "", ""},
        {".hidden", "", "", ".hidden"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileDirOf(c.path), c.dir);
        EXPECT_EQ(FileBaseNameOf(c.path), c.name);
        EXPECT_EQ(FileExtOf(c.path), c.ext);
    }
}

} // namespace
} // namespace vyro
