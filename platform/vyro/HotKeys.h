#pragma once
// The host's shortcuts: a key, or a sequence of keys, each with its Alt, Shift and Ctrl
// states, that launches one process. Keys come in one at a time (AddKeyStroke); a key that
// completes a shortcut makes it the current one, a key that starts or continues one is kept,
// and a key that fits no shortcut drops what was kept and is tried as the start of a new one.
// The modifier keys themselves are not strokes.
#include <cstdint>
#include <string>
#include <vector>

namespace vyro {

struct TKeyStroke {
    uint16_t Key = 0;
    bool Alt = false;
    bool Shift = false;
    bool Ctrl = false;
    friend bool operator==(const TKeyStroke&, const TKeyStroke&) = default;
};

struct THotKey {
    std::vector<TKeyStroke> Keys;
    std::string Process; // a process name with its parameters, as LaunchProcess takes it
};

// The host's shortcut table.
const std::vector<THotKey>& DefaultHotKeys();

class THotKeys {
public:
    explicit THotKeys(std::vector<THotKey> table = DefaultHotKeys());

    // True when this stroke completes a shortcut, which becomes the current one.
    bool AddKeyStroke(TKeyStroke stroke);
    // The shortcut just completed, handed out once; nullptr when there is none.
    const THotKey* TakeCurrent();

private:
    enum class TMatch { None, Prefix, Complete };
    TMatch Match(const std::vector<TKeyStroke>& keys, const THotKey** complete) const;

    std::vector<THotKey> Table_;
    std::vector<TKeyStroke> Pending_;
    const THotKey* Current_ = nullptr;
};

} // namespace vyro
