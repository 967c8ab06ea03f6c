/*
 * Splits and joins list texts around kDxfListSeparator. The two are inverses only for lists
 * without empty entries, since splitting drops those.
 */
#include "dialogs/output/dxf/DxfListText.h"

#include "platform/camvyro/DxfImportInterface.h"

namespace dialogs {

std::vector<std::string> SplitDxfList(std::string_view Text) {
    const std::string_view separator = camvyro::kDxfListSeparator;
    std::vector<std::string> list;
    while (!Text.empty()) {
        const size_t at = Text.find(separator);
        const std::string_view entry = Text.substr(0, at);
        if (!entry.empty()) list.emplace_back(entry);
        // Continues after the separator, or ends the loop when none is left:
        // "a<NEXT><NEXT>b<NEXT>" gives "a" and "b".
        Text = at == std::string_view::npos ? std::string_view() : Text.substr(at + separator.size());
    }
    return list;
}

std::string JoinDxfList(const std::vector<std::string>& List) {
    std::string text;
    for (size_t i = 0; i < List.size(); ++i) {
        if (i > 0) text += camvyro::kDxfListSeparator;
        text += List[i];
    }
    return text;
}

} // namespace dialogs
