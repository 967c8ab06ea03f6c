/*
 * Collects the session's log lines in memory, writes them to a file as one text, and provides the
 * quoting that log entries use.
 */
#include "platform/vyro/SessionLog.h"

#include "platform/win/AtomicFile.h"

namespace vyro {

void TSessionLog::Add(std::string line) {
    Lines_.push_back(std::move(line));
}

bool TSessionLog::WriteTo(const std::string& fileName) const {
    std::string text;
    for (const std::string& line : Lines_) text += line + '\n';
    return win::WriteFileAtomically(fileName, text);
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // A backslash is doubled so that a typed \n, which becomes \\n, stays distinct from a real
        // line break, which becomes \n.
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    out += '"';
    return out;
}

} // namespace vyro
