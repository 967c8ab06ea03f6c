#include "platform/gdi/GlyphRasterizer.h"

#include "platform/gdi/FontFiles.h"
#include "platform/gdi/FontMetrics.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace gdi {

namespace {

constexpr FT_Pos kPixel = 64; // FreeType's outline unit is 1/64 pixel
// tan 12 degrees in 16.16: the slant of an italic made from the upright face.
constexpr FT_Fixed kSlant = 0x366A;
// Whole boxes up to this many pixels are kept; larger ones are drawn part by part, as needed.
constexpr int32_t kLargestKeptBox = 64 * 64;
constexpr size_t kMostKeptGlyphs = 8192;

// The box a character is drawn in and the face it is drawn with.
struct GlyphBox {
    int32_t Advance = 0;
    int32_t Height = 0; // the cell
    int32_t Ascent = 0;
    int32_t CharHeight = 0; // the glyphs' pixel size
    FaceStyle Style = FaceStyle::Regular;

    TRect Whole() const { return {0, 0, Advance, Height}; }
};

GlyphBox BoxOf(const TLogFont& font, int32_t advance) {
    TTextMetric tm = FontTextMetric(font);
    bool bold = font.lfWeight >= FW_BOLD;
    FaceStyle style = font.lfItalic ? (bold ? FaceStyle::BoldItalic : FaceStyle::Italic)
                                    : (bold ? FaceStyle::Bold : FaceStyle::Regular);
    return {std::max(1, advance), tm.tmHeight, tm.tmAscent, tm.tmHeight - tm.tmInternalLeading, style};
}

bool IsBold(FaceStyle style) {
    return style == FaceStyle::Bold || style == FaceStyle::BoldItalic;
}
bool IsItalic(FaceStyle style) {
    return style == FaceStyle::Italic || style == FaceStyle::BoldItalic;
}

// A face to draw with and what it must be given of the style it stands in for.
struct FaceChoice {
    FT_Face Face = nullptr;
    bool Slant = false;
    bool Thicken = false;
};

void Transform(FT_Outline& outline, FT_Fixed xx, FT_Fixed xy) {
    FT_Matrix matrix{xx, xy, 0, 0x10000};
    FT_Outline_Transform(&outline, &matrix);
}

// How far the ink must move up (down when negative) to come inside the cell, as far as it
// fits: a low underscore or descender rises into the descent rather than being cut off.
FT_Pos IntoCell(const FT_BBox& ink, const GlyphBox& box) {
    const FT_Pos top = box.Ascent * kPixel, bottom = (box.Ascent - box.Height) * kPixel;
    if (ink.yMin < bottom) return std::min(bottom - ink.yMin, std::max<FT_Pos>(0, top - ink.yMax));
    if (ink.yMax > top) return -std::min(ink.yMax - top, std::max<FT_Pos>(0, ink.yMin - bottom));
    return 0;
}

// Squeezes the ink into the room, keeps its left bearing as far as the room allows (on a whole
// pixel), brings it into the cell, and moves the outline so that the part's bottom-left is its
// origin.
void PlaceInk(FT_Outline& outline, const GlyphBox& box, const TRect& part) {
    FT_BBox ink;
    FT_Outline_Get_CBox(&outline, &ink);
    const FT_Pos room = std::max(1, box.Advance - 1) * kPixel;
    if (ink.xMax - ink.xMin > room) {
        Transform(outline, FT_Fixed(room * 0x10000 / (ink.xMax - ink.xMin)), 0);
        FT_Outline_Get_CBox(&outline, &ink);
    }
    const FT_Pos spare = std::max<FT_Pos>(0, room - (ink.xMax - ink.xMin));
    const FT_Pos left = std::clamp<FT_Pos>(ink.xMin, 0, spare) / kPixel * kPixel;
    FT_Outline_Translate(&outline, left - ink.xMin - part.Left * kPixel,
                         FT_Pos(part.Bottom - box.Ascent) * kPixel + IntoCell(ink, box));
}

} // namespace

uint8_t GlyphCoverage::At(int32_t x, int32_t y) const {
    if (x < Part.Left || y < Part.Top || x >= Part.Right || y >= Part.Bottom) return 0;
    return Values[size_t(y - Part.Top) * size_t(Part.Width()) + size_t(x - Part.Left)];
}

struct GlyphRasterizer::Impl {
    FT_Library Library = nullptr;
    FontFiles Files;
    std::array<FT_Face, kFaceStyles> Faces{};
    std::array<bool, kFaceStyles> Tried{};
    using Key = std::tuple<int32_t, int32_t, int32_t, int32_t, FaceStyle, char32_t>;
    std::map<Key, GlyphCoverage> Kept;

    ~Impl() {
        for (FT_Face face : Faces)
            if (face) FT_Done_Face(face);
        if (Library) FT_Done_FreeType(Library);
    }

    FT_Face Load(FaceStyle style) {
        const auto index = size_t(style);
        if (!Tried[index] && Library && !Files.Paths[index].empty()) {
            if (FT_New_Face(Library, Files.Paths[index].c_str(), 0, &Faces[index]) != 0)
                Faces[index] = nullptr;
        }
        Tried[index] = true;
        return Faces[index];
    }

    FaceChoice Choose(FaceStyle style) {
        if (FT_Face exact = Load(style)) return {exact, false, false};
        FaceStyle upright = IsBold(style) ? FaceStyle::Bold : FaceStyle::Regular;
        if (FT_Face face = IsItalic(style) ? Load(upright) : nullptr) return {face, true, false};
        return {Load(FaceStyle::Regular), IsItalic(style), IsBold(style)};
    }

    // The glyph's outline at the box's size, in the style asked for; nullptr when it has none.
    FT_Outline* Outline(const GlyphBox& box, char32_t character) {
        FaceChoice choice = Choose(box.Style);
        if (!choice.Face || FT_Set_Pixel_Sizes(choice.Face, 0, FT_UInt(box.CharHeight)) != 0) return nullptr;
        FT_UInt index = FT_Get_Char_Index(choice.Face, FT_ULong(character));
        // Light hinting aligns the outline vertically only, which the squeeze leaves as it is.
        if (FT_Load_Glyph(choice.Face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
        FT_GlyphSlot slot = choice.Face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
        if (choice.Thicken)
            FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(kPixel / 2, box.CharHeight * 4));
        if (choice.Slant) Transform(slot->outline, 0x10000, kSlant);
        return &slot->outline;
    }

    GlyphCoverage Render(const GlyphBox& box, char32_t character, const TRect& part) {
        GlyphCoverage coverage{part, std::vector<uint8_t>(size_t(part.Width()) * size_t(part.Height()), 0)};
        FT_Outline* outline = Outline(box, character);
        if (!outline || coverage.Values.empty()) return coverage;
        PlaceInk(*outline, box, part);
        FT_Bitmap bitmap{};
        bitmap.rows = unsigned(part.Height());
        bitmap.width = unsigned(part.Width());
        bitmap.pitch = part.Width();
        bitmap.buffer = coverage.Values.data();
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        FT_Outline_Get_Bitmap(Library, outline, &bitmap);
        return coverage;
    }
};

GlyphRasterizer::GlyphRasterizer(const std::vector<std::string>& folders) : impl_(std::make_unique<Impl>()) {
    impl_->Files = FindFontFiles(folders);
    if (!impl_->Files.Found()) {
        std::string searched;
        for (const std::string& folder : folders) searched += (searched.empty() ? "" : ", ") + folder;
        std::fprintf(stderr,
                     "raster: no DejaVuSans.ttf in %s; text is drawn as boxes (install fonts-dejavu-core)\n",
                     searched.empty() ? "no folder" : searched.c_str());
        return;
    }
    if (FT_Init_FreeType(&impl_->Library) != 0) impl_->Library = nullptr;
    if (!impl_->Load(FaceStyle::Regular)) {
        std::fprintf(stderr, "raster: cannot read the font %s; text is drawn as boxes\n",
                     impl_->Files.Paths[0].c_str());
    }
}

GlyphRasterizer::~GlyphRasterizer() = default;

GlyphRasterizer& GlyphRasterizer::Shared() {
    static GlyphRasterizer shared(StandardFontFolders());
    return shared;
}

bool GlyphRasterizer::HasFont() const {
    return impl_->Faces[size_t(FaceStyle::Regular)] != nullptr;
}

bool GlyphRasterizer::Draws(const TLogFont& font) const {
    return HasFont() && BoxOf(font, 1).CharHeight >= kSmallestGlyphHeight;
}

GlyphCoverage GlyphRasterizer::Glyph(const TLogFont& font, char32_t character, int32_t advance,
                                     const TRect& part) {
    const GlyphBox box = BoxOf(font, advance);
    const TRect whole = box.Whole();
    const TRect inside{std::max(part.Left, 0), std::max(part.Top, 0), std::min(part.Right, whole.Right),
                       std::min(part.Bottom, whole.Bottom)};
    if (!HasFont() || inside.IsEmpty()) return {};
    if (inside != whole || int64_t(box.Advance) * box.Height > kLargestKeptBox)
        return impl_->Render(box, character, inside);
    Impl::Key key{box.Advance, box.Height, box.Ascent, box.CharHeight, box.Style, character};
    auto kept = impl_->Kept.find(key);
    if (kept != impl_->Kept.end()) return kept->second;
    if (impl_->Kept.size() >= kMostKeptGlyphs) impl_->Kept.clear();
    return impl_->Kept.emplace(key, impl_->Render(box, character, whole)).first->second;
}

} // namespace gdi
