// Arbitrary bytes as paths, patterns and masks, under a fresh temporary folder with a few
// entries (two spellings of one name among them). Besides "no crash, no leak, no read past a
// buffer", the results must keep the rules of Paths.h:
// - a resolved path has no "\" and resolving it again changes nothing;
// - a mask without wildcards matches exactly the names that are the same without regard to
//   case, and "*" matches every name;
// - name order is antisymmetric, and a listing is in name order and matches its mask.
#include "platform/win/FileSystem.h"
#include "platform/win/Paths.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

std::string root;

void Check(bool condition, const char* rule) {
    if (!condition) {
        std::fprintf(stderr, "rule broken: %s\n", rule);
        std::abort();
    }
}

void MakeFile(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
}

int Sign(int value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = win::GetTempPath() + "/fuzz-paths-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    for (const char* folder : {"/Gerber", "/Gerber/Sub", "/gerber", "/Mixed"})
        mkdir((root + folder).c_str(), 0777);
    for (const char* file : {"/Gerber/Top.GBR", "/Gerber/bottom.gbr", "/gerber/TOP.gbr", "/Mixed/ABC",
                             "/Mixed/abc", "/Mixed/a.b.c", "/readme"})
        MakeFile(root + file);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);

    // Paths under the temporary folder, and as given ("..", or the input itself, may lead
    // elsewhere: reading only).
    for (const std::string& path : {root + "/" + std::string(input), std::string(input)}) {
        std::string resolved = win::ResolvePath(path);
        Check(resolved.find('\\') == std::string::npos, "no \"\\\" in a resolved path");
        if (input.find("..") == std::string_view::npos)
            Check(win::ResolvePath(resolved) == resolved, "resolving twice changes nothing");
        win::FileExists(path);
        win::DirectoryExists(path);
    }

    // A name and a mask: the input split at its first line break.
    size_t split = input.find('\n');
    std::string_view name = input.substr(0, split);
    std::string_view mask = split == std::string_view::npos ? input : input.substr(split + 1);
    bool matches = win::MatchesMask(name, mask);
    Check(win::MatchesMask(name, "*"), "\"*\" matches every name");
    if (!mask.empty() && mask.find_first_of("*?") == std::string_view::npos)
        Check(matches == win::SameFileName(name, mask), "a plain mask is the name without regard to case");
    Check(Sign(win::CompareFileNames(name, mask)) == -Sign(win::CompareFileNames(mask, name)),
          "name order is antisymmetric");
    Check((win::CompareFileNames(name, mask) == 0) == (name == mask), "only equal names are in one place");

    // A listing of a folder under the temporary folder.
    if (input.find("..") == std::string_view::npos) {
        std::string pattern = root + "/" + std::string(input);
        std::vector<win::FindEntry> entries = win::FindFiles(pattern);
        std::string given = pattern;
        for (char& c : given)
            if (c == '\\') c = '/';
        std::string_view listMask = std::string_view(given).substr(given.rfind('/') + 1);
        for (size_t i = 0; i < entries.size(); ++i) {
            Check(win::MatchesMask(entries[i].Name, listMask), "a listed name matches the mask");
            if (i > 0)
                Check(win::CompareFileNames(entries[i - 1].Name, entries[i].Name) < 0,
                      "a listing is in name order");
        }
    }
    return 0;
}
