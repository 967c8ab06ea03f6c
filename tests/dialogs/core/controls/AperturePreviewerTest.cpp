/*
 * Checks what the aperture previewers draw by painting into an in-memory raster and then locating
 * or counting red pixels. Picture ties raster, device context and canvas together; its Paint runs
 * one previewer over the full raster, and RedSpan and RedPixels read the result. Round and
 * Rectangle fill in records, while the custom shape gets its region from stub engine functions
 * that talk to the test through two globals. A previewer holds the device context's mapping until
 * it is destroyed, so its lifetime matters wherever a test looks at the mapping.
 */
#include "dialogs/core/controls/AperturePreviewer.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Recorder.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using dialogs::TApertureRecord;

// A COLORREF keeps red in its lowest byte, so 0x0000FF is pure red and not blue.
constexpr win::COLORREF kRed = 0x0000FF;
constexpr win::COLORREF kBlack = 0x000000;

// A black picture with a red brush and pen, as the pattern dialogs prepare theirs.
struct Picture {
    // The order of these three members matters: the context is built on the raster and the canvas
    // on the context.
    gdi::Raster raster;
    gdi::DeviceContext dc{raster};
    ui::TCanvas canvas{dc};

    Picture(int32_t width, int32_t height) : raster(width, height, kBlack) {
        // Brush and pen share one colour so that filled area and outline count alike in the pixel
        // checks.
        canvas.Brush().SetColor(ui::clRed);
        canvas.Pen().SetColor(ui::clRed);
    }
    void Paint(const TApertureRecord& aperture, int32_t margin = 0, int32_t index = 0) {
        dialogs::TAperturePreviewer previewer(canvas, ui::TRect{0, 0, raster.Width(), raster.Height()},
                                              gdi::MM_ISOTROPIC, margin, aperture, index);
        previewer.Paint();
    }
    // The first and last red pixel along a row or a column; -1, -1 when there is none.
    std::pair<int32_t, int32_t> RedSpan(bool row, int32_t at) const {
        // Only the outer ends are kept, so a hole inside the span goes unnoticed; the donut test
        // reads single pixels instead.
        int32_t first = -1, last = -1;
        const int32_t n = row ? raster.Width() : raster.Height();
        for (int32_t i = 0; i < n; ++i)
            if ((row ? raster.Pixel(i, at) : raster.Pixel(at, i)) == kRed) {
                if (first < 0) first = i;
                last = i;
            }
        return {first, last};
    }
    int32_t RedPixels() const {
        return raster.CountPixels(ui::TRect{0, 0, raster.Width(), raster.Height()}, kRed);
    }
};

TApertureRecord Round(double diameter) {
    TApertureRecord r;
    r.Shape = dialogs::kShapeRound;
    r.Diameter = diameter;
    return r;
}

TApertureRecord Rectangle(double width, double height, double rotation = 0) {
    TApertureRecord r;
    r.Shape = dialogs::kShapeRectangle;
    r.Width = width;
    r.Height = height;
    r.Rotation = rotation;
    return r;
}

TEST(AperturePreviewer, FitsTheShapeIntoTheDrawingRectangleAroundItsCentre) {
    Picture round(100, 60);
    // The height limits the circle: 60 less a margin of 2 on both sides leaves 56 pixels. Centred
    // on column 50 that is 50 - 28 = 22 up to 77, and on the rows 2 up to 57.
    round.Paint(Round(1000), 2);
    EXPECT_EQ(round.RedSpan(true, 30), std::make_pair(22, 77)) << "56 pixels across";
    EXPECT_EQ(round.RedSpan(false, 50), std::make_pair(2, 57));

    Picture rectangle(100, 100);
    rectangle.Paint(Rectangle(2000, 500));
    EXPECT_EQ(rectangle.RedSpan(true, 50), std::make_pair(0, 99));
    const auto [top, bottom] = rectangle.RedSpan(false, 50);
    // 2000 units on 100 pixels make 20 units a pixel, so 500 units are 25 rows. A span symmetric
    // about the centre has an even count, 24 or 26, hence the tolerance.
    EXPECT_NEAR(bottom - top + 1, 25, 1);
    EXPECT_EQ(top + bottom, 99) << "centred vertically";
}

TEST(AperturePreviewer, ShapesWithoutExtentsOrBelowOneUnitDrawNothing) {
    TApertureRecord tiny = Round(0.5);
    for (int32_t shape : {int32_t(dialogs::kShapePoex), int32_t(dialogs::kShapePoin),
                          int32_t(dialogs::kShapeUndefined), dialogs::kNoAperture, 31}) {
        SCOPED_TRACE(shape);
        TApertureRecord r = Round(1000);
        r.Shape = shape;
        // A recorder instead of a raster: an empty list proves that no drawing call was made,
        // which black pixels alone would not.
        gdi::Recorder recorder;
        gdi::DeviceContext dc(recorder);
        ui::TCanvas canvas(dc);
        dialogs::TAperturePreviewer previewer(canvas, ui::TRect{0, 0, 50, 50}, gdi::MM_ISOTROPIC, 0, r, 0);
        previewer.Paint();
        EXPECT_TRUE(recorder.Ops().empty());
    }
    Picture picture(50, 50);
    picture.Paint(tiny);
    EXPECT_EQ(picture.RedPixels(), 0);
    EXPECT_EQ(picture.dc.GetMapMode(), gdi::MM_TEXT);
}

TEST(AperturePreviewer, GivesTheDeviceContextItsMappingBack) {
    Picture picture(80, 80);
    // An origin other than zero tells restoring the earlier mapping apart from resetting it to the
    // defaults.
    picture.dc.SetViewportOrgEx(3, 4, nullptr);
    {
        dialogs::TAperturePreviewer previewer(picture.canvas, ui::TRect{0, 0, 80, 80}, gdi::MM_ISOTROPIC, 0,
                                              Round(1000), 0);
        previewer.Paint();
        // Paint alone does not restore the mapping; the end of this block, which destroys the
        // previewer, does.
        EXPECT_EQ(picture.dc.GetMapMode(), gdi::MM_ISOTROPIC);
    }
    EXPECT_EQ(picture.dc.GetMapMode(), gdi::MM_TEXT);
    ui::TPoint origin{}, window{};
    picture.dc.GetViewportOrgEx(&origin);
    picture.dc.GetWindowOrgEx(&window);
    EXPECT_EQ(origin, (ui::TPoint{3, 4}));
    EXPECT_EQ(window, (ui::TPoint{0, 0}));
}

TEST(AperturePreviewer, FixedExtentsShowEveryTileAtTheScaleOfThePattern) {
    for (int32_t size : {100, 50}) {
        SCOPED_TRACE(size);
        Picture tile(size, size);
        // The last two arguments fix the extents at 5000 by 5000, so the 1000-unit circle is not
        // enlarged to fit: it takes a fifth of the tile, 20 pixels of 100 or 10 of 50.
        dialogs::TApertureExPreviewer previewer(tile.canvas, ui::TRect{0, 0, size, size}, gdi::MM_ISOTROPIC,
                                                0, Round(1000), 0, 5000, 5000);
        previewer.Paint();
        const auto [left, right] = tile.RedSpan(true, size / 2);
        EXPECT_NEAR(right - left + 1, size / 5, 1);
    }
}

TEST(AperturePreviewer, ARotatedApertureIsScaledByItsRotatedBox) {
    Picture straight(100, 100), turned(100, 100);
    TApertureRecord square;
    square.Shape = dialogs::kShapeSquare;
    square.SquareSize = 1000;
    straight.Paint(square);
    square.Rotation = 45;
    turned.Paint(square);
    EXPECT_GT(straight.RedPixels(), 9500);
    // At 45 degrees the box of the square grows by the root of 2, so its side shrinks to about 71
    // pixels and its area to about half of the straight one.
    EXPECT_LT(turned.RedPixels(), straight.RedPixels() * 6 / 10);
}

TEST(AperturePreviewer, RegionsAndPathsLeaveTheirHoles) {
    TApertureRecord donut;
    donut.Shape = dialogs::kShapeDonut;
    donut.OuterDiameter = 1000;
    donut.InnerDiameter = 500;
    TApertureRecord donutSquare = donut;
    donutSquare.Shape = dialogs::kShapeDonutSquare;
    for (const TApertureRecord& r : {donut, donutSquare}) {
        SCOPED_TRACE(r.Shape);
        Picture picture(100, 100);
        picture.Paint(r);
        EXPECT_EQ(picture.raster.Pixel(50, 50), kBlack);
        // The outer radius is 50 pixels and the inner one 25; row 12 lies 38 above the centre,
        // inside the ring.
        EXPECT_EQ(picture.raster.Pixel(50, 12), kRed);
    }
}

// The engine's region of the custom aperture under test, in the record's units.
gdi::HRGN g_customRegion = 0;
int32_t g_regionAsked = -1;
int32_t CurrentDocument() {
    return 7;
}
int32_t BigRgnList(int32_t document, int32_t aperture, int32_t* region) {
    // The index is recorded only if the handle from CurrentDocument was passed on, so one check
    // covers both arguments.
    g_regionAsked = document == 7 ? aperture : -1;
    *region = g_customRegion;
    return 1;
}

TEST(AperturePreviewer, ACustomApertureFillsTheEnginesRegionAndLeavesItToTheEngine) {
    CAMApi::BindCAMApiFrom([](std::string_view name) -> void* {
        if (name == "CAMAPI_GetCurrentDocHandle") return reinterpret_cast<void*>(&CurrentDocument);
        if (name == "CAMAPI_QueryDocumentData_BigRgnList") return reinterpret_cast<void*>(&BigRgnList);
        return nullptr;
    });
    TApertureRecord custom;
    custom.Shape = dialogs::kShapeCustom;
    // This has the proportions of the 2000 by 500 rectangle above, so the same 100 columns and
    // about 25 rows are expected.
    g_customRegion = gdi::CreateRectRgn(-1000, -250, 1000, 250);
    Picture picture(100, 100);
    picture.Paint(custom, 0, 42);
    EXPECT_EQ(g_regionAsked, 42);
    EXPECT_EQ(picture.RedSpan(true, 50), std::make_pair(0, 99));
    const auto [top, bottom] = picture.RedSpan(false, 50);
    EXPECT_NEAR(bottom - top + 1, 25, 1);
    EXPECT_EQ(gdi::GetObjectType(g_customRegion), gdi::OBJ_REGION) << "the engine's region stays";
    // The test plays the engine and owns the region, so it deletes it once the previewer is shown
    // to have left it alone.
    gdi::DeleteObject(g_customRegion);

    // The stub still returns 1 but hands out a null region, which must draw nothing.
    g_customRegion = 0;
    Picture none(50, 50);
    none.Paint(custom);
    EXPECT_EQ(none.RedPixels(), 0);
    // The bindings outlive the test, so they are replaced with a resolver that finds nothing
    // before other tests run.
    CAMApi::BindCAMApiFrom([](std::string_view) -> void* { return nullptr; });
}

} // namespace
