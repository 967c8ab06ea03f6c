/*
 * Lays text out in stages: the text is cut into paragraphs, each paragraph becomes glyphs with its
 * prefixes resolved, and the glyphs are cut into measured lines. Prefixes go before wrapping, so a
 * dropped "&" takes no width. Finding a line's end and building that line both start at x = 0 and
 * ask the same Advance, so they agree on where tabs fall.
 */
#include "platform/gdi/TextLayout.h"

#include "platform/gdi/FontMetrics.h"

namespace gdi {

namespace {

constexpr int32_t kTabStopChars = 8;

struct Glyph {
    char c;
    bool underline;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> Paragraphs(std::string_view text, UINT format) {
    if ((format & DT_SINGLELINE) != 0) return {text};
    std::vector<std::string_view> paragraphs;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        paragraphs.push_back(text.substr(start, i - start));
        // Steps over the second half of a CR LF pair, which is one break: "a\r\n\r\nb" gives "a",
        // an empty paragraph and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

// "&&" is one "&"; "&x" is x, underlined; a lone "&" at the end is dropped.
std::vector<Glyph> Glyphs(std::string_view paragraph, UINT format) {
    std::vector<Glyph> glyphs;
    bool prefixes = (format & DT_NOPREFIX) == 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (prefixes && paragraph[i] == '&') {
            if (++i == paragraph.size()) break;
            glyphs.push_back({paragraph[i], paragraph[i] != '&'});
            continue;
        }
        glyphs.push_back({paragraph[i], false});
    }
    return glyphs;
}

class LineMeasure {
public:
    LineMeasure(const TLogFont& font, UINT format)
        : font_(font), tabStop_(kTabStopChars * FontCharWidth(font, 'x')),
          expandTabs_((format & DT_EXPANDTABS) != 0) {}

    // The advance of a character that starts x pixels into its line.
    int32_t Advance(char c, int32_t x) const {
        // Runs to the next stop strictly beyond x: with stops every 48 pixels a tab at 50 is 46
        // wide, and one at 48 takes the full 48. Testing tabStop_ keeps a zero character width
        // from causing a division by zero.
        if (c == '\t' && expandTabs_ && tabStop_ > 0) return (x / tabStop_ + 1) * tabStop_ - x;
        return FontCharWidth(font_, static_cast<unsigned char>(c));
    }

    TextLine Line(const std::vector<Glyph>& glyphs, size_t from, size_t to) const {
        TextLine line;
        int32_t x = 0;
        for (size_t i = from; i < to; ++i) {
            char c = glyphs[i].c == '\t' && expandTabs_ ? ' ' : glyphs[i].c;
            if (glyphs[i].underline && line.Underline < 0) line.Underline = int32_t(i - from);
            // Measured from the original character, since c may already be the blank that stands
            // in for a tab.
            int32_t advance = Advance(glyphs[i].c, x);
            line.Text += c;
            line.Advances.push_back(advance);
            x += advance;
            if (!IsBlank(glyphs[i].c)) line.Width = x;
        }
        return line;
    }

private:
    const TLogFont& font_;
    int32_t tabStop_;
    bool expandTabs_;
};

// Where the next line ends when it starts at `from`: after the last word that fits, or before
// the first character that does not fit when no word does (at least one character).
size_t LineEnd(const std::vector<Glyph>& glyphs, size_t from, int32_t width, const LineMeasure& measure) {
    int32_t x = 0;
    size_t lastWordEnd = 0;
    for (size_t i = from; i < glyphs.size(); ++i) {
        int32_t advance = measure.Advance(glyphs[i].c, x);
        // Blanks may run past the width; only a word's character forces a break. With 6-pixel
        // characters and a width of 30, "aaa bbb" overflows at the second b and the line ends at
        // index 3. The test i > from lets a first character through however narrow the width;
        // without it LayoutText would loop forever.
        if (!IsBlank(glyphs[i].c) && x + advance > width && i > from)
            return lastWordEnd > from ? lastWordEnd : i;
        if (IsBlank(glyphs[i].c) && i > from && !IsBlank(glyphs[i - 1].c)) lastWordEnd = i;
        x += advance;
    }
    return glyphs.size();
}

} // namespace

std::vector<TextLine> LayoutText(std::string_view text, const TLogFont& font, UINT format, int32_t width) {
    LineMeasure measure(font, format);
    bool wrap = (format & DT_WORDBREAK) != 0 && (format & DT_SINGLELINE) == 0;
    std::vector<TextLine> lines;
    for (std::string_view paragraph : Paragraphs(text, format)) {
        std::vector<Glyph> glyphs = Glyphs(paragraph, format);
        if (!wrap) {
            lines.push_back(measure.Line(glyphs, 0, glyphs.size()));
            continue;
        }
        size_t from = 0;
        // The body runs before the test, so an empty paragraph still gives its line.
        do {
            size_t end = LineEnd(glyphs, from, width, measure);
            lines.push_back(measure.Line(glyphs, from, end));
            from = end;
            while (from < glyphs.size() && IsBlank(glyphs[from].c)) ++from;
        } while (from < glyphs.size());
    }
    return lines;
}

} // namespace gdi
