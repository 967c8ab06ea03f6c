#pragma once
// Files and paths. "\" and "/" are both separators. A path whose exact spelling does not
// exist is resolved without regard to case, component by component, so code written to the
// platform's rules (upper-cased folders, "\" joins) works unchanged on this file system.
#include <string>
#include <string_view>

namespace win {

// The path as it is on disk: separators made "/", and each component that does not exist
// with that exact spelling replaced by the one entry of its folder that matches it without
// regard to case (the first in name order when several do). Components that match nothing
// are kept as given, so the result also names files that are yet to be created.
std::string ResolvePath(std::string_view path);

} // namespace win
