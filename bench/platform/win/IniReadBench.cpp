// A settings file of 5,000 keys: a read served from the cache against the full parse that a
// read without it would cost.
#include <fcntl.h>
#include <sys/stat.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/FileSnapshot.h"
#include "platform/win/IniDocument.h"
#include "platform/win/PrivateProfile.h"

namespace {

constexpr int kSections = 50;
constexpr int kKeysPerSection = 100;

// Written once, stamped an hour back as a settings file that was saved earlier, so the cache
// trusts it from the first read.
class SettingsFile {
public:
    SettingsFile() {
        std::string folder = (std::filesystem::temp_directory_path() / "bench-ini-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) std::abort();
        folder_ = folder;
        path_ = folder + "/Large.ini";
        std::ofstream out(path_, std::ios::binary);
        for (int s = 0; s < kSections; ++s) {
            out << "[Section" << s << "]\r\n";
            for (int k = 0; k < kKeysPerSection; ++k) out << "Key" << k << "=value of key " << k << "\r\n";
        }
        out.close();
        const timespec past = {std::time(nullptr) - 3600, 0};
        const timespec times[2] = {past, past};
        utimensat(AT_FDCWD, path_.c_str(), times, 0);
    }
    ~SettingsFile() { std::filesystem::remove_all(folder_); }
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

const SettingsFile& File() {
    static SettingsFile file;
    return file;
}

void BM_CachedReadString(benchmark::State& state) {
    const std::string& path = File().Path();
    if (win::ReadProfileString(path, "Section25", "Key50", "") != "value of key 50")
        state.SkipWithError("the settings file does not read");
    for (auto _ : state) benchmark::DoNotOptimize(win::ReadProfileString(path, "Section25", "Key50", ""));
}
BENCHMARK(BM_CachedReadString);

void BM_FullParse(benchmark::State& state) {
    const std::string& path = File().Path();
    for (auto _ : state) {
        std::optional<win::FileSnapshot> snapshot = win::ReadFileSnapshot(path);
        win::IniDocument document = win::IniDocument::Parse(snapshot->Text);
        benchmark::DoNotOptimize(document.Value("Section25", "Key50"));
    }
}
BENCHMARK(BM_FullParse);

} // namespace

BENCHMARK_MAIN();
