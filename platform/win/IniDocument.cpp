/*
 * Turns settings text into classified lines with an index over them, and edits both together.
 * Parse splits the text, ParseLine classifies each line, and Reindex builds the tables that Value,
 * SectionNames and KeyNames read. Edits change lines_ first and the index after: SetValue patches
 * it where it can, while EraseSection and DeleteKey rebuild it. Text writes from lines_ alone, so
 * the index has to match the lines after an edit, Header positions included.
 */
#include "platform/win/IniDocument.h"

#include "platform/win/AsciiCase.h"

namespace win {
namespace {

// Only one pair comes off, so ""a"" becomes "a"; a lone quote character is shorter than a pair and
// stays.
std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
        return value.substr(1, value.size() - 2);
    return value;
}

bool IsText(std::string_view line) {
    return line.find('\0') == std::string_view::npos;
}

} // namespace

IniDocument::Line IniDocument::ParseLine(std::string_view raw) {
    Line line{std::string(raw), LineKind::Other, {}, {}};
    std::string_view trimmed = TrimBlanks(raw);
    if (trimmed.empty() || trimmed.front() == ';' || !IsText(raw)) return line;
    if (trimmed.front() == '[') {
        line.Kind = LineKind::Section;
        // Without a "]" find answers npos, and npos - 1 is still long enough for substr to take
        // the rest of the line.
        line.Name = TrimBlanks(trimmed.substr(1, trimmed.find(']') - 1));
        return line;
    }
    size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return line;
    std::string_view key = TrimBlanks(trimmed.substr(0, equals));
    if (key.empty()) return line;
    line.Kind = LineKind::Key;
    line.Name = key;
    line.Value = WithoutQuotes(TrimBlanks(trimmed.substr(equals + 1)));
    return line;
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    bool first = true;
    while (!text.empty()) {
        size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        bool crlf = !raw.empty() && raw.back() == '\r';
        if (crlf) raw.remove_suffix(1);
        // A first line without a newline says nothing about line ends, so eol_ then keeps its
        // default.
        if (first && newline != std::string_view::npos) doc.eol_ = crlf ? "\r\n" : "\n";
        first = false;

        doc.damaged_ = doc.damaged_ || !IsText(raw);
        doc.lines_.push_back(ParseLine(raw));
    }
    doc.Reindex();
    return doc;
}

void IniDocument::Reindex() {
    sections_.clear();
    sectionByName_.clear();
    SectionIndex* current = nullptr; // the section being read; null above the first one and in repeats
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.Kind == LineKind::Section) {
            auto [it, added] = sectionByName_.try_emplace(LowerAscii(line.Name), sections_.size());
            current = nullptr;
            if (added) {
                sections_.push_back(SectionIndex{line.Name, i, {}, {}});
                // Pushing may move the vector's elements, so the pointer is taken afresh after
                // each push.
                current = &sections_.back();
            }
        } else if (line.Kind == LineKind::Key && current != nullptr) {
            if (current->Values.try_emplace(LowerAscii(line.Name), line.Value).second)
                current->KeyNames.push_back(line.Name);
        }
    }
}

std::string IniDocument::Text() const {
    std::string text;
    for (const Line& line : lines_)
        if (IsText(line.Text)) text.append(line.Text).append(eol_);
    return text;
}

const IniDocument::SectionIndex* IniDocument::Find(std::string_view section) const {
    auto it = sectionByName_.find(LowerAscii(section));
    return it == sectionByName_.end() ? nullptr : &sections_[it->second];
}

size_t IniDocument::SectionEnd(size_t header) const {
    size_t end = header + 1;
    while (end < lines_.size() && lines_[end].Kind != LineKind::Section) ++end;
    return end;
}

// The view points into the index, so it must not be used after the document is edited or
// destroyed.
std::optional<std::string_view> IniDocument::Value(std::string_view section, std::string_view key) const {
    const SectionIndex* found = Find(section);
    if (found == nullptr) return std::nullopt;
    auto it = found->Values.find(LowerAscii(key));
    if (it == found->Values.end()) return std::nullopt;
    return std::string_view(it->second);
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const SectionIndex& section : sections_) names.push_back(section.Name);
    return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    const SectionIndex* found = Find(section);
    return found ? found->KeyNames : std::vector<std::string>();
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const SectionIndex* found = Find(section);
    if (found == nullptr) {
        AppendSection(section, key, value);
        return;
    }
    const size_t index = static_cast<size_t>(found - sections_.data());
    size_t end = SectionEnd(found->Header);
    size_t insertAt = found->Header + 1;
    for (size_t i = found->Header + 1; i < end; ++i) {
        Line& line = lines_[i];
        if (line.Kind != LineKind::Key) continue;
        if (EqualsNoCase(line.Name, key)) {
            // The line is rebuilt from the name and the new value alone: " Width = 5" set to 7
            // becomes "Width=7". Later repeats of the key stay as they are, still unread.
            line = ParseLine(line.Name + "=" + std::string(value));
            IndexKeyLine(index, i, key, false);
            return;
        }
        // Ends up just past the last key, so comments and blank lines after it stay below the new
        // one. With the header at 4 and keys at 5 and 6, the new key goes in at 7; in a section
        // without keys, at 5.
        insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  ParseLine(std::string(key) + "=" + std::string(value)));
    IndexKeyLine(index, insertAt, key, true);
}

// Settings are stored many keys at a time, so a set changes the index where it must instead of
// building it again from every line.
void IniDocument::IndexKeyLine(size_t section, size_t line, std::string_view key, bool inserted) {
    const Line& set = lines_[line];
    // A line may read back as something other than what was asked: key "a=b" gives a line named
    // "a". Patching the index under the wrong name could override an earlier key, so all lines are
    // read again.
    if (set.Kind != LineKind::Key || !EqualsNoCase(set.Name, key)) {
        Reindex();
        return;
    }
    // The insertion moved every header at or below it down by one: after an insert at 7, a header
    // that was at 7 is at 8. SetValue and DeleteKey find their lines through Header.
    if (inserted)
        for (SectionIndex& later : sections_)
            if (later.Header >= line) ++later.Header;
    SectionIndex& index = sections_[section];
    auto [entry, added] = index.Values.insert_or_assign(LowerAscii(set.Name), set.Value);
    if (added) index.KeyNames.push_back(set.Name);
}

void IniDocument::AppendSection(std::string_view section, std::string_view key, std::string_view value) {
    lines_.push_back(ParseLine("[" + std::string(section) + "]"));
    lines_.push_back(ParseLine(std::string(key) + "=" + std::string(value)));
    const Line& header = lines_[lines_.size() - 2];
    // A section name such as "a]b" reads back as "a", which may already exist, so it cannot simply
    // be added to the index.
    if (header.Kind != LineKind::Section || !EqualsNoCase(header.Name, section) ||
        sectionByName_.contains(LowerAscii(header.Name))) {
        Reindex();
        return;
    }
    sectionByName_.emplace(LowerAscii(header.Name), sections_.size());
    sections_.push_back(SectionIndex{header.Name, lines_.size() - 2, {}, {}});
    IndexKeyLine(sections_.size() - 1, lines_.size() - 1, key, false);
}

void IniDocument::EraseSection(std::string_view section) {
    for (size_t i = 0; i < lines_.size();) {
        // After an erase i stays put, since the line that followed the section has moved there and
        // may be another header of the same name.
        if (lines_[i].Kind == LineKind::Section && EqualsNoCase(lines_[i].Name, section))
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i),
                         lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(i)));
        else
            ++i;
    }
    Reindex();
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    const SectionIndex* found = Find(section);
    if (found == nullptr) return;
    size_t end = SectionEnd(found->Header);
    // Going backwards, an erase shifts only lines already visited, so end needs no update. Every
    // repeat has to go, or the next one would become the first and be read.
    for (size_t i = end; i-- > found->Header + 1;)
        if (lines_[i].Kind == LineKind::Key && EqualsNoCase(lines_[i].Name, key))
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    Reindex();
}

} // namespace win
