/*
 * Turns one line-format template into a scan format, a shape keyword and a count of the numbers to
 * read. ParseLineFormat first resets the result and checks the template as a whole by text search,
 * then TTemplateScanner walks it once from left to right and appends to the scan format piece by
 * piece. Both add to the same message list, and no problem ends the work early. The result can
 * therefore be partly filled when messages were added, so a caller has to look at the messages
 * before it uses the scan format.
 */
#include "dialogs/output/apertures/LineFormatParser.h"

#include "camdata/ApertureShapes.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr char kQuote = '"';
// S is left out because Token handles it on its own: it skips a word and yields no number.
constexpr std::string_view kOneLetterTokens = "ABCDHRW";
// A two-letter token passes when its first letter is in this set and its second in kSecondLetters.
// The two are tested independently, so a letter added to either set admits a whole row of pairs.
constexpr std::string_view kFirstLetters = "ACDHILNORS";
constexpr std::string_view kSecondLetters = "ADGILORSW";
constexpr std::string_view kSizeTokens[] = {"<ID>", "<OD>", "<W>", "<H>", "<B>", "<SS>", "<DI>", "<LL>"};
constexpr const char* kOneLetterList = "... - use one of <A>, <D>, <W>, <H>, <B>, <C>, <R>";
constexpr const char* kTwoLetterList = "... - use one of <ID>, <OD>, <DI>, <SS>, <CR>, <CW>, <SA>, <NS>, "
                                       "<SW>, <AG>, <RW>, <RG>, <NR>, <LL>, <LW>";
constexpr const char* kAllTokensList =
    " - use one of <A>, <D>, <ID>, <OD>, <W>, <H>, <DI>, <SS>, <B>, <CR>, <CW>, "
    "<C>, <SA>, <NS>, <SW>, <AG>, <RW>, <RG>, <NR>, <LL>, <LW>, <R>";
constexpr const char* kShortTokensList = " - use one of <A>, <D>, <I>, <M>, <O>, <R>, <S>, <T>, <X>, <Y>";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool OneOf(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// The text up to and including its first blank, or all of it.
std::string_view ToFirstBlank(std::string_view text) {
    // The blank is kept, so "Round <D>" gives "Round " and a message can go on directly after it.
    // The result is a view into the caller's text.
    const size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(0, blank + 1);
}

// Holds a view and two references, so the template, the declaration and the message list must
// outlive it. It appends to the declaration and expects ScanFormat empty and ValueCount 0 at the
// start.
class TTemplateScanner {
public:
    TTemplateScanner(std::string_view Template, TLineFormatDecl& Decl, std::vector<std::string>& Messages,
                     std::string Prefix)
        : text(Template), decl(Decl), messages(Messages), prefix(std::move(Prefix)) {}

    void Scan() {
        size_t i = 0;
        // Each branch moves i on by at least one character, even after an error, so the loop ends
        // for any input.
        while (i < text.size()) {
            const char c = text[i];
            if (c == kQuote)
                i = Keyword(i);
            else if (c == '<')
                i = Token(i);
            else {
                // Token consumes the > that closes a token, so one met here has no < before it.
                if (c == '>')
                    Report(": excess > found");
                else
                    Literal(std::string_view(&c, 1));
                ++i;
            }
        }
    }

private:
    std::string_view text;
    TLineFormatDecl& decl;
    std::vector<std::string>& messages;
    std::string prefix;

    void Report(const std::string& part) { messages.push_back(prefix + part); }

    // Text the scan must match as it stands: a "%" of it would start a conversion of its own,
    // one that reads into a value nobody passed.
    void Literal(std::string_view part) {
        // For example, "50%" is added as "50%%", which scanf matches as a single percent sign.
        for (const char c : part)
            decl.ScanFormat += c == '%' ? std::string_view("%%") : std::string_view(&c, 1);
    }

    size_t Keyword(size_t open) {
        const size_t close = text.find(kQuote, open + 1);
        // Scanning resumes right after the lone quote, so the rest is still checked as ordinary
        // text: "Round <D> without its closing quote gives this message and still counts <D> as a
        // value.
        if (close == std::string_view::npos) {
            Report(": unterminated shape \"" + std::string(ToFirstBlank(text.substr(open + 1))));
            return open + 1;
        }
        const std::string keyword(text.substr(open + 1, close - open - 1));
        if (Contains(keyword, "<")) {
            Report(": template within shape \"" + keyword + "\" not allowed");
        } else {
            // The quotes themselves are dropped: "Round" <D> becomes Round %lf with ValueCount 1.
            // With several keywords all go into ScanFormat, while ShapeKeyword keeps the last.
            Literal(keyword);
            decl.ShapeKeyword = keyword;
        }
        return close + 1;
    }

    size_t Token(size_t open) {
        // Takes the nearest >, even beyond another <. So "<D <W>" is read as one token with the
        // inner text "D <W" and is reported as incorrect.
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            const std::string_view rest = text.substr(open + 1);
            const bool blank = Contains(rest, " ");
            Report(": unterminated template <" + std::string(ToFirstBlank(rest)) +
                   (blank ? kShortTokensList : kAllTokensList));
            return open + 1;
        }
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        // The length of the inner text picks the check, and letters are compared with their case,
        // so <d> is refused. An empty <> ends up in the last branch with the tokens that are too
        // long. <S> becomes a conversion that stores nothing, so it leaves ValueCount alone.
        if (inner.size() == 1) {
            if (OneOf(kOneLetterTokens, inner[0]))
                Value();
            else if (inner[0] == 'S')
                decl.ScanFormat += "%*s";
            else
                Report(": incorrect template <" + std::string(inner) + ">" + kOneLetterList);
        } else if (inner.size() == 2) {
            if (OneOf(kFirstLetters, inner[0]) && OneOf(kSecondLetters, inner[1]))
                Value();
            else
                Report(": incorrect template <" + std::string(inner) + kTwoLetterList);
        } else {
            // The length close - open takes in the closing >, so the message for <ABC> shows the
            // token whole.
            Report(": incorrect template <" + std::string(text.substr(open + 1, close - open)) +
                   kAllTokensList);
        }
        return close + 1;
    }

    // The one place that adds a number, which keeps ValueCount equal to the count of doubles a
    // scan with ScanFormat stores.
    void Value() {
        decl.ScanFormat += "%lf";
        ++decl.ValueCount;
    }
};

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// list starts at the first shape and stops before kShapeUndefined, so a position in it is also the
// shape's index.
const std::vector<std::string>& LineFormatShapeNames() {
    static const std::vector<std::string> names(ApertureShapeNames.begin(),
                                                ApertureShapeNames.begin() + kShapeUndefined);
    return names;
}

void ParseLineFormat(int32_t Row, std::string_view ShapeName, std::string_view Template,
                     TLineFormatDecl& Decl, std::vector<std::string>& Messages) {
    const std::string prefix = "Line " + std::to_string(Row);
    const auto& names = LineFormatShapeNames();
    const auto shape = std::find(names.begin(), names.end(), ShapeName);
    // Clears what an earlier row left, since the scanner only appends and counts up. Messages is
    // not cleared, so one list can collect the problems of many rows.
    Decl = TLineFormatDecl{};
    Decl.Template = std::string(Template);
    // An unknown name gets index 0, which is also a real shape, so only the message tells the two
    // cases apart.
    Decl.ShapeIndex = int32_t(shape == names.end() ? 0 : shape - names.begin());
    if (shape == names.end()) Messages.push_back(prefix + ": invalid shape type");
    if (!Contains(Template, "\"")) Messages.push_back(prefix + ": no \"shape\"");
    if (!Contains(Template, "<A>") && !Contains(Template, "<D>"))
        Messages.push_back(prefix + ": no aperture or Dcode - use one of <A> or <D>");
    // <A> and <D> do not count as sizes: "Round" <D> passes the two checks above and is reported
    // here, while "Round" <D> <W> passes all three.
    if (std::none_of(std::begin(kSizeTokens), std::end(kSizeTokens),
                     [&](std::string_view token) { return Contains(Template, token); }))
        Messages.push_back(prefix + ": no size - use one of <ID>, <OD>, <W>, <H>, <B>, <SS>, <DI>, <LL>");
    TTemplateScanner(Template, Decl, Messages, prefix).Scan();
}

} // namespace dialogs
