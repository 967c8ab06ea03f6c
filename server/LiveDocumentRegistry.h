#pragma once
// The documents alive in this module, by the handle the engine and the dialogs library are
// given for each: ids from 1 up, never handed out twice, so a stale or forged handle finds
// nothing instead of freed memory, and zero or a negative handle is never a document.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace plotwise {

template <class TDocument> class TLiveDocumentRegistry {
public:
    // The new document's handle; 0 (no handle) once every id has been handed out.
    int32_t Add(TDocument* document) {
        if (document == nullptr || NextHandle_ <= 0) return 0;
        const int32_t handle = NextHandle_;
        NextHandle_ = handle == INT32_MAX ? 0 : handle + 1;
        Live_.emplace(handle, document);
        return handle;
    }
    void Remove(int32_t handle) { Live_.erase(handle); }
    // nullptr for a handle that names no live document.
    TDocument* Find(int32_t handle) const {
        auto it = Live_.find(handle);
        return it == Live_.end() ? nullptr : it->second;
    }
    size_t Count() const { return Live_.size(); }

private:
    int32_t NextHandle_ = 1;
    std::unordered_map<int32_t, TDocument*> Live_;
};

} // namespace plotwise
