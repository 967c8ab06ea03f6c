#pragma once
// A small Gerber or drill fixture written as text into a file of its own for one test.
#include "platform/camvyro/gerber/GerberReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace camvyro::testing {

class GerberTextFile {
public:
    GerberTextFile(const std::string& name, const std::string& text) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("camvyro-gerber-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / name).string();
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~GerberTextFile() { std::filesystem::remove_all(folder_); }
    GerberTextFile(const GerberTextFile&) = delete;
    GerberTextFile& operator=(const GerberTextFile&) = delete;

    const std::string& Path() const { return path_; }

    // Reads the file and fails the test unless it loads.
    LayerRecord Read() const {
        LayerReadResult result = ReadLayerFile(path_);
        EXPECT_TRUE(result.Succeeded()) << result.Message;
        return result.Succeeded() ? std::move(*result.Layer) : LayerRecord{};
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path folder_;
    std::string path_;
};

} // namespace camvyro::testing
