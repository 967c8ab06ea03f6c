/*
 * Writes an output file through the atomic writer and, on failure, puts a readable prefix before
 * the writer's reason.
 */
#include "platform/camvyro/OutputFile.h"

#include "platform/win/AtomicFile.h"

namespace camvyro {

bool WriteOutputFile(const std::string& path, std::string_view text, std::string& reason) {
    if (win::WriteFileAtomically(path, text, reason)) return true;
    reason = "cannot write the file: " + reason;
    return false;
}

} // namespace camvyro
