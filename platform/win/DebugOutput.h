#pragma once
// OutputDebugString: a module's note to whoever watches the process. Windows hands the text to
// an attached debugger and drops it when there is none; here the process may set one watcher
// (the host writes each note into its session log), and without one the text is dropped.
#include <functional>
#include <string_view>

namespace win {

void OutputDebugString(std::string_view text);

using TDebugOutputWatcher = std::function<void(std::string_view text)>;
// Sets the watcher (an empty one: none); answers the one it replaces.
TDebugOutputWatcher SetDebugOutputWatcher(TDebugOutputWatcher watcher);

} // namespace win
