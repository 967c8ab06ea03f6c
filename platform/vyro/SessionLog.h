#pragma once
// The session log: one line for every call the host serves and every script step, in order.
// It is what a script leaves behind for whoever checks the session afterwards.
#include <string>
#include <string_view>
#include <vector>

namespace vyro {

class TSessionLog {
public:
    void Add(std::string line);
    const std::vector<std::string>& Lines() const { return Lines_; }
    // Writes every line so far; false when the file cannot be written.
    bool WriteTo(const std::string& fileName) const;

private:
    std::vector<std::string> Lines_;
};

// A text in double quotes with "\", the quote and line breaks escaped, so each entry stays
// one line whatever the text holds.
std::string Quoted(std::string_view text);

} // namespace vyro
