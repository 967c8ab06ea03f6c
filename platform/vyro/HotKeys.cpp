/*
 * Matches keystrokes, one at a time, against a table of shortcuts. AddKeyStroke appends each
 * stroke to Pending_ and asks Match whether the sequence completes a shortcut, begins one or fits
 * none, which decides what stays pending. A completed shortcut waits in Current_, a pointer into
 * Table_, until TakeCurrent hands it out or the next non-modifier stroke clears it.
 */
#include "platform/vyro/HotKeys.h"

#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <utility>

namespace vyro {
namespace {

TKeyStroke Plain(uint16_t key) {
    return TKeyStroke{key, false, false, false};
}
TKeyStroke WithCtrl(uint16_t key) {
    return TKeyStroke{key, false, false, true};
}

bool IsModifier(uint16_t key) {
    return key == win::VK_SHIFT || key == win::VK_CONTROL || key == win::VK_MENU;
}

bool StartsWith(const std::vector<TKeyStroke>& keys, const std::vector<TKeyStroke>& prefix) {
    return prefix.size() <= keys.size() && std::equal(prefix.begin(), prefix.end(), keys.begin());
}

} // namespace

const std::vector<THotKey>& DefaultHotKeys() {
    static const std::vector<THotKey> table = {
        {{WithCtrl('Z')}, "PLOTWISE:EditUndo"},
        {{WithCtrl('Y')}, "PLOTWISE:EditRedo"},
        {{Plain(win::VK_PRIOR)}, "PLOTWISE:ZoomIn"},
        {{Plain(win::VK_NEXT)}, "PLOTWISE:ZoomOut"},
        {{Plain(win::VK_END)}, "PLOTWISE:Redraw"},
        {{Plain('Z'), Plain('A')}, "PLOTWISE:ZoomAll"},
        {{Plain('V'), Plain('E')}, "PLOTWISE:ViewExtents"},
    };
    return table;
}

THotKeys::THotKeys(std::vector<THotKey> table) : Table_(std::move(table)) {}

bool THotKeys::AddKeyStroke(TKeyStroke stroke) {
    if (IsModifier(stroke.Key)) return false;
    Current_ = nullptr;
    Pending_.push_back(stroke);
    const THotKey* complete = nullptr;
    TMatch match = Match(Pending_, &complete);
    // With the default table, V then Z fits nothing, so Z is tried alone and stays pending as the
    // start of Z A. A single stroke is not retried, as the result would be the same.
    if (match == TMatch::None && Pending_.size() > 1) {
        Pending_.assign(1, stroke);
        match = Match(Pending_, &complete);
    }
    if (match != TMatch::Prefix) Pending_.clear();
    Current_ = complete;
    return complete != nullptr;
}

const THotKey* THotKeys::TakeCurrent() {
    return std::exchange(Current_, nullptr);
}

THotKeys::TMatch THotKeys::Match(const std::vector<TKeyStroke>& keys, const THotKey** complete) const {
    bool prefix = false;
    for (const THotKey& hotKey : Table_) {
        // An exact match ends the search at once, so an entry that is the beginning of a longer
        // one keeps the longer one from completing.
        if (hotKey.Keys == keys) {
            *complete = &hotKey;
            return TMatch::Complete;
        }
        prefix = prefix || StartsWith(hotKey.Keys, keys);
    }
    return prefix ? TMatch::Prefix : TMatch::None;
}

} // namespace vyro
