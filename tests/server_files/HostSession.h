#pragma once
// A session of the host on a script, in a fresh folder of its own with its own settings: what
// the engine was called with is traced into the folder, files the script saves land there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class THostSession {
public:
    explicit THostSession(const std::string& name)
        : Folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder / "settings");
    }
    ~THostSession() { std::filesystem::remove_all(Folder); }
    THostSession(const THostSession&) = delete;
    THostSession& operator=(const THostSession&) = delete;

    // The exit status of the host on the script.
    int Run(const std::string& script) const {
        std::ofstream(Folder / "session.vyro") << script;
        const std::string settings = (Folder / "settings").string();
        const std::string command = "VYRO_WINDOWS_DIR=" + settings + " VYRO_APPDATA_DIR=" + settings +
                                    " VYRO_PROFILE_DIR=" + settings +
                                    " CAMVYRO_TRACE=" + (Folder / "trace.log").string() +
                                    " " PROJECT_BIN_DIR "/vyro run " + (Folder / "session.vyro").string();
        return std::system(command.c_str());
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(Folder / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Trace() const { return Read("trace.log"); }

    const std::filesystem::path Folder;
};
