/*
 * Text is split into characters here: a valid UTF-8 sequence becomes one character spanning its
 * bytes, and a byte that starts none is read alone through the Western code page. `Decoded`
 * reduces the result to pairs for the table to compare, and checks on the way that the characters
 * cover the text without gap or overlap.
 */
#include "platform/gdi/TextCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Code points and byte counts, one pair a character, in order.
std::vector<std::pair<char32_t, size_t>> Decoded(std::string_view text) {
    std::vector<std::pair<char32_t, size_t>> characters;
    size_t next = 0;
    for (const gdi::TextCharacter& c : gdi::DecodeText(text)) {
        EXPECT_EQ(c.First, next) << "characters follow each other";
        next = c.First + c.Count;
        characters.emplace_back(c.CodePoint, c.Count);
    }
    EXPECT_EQ(next, text.size()) << "every byte belongs to a character";
    return characters;
}

TEST(TextCharacters, Utf8SequencesAreOneCharacterAndOtherBytesTheWesternCodePage) {
    using Chars = std::vector<std::pair<char32_t, size_t>>;
    struct Case {
        const char* name;
        std::string text;
        Chars characters;
    };
    // When a sequence fails, only its first byte is used up and decoding resumes at the next. So
    // E2 82 at the end gives 0xE2, then 82 by itself, which the code page maps to 0x201A.
    const Case cases[] = {
        {"plain", "Ab 1", {{'A', 1}, {'b', 1}, {' ', 1}, {'1', 1}}},
        {"degree sign written in UTF-8", "45\xC2\xB0", {{'4', 1}, {'5', 1}, {0xB0, 2}}},
        {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x98\x80", {{0x20AC, 3}, {0x1F600, 4}}},
        {"degree sign of the code page", "45\xB0", {{'4', 1}, {'5', 1}, {0xB0, 1}}},
        {"code page's own upper characters", "\x80\x96\x9F", {{0x20AC, 1}, {0x2013, 1}, {0x178, 1}}},
        {"unassigned byte stands for itself", "\x81", {{0x81, 1}}},
        {"lead byte without its continuation", "\xC3x", {{0xC3, 1}, {'x', 1}}},
        {"cut short at the end", "\xE2\x82", {{0xE2, 1}, {0x201A, 1}}},
        {"overlong form", "\xC0\xAF", {{0xC0, 1}, {0xAF, 1}}},
        {"surrogate", "\xED\xA0\x80", {{0xED, 1}, {0xA0, 1}, {0x20AC, 1}}},
        {"beyond the last code point", "\xF4\x90\x80\x80", {{0xF4, 1}, {0x90, 1}, {0x20AC, 1}, {0x20AC, 1}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decoded(c.text), c.characters);
    }
}

} // namespace
