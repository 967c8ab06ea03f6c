/*
 * Turns an engine document into lines of text and back. Each line after the header is a record: a
 * tag, then fields separated by tabs, with END as the last. One field list per record type serves
 * both the writer and the reader, so the order in those lists is the file format. Lines that
 * belong to an item follow it directly, and the reader attaches them to the item read last.
 * Loading parses the whole text into a separate document first, and only then replaces the target
 * and has the engine give its primitives new handles.
 */
#include "platform/camvyro/DocumentFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string_view>

namespace camvyro {
namespace {

// The fields of each record, listed once for writing and reading alike.
template <class V> void DocumentFields(V& v, TEngineDocument& d) {
    // Fields carry no names in the file, only their place, so moving, adding or removing one here
    // changes which value an existing file's field is read into. The same holds for the lists
    // below. Handle, PluginDocument and FileName are not among them: loading keeps those of the
    // target document.
    v(d.Units), v(d.CurrentAperture), v(d.EditorMode), v(d.ActiveTab), v(d.GridSnap), v(d.CurrentLayer);
    v(d.GerberType), v(d.OffsetX), v(d.OffsetY), v(d.CurrentStep), v(d.HasNetlist), v(d.InfoType);
    v(d.InfoTitle), v(d.Recording), v(d.MacroFile);
}
// Negative is not in this list, because it may be absent from a line; the layer writer and reader
// handle it themselves as the last field.
template <class V> void LayerFields(V& v, TEngineLayer& l) {
    v(l.Name), v(l.TypeName), v(l.Color), v(l.FlashColor), v(l.Off), v(l.Locked), v(l.DrawOrder),
        v(l.FileName);
}
template <class V> void ApertureFields(V& v, TEngineAperture& a) {
    v(a.XExtent), v(a.YExtent), v(a.Shape), v(a.Diameter), v(a.SquareSize), v(a.Width), v(a.Height);
    v(a.CornerRadius), v(a.CornerWidth), v(a.Corners), v(a.OuterDiameter), v(a.InnerDiameter), v(a.Base);
    v(a.SpokeAngle), v(a.SpokeCount), v(a.SpokeWidth), v(a.AirGap), v(a.RingWidth), v(a.RingGap),
        v(a.RingCount);
    v(a.LineWidth), v(a.LineLength), v(a.MoireRotation), v(a.Flag), v(a.Value1), v(a.Value2), v(a.Rotation);
    v(a.CustomText);
}
template <class V> void ToolFields(V& v, TEngineTool& t) {
    v(t.Size), v(t.Comp), v(t.Feed), v(t.Speed), v(t.ZAxis), v(t.Tab), v(t.Plate), v(t.DCode), v(t.Comments);
    v(t.Used);
}
// Path, Points and DrcSizes vary in length, so they are not fields of this line but get V, P and
// DRC lines after it.
template <class V> void PrimitiveFields(V& v, TEnginePrimitive& p) {
    v(p.Kind), v(p.DCode), v(p.Layer), v(p.ListItem), v(p.Step), v(p.SkipOutline), v(p.Value1), v(p.Value2);
    v(p.Block), v(p.TextRecord), v(p.X), v(p.Y), v(p.DrawCode), v(p.HoleSpan), v(p.Notes), v(p.Part);
    v(p.RefDes), v(p.Net), v(p.PadstackNo), v(p.PlaneLayerNo), v(p.BlockIndex), v(p.Selected);
}
template <class V> void VertexFields(V& v, TEngineVertex& x) {
    v(x.X), v(x.Y), v(x.Bulge), v(x.Code);
}
template <class V> void PointFields(V& v, TEnginePoint& x) {
    v(x.X), v(x.Y);
}
template <class V> void StepFields(V& v, TEngineStep& s) {
    v(s.Name), v(s.Nested);
}
template <class V> void DrcErrorFields(V& v, TEngineDrcError& e) {
    v(e.Check), v(e.Fixed), v(e.Text);
}
template <class V> void InfoFields(V& v, TEngineInfoLine& i) {
    v(i.Level), v(i.Text);
}
template <class V> void MacroFields(V& v, TMacroElement& m) {
    v(m.Kind), v(m.Name), v(m.Value);
}

// Tabs separate fields and line feeds end records, so neither may appear raw inside a text. The
// backslash is doubled so that a text holding a real backslash followed by t does not come back as
// a tab.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        // A character other than t, n or r stands for itself, which is how a doubled backslash
        // becomes a single one.
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Writes one line over its lifetime: the constructor puts the tag, each call adds a tab and a
// value, and the destructor ends the line. A temporary therefore writes a whole line in one
// statement, and two writers on the same text must not be alive at once, or their fields would
// mix.
class TLineWriter {
public:
    explicit TLineWriter(std::string& out, const char* tag) : Out(out) { Out += tag; }
    ~TLineWriter() { Out += '\n'; }
    template <class T> void operator()(const T& value) {
        Out += '\t';
        if constexpr (std::is_same_v<T, std::string>)
            Out += Escape(value);
        else if constexpr (std::is_same_v<T, bool>)
            Out += value ? '1' : '0';
        else if constexpr (std::is_floating_point_v<T>) {
            // Without a precision, to_chars gives the shortest digits that read back to the same
            // value. A double needs at most 24 characters, so the buffer is large enough.
            char buffer[40];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
            Out.append(buffer, end);
        } else if constexpr (std::is_same_v<T, std::array<uint8_t, 16>>) {
            // Two digits for each byte, so 10 becomes "0a" and 16 bytes make exactly the 32
            // characters the reader asks for.
            for (uint8_t b : value) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", b);
                Out += hex;
            }
        } else
            Out += std::to_string(value);
    }

private:
    std::string& Out;
};

// Thrown by the parsing code for bad input and caught in the two public readers, which turn it
// into false or an empty optional.
struct TMalformed : std::runtime_error {
    TMalformed() : std::runtime_error("malformed document file") {}
};

// The counterpart of the line writer: each call takes the next field and converts it by the type
// of the target. Running out of fields throws, and Done throws when some are left over, so a
// record must have exactly the fields its list names.
class TLineReader {
public:
    // The fields of one line after its tag; they point into the text being read.
    explicit TLineReader(const std::vector<std::string_view>& fields) : Fields(fields) {}
    template <class T> void operator()(T& value) {
        if (Next >= Fields.size()) throw TMalformed();
        const std::string_view field = Fields[Next++];
        if constexpr (std::is_same_v<T, std::string>)
            value = Unescape(field);
        else if constexpr (std::is_same_v<T, bool>)
            value = field == "1";
        else if constexpr (std::is_same_v<T, std::array<uint8_t, 16>>) {
            // The length is checked first, so that each of the 16 pairs below has its two digits.
            if (field.size() != 32) throw TMalformed();
            for (size_t i = 0; i < 16; ++i) Parse(field.substr(2 * i, 2), value[i], 16);
        } else
            Parse(field, value, 10);
    }
    void Done() const {
        if (Next != Fields.size()) throw TMalformed();
    }
    size_t Remaining() const { return Fields.size() - Next; }

private:
    // The whole field has to be the number: an empty field, "12x" or a value too large for the
    // type is malformed.
    template <class T> static void Parse(std::string_view field, T& value, int base) {
        std::from_chars_result r;
        if constexpr (std::is_floating_point_v<T>)
            r = std::from_chars(field.data(), field.data() + field.size(), value);
        else
            r = std::from_chars(field.data(), field.data() + field.size(), value, base);
        if (r.ec != std::errc() || r.ptr != field.data() + field.size()) throw TMalformed();
    }
    // A reference, so the caller's vector must outlive the reader and stay unchanged while it
    // reads.
    const std::vector<std::string_view>& Fields;
    size_t Next = 0;
};

// The fields of a line into fields, whose room is kept from line to line.
void SplitTabs(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    for (;;) {
        // There is always at least one field: an empty line gives one empty field, and "NET", a
        // tab and "A" give two.
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return;
        line.remove_prefix(tab + 1);
    }
}

// The field lists take their item by plain reference because the reader fills it through them. The
// writer takes each value as const, so the cast here does not lead to a change of the item.
template <class Item, class Fields>
void WriteRecord(std::string& out, const char* tag, const Item& item, Fields fields) {
    TLineWriter writer(out, tag);
    fields(writer, const_cast<Item&>(item));
}

// Fields of the item that are not in the list keep their defaults.
template <class Item, class Fields> Item ReadRecord(TLineReader& reader, Fields fields) {
    Item item;
    fields(reader, item);
    reader.Done();
    return item;
}

template <class T> T ReadValue(TLineReader& reader) {
    T value{};
    reader(value);
    reader.Done();
    return value;
}

void WritePrimitives(std::string& out, const TEngineDocument& document) {
    for (const TEnginePrimitive& p : document.Primitives) {
        WriteRecord(out, "PRIM", p, [](auto& v, TEnginePrimitive& x) { PrimitiveFields(v, x); });
        // These lines name no primitive. They belong to the PRIM line above them, so they must be
        // written before the next primitive.
        for (const TEngineVertex& x : p.Path)
            WriteRecord(out, "V", x, [](auto& v, TEngineVertex& y) { VertexFields(v, y); });
        for (const TEnginePoint& x : p.Points)
            WriteRecord(out, "P", x, [](auto& v, TEnginePoint& y) { PointFields(v, y); });
        // No DRC line stands for no sizes. This ends the turn for the primitive, so anything added
        // for each primitive has to go above it.
        if (p.DrcSizes.empty()) continue;
        TLineWriter writer(out, "DRC");
        for (int32_t size : p.DrcSizes) writer(size);
    }
    // Handles are given anew on loading, so the file refers to a primitive by its place in the
    // list: the third one is 2. A handle the document does not know becomes -1, which loading
    // turns into no primitive.
    const auto position = [&](int32_t handle) {
        auto it = document.PrimitiveAt.find(handle);
        return it == document.PrimitiveAt.end() ? -1 : static_cast<int64_t>(it->second);
    };
    if (document.OutlineHead) TLineWriter(out, "OUTLINE")(position(document.OutlineHead));
    for (int32_t handle : document.QueryObjects) TLineWriter(out, "QUERY")(position(handle));
}

} // namespace

std::string WriteDocumentText(const TEngineDocument& document) {
    std::string out = std::string(kDocumentFileHeader) + "\n";
    WriteRecord(out, "DOC", document, [](auto& v, TEngineDocument& d) { DocumentFields(v, d); });
    for (const auto& [name, value] : document.Switches) {
        TLineWriter writer(out, "SWITCH");
        writer(name), writer(value);
    }
    // Layers and tools are numbered from 1, apertures from 0. Unused ones are left out, so each
    // line carries its number as the first field.
    for (int32_t n = 1; n <= kLayerCount; ++n) {
        if (!document.Layers[n].InUse()) continue;
        TLineWriter writer(out, "LAYER");
        writer(n);
        LayerFields(writer, const_cast<TEngineLayer&>(document.Layers[n]));
        writer(document.Layers[n].Negative);
    }
    for (int32_t n = 0; n < kApertureCount; ++n) {
        // An aperture that is not defined is still written when it has a custom text, which would
        // otherwise be lost.
        if (!document.Apertures[n].Defined() && document.Apertures[n].CustomText.empty()) continue;
        TLineWriter writer(out, "APERTURE");
        writer(n);
        ApertureFields(writer, const_cast<TEngineAperture&>(document.Apertures[n]));
    }
    for (int32_t n = 1; n <= kToolCount; ++n) {
        const TEngineTool& tool = document.Tools[n];
        // A tool counts as unused only when both are 0; its other fields, such as Comments, are
        // then not saved.
        if (tool.Size == 0 && tool.DCode == 0) continue;
        TLineWriter writer(out, "TOOL");
        writer(n);
        ToolFields(writer, const_cast<TEngineTool&>(tool));
    }
    WritePrimitives(out, document);
    for (const std::string& block : document.Blocks) TLineWriter(out, "BLOCK")(block);
    for (const std::string& entry : document.StepRepeat) TLineWriter(out, "SR")(entry);
    for (const TEngineStep& step : document.Steps) {
        WriteRecord(out, "STEP", step, [](auto& v, TEngineStep& s) { StepFields(v, s); });
        // Inserts follow their own step for the same reason as the points of a primitive: the
        // reader adds them to the last step.
        for (const std::string& insert : step.Inserts) TLineWriter(out, "INSERT")(insert);
    }
    for (const std::string& net : document.Nets) TLineWriter(out, "NET")(net);
    for (const TEngineDrcError& e : document.DrcErrors)
        WriteRecord(out, "DRCERR", e, [](auto& v, TEngineDrcError& x) { DrcErrorFields(v, x); });
    for (const TEngineInfoLine& i : document.Info)
        WriteRecord(out, "INFO", i, [](auto& v, TEngineInfoLine& x) { InfoFields(v, x); });
    for (const TMacroElement& m : document.Macro)
        WriteRecord(out, "MACRO", m, [](auto& v, TMacroElement& x) { MacroFields(v, x); });
    // Lets the reader tell a complete text from one that was cut off between two records.
    out += "END\n";
    return out;
}

// Looks at the header line only; the records after it may still turn out malformed.
bool IsDocumentText(const std::string& text) {
    return text.starts_with(std::string(kDocumentFileHeader) + "\n");
}

namespace {

// What one text yields before the engine is involved. The outline and query objects stay positions
// here, since the primitives have no handles yet; -1 means no outline.
struct TParsed {
    TEngineDocument Document;
    std::vector<int64_t> QueryPositions;
    int64_t Outline = -1;
    bool Ended = false;
};

// A V, P or DRC line before the first PRIM has nothing to belong to and makes the text malformed.
TEnginePrimitive& LastPrimitive(TParsed& parsed) {
    if (parsed.Document.Primitives.empty()) throw TMalformed();
    return parsed.Document.Primitives.back();
}

// A record that numbers its item: the number first, then the item's fields.
template <class Item, size_t Count, class Fields>
void ReadNumbered(TLineReader& r, std::array<Item, Count>& items, int32_t first, Fields fields) {
    int32_t n = 0;
    r(n);
    // Checked before the array is touched: the number comes from the file, and the highest valid
    // index is Count - 1. The lower bound is tested first, so with first at 1 no negative number
    // reaches the cast.
    if (n < first || static_cast<size_t>(n) >= Count) throw TMalformed();
    fields(r, items[static_cast<size_t>(n)]);
    r.Done();
}

using TRecordReader = void (*)(TParsed&, TLineReader&);

// One reader per record tag.
const std::map<std::string, TRecordReader, std::less<>>& RecordReaders() {
    // Built on the first call and then shared. std::less<> allows a lookup by string_view without
    // making a string for each line, and the lambdas capture nothing, so they convert to plain
    // function pointers.
    static const std::map<std::string, TRecordReader, std::less<>> readers = {
        {"END", [](TParsed& p, TLineReader& r) { r.Done(), p.Ended = true; }},
        {"DOC", [](TParsed& p, TLineReader& r) { DocumentFields(r, p.Document), r.Done(); }},
        {"SWITCH",
         [](TParsed& p, TLineReader& r) {
             std::string name;
             int32_t value = 0;
             r(name), r(value), r.Done();
             // A name that occurs twice keeps the later value.
             p.Document.Switches[name] = value;
         }},
        {"LAYER",
         [](TParsed& p, TLineReader& r) {
             ReadNumbered(r, p.Document.Layers, 1, [](auto& v, TEngineLayer& x) {
                 LayerFields(v, x);
                 // A line that ends before this field leaves Negative at its default instead of
                 // being malformed.
                 if (v.Remaining() > 0) v(x.Negative);
             });
         }},
        {"TOOL",
         [](TParsed& p, TLineReader& r) {
             ReadNumbered(r, p.Document.Tools, 1, [](auto& v, auto& x) { ToolFields(v, x); });
         }},
        {"APERTURE",
         [](TParsed& p, TLineReader& r) {
             int32_t n = 0;
             r(n);
             // The number is read from the file, so it is tested before it serves as an index.
             if (!p.Document.ValidAperture(n)) throw TMalformed();
             ApertureFields(r, p.Document.Apertures[static_cast<size_t>(n)]), r.Done();
         }},
        {"PRIM",
         [](TParsed& p, TLineReader& r) {
             p.Document.Primitives.push_back(
                 ReadRecord<TEnginePrimitive>(r, [](auto& v, auto& x) { PrimitiveFields(v, x); }));
         }},
        {"V",
         [](TParsed& p, TLineReader& r) {
             LastPrimitive(p).Path.push_back(
                 ReadRecord<TEngineVertex>(r, [](auto& v, auto& x) { VertexFields(v, x); }));
         }},
        {"P",
         [](TParsed& p, TLineReader& r) {
             LastPrimitive(p).Points.push_back(
                 ReadRecord<TEnginePoint>(r, [](auto& v, auto& x) { PointFields(v, x); }));
         }},
        {"DRC",
         [](TParsed& p, TLineReader& r) {
             // The line holds any number of sizes. Each pass adds a place and reads into it, until
             // no field is left, so Done is not needed here.
             TEnginePrimitive& primitive = LastPrimitive(p);
             while (r.Remaining() > 0) primitive.DrcSizes.push_back(0), r(primitive.DrcSizes.back());
         }},
        {"OUTLINE", [](TParsed& p, TLineReader& r) { p.Outline = ReadValue<int64_t>(r); }},
        {"QUERY", [](TParsed& p, TLineReader& r) { p.QueryPositions.push_back(ReadValue<int64_t>(r)); }},
        {"BLOCK", [](TParsed& p, TLineReader& r) { p.Document.Blocks.push_back(ReadValue<std::string>(r)); }},
        {"SR",
         [](TParsed& p, TLineReader& r) { p.Document.StepRepeat.push_back(ReadValue<std::string>(r)); }},
        {"STEP",
         [](TParsed& p, TLineReader& r) {
             p.Document.Steps.push_back(
                 ReadRecord<TEngineStep>(r, [](auto& v, auto& x) { StepFields(v, x); }));
         }},
        {"INSERT",
         [](TParsed& p, TLineReader& r) {
             // An INSERT line needs a STEP before it.
             if (p.Document.Steps.empty()) throw TMalformed();
             p.Document.Steps.back().Inserts.push_back(ReadValue<std::string>(r));
         }},
        {"NET", [](TParsed& p, TLineReader& r) { p.Document.Nets.push_back(ReadValue<std::string>(r)); }},
        {"DRCERR",
         [](TParsed& p, TLineReader& r) {
             p.Document.DrcErrors.push_back(
                 ReadRecord<TEngineDrcError>(r, [](auto& v, auto& x) { DrcErrorFields(v, x); }));
         }},
        {"INFO",
         [](TParsed& p, TLineReader& r) {
             p.Document.Info.push_back(
                 ReadRecord<TEngineInfoLine>(r, [](auto& v, auto& x) { InfoFields(v, x); }));
         }},
        {"MACRO",
         [](TParsed& p, TLineReader& r) {
             p.Document.Macro.push_back(
                 ReadRecord<TMacroElement>(r, [](auto& v, auto& x) { MacroFields(v, x); }));
         }},
    };
    return readers;
}

// Reads every record after the header line; throws TMalformed on a bad one or a missing END.
TParsed ParseDocument(const std::string& text) {
    TParsed parsed;
    std::string_view rest = text;
    // Both callers have checked the header, so a line feed is found. Without one, npos + 1 wraps
    // to 0 and nothing would be removed.
    rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1)); // the header line
    std::vector<std::string_view> fields;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // A last line without a line feed takes all that is left, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Nothing may follow END, not even an empty line.
        if (parsed.Ended) throw TMalformed();
        SplitTabs(line, fields);
        auto reader = RecordReaders().find(fields.front());
        // An unknown tag, which includes the empty one of a blank line, rejects the whole text
        // rather than being skipped.
        if (reader == RecordReaders().end()) throw TMalformed();
        // The tag goes, so that the reader starts at the item's first field and Done counts only
        // those.
        fields.erase(fields.begin());
        TLineReader r(fields);
        reader->second(parsed, r);
    }
    if (!parsed.Ended) throw TMalformed();
    return parsed;
}

} // namespace

// Replaces the document's content with that of the text. Until parsing has succeeded the document
// is not touched, so after false it is as it was before.
bool ReadDocumentText(TEngine& engine, TEngineDocument& document, const std::string& text) {
    if (!IsDocumentText(text)) return false;
    TParsed parsed;
    try {
        parsed = ParseDocument(text);
    } catch (const TMalformed&) {
        return false;
    }
    // Taken out of the parsed document because each has to enter through AddPrimitive, which gives
    // it its handle; left in, they would be in the list twice.
    std::vector<TEnginePrimitive> primitives = std::move(parsed.Document.Primitives);
    parsed.Document.Primitives.clear();
    // The document stays the same one to its users: its handle, plug-in document and file name
    // survive the assignment below.
    parsed.Document.Handle = document.Handle;
    parsed.Document.PluginDocument = document.PluginDocument;
    parsed.Document.FileName = document.FileName;
    // Has to come before the assignment, while the document still holds the primitives to be
    // cleared.
    engine.ClearPrimitives(document);
    document = std::move(parsed.Document);
    std::vector<int32_t> handles;
    // Added in file order, so handles[i] belongs to the primitive at position i.
    for (TEnginePrimitive& p : primitives) handles.push_back(engine.AddPrimitive(document, std::move(p)));
    // With 5 primitives, position 2 gives the third handle, while -1 and 5 give 0.
    const auto handleAt = [&](int64_t position) {
        return position >= 0 && static_cast<size_t>(position) < handles.size()
                   ? handles[static_cast<size_t>(position)]
                   : 0;
    };
    document.OutlineHead = handleAt(parsed.Outline);
    // Positions that lead to no primitive are dropped, so no 0 gets into the list.
    for (int64_t position : parsed.QueryPositions)
        if (int32_t handle = handleAt(position)) document.QueryObjects.push_back(handle);
    return true;
}

// Parses without an engine: the primitives are not given handles, and the outline and query
// positions are discarded with the rest of the parse result.
std::optional<TEngineDocument> ParseDocumentText(const std::string& text) {
    if (!IsDocumentText(text)) return std::nullopt;
    try {
        return std::move(ParseDocument(text).Document);
    } catch (const TMalformed&) {
        return std::nullopt;
    }
}

} // namespace camvyro
