/*
 * Checks the drawing operations by the exact pixels they leave on small rasters. A typical test
 * creates a raster, opens a device context on it, selects pens and brushes, draws, and then probes
 * single pixels or counts a colour in a rectangle. Several tests share one isotropic mapping with
 * y up, so their expected pixels follow from the same scale. The last test writes a raster to a
 * PNG file and decodes it with libpng.
 */
#include "platform/gdi/Raster.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GlyphRasterizer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <png.h>
#include <unistd.h>

namespace {

using win::COLORREF;
using win::TPoint;
using win::TRect;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
// A COLORREF holds red in its lowest byte, then green, then blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kPreview = 16251903; // the aperture editor's drawing colour

// Selects a solid pen and brush of one colour for the life of the object.
struct SolidColour {
    // Only a reference is kept, so the context must outlive this object. The tests declare it
    // after the context, which makes it go first.
    gdi::DeviceContext& dc;
    gdi::HPEN pen;
    gdi::HBRUSH brush;
    // Members are initialised in the order they are declared. These two come after the pen and
    // brush because selecting them needs both handles to exist.
    gdi::HGDIOBJ oldPen, oldBrush;
    SolidColour(gdi::DeviceContext& d, COLORREF c)
        : dc(d), pen(gdi::CreatePen(gdi::PS_SOLID, 1, c)), brush(gdi::CreateSolidBrush(c)),
          oldPen(dc.SelectObject(pen)), oldBrush(dc.SelectObject(brush)) {}
    ~SolidColour() {
        // The old tools are selected again before the new ones are deleted, so the context is not
        // left with deleted objects.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        gdi::DeleteObject(pen);
        gdi::DeleteObject(brush);
    }
};

// The mapping of a picture of 100 x 60 pixels with a margin of 2: extent 1000 around the
// centre, y up.
void MapPicture(gdi::DeviceContext& dc) {
    // The mode comes first, because extents set in MM_TEXT are ignored.
    dc.SetMapMode(gdi::MM_ISOTROPIC);
    dc.SetWindowOrgEx(0, 0, nullptr);
    dc.SetViewportOrgEx(50, 30, nullptr);
    dc.SetWindowExtEx(1000, 1000, nullptr);
    // The x extent shrinks from 96 to 56, so x maps to 50 + 0.056 x and y to 30 - 0.056 y.
    dc.SetViewportExtEx(96, -56, nullptr);
}

struct Probe {
    TPoint at;
    COLORREF colour;
};

void ExpectPixels(const gdi::Raster& raster, std::initializer_list<Probe> probes) {
    // A wrong pixel is reported with its position and the remaining probes still run.
    for (const Probe& p : probes) {
        EXPECT_EQ(raster.Pixel(p.at.X, p.at.Y), p.colour) << "at " << p.at.X << "," << p.at.Y;
    }
}

TEST(Raster, RectanglesLeaveOutTheirRightAndBottomEdges) {
    gdi::Raster raster(20, 20);
    gdi::DeviceContext dc(raster);
    gdi::HBRUSH red = gdi::CreateSolidBrush(kRed);
    dc.FillRect({2, 2, 5, 5}, red);
    EXPECT_EQ(raster.CountPixels({0, 0, 20, 20}, kRed), 9);
    ExpectPixels(raster,
                 {{{2, 2}, kRed}, {{4, 4}, kRed}, {{5, 4}, kWhite}, {{4, 5}, kWhite}, {{1, 2}, kWhite}});
    // FillRect took the brush as an argument and it was never selected, so it can be deleted at
    // once.
    gdi::DeleteObject(red);

    // A pen outline lies inside the box, the brush fills the rest.
    dc.SelectObject(gdi::GetStockObject(gdi::BLACK_BRUSH));
    dc.SelectObject(gdi::GetStockObject(gdi::WHITE_PEN));
    dc.Rectangle(10, 10, 15, 15);
    // The box is 5 x 5. Its outline takes 25 - 9 = 16 pixels in the white pen, which leaves 3 x 3
    // for the black brush.
    EXPECT_EQ(raster.CountPixels({10, 10, 15, 15}, kWhite), 16);
    ExpectPixels(raster, {{{12, 12}, kBlack}, {{11, 11}, kBlack}, {{13, 13}, kBlack}, {{14, 14}, kWhite}});
    // Reading beyond the last column gives a marker value instead of a pixel.
    EXPECT_EQ(raster.Pixel(20, 0), gdi::CLR_INVALID);
}

TEST(Raster, OutlinesOfShapesTooSmallForAnInsideCoverThemWhole) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each case carries
        // its own drawing call.
        void (*draw)(gdi::DeviceContext&);
        TRect box;
        int32_t pixels;
    };
    const Case cases[] = {
        {"frame one pixel wide",
         [](gdi::DeviceContext& dc) {
             // At a width of one pixel the left and right sides fall on the same column, which
             // must be drawn and not left out as an empty frame.
             dc.FrameRect({5, 0, 6, 10}, gdi::GetStockObject(gdi::BLACK_BRUSH));
         },
         {5, 0, 6, 10},
         10},
        {"rectangle of 2 x 2", [](gdi::DeviceContext& dc) { dc.Rectangle(0, 0, 2, 2); }, {0, 0, 2, 2}, 4},
        {"ellipse of 2 x 2", [](gdi::DeviceContext& dc) { dc.Ellipse(0, 0, 2, 2); }, {0, 0, 2, 2}, 4},
        {"glyph of a tiny font",
         [](gdi::DeviceContext& dc) {
             gdi::TLogFont tiny;
             tiny.lfHeight = 2; // cell 2, ascent 1: every glyph is one row
             gdi::HFONT font = gdi::CreateFontIndirect(tiny);
             dc.SelectObject(font);
             dc.SetBkMode(gdi::TRANSPARENT);
             dc.TextOut(0, 0, "x");
             gdi::DeleteObject(font);
         },
         {0, 0, 1, 1},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi::Raster raster(12, 12);
        gdi::DeviceContext dc(raster);
        c.draw(dc);
        EXPECT_EQ(raster.CountPixels(c.box, kBlack), c.pixels);
        // The same count over the whole raster shows that nothing was drawn outside the box.
        EXPECT_EQ(raster.CountPixels({0, 0, 12, 12}, kBlack), c.pixels);
    }
}

TEST(Raster, IsotropicCircleFillsTheShorterSide) {
    // A round aperture of 1000 in a 100 x 60 picture with a margin of 2: a circle of 56 pixels.
    gdi::Raster raster(100, 60, kBlack);
    gdi::DeviceContext dc(raster);
    SolidColour colour(dc, kPreview);
    MapPicture(dc);
    // The top is the larger y because y points up. It maps to row 2 and the bottom to row 58,
    // which is left out, so the circle covers rows 2 to 57.
    dc.Ellipse(-500, 500, 500, -500);
    ExpectPixels(raster, {
                             {{21, 30}, kBlack},
                             {{22, 30}, kPreview},
                             {{77, 30}, kPreview},
                             {{78, 30}, kBlack},
                             {{50, 1}, kBlack},
                             {{50, 2}, kPreview},
                             {{50, 57}, kPreview},
                             {{50, 58}, kBlack},
                             {{23, 3}, kBlack},
                             {{50, 30}, kPreview},
                         });
    TRect row{0, 30, 100, 31}, column{50, 0, 51, 60};
    // The strip through the centre is one pixel high, so the count is the diameter: 1000 * 0.056 =
    // 56.
    EXPECT_EQ(raster.CountPixels(row, kPreview), 56);
    EXPECT_EQ(raster.CountPixels(column, kPreview), 56);
}

TEST(Raster, EvenOddPathLeavesTheHoleAndWindingFillsIt) {
    const TPoint outer[] = {{-500, 500}, {500, 500}, {500, -500}, {-500, -500}};
    // The inner square runs in the same direction as the outer one. The centre then has a winding
    // number of 2 and WINDING fills it, while ALTERNATE sees an even number of crossings and
    // leaves a hole. Reversing one square would open the hole in both modes.
    const TPoint inner[] = {{-250, 250}, {250, 250}, {250, -250}, {-250, -250}};
    struct Case {
        int32_t fillMode;
        COLORREF centre;
    };
    for (const Case& c : {Case{gdi::ALTERNATE, kBlack}, Case{gdi::WINDING, kPreview}}) {
        SCOPED_TRACE(c.fillMode);
        gdi::Raster raster(100, 60, kBlack);
        gdi::DeviceContext dc(raster);
        SolidColour colour(dc, kPreview);
        MapPicture(dc);
        dc.SetPolyFillMode(c.fillMode);
        // Between BeginPath and EndPath the polygons are recorded and not drawn. FillPath then
        // fills both as one shape; filled one by one, the inner square would just be painted over
        // the outer and no hole could appear.
        dc.BeginPath();
        dc.Polygon(outer, 4);
        dc.Polygon(inner, 4);
        dc.EndPath();
        dc.FillPath();
        // Outer square: device 22..77 by 2..57; inner: 36..63 by 16..43.
        ExpectPixels(raster, {{{50, 30}, c.centre},
                              {{36, 16}, c.centre},
                              {{35, 16}, kPreview},
                              {{22, 2}, kPreview},
                              {{77, 57}, kPreview},
                              {{78, 30}, kBlack},
                              {{21, 30}, kBlack}});
    }
}

TEST(Raster, PaintedRegionUsesTheBrushAndTheMapping) {
    gdi::Raster raster(100, 60, kBlack);
    gdi::DeviceContext dc(raster);
    SolidColour colour(dc, kRed);
    MapPicture(dc);
    gdi::HRGN ring = gdi::CreateEllipticRgn(-500, -500, 500, 500);
    gdi::HRGN hole = gdi::CreateEllipticRgn(-250, -250, 250, 250);
    // The ring is both a source and the destination, so its handle now stands for the difference.
    gdi::CombineRgn(ring, ring, hole, gdi::RGN_DIFF);
    EXPECT_TRUE(dc.PaintRgn(ring));
    // The radii are 28 and 14 pixels. The red probes lie 25 pixels from the centre and so between
    // the two, while 10, 30 is 40 pixels away.
    ExpectPixels(
        raster,
        {{{50, 30}, kBlack}, {{25, 30}, kRed}, {{75, 30}, kRed}, {{50, 5}, kRed}, {{10, 30}, kBlack}});
    gdi::DeleteObject(ring);
    gdi::DeleteObject(hole);
}

TEST(Raster, DrawsOnlyInsideTheAreaAndTheClip) {
    gdi::Raster raster(40, 40);
    gdi::HBRUSH red = gdi::CreateSolidBrush(kRed);
    {
        gdi::DeviceContext child(raster, {10, 10, 20, 20});
        // The fill reaches far past the area on every side, and only its 10 x 10 pixels change.
        child.FillRect({-100, -100, 100, 100}, red);
    }
    EXPECT_EQ(raster.CountPixels({0, 0, 40, 40}, kRed), 100);
    ExpectPixels(raster, {{{10, 10}, kRed}, {{19, 19}, kRed}, {{20, 19}, kWhite}, {{9, 10}, kWhite}});

    gdi::Raster clipped(40, 40);
    gdi::DeviceContext dc(clipped);
    gdi::HRGN clip = gdi::CreateEllipticRgn(0, 0, 10, 10);
    dc.SelectClipRgn(clip);
    dc.FillRect({0, 0, 40, 40}, red);
    // The clip is a circle in a box of 10 x 10, so the corners stay white and 80 of the 100 pixels
    // are filled.
    EXPECT_EQ(clipped.CountPixels({0, 0, 40, 40}, kRed), 80);
    gdi::DeleteObject(clip);
    gdi::DeleteObject(red);
}

TEST(Raster, LinesLeaveOutTheirLastPixel) {
    gdi::Raster raster(10, 10);
    gdi::DeviceContext dc(raster);
    dc.MoveToEx(1, 1, nullptr);
    dc.LineTo(5, 1);
    // The second line starts where the first one ended. It draws the corner pixel 5, 1 that the
    // first left out, so the two lines of 4 pixels join without a gap or an overlap.
    dc.LineTo(5, 5);
    ExpectPixels(raster, {{{1, 1}, kBlack},
                          {{4, 1}, kBlack},
                          {{5, 1}, kBlack},
                          {{5, 4}, kBlack},
                          {{5, 5}, kWhite},
                          {{0, 1}, kWhite}});
    EXPECT_EQ(raster.CountPixels({0, 0, 10, 10}, kBlack), 8);
}

TEST(Raster, LinesStepAlongTheLongerAxisAndAreCutToTheRaster) {
    gdi::Raster raster(10, 10);
    gdi::DeviceContext dc(raster);
    dc.MoveToEx(0, 0, nullptr);
    // For k = 1 this is (4 + 4) / 8 = 1, and for k = 3 it is (12 + 4) / 8 = 2. The end at k = 4 is
    // not drawn.
    dc.LineTo(4, 2); // y = (2 k dy + dx) / (2 dx): 0, 1, 1, 2
    ExpectPixels(raster, {{{0, 0}, kBlack},
                          {{1, 1}, kBlack},
                          {{2, 1}, kBlack},
                          {{3, 2}, kBlack},
                          {{1, 0}, kWhite},
                          {{4, 2}, kWhite}});
    EXPECT_EQ(raster.CountPixels({0, 0, 10, 10}, kBlack), 4);

    // Only the part near the raster is stepped, however far the ends lie.
    dc.MoveToEx(-2000000000, 7, nullptr);
    // The ends lie 4000000000 apart, which does not fit a signed 32-bit integer, so the difference
    // needs a wider type.
    dc.LineTo(2000000000, 7);
    EXPECT_EQ(raster.CountPixels({0, 7, 10, 8}, kBlack), 10);
}

TEST(Raster, TextCellsShowBackgroundGlyphsAndPrefix) {
    if (!gdi::GlyphRasterizer::Shared().HasFont())
        GTEST_SKIP() << "no DejaVu Sans installed (fonts-dejavu-core)";
    gdi::Raster raster(40, 20);
    gdi::DeviceContext dc(raster);
    // The background mode is left at its default, which fills the cell with this colour behind the
    // glyph.
    dc.SetBkColor(kRed);
    dc.TextOut(0, 0, "A");
    // Cell 6 x 13: the glyph inks columns 0..4 between the internal leading and the baseline;
    // every pixel of the cell is the background or black over it, the gap column stays background.
    EXPECT_GT(5 * 9 - raster.CountPixels({0, 2, 5, 11}, kRed), 10);
    EXPECT_EQ(raster.CountPixels({5, 0, 6, 13}, kRed), 13);
    EXPECT_EQ(raster.CountPixels({0, 0, 6, 2}, kRed), 12);
    EXPECT_EQ(raster.CountPixels({0, 11, 6, 13}, kRed), 12);
    for (int32_t y = 0; y < 13; ++y) {
        // The mask keeps green and blue. Black blended over red changes only the red channel, so a
        // value other than zero would mean that white shows through in the cell.
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(raster.Pixel(x, y) & 0xFFFF00u, 0u) << x << "," << y;
    }
    EXPECT_EQ(raster.CountPixels({0, 0, 40, 20}, kWhite), 40 * 20 - 6 * 13);

    gdi::Raster label(40, 20);
    gdi::DeviceContext labelDc(label);
    labelDc.SetBkMode(gdi::TRANSPARENT);
    TRect box{0, 0, 40, 20};
    // The ampersand is not drawn; it marks the next character for underlining. The length -1 means
    // the text runs to its terminating null.
    labelDc.DrawText("&ab", -1, &box, 0);
    // The underline is the row below the baseline under "a" only.
    ExpectPixels(label, {{{0, 11}, kBlack}, {{4, 11}, kBlack}, {{5, 11}, kWhite}});
}

TEST(Raster, PensAndBrushesOfEveryColourDrawTheirColour) {
    struct Case {
        const char* name;
        COLORREF background;
        COLORREF colour;
    };
    const Case cases[] = {
        {"white on black", kBlack, kWhite},
        {"white on white", kWhite, kWhite},
        {"red on white", kWhite, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi::Raster raster(10, 10, c.background);
        gdi::DeviceContext dc(raster);
        SolidColour tools(dc, c.colour);
        dc.MoveToEx(0, 2, nullptr);
        // The end at x = 10 is left out, so the line covers columns 0 to 9, the full row.
        dc.LineTo(10, 2);
        dc.Ellipse(2, 4, 8, 10);
        EXPECT_EQ(raster.CountPixels({0, 2, 10, 3}, c.colour), 10);
        // The row above tests the pen, and this point in the middle of the ellipse tests the
        // brush.
        EXPECT_EQ(raster.Pixel(5, 7), c.colour);
    }
}

TEST(Raster, FocusRectangleInvertsEveryOtherPixel) {
    gdi::Raster raster(10, 10);
    gdi::DeviceContext dc(raster);
    dc.DrawFocusRect({0, 0, 6, 4});
    // On the border a pixel changes where x + y is even: 5, 3 does and 5, 2 does not. The point 2,
    // 2 is even as well but lies inside the frame.
    ExpectPixels(raster, {{{0, 0}, kBlack},
                          {{1, 0}, kWhite},
                          {{2, 0}, kBlack},
                          {{5, 3}, kBlack},
                          {{5, 2}, kWhite},
                          {{0, 2}, kBlack},
                          {{2, 2}, kWhite}});
    // Inverting the same pixels again restores them, so a focus frame can be removed without
    // knowing what was under it.
    dc.DrawFocusRect({0, 0, 6, 4}); // a second time undoes it
    EXPECT_EQ(raster.CountPixels({0, 0, 10, 10}, kWhite), 100);
}

struct TempFile {
    std::string path;
    // The process id in the name keeps test processes running at the same time apart.
    explicit TempFile(const char* name)
        : path((std::filesystem::temp_directory_path() / (std::to_string(getpid()) + name)).string()) {}
    // Runs even when a failed ASSERT leaves the test early. If the file was never written, the
    // failed removal is ignored.
    ~TempFile() { std::remove(path.c_str()); }
};

TEST(Raster, SavesAPngThatReadsBack) {
    gdi::Raster raster(7, 5, kWhite);
    raster.SetPixel(3, 2, win::RGB(10, 20, 30));
    TempFile file("_gdi_raster.png");
    ASSERT_TRUE(raster.SavePng(file.path));

    png_image image{};
    // The simplified libpng interface needs a zeroed structure with the version set before the
    // first call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.path.c_str()));
    // The format is chosen after the header is read and before the buffer is sized, because
    // PNG_IMAGE_SIZE depends on it. Here it gives 7 * 5 * 3 = 105 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 stands for rows packed without padding, which the index below relies on.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 7u);
    EXPECT_EQ(image.height, 5u);
    // Pixel 3, 2 follows two full rows of 7 and three pixels, at 3 bytes each: (14 + 3) * 3 = 51.
    // Three different channel values would reveal red and blue being swapped.
    size_t at = (2 * 7 + 3) * 3;
    EXPECT_EQ(pixels[at], 10);
    EXPECT_EQ(pixels[at + 1], 20);
    EXPECT_EQ(pixels[at + 2], 30);
    EXPECT_EQ(pixels[0], 255);

    // A path that cannot be opened makes the call return false.
    EXPECT_FALSE(raster.SavePng("/nonexistent-folder/x.png"));
}

} // namespace
