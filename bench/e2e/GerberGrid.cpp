// gerber_grid COPIES IN OUT: writes an RS-274-X layer holding COPIES copies of IN's body laid
// out on a grid (as many columns as rows, or one more), each copy shifted by whole board widths.
// The header (format, units, aperture and macro definitions, comments) is written once; later
// copies repeat every other extended statement (polarity, step-and-repeat) and every data
// block with its X and Y shifted; the file ends with the one M02.
// Absolute coordinates only: a layer in incremental notation is refused.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TBlock {
    bool Extended; // a %...% statement, with its percent signs
    std::string Text;
};

// Extended statements between percent signs, data blocks up to and including their '*'.
std::vector<TBlock> SplitBlocks(const std::string& file) {
    std::vector<TBlock> blocks;
    for (size_t at = 0; at < file.size();) {
        const char c = file[at];
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        const bool extended = c == '%';
        const size_t end = extended ? file.find('%', at + 1) : file.find('*', at);
        const size_t stop = end == std::string::npos ? file.size() : end + 1;
        blocks.push_back({extended, file.substr(at, stop - at)});
        at = stop;
    }
    return blocks;
}

struct TFormat {
    bool TrailingOmitted = false;
    int Digits = 6; // integer plus decimal digits of a coordinate
};

std::optional<TFormat> FormatOf(const std::vector<TBlock>& blocks) {
    for (const TBlock& block : blocks) {
        const size_t fs = block.Text.find("FS");
        if (!block.Extended || fs != 1) continue;
        const std::string& t = block.Text;
        if (t.find('I', fs) != std::string::npos && t.find('I', fs) < t.find('X', fs)) return std::nullopt;
        TFormat format;
        format.TrailingOmitted = t.size() > 3 && t[3] == 'T';
        const size_t x = t.find('X', fs);
        if (x != std::string::npos && x + 2 < t.size()) format.Digits = (t[x + 1] - '0') + (t[x + 2] - '0');
        return format;
    }
    return TFormat{};
}

bool IsCoordinateLetter(char c) {
    return c == 'X' || c == 'Y';
}

// A coordinate's value in units of the last digit.
int64_t ReadValue(std::string_view digits, const TFormat& format) {
    bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    std::string padded(digits);
    if (format.TrailingOmitted) padded.resize(size_t(std::max<int>(format.Digits, int(padded.size()))), '0');
    const int64_t value = padded.empty() ? 0 : std::stoll(padded);
    return negative ? -value : value;
}

std::string WriteValue(int64_t value, const TFormat& format) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (format.TrailingOmitted) {
        if (int(digits.size()) > format.Digits)
            throw std::runtime_error("the grid does not fit the file's format");
        digits.insert(0, size_t(format.Digits) - digits.size(), '0');
    }
    return (value < 0 ? "-" : "") + digits;
}

// Calls visit(letter, value) for every X and Y of a data block; answers the block rewritten by
// it, with missing coordinates added where add says so.
template <class Visit>
std::string RewriteBlock(const std::string& block, const TFormat& format, Visit visit) {
    std::string out;
    out.reserve(block.size() + 8);
    for (size_t i = 0; i < block.size();) {
        const char c = block[i];
        if (!IsCoordinateLetter(c)) {
            out += c, ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < block.size() &&
               (std::isdigit(static_cast<unsigned char>(block[j])) || block[j] == '-' || block[j] == '+'))
            ++j;
        out += c;
        out +=
            WriteValue(visit(c, ReadValue(std::string_view(block).substr(i + 1, j - i - 1), format)), format);
        i = j;
    }
    return out;
}

bool IsComment(const std::string& block) {
    return block.rfind("G04", 0) == 0 || block.rfind("G4 ", 0) == 0;
}
bool IsEnd(const std::string& block) {
    return block == "M02*" || block == "M00*" || block == "M2*" || block == "M0*";
}
// Definitions and settings that hold for the whole file: written with the first copy only.
bool IsFileWide(const std::string& block) {
    static const char* const kNames[] = {"FS", "MO", "AD", "AM", "IP", "IN", "LN",
                                         "OF", "SF", "AS", "IR", "MI", "TF"};
    for (const char* name : kNames)
        if (block.compare(1, 2, name) == 0) return true;
    return false;
}

struct TExtent {
    int64_t MinX = INT64_MAX, MinY = INT64_MAX, MaxX = INT64_MIN, MaxY = INT64_MIN;
};

TExtent ExtentOf(const std::vector<TBlock>& blocks, const TFormat& format) {
    TExtent e;
    for (const TBlock& block : blocks) {
        if (block.Extended || IsComment(block.Text)) continue;
        RewriteBlock(block.Text, format, [&](char letter, int64_t v) {
            (letter == 'X' ? e.MinX : e.MinY) = std::min(letter == 'X' ? e.MinX : e.MinY, v);
            (letter == 'X' ? e.MaxX : e.MaxY) = std::max(letter == 'X' ? e.MaxX : e.MaxY, v);
            return v;
        });
    }
    if (e.MinX > e.MaxX) e.MinX = e.MaxX = 0;
    if (e.MinY > e.MaxY) e.MinY = e.MaxY = 0;
    return e;
}

bool HasCoordinates(const std::string& block) {
    return std::any_of(block.begin(), block.end(), IsCoordinateLetter);
}

// One copy's data block: X and Y shifted; the copy's first block with coordinates also names
// the one it leaves out, whose modal value would otherwise be the previous copy's.
std::string ShiftedBlock(const std::string& block, const TFormat& format, int64_t dx, int64_t dy,
                         bool& first) {
    std::string out =
        RewriteBlock(block, format, [&](char letter, int64_t v) { return v + (letter == 'X' ? dx : dy); });
    if (!first || !HasCoordinates(block)) return out;
    first = false;
    if (block.find('X') == std::string::npos) out.insert(out.find('Y'), "X" + WriteValue(dx, format));
    if (block.find('Y') == std::string::npos) {
        const size_t afterX = out.find_first_not_of("0123456789-+", out.find('X') + 1);
        out.insert(afterX, "Y" + WriteValue(dy, format));
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::cerr << "usage: gerber_grid COPIES IN OUT\n";
        return 2;
    }
    const int copies = std::atoi(argv[1]);
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "gerber_grid: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<TBlock> blocks = SplitBlocks(text.str());
    const std::optional<TFormat> format = FormatOf(blocks);
    if (!format) {
        std::cerr << "gerber_grid: incremental coordinates are not supported\n";
        return 1;
    }
    try {
        const TExtent e = ExtentOf(blocks, *format);
        const int64_t pitchX = (e.MaxX - e.MinX) * 11 / 10 + 1, pitchY = (e.MaxY - e.MinY) * 11 / 10 + 1;
        const int columns = int(std::ceil(std::sqrt(double(copies))));
        std::ofstream out(argv[3], std::ios::binary);
        for (int copy = 0; copy < copies; ++copy) {
            const int64_t dx = pitchX * (copy % columns), dy = pitchY * (copy / columns);
            bool first = copy > 0;
            for (const TBlock& block : blocks) {
                if (block.Extended) {
                    if (copy == 0 || !IsFileWide(block.Text)) out << block.Text << '\n';
                } else if (IsEnd(block.Text)) {
                    continue;
                } else if (IsComment(block.Text)) {
                    if (copy == 0) out << block.Text << '\n';
                } else {
                    out << (copy == 0 ? block.Text : ShiftedBlock(block.Text, *format, dx, dy, first))
                        << '\n';
                }
            }
        }
        out << "M02*\n";
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "gerber_grid: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
