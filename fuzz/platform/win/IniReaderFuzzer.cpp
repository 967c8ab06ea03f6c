// Any bytes as a settings file: every section, key and value read through buffers of exactly
// the given size (so a write past one is caught), and the edits applied in memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/IniDocument.h"
#include "platform/win/PrivateProfile.h"

namespace {

constexpr size_t kBufferSizes[] = {1, 2, 5, 256, 2048};
constexpr size_t kMaxNames = 16;

const std::string& ScratchFile() {
    static const std::string path = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz-ini-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) std::abort();
        static const std::string removeAtExit = folder;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        return folder + "/fuzz.ini";
    }();
    return path;
}

// The names of a zero-separated list, read within its buffer.
std::vector<std::string> ListNames(const std::vector<char>& buffer, size_t length) {
    std::vector<std::string> names;
    for (size_t at = 0; at < length && names.size() < kMaxNames;) {
        std::string name(buffer.data() + at);
        at += name.size() + 1;
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> ReadList(const char* section, const char* file) {
    std::vector<std::string> names;
    for (size_t size : kBufferSizes) {
        std::vector<char> buffer(size);
        win::DWORD length = win::GetPrivateProfileString(section, nullptr, "", buffer.data(), size, file);
        if (length > size) std::abort();
        names = ListNames(buffer, length);
    }
    return names;
}

void ReadValues(const std::string& section, const char* file) {
    for (const std::string& key : ReadList(section.c_str(), file)) {
        for (size_t size : kBufferSizes) {
            std::vector<char> buffer(size);
            win::DWORD length =
                win::GetPrivateProfileString(section.c_str(), key.c_str(), "d", buffer.data(), size, file);
            if (length >= size) std::abort();
        }
        win::GetPrivateProfileInt(section.c_str(), key.c_str(), 0, file);
        if (win::ReadProfileString(file, section, key, "").size() > win::kProfileValueCut) std::abort();
    }
}

void EditInMemory(std::string_view text) {
    win::IniDocument document = win::IniDocument::Parse(text);
    std::vector<std::string> sections = document.SectionNames();
    std::string section = sections.empty() ? "S" : sections.front();
    std::vector<std::string> keys = document.KeyNames(section);
    document.SetValue(section, "NewKey", "value");
    if (!keys.empty()) document.DeleteKey(section, keys.front());
    document.SetValue("New Section", "k", "v");
    document.EraseSection(section);
    win::IniDocument::Parse(document.Text());
}

// Stamps each input's file with its own time well in the past, so the reads of one input are
// served from the cache (as settled files are) and never from an earlier input's copy.
void StampAsSettled(const std::string& file) {
    static const time_t base = std::time(nullptr) - 3600;
    static long input = 0;
    const timespec times[2] = {{base, input}, {base, input}};
    input = (input + 1) % 1'000'000'000;
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& file = ScratchFile();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    StampAsSettled(file);
    for (const std::string& section : ReadList(nullptr, file.c_str())) ReadValues(section, file.c_str());
    EditInMemory(text);
    return 0;
}
