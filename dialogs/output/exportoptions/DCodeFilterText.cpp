/*
 * Reads the typed list in one pass and marks the chosen D-codes with 1 in the caller's flag
 * vector. TReader holds the item being read, and each comma or the end of the text hands it to
 * SetRange.
 */
#include "dialogs/output/exportoptions/DCodeFilterText.h"

#include <algorithm>

namespace dialogs {
namespace {

// Numbers past the filter's end saturate, so an overlong one cannot wrap into range.
constexpr int64_t kSaturated = int64_t(kLastFilterDCode) + 1;

// Clamping both ends first makes an item wholly outside the filter an empty loop, as is a reversed
// range: 30-20 sets nothing.
void SetRange(int64_t from, int64_t to, std::vector<int32_t>& filter) {
    const int64_t first = std::max<int64_t>(from, kFirstFilterDCode);
    const int64_t last = std::min<int64_t>(to, kLastFilterDCode);
    for (int64_t dcode = first; dcode <= last; ++dcode) {
        const size_t index = size_t(dcode - kFirstFilterDCode);
        if (index < filter.size()) filter[index] = 1;
    }
}

struct TReader {
    std::vector<int32_t>& filter;
    int64_t number = 0, rangeStart = 0;
    bool haveNumber = false, inRange = false;

    void EndItem() {
        // A comma with no digits before it, or an empty text, has no number and sets nothing.
        if (haveNumber) SetRange(inRange ? rangeStart : number, number, filter);
        number = 0, haveNumber = false, inRange = false;
    }
};

} // namespace

bool ApplyDCodeFilterText(std::string_view Text, std::vector<int32_t>& Filter) {
    TReader r{Filter};
    char previous = '\0';
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c >= '0' && c <= '9') {
            // "99999" reaches 9999, then stops at 10001, which SetRange leaves out.
            r.number = std::min(r.number * 10 + (c - '0'), kSaturated);
            r.haveNumber = true;
        } else if (c == '-') {
            if (i == 0 || previous == '-') return false;
            r.rangeStart = r.number, r.number = 0, r.haveNumber = false, r.inRange = true;
        } else if (c == ',') {
            if (previous == ',') return false;
            r.EndItem();
        } else {
            return false;
        }
        previous = c;
    }
    r.EndItem();
    return true;
}

} // namespace dialogs
