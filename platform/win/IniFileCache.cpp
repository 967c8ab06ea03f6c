/*
 * Answers parsed settings files from a map by path, and reads a file again unless its stamp is
 * unchanged and settled. One mutex is held from the stamp check to the store, so threads take
 * turns reading and parsing. The documents are const and shared, so a caller's document lives on
 * when its entry is replaced or cleared.
 */
#include "platform/win/IniFileCache.h"

#include <mutex>
#include <unordered_map>

#include "platform/win/FileSnapshot.h"

namespace win {
namespace {

struct CachedDocument {
    FileStamp Stamp;
    std::shared_ptr<const IniDocument> Document;
};

// A process reads a handful of settings files; past this many the cache starts afresh.
constexpr size_t kMaxCachedFiles = 64;

struct Cache {
    std::mutex Mutex;
    std::unordered_map<std::string, CachedDocument> Entries;
};

Cache& TheCache() {
    static Cache instance;
    return instance;
}

} // namespace

std::shared_ptr<const IniDocument> LoadIniDocument(const std::string& path) {
    Cache& theCache = TheCache();
    std::lock_guard lock(theCache.Mutex);
    auto& cache = theCache.Entries;
    std::optional<FileStamp> stamp = StampOfFile(path);
    auto it = cache.find(path);
    if (stamp && it != cache.end() && it->second.Stamp == *stamp && IsStampSettled(*stamp))
        return it->second.Document;

    std::optional<FileSnapshot> snapshot = stamp ? ReadFileSnapshot(path) : std::nullopt;
    if (!snapshot) {
        if (it != cache.end()) cache.erase(it);
        return std::make_shared<const IniDocument>();
    }
    auto document = std::make_shared<const IniDocument>(IniDocument::Parse(snapshot->Text));
    if (cache.size() >= kMaxCachedFiles && it == cache.end()) cache.clear();
    // The stamp comes from the snapshot, not from the check above, as the file may have changed in
    // between.
    cache[path] = CachedDocument{snapshot->Stamp, document};
    return document;
}

} // namespace win
