#pragma once
// One settings file in memory: its lines as they stand, so a write keeps every other line
// (comments, blank lines, spelling) intact, plus an index for the lookups.
//
// How lines read:
// - Blanks (spaces and tabs) around a line, a name or a value do not count.
// - "[name]" starts a section; the name ends at the first "]" (or the end of the line).
// - "key=value" is a key of the section above it; the key ends at the first "=".
// - A line starting with ";", a line without "=" or with an empty key, and keys above the
//   first section are kept but never read.
// - Sections and keys are found without regard to case. When a name occurs twice the first
//   occurrence wins: a later section of the same name is not read, nor a later key of the
//   same name in its section. Names are listed once each, in file order.
// - A value enclosed in one pair of double or single quotes is read without them.
// - A line holding a zero byte is not text (a file of another encoding, or one that a crash
//   filled with zeros): it is never read and a rewrite leaves it out; the document counts
//   as damaged (SettingsFileWriter.h keeps the old file). Lines may end in "\n" or "\r\n".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace win {

class IniDocument {
public:
    static IniDocument Parse(std::string_view text);

    // The file's text; lines end as the file's first line did ("\r\n" for a new file).
    std::string Text() const;
    // Whether a line of the parsed text was not text.
    bool Damaged() const { return damaged_; }

    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;

    // A key that exists keeps its line and spelling and gets the new value; a new key goes
    // after the last key of its section, a new section at the end of the file.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Every section of that name goes, with its lines.
    void EraseSection(std::string_view section);
    // Every line of that key in the section that is read goes.
    void DeleteKey(std::string_view section, std::string_view key);

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string Text;
        LineKind Kind = LineKind::Other;
        std::string Name;  // section name or key, trimmed
        std::string Value; // trimmed, quotes removed
    };
    struct SectionIndex {
        std::string Name;
        size_t Header = 0; // line of its first occurrence
        std::vector<std::string> KeyNames;
        std::unordered_map<std::string, std::string> Values; // by lower-cased key
    };

    static Line ParseLine(std::string_view raw);
    void Reindex();
    const SectionIndex* Find(std::string_view section) const;
    size_t SectionEnd(size_t header) const;
    // The index kept up to date for a key line just set or inserted at line; a line that did
    // not read as that key is indexed from scratch instead.
    void IndexKeyLine(size_t section, size_t line, std::string_view key, bool inserted);
    void AppendSection(std::string_view section, std::string_view key, std::string_view value);

    std::vector<Line> lines_;
    std::string eol_ = "\r\n";
    bool damaged_ = false;
    std::vector<SectionIndex> sections_; // in file order
    std::unordered_map<std::string, size_t> sectionByName_;
};

} // namespace win
