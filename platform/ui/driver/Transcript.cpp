/*
 * Joins the recorded lines into one text and searches them singly, so a fragment spanning two
 * recorded lines is not found.
 */
#include "platform/ui/driver/Transcript.h"

namespace ui::driver {

std::string TTranscript::Text() const {
    std::string text;
    for (const std::string& line : Lines_) text += line + "\n";
    return text;
}

bool TTranscript::Contains(std::string_view fragment) const {
    for (const std::string& line : Lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace ui::driver
