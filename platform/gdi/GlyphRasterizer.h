#pragma once
// Characters as glyphs of a font rasteriser, each drawn into the box the fixed metrics give it
// (FontMetrics.h), so that measuring and layout never depend on the font file.
//
// A character's box is its advance wide and the font's cell tall, the baseline at the ascent.
// The glyph of the face the logical font asks for (bold from FW_BOLD on, as the metrics count
// it; italic) is drawn at the font's character height (the cell less its internal leading);
// where its ink is wider than the advance less one pixel, the gap that parts characters, it is
// squeezed to that width. The ink keeps its left bearing as far as that width allows, on a
// whole pixel, and rises or sinks into the cell where it would pass it (an underscore, a low
// descender); whatever still passes the box is cut off. A style the family lacks is made from the regular
// face, slanted for italic and thickened for bold. Coverage is anti-aliased, from 0 (none) to 255 (whole).
//
// One rasteriser serves one thread: the interface is not locked, as the user interface is
// single-threaded.
#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gdi {

// Below this character height (pixels) glyphs cannot be read; such text is drawn as boxes.
inline constexpr int32_t kSmallestGlyphHeight = 5;

// The coverage of a part of a character's box.
struct GlyphCoverage {
    TRect Part{};                // in box coordinates (0, 0 is the box's top-left)
    std::vector<uint8_t> Values; // row by row, Part.Width() values a row
    // The coverage at a point of the box; 0 outside Part.
    uint8_t At(int32_t x, int32_t y) const;
};

class GlyphRasterizer {
public:
    // Takes the faces from the first folder that holds the family's regular face. When none
    // does, or its face cannot be read, it has no font and says so once on stderr.
    explicit GlyphRasterizer(const std::vector<std::string>& folders);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // The rasteriser of the standard folders (FontFiles.h), made on first use.
    static GlyphRasterizer& Shared();

    bool HasFont() const;
    // Whether the font's characters are drawn as glyphs: a font was found and they can be read.
    bool Draws(const TLogFont& font) const;
    // The coverage of the part of the character's box, advance wide; the part must lie inside the box.
    GlyphCoverage Glyph(const TLogFont& font, char32_t character, int32_t advance, const TRect& part);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gdi
