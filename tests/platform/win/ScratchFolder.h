/*
 * Makes a uniquely named folder under the system's temporary directory and creates files and
 * folders in it by relative path. The destructor goes back to the remembered current folder before
 * it deletes the tree, so a test may change folders in between. Copies are forbidden, since two
 * objects would delete the same tree.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards; the current folder
// is put back as well.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() : cwd_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "win-files-XXXXXX").string();
        // mkdtemp overwrites the six X characters in this buffer, so pattern holds the real name
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        root_ = std::filesystem::canonical(pattern).string();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(cwd_, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    void file(const std::string& relative, const std::string& text = "") const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        std::ofstream(path(relative), std::ios::binary) << text;
    }
    void folder(const std::string& relative) const { std::filesystem::create_directories(path(relative)); }

private:
    std::filesystem::path cwd_;
    std::string root_;
};
