/*
 * Passes each debug text to one replaceable callback shared by the process.
 */
#include "platform/win/DebugOutput.h"

#include <utility>

namespace win {
namespace {

TDebugOutputWatcher& Watcher() {
    // Built on first use, so static initialisers elsewhere can already call it.
    static TDebugOutputWatcher watcher;
    return watcher;
}

} // namespace

void OutputDebugString(std::string_view text) {
    if (Watcher()) Watcher()(text);
}

TDebugOutputWatcher SetDebugOutputWatcher(TDebugOutputWatcher watcher) {
    return std::exchange(Watcher(), std::move(watcher));
}

} // namespace win
