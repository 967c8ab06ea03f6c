/*
 * Checks that painting a window is limited to its update area. Each test gets a visible window of
 * 30 x 20 with nothing left to paint, pairs it with a raster and context, and fills far more than
 * may show.
 */
#include "platform/gdi/Paint.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Raster.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <gtest/gtest.h>

namespace {

using win::TRect;

struct PaintedWindow : testing::Test {
    win::HWND hwnd = 0;
    void SetUp() override {
        win::TCreateParams p;
        p.ClassName = "TPaintTestWindow";
        p.Style = win::WS_VISIBLE;
        p.Bounds = win::Bounds(0, 0, 30, 20);
        hwnd = win::CreateWindowEx(p);
        ASSERT_NE(hwnd, 0);
        // A null rectangle validates the whole window, so the tests start with an empty update
        // area and add their own.
        win::ValidateRect(hwnd, nullptr);
    }
    void TearDown() override { win::DestroyWindow(hwnd); }
};

TEST_F(PaintedWindow, PaintsOnlyTheUpdateAreaAndValidatesIt) {
    const TRect invalid{5, 5, 15, 10};
    win::InvalidateRect(hwnd, &invalid, win::True);
    gdi::Raster raster(30, 20);
    gdi::DeviceContext dc(raster);
    gdi::TPaintStruct paint;
    ASSERT_TRUE(gdi::BeginPaint(hwnd, dc, &paint));
    EXPECT_EQ(paint.hdc, dc.Handle());
    EXPECT_TRUE(paint.fErase);
    EXPECT_EQ(paint.rcPaint, invalid);
    TRect left;
    // The update area is already empty once BeginPaint returns, not only after EndPaint.
    EXPECT_FALSE(win::GetUpdateRect(hwnd, &left));
    dc.FillRect({0, 0, 30, 20}, gdi::GetStockObject(gdi::BLACK_BRUSH));
    EXPECT_TRUE(gdi::EndPaint(hwnd, &paint));
    // The fill covers the whole raster, but only the 10 x 5 invalid pixels take the colour.
    EXPECT_EQ(raster.CountPixels({0, 0, 30, 20}, 0), 50);
    EXPECT_EQ(raster.Pixel(5, 5), 0u);
    EXPECT_EQ(raster.Pixel(15, 5), 0xFFFFFFu);
}

TEST_F(PaintedWindow, NothingToPaintDrawsNothingAndNoWindowFails) {
    gdi::Raster raster(30, 20);
    gdi::DeviceContext dc(raster);
    gdi::TPaintStruct paint;
    ASSERT_TRUE(gdi::BeginPaint(hwnd, dc, &paint));
    EXPECT_TRUE(paint.rcPaint.IsEmpty());
    dc.FillRect({0, 0, 30, 20}, gdi::GetStockObject(gdi::BLACK_BRUSH));
    // An empty update area leaves an empty clip, so BeginPaint succeeds and the fill has no
    // effect.
    EXPECT_EQ(raster.CountPixels({0, 0, 30, 20}, 0), 0);
    EXPECT_FALSE(gdi::BeginPaint(0, dc, &paint));
    EXPECT_FALSE(gdi::BeginPaint(hwnd, dc, nullptr));
}

} // namespace
