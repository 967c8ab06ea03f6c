#include "tools/formshots/FormShot.h"

#include <cctype>

namespace formshots {

namespace {

// A tab caption as part of a file name: "&Drill / Mill" gives "DrillMill".
std::string FileNamePart(const std::string& caption) {
    std::string part;
    for (const char c : caption)
        if (std::isalnum(static_cast<unsigned char>(c))) part += c;
    return part;
}

} // namespace

std::string FormShot::Name() const {
    const std::string page = FileNamePart(Page);
    return page.empty() ? ClassName : ClassName + "-" + page;
}

} // namespace formshots
