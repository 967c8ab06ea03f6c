#include "platform/win/Paths.h"

#include "platform/win/AsciiCase.h"

#include <dirent.h>
#include <sys/stat.h>

namespace win {
namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether the exact spelling names an entry (a link counts, whatever it points to).
bool SpellingExists(const std::string& path) {
    struct stat st;
    return lstat(path.empty() ? "." : path.c_str(), &st) == 0;
}

// The entry of the folder that matches the name without regard to case, first in name
// order; empty when none does.
std::string FindWithoutCase(const std::string& folder, std::string_view name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string best;
    while (const dirent* entry = readdir(dir)) {
        std::string_view candidate(entry->d_name);
        if (SameFileName(candidate, name) && (best.empty() || CompareFileNames(candidate, best) < 0))
            best = candidate;
    }
    closedir(dir);
    return best;
}

} // namespace

bool SameFileName(std::string_view a, std::string_view b) {
    return EqualsNoCase(a, b);
}

int CompareFileNames(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(Upper(a[i]));
        unsigned char y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int exact = a.compare(b);
    return exact < 0 ? -1 : exact > 0 ? 1 : 0;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask.empty()) return false;
    if (mask == "*.*") return true;
    // Greedy match that backs up to the last "*": linear in practice, never worse than
    // name size times mask size.
    size_t n = 0, m = 0;
    size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || Upper(mask[m]) == Upper(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

std::string ResolvePath(std::string_view path) {
    std::string given(path);
    for (char& c : given)
        if (c == '\\') c = '/';
    if (given.empty()) return given;
    // No spelling with a zero byte exists: only the components before it are resolved.
    if (given.find('\0') == std::string::npos && SpellingExists(given)) return given;

    std::string out;
    size_t pos = 0;
    if (given[0] == '/') {
        out = "/";
        pos = 1;
    }
    bool resolving = true;
    while (pos <= given.size()) {
        size_t end = given.find('/', pos);
        if (end == std::string::npos) end = given.size();
        std::string_view component(given.data() + pos, end - pos);
        const std::string folder = out;
        if (resolving && !component.empty() && component != "." && component != "..") {
            if (component.find('\0') != std::string_view::npos) {
                resolving = false;
                out += component;
            } else if (SpellingExists(folder + std::string(component))) {
                out += component;
            } else if (std::string found = FindWithoutCase(folder, component); !found.empty()) {
                out += found;
            } else {
                resolving = false;
                out += component;
            }
        } else {
            out += component;
        }
        if (end == given.size()) break;
        out += '/';
        pos = end + 1;
    }
    return out;
}

} // namespace win
