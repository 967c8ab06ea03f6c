/*
 * Turns a board into text and back, one field to a line, with the board's own fields first and
 * then a section for each object. Handles are not kept across a save: a handle field is written as
 * the object's place on the board, counted from 1, and reading maps places to the handles of newly
 * created objects. Reading therefore goes in two stages, first parsing the whole text into plain
 * records, then replacing the board's contents, so malformed text leaves the board unchanged.
 */
#include "platform/boardmill/BoardFile.h"

#include "platform/boardmill/Editor.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Paths.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace boardmill {
namespace {

constexpr std::string_view kHeader = "BOARDMILL BOARD 1";
constexpr std::string_view kBoardLine = "board";
constexpr std::string_view kObjectLine = "object ";

// Control characters are escaped because a raw line feed inside a value would end its line. A line
// feed, code 10, becomes \x0A, and a backslash is doubled so that the reader can tell it from the
// start of an escape.
std::string EscapedText(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 32) {
            out += "\\x";
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

// Undoes EscapedText. A backslash must be followed by another one or by x and exactly two hex
// digits; anything else, such as a text ending in a single backslash, gives no value and makes the
// whole board unreadable.
std::optional<std::string> UnescapedText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x') {
            unsigned value = 0;
            auto [end, error] = std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16);
            if (error != std::errc() || end != text.data() + i + 4) return std::nullopt;
            out += char(value);
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Without a given precision, to_chars writes the shortest text that reads back as the same double,
// and it ignores the locale, so the decimal sign is a point everywhere.
std::string RealText(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// The letter before the colon keeps the type, so that 1 as an integer and 1 as a real come back as
// they were. A handle that is not among the places, such as an object on another board, is written
// as h:0, which reads back as none.
void WriteFields(std::string& out, const TFields& fields, const std::map<int64_t, int64_t>& places) {
    for (const auto& [name, value] : fields.Values) {
        out += name + "=";
        if (IsHandleField(name) && std::holds_alternative<int64_t>(value)) {
            auto it = places.find(std::get<int64_t>(value));
            out += "h:" + std::to_string(it == places.end() ? 0 : it->second);
        } else if (std::holds_alternative<int64_t>(value)) {
            out += "i:" + std::to_string(std::get<int64_t>(value));
        } else if (std::holds_alternative<double>(value)) {
            out += "r:" + RealText(std::get<double>(value));
        } else {
            out += "s:" + EscapedText(std::get<std::string>(value));
        }
        out += "\n";
    }
}

// The number must fill the whole text: an empty text or one with trailing characters, such as 12a,
// gives no value.
template <class Number> std::optional<Number> NumberText(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A field line's value; handles are still places on the board.
bool ReadField(std::string_view line, TFields& fields, std::vector<std::string>& handleFields) {
    // The first equals sign ends the name, so a text value may contain more of them. The shortest
    // line accepted here has nothing after the colon, which is valid for a text but fails for a
    // number.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0 || line.size() < equals + 3 ||
        line[equals + 2] != ':')
        return false;
    const std::string name(line.substr(0, equals));
    const char type = line[equals + 1];
    const std::string_view text = line.substr(equals + 3);
    if (type == 's') {
        auto value = UnescapedText(text);
        if (!value) return false;
        fields.Set(name, *value);
    } else if (type == 'r') {
        auto value = NumberText<double>(text);
        if (!value) return false;
        fields.Set(name, *value);
    } else if (type == 'i' || type == 'h') {
        auto value = NumberText<int64_t>(text);
        if (!value) return false;
        fields.Set(name, *value);
        if (type == 'h') handleFields.push_back(name);
    } else {
        return false;
    }
    return true;
}

// HandleFields names the fields whose value is still a place, so that ResolveHandles leaves plain
// integers alone.
struct TParsedObject {
    uint8_t Kind = 0;
    TFields Fields;
    std::vector<std::string> HandleFields;
};

struct TParsedBoard {
    TFields Fields;
    std::vector<std::string> HandleFields;
    std::vector<TParsedObject> Objects;
};

// Both opening lines must match exactly, so a carriage return at the end of the first one is
// enough to refuse the text. After them, one bad line, even an empty one, refuses it all.
std::optional<TParsedBoard> ParseBoard(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    if (!std::getline(in, line) || line != kBoardLine) return std::nullopt;
    TParsedBoard parsed;
    TFields* fields = &parsed.Fields;
    std::vector<std::string>* handles = &parsed.HandleFields;
    while (std::getline(in, line)) {
        if (line.starts_with(kObjectLine)) {
            auto kind = NumberText<int>(std::string_view(line).substr(kObjectLine.size()));
            if (!kind || *kind < 0 || *kind > 255) return std::nullopt;
            parsed.Objects.push_back(TParsedObject{uint8_t(*kind), {}, {}});
            // Field lines belong to the latest object from here on. Both pointers are set anew
            // after each push_back, because growing the vector can move the objects they pointed
            // into.
            fields = &parsed.Objects.back().Fields;
            handles = &parsed.Objects.back().HandleFields;
        } else if (!ReadField(line, *fields, *handles)) {
            return std::nullopt;
        }
    }
    return parsed;
}

// Places on the board (from 1) become the handles of the objects made for them.
void ResolveHandles(TFields& fields, const std::vector<std::string>& names,
                    const std::vector<int32_t>& handles) {
    // With handles 40 and 41, place 2 becomes 41, while place 0 or 3 becomes 0, meaning no object.
    for (const std::string& name : names) {
        const int64_t place = fields.Integer(name);
        fields.Set(name,
                   int64_t{place >= 1 && size_t(place) <= handles.size() ? handles[size_t(place - 1)] : 0});
    }
}

} // namespace

std::string BoardFileText(const TBoard& board) {
    std::map<int64_t, int64_t> places;
    // Places follow the order in which the objects were added: for objects 7 and 9, handle 7 gets
    // place 1 and handle 9 place 2.
    for (size_t i = 0; i < board.Objects.size(); ++i) places[board.Objects[i]] = int64_t(i + 1);
    std::string out = std::string(kHeader) + "\n" + std::string(kBoardLine) + "\n";
    WriteFields(out, board.Fields, places);
    for (int32_t handle : board.Objects) {
        const TBoardObject* object = TEditor::Instance().Object(handle);
        if (!object) continue;
        out += std::string(kObjectLine) + std::to_string(object->Kind) + "\n";
        WriteFields(out, object->Fields, places);
    }
    return out;
}

// Replaces the fields and objects of the board but keeps its handle and file name. Fields absent
// from the text are gone afterwards, not left at their old values.
bool ReadBoardFileText(std::string_view text, TBoard& board) {
    std::optional<TParsedBoard> parsed = ParseBoard(text);
    if (!parsed) return false;
    TEditor& editor = TEditor::Instance();
    // Loops over a copy, so that the walk does not depend on the board's own list while objects
    // are being destroyed.
    for (int32_t handle : std::vector<int32_t>(board.Objects)) editor.DestroyObject(handle);
    std::vector<int32_t> handles;
    for (TParsedObject& object : parsed->Objects) {
        const int32_t handle = editor.CreateObject(object.Kind);
        editor.Object(handle)->Fields = std::move(object.Fields);
        handles.push_back(handle);
    }
    board.Fields = std::move(parsed->Fields);
    ResolveHandles(board.Fields, parsed->HandleFields, handles);
    // Runs after all objects are created, because a field may name an object that comes later in
    // the text. Adding them in the order of the text keeps their places the same at the next save.
    for (size_t i = 0; i < handles.size(); ++i) {
        ResolveHandles(editor.Object(handles[i])->Fields, parsed->Objects[i].HandleFields, handles);
        editor.AddToBoard(board.Handle, handles[i]);
    }
    return true;
}

bool SaveBoardFile(const TBoard& board, const std::string& path) {
    return win::WriteFileAtomically(win::ResolvePath(path), BoardFileText(board));
}

bool LoadBoardFile(const std::string& path, TBoard& board) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened
    // answers false with the board untouched, and so does an empty one, which fails at the header.
    std::ifstream in(win::ResolvePath(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    return ReadBoardFileText(text.str(), board);
}

} // namespace boardmill
