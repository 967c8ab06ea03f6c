/*
 * Checks a vertical gradient that is painted as 256 stacked bands, whatever the height of the
 * rectangle. The drawing goes to a recorder instead of a screen, so each band's rectangle and
 * brush can be inspected. One test follows the band edges down the rectangle, the other works out
 * the colours of single bands.
 */
#include "host/VerticalGradient.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Recorder.h"

#include <gtest/gtest.h>

using namespace host;

TEST(VerticalGradient, BandsCoverTheRectangleFromColourToColour) {
    struct Case {
        win::TRect rect;
        size_t paintedBands;
    };
    // Ten rows shared by 256 bands leave 10 bands one row high and the rest empty. At 512 rows
    // each band gets two, and at height 0 none has any.
    const Case cases[] = {
        {win::Rect(5, 10, 25, 20), 10}, {win::Rect(0, 0, 4, 512), 256}, {win::Rect(0, 0, 4, 0), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.Height());
        gdi::Recorder recorder;
        gdi::DeviceContext dc(recorder);
        FillVerticalGradient(dc.Handle(), c.rect, win::RGB(0, 100, 255), win::RGB(255, 0, 0));
        const auto& ops = recorder.Ops();
        ASSERT_EQ(ops.size(), 256u); // every band is painted, empty ones too
        size_t nonEmpty = 0;
        int32_t top = c.rect.Top;
        for (const gdi::DrawOp& op : ops) {
            nonEmpty += op.Rect.IsEmpty() ? 0 : 1;
            EXPECT_EQ(op.Kind, gdi::DrawKind::FillRect);
            EXPECT_EQ(op.Rect.Left, c.rect.Left);
            EXPECT_EQ(op.Rect.Right, c.rect.Right);
            EXPECT_EQ(op.Rect.Top, top); // no gaps, no overlaps
            top = op.Rect.Bottom;
        }
        EXPECT_EQ(top, c.rect.Bottom);
        EXPECT_EQ(nonEmpty, c.paintedBands);
        // The last band has the exact end colour even when it is empty. The mask keeps the three
        // colour bytes.
        EXPECT_EQ(ops.back().Brush.lbColor & 0xFFFFFF, win::RGB(255, 0, 0));
    }
}

TEST(VerticalGradient, ChannelsStepByMulDivOf255) {
    gdi::Recorder recorder;
    gdi::DeviceContext dc(recorder);
    // At 256 rows each band is one row high, so the index of an operation is both its band and its
    // y.
    FillVerticalGradient(dc.Handle(), win::Rect(0, 0, 1, 256), win::RGB(0, 100, 255), win::RGB(255, 0, 0));
    const auto& ops = recorder.Ops();
    ASSERT_EQ(ops.size(), 256u);
    EXPECT_EQ(ops[0].Brush.lbColor & 0xFFFFFF, win::RGB(0, 100, 255));
    // Band 1: 0 + 1*255/255, 100 + MulDiv(1, -100, 255) = 100 - 0, 255 + MulDiv(1, -255, 255).
    EXPECT_EQ(ops[1].Brush.lbColor & 0xFFFFFF, win::RGB(1, 100, 254));
    // Band 128: MulDiv(128, -100, 255) = -50 (50.19 rounds to 50).
    EXPECT_EQ(ops[128].Brush.lbColor & 0xFFFFFF, win::RGB(128, 50, 127));
}
