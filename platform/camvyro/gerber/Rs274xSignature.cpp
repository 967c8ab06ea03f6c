#include "platform/camvyro/gerber/Rs274xSignature.h"

namespace camvyro {
namespace {

// libgerbv's line buffer holds 200 bytes with its terminating zero.
constexpr size_t kLibgerbvLineBytes = 199;

struct TSigns {
    bool Aperture = false;   // %ADD
    bool Code = false;       // D0, D2, M0 or M2
    bool Star = false;       // *
    bool Coordinate = false; // the first X or the first Y of a line followed by a digit
    bool All() const { return Aperture && Code && Star && Coordinate; }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool FirstFollowedByDigit(std::string_view line, char letter) {
    const size_t at = line.find(letter);
    return at != std::string_view::npos && at + 1 < line.size() && IsDigit(line[at + 1]);
}

void Look(std::string_view line, TSigns& signs) {
    if (line.find('\0') != std::string_view::npos) return;
    const auto has = [&](std::string_view text) { return line.find(text) != std::string_view::npos; };
    signs.Aperture |= has("%ADD");
    signs.Code |= has("D0") || has("D2") || has("M0") || has("M2");
    signs.Star |= has("*");
    signs.Coordinate |= FirstFollowedByDigit(line, 'X') || FirstFollowedByDigit(line, 'Y');
}

} // namespace

bool ShowsRs274xSignature(std::string_view bytes, bool wholeFile) {
    TSigns signs;
    while (!bytes.empty() && !signs.All()) {
        const size_t end = bytes.find('\n');
        // A line cut by the end of the bytes is whole only at the end of the file.
        if (end == std::string_view::npos && !wholeFile) break;
        const size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
        if (length <= kLibgerbvLineBytes) Look(bytes.substr(0, length), signs);
        bytes.remove_prefix(length);
    }
    return signs.All();
}

} // namespace camvyro
