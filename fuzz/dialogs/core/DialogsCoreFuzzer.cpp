// The dialog core's pure pieces on arbitrary bytes: the natural order stays antisymmetric and in
// range, the parsers accept anything, and every aperture record, however wild its numbers,
// gives a bounded outline.
#include "camdata/NaturalTextOrder.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/controls/ApertureOutline.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Deals the fuzz input out as typed values, front to back, and goes on answering after the bytes
// have run out.
class TByteReader {
public:
    TByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <typename T> T Next() {
        T value{};
        // Takes what is left when that is less than a whole value; the remaining bytes stay zero.
        // With 3 bytes left, an int32_t gets those 3 and one zero byte, and later calls return 0.
        // Since used_ cannot pass size_, the subtraction does not wrap.
        size_t n = std::min(sizeof value, size_ - used_);
        std::memcpy(&value, data_ + used_, n);
        used_ += n;
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_, used_ = 0;
};

void CheckNaturalOrder(std::string_view a, std::string_view b) {
    // Compares the numbers themselves, not just their signs: an answer of 2 one way needs exactly
    // -2 the other way.
    if (dialogs::NaturalCompareText(a, b) != -dialogs::NaturalCompareText(b, a)) __builtin_trap();
    if (dialogs::NaturalCompareText(a, a) != 0) __builtin_trap();
}

// The results are dropped, as the point is only that the calls survive any text.
void RunParsers(std::string_view text) {
    double x, y;
    dialogs::ParseSizePair(text, x, y);
    int32_t n, m;
    dialogs::ParseIdPair(text, n, m);
    std::vector<double> values;
    // The last argument runs from -1 to 5 with the length: 7 characters give -1, 13 give 5.
    dialogs::SplitFloats(text, ",", values, static_cast<int32_t>(text.size() % 7) - 1);
    dialogs::DCodeNumberText(text);
    std::string part;
    dialogs::FileNamePart(text, static_cast<int32_t>(text.size() % 4), part);
}

// The order of the reads fixes which input bytes feed which field, so reordering them changes what
// saved inputs mean. The doubles are raw bits and may be NaN or infinite.
dialogs::TApertureRecord RecordFrom(TByteReader& in) {
    dialogs::TApertureRecord r;
    r.Shape = in.Next<uint8_t>() % 32;
    for (double* field :
         {&r.XExtent, &r.YExtent, &r.Rotation, &r.Diameter, &r.SquareSize, &r.Width, &r.Height,
          &r.CornerRadius, &r.CornerWidth, &r.OuterDiameter, &r.InnerDiameter, &r.Base, &r.SpokeAngle,
          &r.SpokeWidth, &r.AirGap, &r.RingWidth, &r.RingGap, &r.LineWidth, &r.LineLength})
        *field = in.Next<double>();
    r.Corners = in.Next<int16_t>();
    r.SpokeCount = in.Next<int32_t>();
    // The remainder keeps its sign, so negative counts down to -4095 are tried as well.
    r.RingCount = in.Next<int32_t>() % 4096; // the count is clamped; keep each run short
    return r;
}

// Traps when an outline exceeds its limits on figures, parts or points per figure; the extents are
// only computed, not checked.
void CheckOutline(const dialogs::TApertureRecord& r, int32_t viewportWidth, int32_t viewportHeight) {
    dialogs::TApertureOutline o = dialogs::BuildApertureOutline(r, viewportWidth, viewportHeight);
    if (o.Figures.size() > 4 || o.Parts.size() > 2 + dialogs::kMaxMoireRings) __builtin_trap();
    for (const dialogs::TOutlineFigure& f : o.Figures)
        if (f.Points.size() > dialogs::kPointSlotSize) __builtin_trap();
    double w, h;
    dialogs::ApertureExtents(r, w, h);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t cut = text.find('\x01');
    // "ab", 0x01, "cd" gives "ab" and "cd"; without a 0x01, a is the whole input and b is empty.
    std::string_view a = text.substr(0, cut), b = cut == std::string_view::npos ? "" : text.substr(cut + 1);
    CheckNaturalOrder(a, b);
    RunParsers(a);

    // Starts again at the first byte, so the same input serves both as text and as an aperture
    // record.
    TByteReader in(data, size);
    dialogs::TApertureRecord r = RecordFrom(in);
    CheckOutline(r, in.Next<int32_t>(), in.Next<int32_t>());
    return 0;
}
