#pragma once
// Files and paths. "\" and "/" are both separators. A path whose exact spelling does not
// exist is resolved without regard to case, component by component, so code written to the
// platform's rules (upper-cased folders, "\" joins) works unchanged on this file system.
//
// "Without regard to case" is ASCII case: "a".."z" match "A".."Z"; every other byte matches
// only itself. The file system's "name order" is the order of the upper-cased names (as the
// platform's file system lists a folder), names that differ only in case in byte order.
#include <string>
#include <string_view>

namespace win {

// The path as it is on disk: separators made "/", and each component that does not exist
// with that exact spelling replaced by the one entry of its folder that matches it without
// regard to case (the first in name order when several do). Components that match nothing
// are kept as given, and so is everything after them, so the result also names files that
// are yet to be created. "", "." and ".." components are kept as they stand; a relative path
// is resolved from the current folder and stays relative. A path that exists as spelt is
// answered at once, with only its separators changed.
std::string ResolvePath(std::string_view path);

// Whether two file names are the same without regard to case.
bool SameFileName(std::string_view a, std::string_view b);
// Name order: negative, zero or positive as a sorts before, with or after b.
int CompareFileNames(std::string_view a, std::string_view b);

// Whether a file name matches a mask without regard to case: "*" stands for any run of
// characters (also none), "?" for exactly one character, any other character for itself.
// "*.*" matches every name, with or without a dot, as on the platform. An empty mask
// matches nothing.
bool MatchesMask(std::string_view name, std::string_view mask);

} // namespace win
