/*
 * Shortens a comma-separated list to a length limit without splitting an entry.
 */
#include "camdata/ListCut.h"

namespace dialogs {

std::string CutListAtWholeEntry(std::string_view List, size_t Limit) {
    if (List.size() <= Limit) return std::string(List);
    // The search includes position Limit, so an entry ending exactly there is kept: "10,12,7" with
    // Limit 5 gives "10,12". With no comma in reach the result is empty.
    const size_t comma = List.rfind(',', Limit);
    return comma == std::string_view::npos ? std::string() : std::string(List.substr(0, comma));
}

} // namespace dialogs
