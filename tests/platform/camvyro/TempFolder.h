/*
 * Ties a directory of its own to the lifetime of one object, and reads and writes files there in
 * binary so that their bytes come back unchanged.
 */
#pragma once
// A fresh folder for one test's files, removed afterwards.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TTempFolder {
public:
    TTempFolder() {
        static int counter = 0;
        // The process id separates test programs running at once, the counter separates objects
        // within one program.
        path = std::filesystem::temp_directory_path() /
               ("camvyro-engine-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~TTempFolder() { std::filesystem::remove_all(path); }
    // A copy would delete the folder while the other object still uses it.
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path path;
};
