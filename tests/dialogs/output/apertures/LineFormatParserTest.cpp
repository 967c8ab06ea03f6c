// The template check of the aperture wizard: messages for wrong templates, scan formats for
// good ones.
#include "dialogs/output/apertures/LineFormatParser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace dialogs;

// Feeds templates to ParseLineFormat and checks the two outcomes: a filled declaration with no
// messages, or the list of messages for a wrong template. Quoted text becomes literal text in the
// scan format and tokens in angle brackets become conversions. The caller passes the line number,
// which the messages repeat.
TEST(LineFormatParser, GoodTemplatesBecomeScanFormats) {
    struct Case {
        const char *shape, *text, *keyword, *scan;
        int32_t shapeIndex, values;
    };
    // Of several quoted texts the last is the keyword, "B" in the third case. A token can be read
    // without being stored: <S> becomes %*s, so the Moire line has five tokens but 4 values.
    // Characters between tokens, such as the comma and the x, are copied as they are.
    const Case cases[] = {
        {"Round", "<D> \"ROUND\" <DI>", "ROUND", "%lf ROUND %lf", 7, 2},
        {"Moire", "<A> <S> \"M\" <LL> <HO> <AA>", "M", "%lf %*s M %lf %lf %lf", 28, 4},
        {"Custom", "\"A\" \"B\" <D>,<W>x<H>", "B", "A B %lf,%lfx%lf", 0, 3},
        // A "%" of the file stands for itself, not for a conversion.
        {"Round", "<D> \"R%s\" <DI> 5%", "R%s", "%lf R%%s %lf 5%%", 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TLineFormatDecl decl;
        std::vector<std::string> messages;
        ParseLineFormat(1, c.shape, c.text, decl, messages);
        // The streamed text is evaluated only when the check fails, and then the list has a first
        // message to show.
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(decl.ShapeIndex, c.shapeIndex);
        EXPECT_EQ(decl.ShapeKeyword, c.keyword);
        EXPECT_EQ(decl.ScanFormat, c.scan);
        EXPECT_EQ(decl.ValueCount, c.values);
        EXPECT_EQ(decl.Template, c.text);
    }
}

TEST(LineFormatParser, EveryProblemIsOneMessage) {
    const std::string allTokens =
        " - use one of <A>, <D>, <ID>, <OD>, <W>, <H>, <DI>, <SS>, <B>, <CR>, <CW>, <C>, "
        "<SA>, <NS>, <SW>, <AG>, <RW>, <RG>, <NR>, <LL>, <LW>, <R>";
    struct Case {
        const char *shape, *text;
        std::vector<std::string> messages;
    };
    // The suggestions can depend on the token's length: <d> lists one-letter tokens, <XY>
    // two-letter ones, and <ABC> or <> the whole list. A broken token may also cause a second
    // message: the unclosed <DI no longer counts as a size, and in "<D <DI>" the token runs to the
    // first ">", so the D-code is missing too.
    const Case cases[] = {
        {"Round", "<D> <DI>", {"Line 3: no \"shape\""}},
        {"Undefined", "\"R\" <D> <DI>", {"Line 3: invalid shape type"}},
        {"Round", "\"R\" <W>", {"Line 3: no aperture or Dcode - use one of <A> or <D>"}},
        {"Round", "\"R\" <D>", {"Line 3: no size - use one of <ID>, <OD>, <W>, <H>, <B>, <SS>, <DI>, <LL>"}},
        {"Round",
         "\"R\" <D> <DI> <d>",
         {"Line 3: incorrect template <d>... - use one of <A>, <D>, <W>, <H>, <B>, <C>, <R>"}},
        {"Round",
         "\"R\" <D> <DI> <XY>",
         {"Line 3: incorrect template <XY... - use one of <ID>, <OD>, <DI>, <SS>, <CR>, <CW>, <SA>, <NS>, "
          "<SW>, "
          "<AG>, <RW>, <RG>, <NR>, <LL>, <LW>"}},
        {"Round", "\"R\" <D> <DI> <ABC>", {"Line 3: incorrect template <ABC>" + allTokens}},
        {"Round", "\"R\" <D> <DI> <>", {"Line 3: incorrect template <>" + allTokens}},
        {"Round",
         "\"R\" <D> <DI",
         {"Line 3: no size - use one of <ID>, <OD>, <W>, <H>, <B>, <SS>, <DI>, <LL>",
          "Line 3: unterminated template <DI" + allTokens}},
        {"Round",
         "<D <DI> \"R\"",
         {"Line 3: incorrect template <D <DI>" + allTokens,
          "Line 3: no aperture or Dcode - use one of <A> or <D>"}},
        {"Round",
         "\"R\" <D> <DI> <X Y",
         {"Line 3: unterminated template <X  - use one of <A>, <D>, <I>, <M>, <O>, <R>, <S>, <T>, <X>, <Y>"}},
        {"Round", "\"R<D>\" <D> <DI>", {"Line 3: template within shape \"R<D>\" not allowed"}},
        {"Round", "<D> <DI> \"RO UND", {"Line 3: unterminated shape \"RO "}},
        {"Round", "\"R\" <D> <DI> >", {"Line 3: excess > found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts with an empty declaration and list, so no message carries over from the
        // one before.
        TLineFormatDecl decl;
        std::vector<std::string> messages;
        ParseLineFormat(3, c.shape, c.text, decl, messages);
        // Both lists are sorted, so the test fixes which messages appear and how often, but not
        // the order in which the parser finds them.
        std::sort(messages.begin(), messages.end());
        std::vector<std::string> expected = c.messages;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(messages, expected);
    }
}

} // namespace
