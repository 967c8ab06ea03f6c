/*
 * The import library is loaded at run time and called through its exported function, with
 * environment variables choosing the log file and whether the call should fail. The test then
 * checks the return values and the exact log text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using ImportFn = int32_t (*)(const char*, int32_t*);

struct LoadedImportLibrary {
    void* handle = dlopen(PROJECT_BIN_DIR "/LoadTressel2CAM.so", RTLD_NOW | RTLD_LOCAL);
    ~LoadedImportLibrary() {
        if (handle) dlclose(handle);
    }
    // Null when either the library or the symbol can't be found, so one check covers both.
    ImportFn entry() const {
        return handle ? reinterpret_cast<ImportFn>(dlsym(handle, "ImportFileIntoPlotwise")) : nullptr;
    }
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(LoadTressel2CAM, RecordsEachImportAndAnswersAsTold) {
    const auto log =
        std::filesystem::temp_directory_path() / ("tressel-" + std::to_string(getpid()) + ".log");
    // The log is compared whole, so lines left by an earlier process with the same id would break
    // the test.
    std::filesystem::remove(log);
    setenv("LOADTRESSEL_LOG", log.c_str(), 1);

    struct Case {
        const char* fail;
        int32_t expected;
    };
    for (const Case c : {Case{nullptr, 1}, Case{"1", 0}}) {
        if (c.fail)
            setenv("LOADTRESSEL_FAIL", c.fail, 1);
        else
            unsetenv("LOADTRESSEL_FAIL");
        LoadedImportLibrary lib;
        ASSERT_NE(lib.entry(), nullptr);
        int32_t value = 0;
        EXPECT_EQ(lib.entry()("/tmp/board.asc", &value), c.expected);
    }
    unsetenv("LOADTRESSEL_FAIL");
    unsetenv("LOADTRESSEL_LOG");
    // Two lines show that the second load appended to the log instead of replacing it.
    EXPECT_EQ(ReadAll(log),
              "ImportFileIntoPlotwise /tmp/board.asc 0\nImportFileIntoPlotwise /tmp/board.asc 0\n");
    std::filesystem::remove(log);
}
