/*
 * Checks the conversion between logical and device coordinates on the mapping object alone,
 * without a device context. The tests set a map mode, then origins and extents, and read back
 * either the stored values or converted points. The order of these calls is part of what is
 * tested, since the isotropic mode adjusts the viewport extent against the window extent whenever
 * one of them is set.
 */
#include "platform/gdi/Mapping.h"

#include <gtest/gtest.h>

namespace {

using gdi::Mapping;
using win::TPoint;
using win::TSize;

TEST(Mapping, IsotropicShrinksTheViewportOnTheAxisWithTheLargerScale) {
    struct Case {
        TSize window;
        TSize viewport;
        TSize adjusted;
    };
    // The scale of an axis is its viewport extent over its window extent, signs aside. In the
    // second case x has 100 / 2000 = 0.05 and y has 0.1, so y shrinks to 1000 * 0.05 = 50.
    const Case cases[] = {
        {{1000, 1000}, {96, -56}, {56, -56}},  // a picture wider than high: x shrinks
        {{2000, 1000}, {100, 100}, {100, 50}}, // y shrinks
        {{1000, 1000}, {-96, 56}, {-56, 56}},  // signs are kept
        {{1000, -1000}, {96, 56}, {56, 56}},   // a window sign does not reach the viewport
        {{3, 1}, {10, 10}, {10, 3}},           // 3.33 rounds down
        {{4, 1}, {10, 10}, {10, 3}},           // 2.5 rounds away from zero
        {{500, 500}, {40, 40}, {40, 40}},      // equal scales stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.window.cx << "x" << c.window.cy << " " << c.viewport.cx << "x" << c.viewport.cy);
        Mapping m;
        m.SetMapMode(gdi::MM_ISOTROPIC);
        ASSERT_TRUE(m.SetWindowExtEx(c.window.cx, c.window.cy, nullptr));
        ASSERT_TRUE(m.SetViewportExtEx(c.viewport.cx, c.viewport.cy, nullptr));
        EXPECT_EQ(m.ViewportExt(), c.adjusted);
        // Only the viewport gives way; the window extent stays as it was set.
        EXPECT_EQ(m.WindowExt(), c.window);
    }
}

TEST(Mapping, IsotropicAdjustmentDependsOnTheOrderOfTheSetters) {
    // Setting the viewport first shrinks it against the window extent then in force.
    Mapping viewportFirst;
    viewportFirst.SetMapMode(gdi::MM_ISOTROPIC);
    viewportFirst.SetViewportExtEx(96, -56, nullptr);
    EXPECT_EQ(viewportFirst.ViewportExt(), (TSize{56, -56}));
    viewportFirst.SetWindowExtEx(1000, 500, nullptr);
    // The width already lost does not come back. At 56 pixels for 1000 units the scale is 0.056,
    // so 500 units get 28 pixels, whereas the other order below keeps 96 and reaches 48.
    EXPECT_EQ(viewportFirst.ViewportExt(), (TSize{56, -28}));

    Mapping windowFirst;
    windowFirst.SetMapMode(gdi::MM_ISOTROPIC);
    windowFirst.SetWindowExtEx(1000, 500, nullptr);
    windowFirst.SetViewportExtEx(96, -56, nullptr);
    EXPECT_EQ(windowFirst.ViewportExt(), (TSize{96, -48}));
}

TEST(Mapping, SettersReportThePreviousValues) {
    Mapping m;
    EXPECT_EQ(m.SetMapMode(gdi::MM_ISOTROPIC), gdi::MM_TEXT);
    // Starts from values that no setter reports here, so an output left unwritten would be
    // noticed.
    TPoint origin{-1, -1};
    TSize extent{-1, -1};
    EXPECT_TRUE(m.SetWindowOrgEx(3, 4, &origin));
    EXPECT_EQ(origin, (TPoint{0, 0}));
    EXPECT_TRUE(m.SetWindowOrgEx(5, 6, &origin));
    EXPECT_EQ(origin, (TPoint{3, 4}));
    EXPECT_TRUE(m.SetViewportOrgEx(50, 30, &origin));
    EXPECT_EQ(origin, (TPoint{0, 0}));
    EXPECT_TRUE(m.SetWindowExtEx(1000, 1000, &extent));
    EXPECT_EQ(extent, (TSize{254, 254})); // isotropic starts from the metric extents
    EXPECT_TRUE(m.SetViewportExtEx(96, -56, &extent));
    EXPECT_EQ(extent, (TSize{96, -96}));
    EXPECT_TRUE(m.SetViewportExtEx(10, 10, &extent));
    EXPECT_EQ(extent, (TSize{56, -56})); // the adjusted value, as it was in force
    EXPECT_EQ(m.SetMapMode(gdi::MM_TEXT), gdi::MM_ISOTROPIC);
    EXPECT_EQ(m.WindowOrg(), (TPoint{5, 6})); // origins survive a mode change
    // Going back to MM_TEXT resets the extents to 1, unlike the origins.
    EXPECT_EQ(m.ViewportExt(), (TSize{1, 1}));
}

TEST(Mapping, RefusesZeroExtentsAndIgnoresExtentsOutsideTheScalableModes) {
    Mapping m;
    m.SetMapMode(gdi::MM_ANISOTROPIC);
    // An extent serves as a divisor in one direction of the conversion, so zero is refused and the
    // old value stays.
    EXPECT_FALSE(m.SetWindowExtEx(0, 10, nullptr));
    EXPECT_FALSE(m.SetViewportExtEx(10, 0, nullptr));
    EXPECT_EQ(m.WindowExt(), (TSize{1, 1}));
    // An unknown mode returns 0 and leaves the current one in force.
    EXPECT_EQ(m.SetMapMode(99), 0);
    EXPECT_EQ(m.MapMode(), gdi::MM_ANISOTROPIC);

    Mapping text;
    TSize previous{};
    // In MM_TEXT the call succeeds and reports the old extent, yet changes nothing.
    EXPECT_TRUE(text.SetWindowExtEx(10, 20, &previous));
    EXPECT_EQ(previous, (TSize{1, 1}));
    EXPECT_EQ(text.WindowExt(), (TSize{1, 1}));
}

TEST(Mapping, MapsPointsBothWaysWithRounding) {
    Mapping m; // the picture of a 100 x 60 box with a margin of 2, y up
    m.SetMapMode(gdi::MM_ISOTROPIC);
    m.SetWindowExtEx(1000, 1000, nullptr);
    m.SetViewportExtEx(96, -56, nullptr);
    m.SetViewportOrgEx(50, 30, nullptr);
    struct Case {
        TPoint logical;
        TPoint device;
    };
    // The viewport has shrunk to 56, -56, so 500, 500 gives 50 + 28 = 78 and 30 - 28 = 2. For 9,
    // -9 the offset is 0.504, which rounds to 1.
    const Case toDevice[] = {
        {{500, 500}, {78, 2}}, {{-500, -500}, {22, 58}}, {{1, 1}, {50, 30}},
        {{9, -9}, {51, 31}},   {{0, 0}, {50, 30}},
    };
    for (const Case& c : toDevice) EXPECT_EQ(m.ToDevice(c.logical), c.device);
    // One pixel is 1000 / 56 = 17.86 units, rounded to 18. The way back is therefore inexact: 1, 1
    // maps to 50, 30, which maps back to 0, 0.
    const Case toLogical[] = {{{500, 500}, {78, 2}}, {{18, 0}, {51, 30}}, {{0, -18}, {50, 31}}};
    for (const Case& c : toLogical) EXPECT_EQ(m.ToLogical(c.device), c.logical);
    EXPECT_EQ(m.ToDevice(win::TRect{-500, 500, 500, -500}), (win::TRect{22, 2, 78, 58}));
}

TEST(Mapping, FixedModesUseNinetySixPixelsPerInchWithYUp) {
    Mapping m;
    m.SetMapMode(gdi::MM_LOENGLISH);
    // One inch is 100 units in this mode, 1440 in MM_TWIPS and 2540 in MM_HIMETRIC. So -720 twips
    // are half an inch down, or 48 pixels.
    EXPECT_EQ(m.ToDevice(TPoint{100, 100}), (TPoint{96, -96}));
    m.SetMapMode(gdi::MM_TWIPS);
    EXPECT_EQ(m.ToDevice(TPoint{1440, -720}), (TPoint{96, 48}));
    m.SetMapMode(gdi::MM_HIMETRIC);
    EXPECT_EQ(m.ToDevice(TPoint{2540, 0}), (TPoint{96, 0}));
}

} // namespace
