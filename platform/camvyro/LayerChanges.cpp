/*
 * Turns a TLayerChanges into one string of bytes and back. The field lists are templates that call
 * a visitor on their fields in turn: a TWriter appends them, a TReader fills them in, so both
 * directions share one order. Around the lists, encoder and decoder go through marks, layer,
 * apertures, tools, step-and-repeat entries and primitives in the same sequence. A failed read
 * sticks in the reader, so the decoder can run on and test for cut input at the end.
 */
#include "platform/camvyro/LayerChanges.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace camvyro {
namespace {

static_assert(std::endian::native == std::endian::little, "the hand-back is little-endian");

// Stored low byte first, 0x31434c43 becomes 43 4c 43 31, which reads CLC1 in a dump.
constexpr uint32_t kStartMark = 0x31434c43; // "CLC1"
constexpr uint32_t kEndMark = 0x444e4543;   // "CEND"

// The fields of each record, listed once for writing and reading alike.
template <class V> void LayerFields(V& v, TEngineLayer& l) {
    // The comma operator runs these calls left to right, so their order here is the order of the
    // bytes.
    v(l.Name), v(l.TypeName), v(l.Color), v(l.FlashColor), v(l.Off), v(l.Locked), v(l.DrawOrder);
    v(l.FileName), v(l.Negative), v(l.PhysicalOrder);
}
template <class V> void ApertureFields(V& v, TEngineAperture& a) {
    v(a.XExtent), v(a.YExtent), v(a.Shape), v(a.Diameter), v(a.SquareSize), v(a.Width), v(a.Height);
    v(a.CornerRadius), v(a.CornerWidth), v(a.Corners), v(a.OuterDiameter), v(a.InnerDiameter), v(a.Base);
    v(a.SpokeAngle), v(a.SpokeCount), v(a.SpokeWidth), v(a.AirGap), v(a.RingWidth), v(a.RingGap);
    v(a.RingCount), v(a.LineWidth), v(a.LineLength), v(a.MoireRotation), v(a.Flag), v(a.Value1);
    v(a.Value2), v(a.Rotation), v(a.CustomText);
}
template <class V> void ToolFields(V& v, TEngineTool& t) {
    v(t.Size), v(t.Comp), v(t.Feed), v(t.Speed), v(t.ZAxis), v(t.Tab), v(t.Plate), v(t.DCode), v(t.Comments);
    v(t.Used);
}
// Handles are the parent's to hand out.
template <class V> void PrimitiveFields(V& v, TEnginePrimitive& p) {
    // Adding or dropping a field here means recounting kSmallestPrimitive; too large a value there
    // would make Count refuse valid input.
    v(p.Block), v(p.Value1), v(p.Kind), v(p.DCode), v(p.Layer), v(p.ListItem), v(p.Step), v(p.SkipOutline);
    v(p.TextRecord), v(p.X), v(p.Y), v(p.DrawCode), v(p.HoleSpan), v(p.Value2), v(p.Notes), v(p.Part);
    v(p.RefDes), v(p.Net), v(p.Path), v(p.Points), v(p.PadstackNo), v(p.PlaneLayerNo), v(p.LayerType);
    v(p.DrcSizes), v(p.BlockIndex), v(p.Selected);
}

// Classes are kept out even when trivially copyable, so a std::array reaches its own branch and a
// plain struct cannot slip through as a field.
template <class T> constexpr bool kBlock = std::is_trivially_copyable_v<T> && !std::is_class_v<T>;
template <class T>
constexpr bool kBlockElement =
    std::is_same_v<T, TEngineVertex> || std::is_same_v<T, TEnginePoint> || std::is_same_v<T, int32_t>;
static_assert(std::is_trivially_copyable_v<TEngineVertex> && std::is_trivially_copyable_v<TEnginePoint>);

class TWriter {
public:
    explicit TWriter(std::string& out) : Out_(out) {}
    template <class T> void operator()(const T& value) {
        if constexpr (kBlock<T>) {
            Bytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Count(value.size());
            Bytes(value.data(), value.size());
        } else if constexpr (std::is_same_v<T, std::array<uint8_t, 16>>) {
            Bytes(value.data(), value.size());
        } else {
            static_assert(kBlockElement<typename T::value_type>);
            Count(value.size());
            Bytes(value.data(), value.size() * sizeof(typename T::value_type));
        }
    }
    void Count(size_t count) { (*this)(static_cast<uint32_t>(count)); }

private:
    void Bytes(const void* data, size_t size) { Out_.append(static_cast<const char*>(data), size); }
    std::string& Out_;
};

// Reads fields from bytes; once a read would pass the end, every later read fails too.
class TReader {
public:
    explicit TReader(std::string_view bytes) : Rest_(bytes) {}
    template <class T> void operator()(T& value) {
        // bool also satisfies kBlock, so this test must come first: copying a byte such as 2
        // straight into a bool is undefined.
        if constexpr (std::is_same_v<T, bool>) {
            uint8_t byte = 0; // any byte a child sent, not only 0 and 1
            Bytes(&byte, 1);
            value = byte != 0;
        } else if constexpr (kBlock<T>) {
            Bytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value.resize(Count(1));
            Bytes(value.data(), value.size());
        } else if constexpr (std::is_same_v<T, std::array<uint8_t, 16>>) {
            Bytes(value.data(), value.size());
        } else {
            using E = typename T::value_type;
            value.resize(Count(sizeof(E)));
            Bytes(value.data(), value.size() * sizeof(E));
        }
    }
    // A count of items at least smallest bytes each: 0, and the reader failed, when the bytes
    // left could not hold them.
    size_t Count(size_t smallest) {
        uint32_t count = 0;
        (*this)(count);
        // Dividing avoids the overflow a product could have. With 10 bytes left and 4-byte items
        // the limit is 2, so a count of 3 fails before anything is resized.
        if (count > Rest_.size() / smallest) Failed_ = true;
        return Failed_ ? 0 : count;
    }
    bool Ok() const { return !Failed_; }
    bool AtEnd() const { return Rest_.empty(); }

private:
    // A failed read leaves its target untouched; DecodeLayerChanges relies on that when it tests
    // the marks and the layer number.
    void Bytes(void* data, size_t size) {
        if (Failed_ || size > Rest_.size()) {
            Failed_ = true;
            return;
        }
        // An empty vector may give a null data pointer, which memcpy must not get even for size 0.
        if (size != 0) std::memcpy(data, Rest_.data(), size);
        Rest_.remove_prefix(size);
    }
    std::string_view Rest_;
    bool Failed_ = false;
};

// The fewest bytes an encoded aperture, tool, text and primitive take: their counted texts
// and arrays empty.
constexpr size_t kSmallestSlot = sizeof(int32_t) + sizeof(uint32_t);
// 16 for Block, 60 for the int32_t fields, 16 for X and Y, 28 for the seven counts and 1 for
// Selected: 121 bytes.
constexpr size_t kSmallestPrimitive =
    16 + 15 * sizeof(int32_t) + 2 * sizeof(double) + 7 * sizeof(uint32_t) + sizeof(bool);

// Aperture slots count from 0 and tool numbers from 1, hence the different range tests. Repeated
// slots are not rejected: both entries stay, in input order.
bool ReadSlots(TReader& reader, std::vector<std::pair<int32_t, TEngineAperture>>& apertures,
               std::vector<std::pair<int32_t, TEngineTool>>& tools) {
    apertures.resize(reader.Count(kSmallestSlot));
    for (auto& [slot, aperture] : apertures) {
        reader(slot);
        ApertureFields(reader, aperture);
        if (reader.Ok() && (slot < 0 || slot >= kApertureCount)) return false;
    }
    tools.resize(reader.Count(kSmallestSlot));
    for (auto& [number, tool] : tools) {
        reader(number);
        ToolFields(reader, tool);
        if (reader.Ok() && (number < 1 || number > kToolCount)) return false;
    }
    return reader.Ok();
}

// Near the encoded size of the primitives, which are nearly all of it: the text grows once.
size_t PrimitiveBytes(const std::vector<TEnginePrimitive>& primitives) {
    // The sum covers all seven counted fields of a primitive. It only sizes a reserve, so a wrong
    // figure costs regrowth, not correctness.
    size_t bytes = 0;
    for (const TEnginePrimitive& p : primitives)
        bytes += kSmallestPrimitive + p.TextRecord.size() + p.Notes.size() + p.Part.size() + p.RefDes.size() +
                 p.Path.size() * sizeof(TEngineVertex) + p.Points.size() * sizeof(TEnginePoint) +
                 p.DrcSizes.size() * sizeof(int32_t);
    return bytes;
}

} // namespace

std::string EncodeLayerChanges(const TLayerChanges& changes) {
    std::string out;
    out.reserve(PrimitiveBytes(changes.Primitives) + (size_t{1} << 16));
    TWriter writer(out);
    // The writer takes its values by const reference, so the cast does not lead to a write into
    // changes.
    TLayerChanges& c = const_cast<TLayerChanges&>(changes); // the field lists serve reading too
    writer(kStartMark), writer(c.LayerNo);
    LayerFields(writer, c.Layer);
    writer.Count(c.Apertures.size());
    for (auto& [slot, aperture] : c.Apertures) writer(slot), ApertureFields(writer, aperture);
    writer.Count(c.Tools.size());
    for (auto& [number, tool] : c.Tools) writer(number), ToolFields(writer, tool);
    writer.Count(c.StepRepeat.size());
    for (const std::string& entry : c.StepRepeat) writer(entry);
    writer.Count(c.Primitives.size());
    for (TEnginePrimitive& p : c.Primitives) PrimitiveFields(writer, p);
    writer(kEndMark);
    return out;
}

std::optional<TLayerChanges> DecodeLayerChanges(std::string_view bytes) {
    TReader reader(bytes);
    TLayerChanges changes;
    uint32_t mark = 0;
    reader(mark), reader(changes.LayerNo);
    // Input too short for the mark or the layer number leaves a 0 there, which fails here before
    // anything is sized.
    if (mark != kStartMark || changes.LayerNo < 1 || changes.LayerNo > kLayerCount) return std::nullopt;
    LayerFields(reader, changes.Layer);
    if (!ReadSlots(reader, changes.Apertures, changes.Tools)) return std::nullopt;
    changes.StepRepeat.resize(reader.Count(sizeof(uint32_t)));
    for (std::string& entry : changes.StepRepeat) reader(entry);
    // With 1210 bytes left at most 10 primitives pass; a count of 11 gives an empty vector and a
    // failed reader.
    changes.Primitives.resize(reader.Count(kSmallestPrimitive));
    for (TEnginePrimitive& p : changes.Primitives) PrimitiveFields(reader, p);
    reader(mark);
    // If the last read failed, mark still holds kStartMark. AtEnd() turns down bytes that follow
    // the end mark.
    if (!reader.Ok() || mark != kEndMark || !reader.AtEnd()) return std::nullopt;
    return changes;
}

} // namespace camvyro
