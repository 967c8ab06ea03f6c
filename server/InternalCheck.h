#pragma once
// The plug-in's internal checks: a failed one raises an error whose message is the check's
// text followed by where it failed. Nothing in the plug-in catches it below the command's own
// entry, so it ends the running command after the clean-up on its way out.
#include <source_location>
#include <stdexcept>

namespace plotwise {

class EInternalCheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailInternalCheck(const char* text, const std::source_location& where);

inline void InternalCheck(bool condition, const char* text,
                          const std::source_location& where = std::source_location::current()) {
    if (!condition) FailInternalCheck(text, where);
}

} // namespace plotwise
