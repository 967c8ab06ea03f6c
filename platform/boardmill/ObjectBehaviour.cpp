/*
 * Carries out the object calls on the named fields that each object holds in the editor. A call
 * finds the fields by handle with FieldsOf, then passes its pointer arguments with their field
 * names to the Exchange helpers, where the mode sets the direction: kRead fills the caller's
 * variables, a write stores them. The Query calls that take a mode therefore also change objects.
 * Calls that use the same field name on one object share the value. The object's kind is not
 * compared with the call, so a caller must pass a handle of the fitting kind.
 */
#include "platform/boardmill/ObjectBehaviour.h"

#include <algorithm>
#include <charconv>

namespace boardmill {
namespace {

// Null for an unknown handle, which callers turn into kFailed or no action. The pointer leads into
// the editor's own object, so it must not be kept beyond the object's life.
TFields* FieldsOf(int32_t handle) {
    TBoardObject* object = Editor().Object(handle);
    return object ? &object->Fields : nullptr;
}

// Two digits a byte, high half first: 0xA5 gives "A5", and 28 bytes give 56 digits. All zeros give
// an empty text, which tells ExchangeVertices to store no field.
std::string HexText(const std::array<uint8_t, 28>& bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; })) return {};
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

// The reverse of HexText. The bytes start as zeros, so an empty text gives back the all-zero
// record. A short text fills what it can: for "0A1" the first byte becomes 0x0A, and the lone last
// digit is ignored because the loop needs both digits of a pair.
std::array<uint8_t, 28> HexBytes(const std::string& text) {
    std::array<uint8_t, 28> bytes{};
    for (size_t i = 0; i < bytes.size() && 2 * i + 1 < text.size(); ++i)
        std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
    return bytes;
}

// A polygon keeps its SegmentCount + 1 vertices, at most kPcbPolygonVertices.
int32_t StoredVertexCount(int64_t segmentCount) {
    // An outline of 4 segments has 5 vertices; a count of 0 or below has none. The limit is
    // applied in 64 bits, before the cast could cut off a large count.
    return segmentCount > 0 ? int32_t(std::min<int64_t>(segmentCount + 1, kPcbPolygonVertices)) : 0;
}

// Moves the segment count and, if vertices is given, the vertex records. On a read the array must
// have room for kPcbPolygonVertices records; on a write it must hold as many as the new count
// calls for.
void ExchangeVertices(uint8_t mode, TFields& fields, int32_t* segmentCount, TPcbVertexRecord* vertices) {
    // The count goes first because the number of vertices is taken from the stored field: on a
    // write that is already the new count.
    Exchange(mode, fields, "SegmentCount", segmentCount);
    // With no array the count alone is exchanged, and stored vertices stay as they are.
    if (!vertices) return;
    const int32_t count = StoredVertexCount(fields.Integer("SegmentCount"));
    if (mode == kRead) {
        // Every slot is filled, those past the count with empty records, so the caller sees no
        // leftovers from an earlier read.
        for (int32_t i = 0; i < kPcbPolygonVertices; ++i) {
            const std::string name = IndexedField("Vertex", i);
            vertices[i] = i < count ? TPcbVertexRecord{uint8_t(fields.Integer(name + ".Kind")),
                                                       int32_t(fields.Integer(name + ".X")),
                                                       int32_t(fields.Integer(name + ".Y")),
                                                       HexBytes(fields.Text(name + ".Rest"))}
                                    : TPcbVertexRecord{};
        }
        return;
    }
    // Old vertices go first; otherwise a polygon cut from 5 vertices to 4 would keep the fields of
    // Vertex4. The prefix takes every field that starts with "Vertex", so no other polygon field
    // may be named that way.
    std::erase_if(fields.Values, [](const auto& entry) { return entry.first.starts_with("Vertex"); });
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = IndexedField("Vertex", i);
        fields.Set(name + ".Kind", int64_t{vertices[i].Kind});
        fields.Set(name + ".X", int64_t{vertices[i].X});
        fields.Set(name + ".Y", int64_t{vertices[i].Y});
        // All-zero bytes are left out, and HexBytes turns the empty text back into zeros.
        if (std::string rest = HexText(vertices[i].Rest); !rest.empty()) fields.Set(name + ".Rest", rest);
    }
}

} // namespace

// The new object is on no board; PcbApi_AddObjectToContainer puts it on one.
int32_t TObjectBehaviour::PcbApi_CreateObject(uint8_t kind) {
    return Editor().CreateObject(kind);
}

// A rule is an object of kind kObjectRule whose own sort stands in the field RuleKind. The lookup
// needs no check, as the handle was made one line earlier.
int32_t TObjectBehaviour::PcbApi_CreateRuleObject(uint8_t ruleKind) {
    const int32_t handle = Editor().CreateObject(kObjectRule);
    Editor().Object(handle)->Fields.Set("RuleKind", int64_t{ruleKind});
    return handle;
}

// An object already on that board also gives kDone; kFailed means that one of the handles is
// unknown.
int32_t TObjectBehaviour::PcbApi_AddObjectToContainer(int32_t board, int32_t object) {
    return Editor().AddToBoard(board, object) ? kDone : kFailed;
}

// Fails when the object is not on this very board. It is taken off, not destroyed, and its handle
// stays good.
int32_t TObjectBehaviour::PcbApi_DeleteObjectFromContainer(int32_t board, int32_t object) {
    return Editor().RemoveFromBoard(board, object) ? kDone : kFailed;
}

// Gives the kind byte whole, with the high bit that CreateIterator ignores; 0 stands for an
// unknown handle.
uint8_t TObjectBehaviour::PcbApi_GetObjectIdFromObjectHandle(int32_t object) {
    const TBoardObject* found = Editor().Object(object);
    return found ? found->Kind : 0;
}

// With an unknown object nothing is written to the caller's variable, and no result reports it, so
// the caller should set a value beforehand.
void TObjectBehaviour::PcbApi_GetObjectBitField2(uint8_t mode, int32_t object, uint8_t* field) {
    if (TFields* fields = FieldsOf(object)) Exchange(mode, *fields, "FlagsB", field);
}

void TObjectBehaviour::PcbApi_GetObjectBitField3(uint8_t mode, int32_t object, uint16_t* field) {
    if (TFields* fields = FieldsOf(object)) Exchange(mode, *fields, "FlagsC", field);
}

// Gives the lower corner in a and b and the upper one in c and d, whichever way round the ends are
// stored: X=100 and X2=40 give a=40 and c=100. An object without X2 or Y2 has no extent on that
// axis. Width, size, radius and rotation play no part. Each of the four pointers may be null.
int32_t TObjectBehaviour::PcbApi_QueryObjectBoundingRectangle(int32_t object, int32_t* a, int32_t* b,
                                                              int32_t* c, int32_t* d) {
    TFields* fields = FieldsOf(object);
    if (!fields) return kFailed;
    const int64_t x = fields->Integer("X"), y = fields->Integer("Y");
    const int64_t x2 = fields->Has("X2") ? fields->Integer("X2") : x;
    const int64_t y2 = fields->Has("Y2") ? fields->Integer("Y2") : y;
    if (a) *a = int32_t(std::min(x, x2));
    if (b) *b = int32_t(std::min(y, y2));
    if (c) *c = int32_t(std::max(x, x2));
    if (d) *d = int32_t(std::max(y, y2));
    return kDone;
}

// Nothing is redrawn; the answer just tells whether the object exists.
int32_t TObjectBehaviour::PcbApi_QueryObjectGraphicallyInvalidate(int32_t object) {
    return FieldsOf(object) ? kDone : kFailed;
}

// Exchanges the common fields alone, whatever the kind. Here second comes before byte in the
// parameters, while ExchangeCommon takes byte first, so the order in the call below is meant to
// differ.
int32_t TObjectBehaviour::PcbApi_QueryPrimitive(uint8_t mode, int32_t object, uint16_t* flagsA,
                                                uint16_t* word, uint8_t* layer, int32_t* net, int32_t* second,
                                                uint8_t* byte) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return f ? kDone : kFailed;
}

// Works in two steps, as the via, fill, arc, text and pad calls do: the common fields are
// exchanged if the object exists, then ExchangeFields handles the track's own and gives the
// result. ExchangeCommon takes a reference, hence the test before it; ExchangeFields is passed f
// even when null and answers for that case.
int32_t TObjectBehaviour::PcbApi_QueryTrack(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                            uint8_t* layer, int32_t* net, uint8_t* byte, int32_t* second,
                                            int32_t* x, int32_t* y, int32_t* x2, int32_t* y2, int32_t* width,
                                            int32_t* intA, int32_t* intB, int32_t* intC) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return ExchangeFields(mode, f, Named("X", x), Named("Y", y), Named("X2", x2), Named("Y2", y2),
                          Named("Width", width), Named("IntA", intA), Named("IntB", intB),
                          Named("IntC", intC));
}

// Size is the one diameter for both axes, which PcbApi_QueryPadOrViaSizeOnLayer falls back on.
// StartLayer and EndLayer are kept beside the common layer field and do not change it.
int32_t TObjectBehaviour::PcbApi_QueryVia(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                          uint8_t* layer, int32_t* net, uint8_t* byte, int32_t* second,
                                          int32_t* x, int32_t* y, int32_t* size, int32_t* holeSize,
                                          uint8_t* startLayer, uint8_t* endLayer) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return ExchangeFields(mode, f, Named("X", x), Named("Y", y), Named("Size", size),
                          Named("HoleSize", holeSize), Named("StartLayer", startLayer),
                          Named("EndLayer", endLayer));
}

// X, Y and X2, Y2 are the two corners that the bounding rectangle is made from; Rotation is kept
// separately and does not turn them.
int32_t TObjectBehaviour::PcbApi_QueryFill(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                           uint8_t* layer, int32_t* net, uint8_t* byte, int32_t* second,
                                           int32_t* x, int32_t* y, int32_t* x2, int32_t* y2, int32_t* intA,
                                           double* rotation) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return ExchangeFields(mode, f, Named("X", x), Named("Y", y), Named("X2", x2), Named("Y2", y2),
                          Named("IntA", intA), Named("Rotation", rotation));
}

// The arc has no X2 or Y2 of its own here, so its bounding rectangle is the point X, Y.
int32_t TObjectBehaviour::PcbApi_QueryArc(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                          uint8_t* layer, int32_t* net, uint8_t* byte, int32_t* second,
                                          int32_t* x, int32_t* y, int32_t* radius, double* startAngle,
                                          double* endAngle, int32_t* lineWidth, int32_t* intA) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return ExchangeFields(mode, f, Named("X", x), Named("Y", y), Named("Radius", radius),
                          Named("StartAngle", startAngle), Named("EndAngle", endAngle),
                          Named("LineWidth", lineWidth), Named("IntA", intA));
}

// Names such as IntB also occur in tracks and pads. They do not clash, as each object has its own
// fields, but a name must keep its meaning within one kind.
int32_t TObjectBehaviour::PcbApi_QueryText(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                           uint8_t* layer, int32_t* net, uint8_t* byte, int32_t* second,
                                           int32_t* x, int32_t* y, int32_t* size, int32_t* textInt,
                                           double* rotation, uint8_t* textByte, TPcbShortString* text,
                                           int32_t* width, int32_t* intB, int32_t* intC) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return ExchangeFields(mode, f, Named("X", x), Named("Y", y), Named("Size", size),
                          Named("TextInt", textInt), Named("Rotation", rotation), Named("TextByte", textByte),
                          Named("Text", text), Named("Width", width), Named("IntB", intB),
                          Named("IntC", intC));
}

// SizeX, SizeY and Shape are the values for the whole pad. A layer with values of its own, set by
// PcbApi_SetPadSizeOnLayer or PcbApi_SetPadShapeOnLayer, keeps them when these change.
int32_t TObjectBehaviour::PcbApi_QueryPad(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                          uint8_t* layer, int32_t* net, uint8_t* byte, int32_t* second,
                                          int32_t* x, int32_t* y, int32_t* sizeX, int32_t* sizeY,
                                          int32_t* intA, int32_t* intB, int32_t* intC, int32_t* intD,
                                          int32_t* holeSize, uint8_t* shape, uint8_t* byteA, uint8_t* byteB,
                                          TPcbShortString* name, uint8_t* byteC, uint8_t* byteD,
                                          double* rotation) {
    TFields* f = FieldsOf(object);
    if (f) ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, second);
    return ExchangeFields(mode, f, Named("X", x), Named("Y", y), Named("SizeX", sizeX), Named("SizeY", sizeY),
                          Named("IntA", intA), Named("IntB", intB), Named("IntC", intC), Named("IntD", intD),
                          Named("HoleSize", holeSize), Named("Shape", shape), Named("ByteA", byteA),
                          Named("ByteB", byteB), Named("Name", name), Named("ByteC", byteC),
                          Named("ByteD", byteD), Named("Rotation", rotation));
}

// The mode is just stored; the shape and size lookups by layer go by which fields exist and do not
// consult it.
int32_t TObjectBehaviour::PcbApi_QueryPadStackMode(uint8_t mode, int32_t object, uint8_t* stackMode) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("StackMode", stackMode));
}

// Takes the first that applies: the layer's own shape, 1 for a via, the pad's overall Shape. For
// layer 5 the own shape is the field "Layer5.Shape". A null shape pointer turns the call into a
// test that the object exists.
int32_t TObjectBehaviour::PcbApi_QueryPadOrViaShapeOnLayer(int32_t object, uint8_t layer, uint8_t* shape) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    const std::string name = LayerField(layer, "Shape");
    // The object is known to exist here, since its fields were found above.
    const bool isVia = Editor().Object(object)->Kind == 3;
    if (shape) *shape = uint8_t(f->Has(name) ? f->Integer(name) : isVia ? 1 : f->Integer("Shape"));
    return kDone;
}

// Each axis is looked up on its own, so a layer with just SizeX takes its height from the whole
// pad. A via has one Size for both: with 600 stored and no layer fields, both axes answer 600.
int32_t TObjectBehaviour::PcbApi_QueryPadOrViaSizeOnLayer(int32_t object, uint8_t layer, int32_t* sizeX,
                                                          int32_t* sizeY) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    const std::string nameX = LayerField(layer, "SizeX"), nameY = LayerField(layer, "SizeY");
    const bool isVia = Editor().Object(object)->Kind == 3;
    const int64_t ownX = f->Integer(isVia ? "Size" : "SizeX"), ownY = f->Integer(isVia ? "Size" : "SizeY");
    if (sizeX) *sizeX = int32_t(f->Has(nameX) ? f->Integer(nameX) : ownX);
    if (sizeY) *sizeY = int32_t(f->Has(nameY) ? f->Integer(nameY) : ownY);
    return kDone;
}

// From now on this layer answers with its own shape, even if it equals the pad's. Other layers are
// untouched.
int32_t TObjectBehaviour::PcbApi_SetPadShapeOnLayer(int32_t object, uint8_t layer, uint8_t shape) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    f->Set(LayerField(layer, "Shape"), int64_t{shape});
    return kDone;
}

// Sets both axes, so after this call neither falls back to the overall size on that layer.
int32_t TObjectBehaviour::PcbApi_SetPadSizeOnLayer(int32_t object, uint8_t layer, int32_t sizeX,
                                                   int32_t sizeY) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    f->Set(LayerField(layer, "SizeX"), int64_t{sizeX});
    f->Set(LayerField(layer, "SizeY"), int64_t{sizeY});
    return kDone;
}

// The values array must have kPcbPadCacheValues entries, as the count is fixed here and not passed
// by the caller.
int32_t TObjectBehaviour::PcbApi_QueryPadCache(uint8_t mode, int32_t pad, int32_t* values) {
    TFields* f = FieldsOf(pad);
    return ExchangeFields(mode, f, NamedArray("Cache", values, kPcbPadCacheValues));
}

// PlaneConnect is kept for each layer, but CacheLast once for the pad: a value written with layer
// 2 is also what a read with layer 3 returns.
int32_t TObjectBehaviour::PcbApi_QueryPadConnectToLayer(uint8_t mode, int32_t pad, uint8_t layer,
                                                        uint8_t* connect, int32_t* last) {
    TFields* f = FieldsOf(pad);
    if (!f) return kFailed;
    Exchange(mode, *f, LayerField(layer, "PlaneConnect"), connect);
    Exchange(mode, *f, "CacheLast", last);
    return kDone;
}

// Names its fields one by one because it takes just the word and net of the common set. Each end
// has a point and a layer: X, Y with FromLayer, and X2, Y2 with ToLayer.
int32_t TObjectBehaviour::PcbApi_QueryFromTo(uint8_t mode, int32_t object, uint16_t* word, int32_t* x,
                                             int32_t* y, uint8_t* fromLayer, int32_t* x2, int32_t* y2,
                                             uint8_t* toLayer, int32_t* net) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("Word", word), Named("X", x), Named("Y", y),
                          Named("FromLayer", fromLayer), Named("X2", x2), Named("Y2", y2),
                          Named("ToLayer", toLayer), Named("Net", net));
}

// Holds three texts and a value in place of the points, layers and net of PcbApi_QueryFromTo.
int32_t TObjectBehaviour::PcbApi_QueryManualFromTo(uint8_t mode, int32_t object, uint16_t* word,
                                                   TPcbShortString* textA, TPcbShortString* textB,
                                                   TPcbShortString* textC, int32_t* value) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("Word", word), Named("TextA", textA), Named("TextB", textB),
                          Named("TextC", textC), Named("Value", value));
}

// The layer is stored as "Layer", the name CreateIterator filters on, so changing it decides which
// later iterators find the object.
int32_t TObjectBehaviour::PcbApi_QueryCoordinate(uint8_t mode, int32_t object, uint16_t* flagsA,
                                                 uint16_t* word, uint8_t* byte, int32_t* x, int32_t* y,
                                                 uint8_t* layer, int32_t* values) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("FlagsA", flagsA), Named("Word", word), Named("Byte", byte),
                          Named("X", x), Named("Y", y), Named("Layer", layer),
                          NamedArray("Value", values, kPcbCoordinateValues));
}

// The values array must hold five entries; trailing is a separate field and not a sixth one.
int32_t TObjectBehaviour::PcbApi_QueryDimension(uint8_t mode, int32_t object, uint16_t* flagsA,
                                                uint16_t* word, uint8_t* byte, int32_t* x, int32_t* y,
                                                int32_t* valueA, int32_t* valueB, uint8_t* layer,
                                                int32_t* values, int32_t* trailing) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("FlagsA", flagsA), Named("Word", word), Named("Byte", byte),
                          Named("X", x), Named("Y", y), Named("ValueA", valueA), Named("ValueB", valueB),
                          Named("Layer", layer), NamedArray("Value", values, 5), Named("Trailing", trailing));
}

// The "Ext." prefix keeps these arrays apart from the Value fields that PcbApi_QueryDimension
// stores on the same object. A null record is no error: the call then just confirms that the
// object exists.
int32_t TObjectBehaviour::PcbApi_QueryExtDimension(uint8_t mode, int32_t object,
                                                   TPcbDimensionExtRecord* fields) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    if (!fields) return kDone;
    ExchangeArray(mode, *f, "Ext.Byte", fields->Bytes.data(), int32_t(fields->Bytes.size()));
    ExchangeArray(mode, *f, "Ext.Value", fields->Values.data(), int32_t(fields->Values.size()));
    ExchangeArray(mode, *f, "Ext.Text", fields->Texts.data(), int32_t(fields->Texts.size()));
    return kDone;
}

// The count sets the range of indexes that PcbApi_References_At accepts.
int32_t TObjectBehaviour::PcbApi_References_Count(int32_t object, int32_t* count) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    if (count) *count = int32_t(f->Integer("ReferenceCount"));
    return kDone;
}

// The range check holds for writes too, so a write changes a reference within the count but cannot
// append one. With a count of 2, index 1 reaches "Reference1.A" to "Reference1.D" and index 2
// fails.
int32_t TObjectBehaviour::PcbApi_References_At(uint8_t mode, int32_t object, int32_t index, int32_t* a,
                                               int32_t* b, int32_t* c, int32_t* d) {
    TFields* f = FieldsOf(object);
    if (!f || index < 0 || index >= f->Integer("ReferenceCount")) return kFailed;
    const std::string name = IndexedField("Reference", index);
    Exchange(mode, *f, name + ".A", a);
    Exchange(mode, *f, name + ".B", b);
    Exchange(mode, *f, name + ".C", c);
    Exchange(mode, *f, name + ".D", d);
    return kDone;
}

// Fails before anything is exchanged if the object is unknown, so the steps after the test can use
// f freely.
int32_t TObjectBehaviour::PcbApi_QueryPolygon(uint8_t mode, int32_t object, uint16_t* flagsA, uint16_t* word,
                                              uint8_t* layer, int32_t* net, uint8_t* byte, uint8_t* byte1,
                                              uint8_t* byte2, uint8_t* byte3, int32_t* valueA,
                                              int32_t* valueB, uint8_t* byteA, uint8_t* byteB, int32_t* value,
                                              uint8_t* polygonMode, int32_t* segmentCount,
                                              TPcbVertexRecord* vertices) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    // ExchangeCommon has a place for a second value that this call has no argument for; a typed
    // null fills it.
    int32_t* noSecond = nullptr;
    ExchangeCommon(mode, *f, flagsA, word, layer, net, byte, noSecond);
    ExchangeVertices(mode, *f, segmentCount, vertices);
    return ExchangeFields(mode, f, Named("Byte1", byte1), Named("Byte2", byte2), Named("Byte3", byte3),
                          Named("ValueA", valueA), Named("ValueB", valueB), Named("ByteA", byteA),
                          Named("ByteB", byteB), Named("Value", value), Named("PolygonMode", polygonMode));
}

// A component has no net argument, so the common fields are named singly under the same names as
// elsewhere. NameText and SecondText are integers, unlike Text, which is a string.
int32_t TObjectBehaviour::PcbApi_QueryComponent(uint8_t mode, int32_t object, uint16_t* flagsA,
                                                uint16_t* word, uint8_t* layer, uint8_t* byte,
                                                int32_t* nameText, int32_t* secondText, TPcbShortString* text,
                                                uint8_t* byteA, uint8_t* byteB, int32_t* x, int32_t* y,
                                                int32_t* value, double* rotation, uint8_t* byteC) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("FlagsA", flagsA), Named("Word", word), Named("Layer", layer),
                          Named("Byte", byte), Named("NameText", nameText), Named("SecondText", secondText),
                          Named("Text", text), Named("ByteA", byteA), Named("ByteB", byteB), Named("X", x),
                          Named("Y", y), Named("Value", value), Named("Rotation", rotation),
                          Named("ByteC", byteC));
}

// The array must have kPcbComponentExValues entries; they are kept under "Ex" names, apart from
// the fields of PcbApi_QueryComponent.
int32_t TObjectBehaviour::PcbApi_QueryComponentEx(uint8_t mode, int32_t object, int32_t* values) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, NamedArray("Ex", values, kPcbComponentExValues));
}

// The links array must have kPcbSourceLinks strings.
int32_t TObjectBehaviour::PcbApi_QueryComponentSourceLinks(uint8_t mode, int32_t object,
                                                           TPcbShortString* links) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, NamedArray("SourceLink", links, kPcbSourceLinks));
}

// This is a field of the component and has nothing to do with the object's Kind, which stays as it
// was created.
int32_t TObjectBehaviour::PcbApi_QueryComponentKind(uint8_t mode, int32_t object, uint8_t* kind) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("ComponentKind", kind));
}

int32_t TObjectBehaviour::PcbApi_QueryComponentChannelOffset(uint8_t mode, int32_t object, int32_t* offset) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("ChannelOffset", offset));
}

int32_t TObjectBehaviour::PcbApi_QueryNet(uint8_t mode, int32_t object, uint16_t* word, TPcbShortString* name,
                                          uint8_t* byte, int32_t* value) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("Word", word), Named("Name", name), Named("Byte", byte),
                          Named("Value", value));
}

// Covers the class's own values; its members are reached through the three member calls below.
int32_t TObjectBehaviour::PcbApi_QueryClass(uint8_t mode, int32_t object, uint16_t* word, uint8_t* byteA,
                                            uint8_t* byteB, TPcbShortString* name) {
    TFields* f = FieldsOf(object);
    return ExchangeFields(mode, f, Named("Word", word), Named("ByteA", byteA), Named("ByteB", byteB),
                          Named("Name", name));
}

// Indexes run from 0 to MemberCount - 1, in the order the members were added. A null name just
// tests whether the index is in use.
int32_t TObjectBehaviour::PcbApi_GetMemberFromClassAt(int32_t object, int32_t index, TPcbShortString* name) {
    TFields* f = FieldsOf(object);
    if (!f || index < 0 || index >= f->Integer("MemberCount")) return kFailed;
    if (name) *name = PcbShortString(f->Text(IndexedField("Member", index)));
    return kDone;
}

// Appends at the current count: the first name becomes "Member0" and the count 1, the next
// "Member1" and the count 2. A name already in the class is added again.
int32_t TObjectBehaviour::PcbApi_AddMemberToClass(int32_t object, TPcbShortString* name) {
    TFields* f = FieldsOf(object);
    if (!f || !name) return kFailed;
    const int64_t count = f->Integer("MemberCount");
    f->Set(IndexedField("Member", int32_t(count)), PcbText(*name));
    f->Set("MemberCount", count + 1);
    return kDone;
}

int32_t TObjectBehaviour::PcbApi_RemoveAllMembersFromClass(int32_t object) {
    TFields* f = FieldsOf(object);
    if (!f) return kFailed;
    // The prefix also matches MemberCount, so the count goes with the names and the class is again
    // like a new one, where the next name becomes "Member0". Any other field of a class that began
    // with "Member" would be lost here too.
    std::erase_if(f->Values, [](const auto& entry) { return entry.first.starts_with("Member"); });
    return kDone;
}

} // namespace boardmill
