/*
 * Checks how text turns into pixels, mostly by drawing it in black on a small white raster and
 * then counting, summing or comparing the pixels. Drawing goes through a device context with the
 * font selected, while one test asks the rasteriser for glyph coverage directly. Tests that need
 * real outlines use the shared rasteriser and skip themselves when it has no font. The fallback
 * test instead builds its own rasterisers from a font folder and hands them to the raster before
 * drawing.
 */
#include "platform/gdi/GlyphRasterizer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Raster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using win::COLORREF;
using win::TRect;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, which has
// to be the test body itself.
#define REQUIRE_FONT()                                                                                       \
    if (!gdi::GlyphRasterizer::Shared().HasFont())                                                           \
    GTEST_SKIP() << "no DejaVu Sans installed (fonts-dejavu-core)"

gdi::TLogFont Font(int32_t height, int32_t weight = gdi::FW_NORMAL, bool italic = false) {
    gdi::TLogFont font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    return font;
}

// A white raster with the text drawn at the point in black on a transparent background.
gdi::Raster Drawn(const gdi::TLogFont& font, const std::string& text, int32_t x, int32_t y, int32_t width,
                  int32_t height, gdi::GlyphRasterizer* glyphs = nullptr) {
    gdi::Raster raster(width, height);
    // The glyph source has to be set before the text is drawn. With a null pointer the raster
    // keeps the source it starts with.
    if (glyphs) raster.UseGlyphs(*glyphs);
    gdi::DeviceContext dc(raster);
    gdi::HFONT made = gdi::CreateFontIndirect(font);
    gdi::HGDIOBJ old = dc.SelectObject(made);
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.TextOut(x, y, text);
    // The old font goes back in first, so that the context does not hold the font when it is
    // deleted.
    dc.SelectObject(old);
    gdi::DeleteObject(made);
    return raster;
}

// How much ink the raster holds: the darkness of its red channel summed.
int64_t Ink(const gdi::Raster& raster) {
    // A white pixel adds 0 and a black one 255. One channel is enough because the text is black on
    // white, which leaves only greys.
    int64_t ink = 0;
    for (int32_t y = 0; y < raster.Height(); ++y) {
        for (int32_t x = 0; x < raster.Width(); ++x) ink += 255 - win::GetRValue(raster.Pixel(x, y));
    }
    return ink;
}

// Lists the pixels row by row, so two rasters of the same size can be compared, or kept in a set,
// as plain vectors.
std::vector<COLORREF> Pixels(const gdi::Raster& raster) {
    std::vector<COLORREF> pixels;
    for (int32_t y = 0; y < raster.Height(); ++y) {
        for (int32_t x = 0; x < raster.Width(); ++x) pixels.push_back(raster.Pixel(x, y));
    }
    return pixels;
}

TEST(GlyphRasterizer, EachCharacterInksOnlyItsBoxAndLeavesTheGapColumn) {
    REQUIRE_FONT();
    struct Case {
        const char* name;
        gdi::TLogFont font;
    };
    const Case cases[] = {
        {"regular", Font(-11)},
        {"bold", Font(-11, gdi::FW_BOLD)},
        {"italic", Font(-11, gdi::FW_NORMAL, true)},
        {"bold italic", Font(-11, gdi::FW_BOLD, true)},
        {"large", Font(-24)},
        {"cell height", Font(20)},
    };
    std::vector<std::string> characters;
    // Codes 33 to 126 are the printable ASCII characters without the space, which has no ink and
    // would fail the check for ink below.
    for (int c = 33; c < 127; ++c) characters.emplace_back(1, char(c));
    // Two-byte UTF-8 sequences stand beside lone bytes that are not valid UTF-8. Each entry must
    // still come out as one character in one box.
    for (const char* more : {"\xC2\xB0", "\xB5", "\x80", "\xC3\x84"}) characters.emplace_back(more);
    // The box starts away from the raster's edges, so ink straying to the left or above would be
    // seen and not cut off.
    constexpr int32_t kLeft = 10, kTop = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t cell = gdi::FontTextMetric(c.font).tmHeight;
        for (const std::string& character : characters) {
            SCOPED_TRACE(character);
            // Measured as a text and not by character code, since an entry may be two bytes long.
            const int32_t advance = gdi::FontTextWidth(c.font, character);
            gdi::Raster raster = Drawn(c.font, character, kLeft, kTop, 80, 60);
            // The white pixels of the raster can equal the area outside the box plus the white
            // inside it only if everything outside is white. For "A" at -11 the box is 6 x 13, so
            // 4800 - 78 = 4722 pixels must be untouched.
            const TRect box{kLeft, kTop, kLeft + advance, kTop + cell};
            EXPECT_EQ(raster.CountPixels({0, 0, 80, 60}, kWhite),
                      80 * 60 - box.Width() * box.Height() + raster.CountPixels(box, kWhite))
                << "ink outside the box";
            EXPECT_LT(raster.CountPixels(box, kWhite), box.Width() * box.Height()) << "no ink";
            EXPECT_EQ(raster.CountPixels({box.Right - 1, box.Top, box.Right, box.Bottom}, kWhite), cell)
                << "the gap column";
        }
    }
}

TEST(GlyphRasterizer, DifferentCharactersGiveDifferentPixels) {
    REQUIRE_FONT();
    // Not "I": in a sans family it is one upright bar, as "l" is.
    const std::string characters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789.,:;!?()[]+-*/=<>#$%&@_";
    std::set<std::vector<COLORREF>> seen;
    for (char c : characters) {
        SCOPED_TRACE(std::string(1, c));
        // The set refuses a picture it already holds, so second turns false as soon as two
        // characters look alike.
        EXPECT_TRUE(seen.insert(Pixels(Drawn(Font(-11), std::string(1, c), 0, 0, 10, 14))).second)
            << "looks like a character before it";
    }
}

TEST(GlyphRasterizer, BoldAndItalicLookApartFromTheRegularFace) {
    REQUIRE_FONT();
    const std::string text = "Hamburgefonstiv";
    const int64_t regular = Ink(Drawn(Font(-11), text, 0, 0, 120, 14));
    // Bold must hold more than a quarter more ink than regular. Italic is compared pixel by pixel
    // instead, because a slanted glyph can hold about as much ink as an upright one.
    EXPECT_GT(Ink(Drawn(Font(-11, gdi::FW_BOLD), text, 0, 0, 120, 14)), regular * 5 / 4);
    EXPECT_NE(Pixels(Drawn(Font(-11, gdi::FW_NORMAL, true), text, 0, 0, 120, 14)),
              Pixels(Drawn(Font(-11), text, 0, 0, 120, 14)));
}

TEST(GlyphRasterizer, PartsOfAGlyphAreThoseOfTheWholeGlyph) {
    REQUIRE_FONT();
    struct Case {
        const char* name;
        gdi::TLogFont font;
        char32_t character;
        TRect part;
    };
    const Case cases[] = {
        {"a small glyph, kept whole", Font(-11), U'g', {1, 4, 4, 12}},
        {"a large glyph, drawn by parts", Font(-60), U'W', {10, 20, 30, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi::GlyphRasterizer& glyphs = gdi::GlyphRasterizer::Shared();
        // The cast to one byte loses nothing, as the characters in the table are ASCII.
        const int32_t advance = gdi::FontCharWidth(c.font, uint8_t(c.character));
        const TRect whole{0, 0, advance, gdi::FontTextMetric(c.font).tmHeight};
        gdi::GlyphCoverage all = glyphs.Glyph(c.font, c.character, advance, whole);
        // The part is given in the coordinates of the glyph's cell, and At takes the same
        // coordinates for both results. That is why one x, y pair serves for the whole and for the
        // part.
        gdi::GlyphCoverage part = glyphs.Glyph(c.font, c.character, advance, c.part);
        EXPECT_EQ(part.Part, c.part);
        int32_t inked = 0;
        for (int32_t y = c.part.Top; y < c.part.Bottom; ++y) {
            for (int32_t x = c.part.Left; x < c.part.Right; ++x) {
                // The rasteriser's coverage may round apart by one where the part cuts the outline.
                EXPECT_NEAR(part.At(x, y), all.At(x, y), 1) << x << "," << y;
                inked += part.At(x, y) > 0 ? 1 : 0;
            }
        }
        // Without this the comparison would also pass if both coverages were empty.
        EXPECT_GT(inked, 0);
    }
}

TEST(GlyphRasterizer, HugeTextDrawsOnlyWhatTheRasterShows) {
    REQUIRE_FONT();
    // A full block of a font 30000 pixels high, its box's middle over a raster of 50 x 50.
    gdi::Raster raster = Drawn(Font(-30000), "\xE2\x96\x88", -1000, -1000, 50, 50);
    // With the text placed at -1000, -1000 the raster shows columns and rows 1000 to 1049 of the
    // cell. Each of its pixels has to be fully black, with no grey from an edge.
    EXPECT_EQ(raster.CountPixels({0, 0, 50, 50}, kBlack), 50 * 50);
}

// A folder of its own under the temporary folder, removed with everything in it.
struct TempFolder {
    // The process id keeps test processes that run at the same time apart. Two objects in one
    // process would share the folder, and the first one destroyed would empty it for the other.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("glyphs_" + std::to_string(getpid()));
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

TEST(GlyphRasterizer, WithoutAReadableFontTextIsDrawnAsBoxesAfterOneWarning) {
    TempFolder broken;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a rasteriser opens the file.
    std::ofstream(broken.path / "DejaVuSans.ttf") << "not a font";
    struct Case {
        const char* name;
        std::string folder;
        const char* warning;
    };
    const Case cases[] = {
        {"no font file", "/nonexistent-font-folder", "no DejaVuSans.ttf in /nonexistent-font-folder"},
        {"a file that is no font", broken.path.string(), "cannot read the font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before the rasteriser is built, so the warning is caught whether
        // building it or drawing with it writes it.
        testing::internal::CaptureStderr();
        gdi::GlyphRasterizer glyphs({c.folder});
        gdi::Raster first = Drawn(Font(-11), "A", 0, 0, 20, 20, &glyphs);
        gdi::Raster second = Drawn(Font(-11), "A", 0, 0, 20, 20, &glyphs);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(glyphs.HasFont());
        EXPECT_NE(written.find(c.warning), std::string::npos) << written;
        // The first and the last match are the same only if the prefix occurs once. The check
        // before it rules out that nothing was written.
        EXPECT_EQ(written.find("raster:"), written.rfind("raster:")) << "warned more than once: " << written;
        // The outline of the box from the internal leading to the baseline, one pixel less wide than the
        // advance.
        EXPECT_EQ(first.Pixel(0, 2), kBlack);
        // "A" has an advance of 6 and an ascent of 11 here, so the box covers columns 0 to 4 and
        // rows 2 to 10. The point 2, 5 lies in its hollow middle and 5, 5 in the gap column.
        EXPECT_EQ(first.Pixel(4, 10), kBlack);
        EXPECT_EQ(first.Pixel(2, 5), kWhite);
        EXPECT_EQ(first.Pixel(5, 5), kWhite);
        EXPECT_EQ(Pixels(first), Pixels(second));
    }
}

} // namespace
