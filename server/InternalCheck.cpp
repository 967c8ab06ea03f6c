/*
 * Turns a failed check's text and source location into one message and throws it as
 * EInternalCheckFailed.
 */
#include "server/InternalCheck.h"

#include <string>
#include <string_view>

namespace plotwise {

void FailInternalCheck(const char* text, const std::source_location& where) {
    // Either slash counts: C:\src/server/A.cpp becomes A.cpp; a bare name stays whole.
    std::string_view file = where.file_name();
    if (const size_t slash = file.find_last_of("\\/"); slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    throw EInternalCheckFailed(std::string(text) + " (" + std::string(file) + ", line " +
                               std::to_string(where.line()) + ")");
}

} // namespace plotwise
