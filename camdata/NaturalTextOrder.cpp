/*
 * Compares texts so that the numbers inside them sort by value. When both hold a digit, blanks are
 * dropped and each text is cut into alternating digit and non-digit runs; digit runs are padded to
 * one width, so comparing them as text gives numeric order. Other pairs are compared whole,
 * without regard to ASCII case.
 */
#include "camdata/NaturalTextOrder.h"

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

constexpr size_t kDigitRunWidth = 8;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The result is unsigned so that bytes above 127 sort after ASCII even where char is signed.
unsigned char Folded(char c) {
    return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
}
bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsDigit);
}

std::string WithoutBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != ' ') result.push_back(c);
    return result;
}

// One run of a text, a digit run brought to the fixed width (its last digits, zeros in front).
class TRunCutter {
public:
    // The cutter holds a view, so the text must outlive it.
    explicit TRunCutter(std::string_view text) : rest_(text) {}

    // "Layer12" yields "Layer", "00000012" and then an empty view for the end. A digit run is
    // returned from padded_ and is overwritten by this cutter's next digit run.
    std::string_view Next() {
        if (rest_.empty()) return {};
        bool digits = IsDigit(rest_.front());
        size_t n = 1;
        while (n < rest_.size() && IsDigit(rest_[n]) == digits) ++n;
        std::string_view run = rest_.substr(0, n);
        rest_.remove_prefix(n);
        if (!digits) return run;
        if (run.size() > kDigitRunWidth) run.remove_prefix(run.size() - kDigitRunWidth);
        std::fill(padded_, padded_ + kDigitRunWidth, '0');
        std::copy(run.begin(), run.end(), padded_ + kDigitRunWidth - run.size());
        return std::string_view(padded_, kDigitRunWidth);
    }

private:
    std::string_view rest_;
    char padded_[kDigitRunWidth] = {};
};

int32_t CompareRuns(std::string_view a, std::string_view b) {
    // Each text needs its own cutter, as two padded runs are compared at once.
    TRunCutter runsA(a), runsB(b);
    for (;;) {
        std::string_view runA = runsA.Next();
        std::string_view runB = runsB.Next();
        // "Layer2" and "Layer10" tie on "Layer", then "00000002" sorts before "00000010". A text
        // that ends first yields an empty run, which sorts ahead.
        int32_t result = CompareTextCI(runA, runB);
        if (result != 0 || (runA.empty() && runB.empty())) return result;
    }
}

} // namespace

int32_t CompareTextCI(std::string_view A, std::string_view B) {
    size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char a = Folded(A[i]), b = Folded(B[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    if (A.size() == B.size()) return 0;
    return A.size() < B.size() ? -1 : 1;
}

// Different texts can still compare as 0, as "a1" and "A 01" do.
int32_t NaturalCompareText(std::string_view A, std::string_view B) {
    if (A == B) return 0;
    // The blank-free strings are temporaries that live until CompareRuns returns, which keeps the
    // cutters' views valid.
    if (HasDigit(A) && HasDigit(B)) return CompareRuns(WithoutBlanks(A), WithoutBlanks(B));
    return CompareTextCI(A, B);
}

} // namespace dialogs
