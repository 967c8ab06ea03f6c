#pragma once
// The exceptions of the class library. Each carries its message as the platform shows it.
#include <stdexcept>
#include <string>

namespace ui {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// An operation the object's state does not allow (focusing a hidden control, showing a
// visible form modally).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A string list index out of range, or a duplicate refused.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be read or written.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// The user driver could not act as asked (no answer for a modal form, a click on a hidden
// control). Never shown as an error box: it ends the test or the script run.
class EDriverFailure : public std::logic_error {
public:
    explicit EDriverFailure(const std::string& message) : std::logic_error(message) {}
};

inline constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";
inline constexpr const char* kCannotShowModal = "Cannot make a visible window modal";

} // namespace ui
