/*
 * Paints controls into a recorder, which lists drawing operations, or a raster, which keeps
 * pixels, and checks where text and colours land. Most tests call PaintTo with a device context of
 * their own, and controls draw in their own coordinates, which must come out shifted to their
 * place in the form. The last test instead goes through the message queue to a replaced screen
 * surface.
 */
#include "platform/ui/Painting.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Recorder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PaintBox.h"
#include "platform/win/MessageQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ui;

// Gives the first text operation that matches exactly, or null. The pointer leads into the
// recorder's operations, so the recorder must outlive it.
const gdi::DrawOp* FindText(const gdi::Recorder& recorder, const std::string& text) {
    for (const gdi::DrawOp& op : recorder.Ops())
        if (op.Kind == gdi::DrawKind::Text && op.Text == text) return &op;
    return nullptr;
}

TEST(Painting, ChildrenPaintAtTheirPlaceInTheClientArea) {
    TForm form(nullptr);
    form.SetBorderStyle(bsDialog);
    form.SetBounds(100, 100, 200, 120);
    auto* ok = form.add<TButton>("OKBtn", {10, 20, 75, 25}, mrOk);
    ok->SetCaption("&OK");
    auto* box = form.add<TPaintBox>("Box", {100, 20, 40, 40});
    box->OnPaint = [box](TObject*) {
        box->Canvas().Brush().SetColor(clRed);
        box->Canvas().FillRect(win::Rect(0, 0, 10, 10));
    };
    gdi::Recorder recorder;
    gdi::DeviceContext dc(recorder);
    form.PaintTo(dc, 0, 0);
    // The ampersand is not part of the recorded text; it shows up as UnderlineIndex 0, the letter
    // it stood before.
    const gdi::DrawOp* caption = FindText(recorder, "OK");
    ASSERT_NE(caption, nullptr);
    // Inside the button, which lies 3 + 10 across and 3 + 19 + 20 down in the form.
    EXPECT_GE(caption->Origin.X, 13);
    EXPECT_LE(caption->Origin.X, 13 + 75);
    EXPECT_GE(caption->Origin.Y, 42);
    EXPECT_EQ(caption->UnderlineIndex, 0);
    // The box fills from its own 0,0, which is 3 + 100 across and 3 + 19 + 20 down in the form. A
    // COLORREF keeps red in its low byte, hence 0x0000FF.
    bool red = false;
    for (const gdi::DrawOp& op : recorder.Ops())
        if (op.Kind == gdi::DrawKind::FillRect && op.Brush.lbColor == 0x0000FF)
            red = red || op.Rect == win::Rect(103, 42, 113, 52);
    EXPECT_TRUE(red);
}

TEST(Painting, ImagesShowTheirPictureOnARaster) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 60, 40);
    form.SetColor(clWhite);
    auto* image = form.add<TImage>("Image", {10, 5, 20, 20});
    image->Canvas().Brush().SetColor(clBlue);
    image->Canvas().FillRect(win::Rect(2, 2, 6, 6));
    gdi::Raster raster(60, 40);
    gdi::DeviceContext dc(raster);
    form.PaintTo(dc, 0, 0);
    // The square starts at 10 + 2 across and 5 + 2 down. Right and bottom edges are exclusive, so
    // it covers 12 to 15 by 7 to 10, which is 16 pixels, and 16,11 already shows the form's white.
    EXPECT_EQ(raster.Pixel(12, 7), 0xFF0000u);
    EXPECT_EQ(raster.Pixel(16, 11), 0xFFFFFFu);
    EXPECT_EQ(raster.CountPixels(win::Rect(0, 0, 60, 40), 0xFF0000u), 16);
}

TEST(Painting, CustomControlsDrawOnTheirCanvasAndImageListsByIndex) {
    class Swatch : public TCustomControl {
    public:
        using TCustomControl::TCustomControl;

    protected:
        void Paint() override {
            Canvas().Brush().SetColor(clLime);
            Canvas().FillRect(ClientRect());
        }
    };
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 40, 40);
    auto* swatch = new Swatch(&form);
    swatch->SetBounds(0, 0, 8, 8);
    // The form passed to the constructor owns the swatch, so it is not deleted here; the parent is
    // what gets it painted.
    swatch->SetParent(&form);
    TImageList images(nullptr);
    images.SetSize(4, 4);
    TBitmap red(4, 4);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(win::Rect(0, 0, 4, 4));
    // A blank picture takes index 0, so the red pixel below proves that Draw went by index.
    EXPECT_EQ(images.Add(TBitmap(4, 4)), 0);
    EXPECT_EQ(images.Add(red), 1);
    gdi::Raster raster(40, 40);
    gdi::DeviceContext dc(raster);
    form.PaintTo(dc, 0, 0);
    TCanvas canvas(dc);
    images.Draw(canvas, 20, 20, 1);
    EXPECT_EQ(raster.CountPixels(win::Rect(0, 0, 8, 8), 0x00FF00u), 64);
    EXPECT_EQ(raster.Pixel(21, 21), 0x0000FFu);
}

TEST(Painting, PaintMessagesReachTheScreenSurfaceAndEnd) {
    gdi::Recorder screen;
    // The surface is shared by later painting, so the previous one must be put back before screen
    // goes out of scope. The checks between are EXPECT, which lets the test run on to that point.
    gdi::Surface* previous = SetScreenSurface(&screen);
    TForm form(nullptr);
    form.SetCaption("Shown");
    form.SetBounds(50, 60, 200, 100);
    form.Show();
    form.Invalidate();
    Application->ProcessMessages();
    EXPECT_NE(FindText(screen, "Shown"), nullptr);
    win::TMsg msg;
    // A paint message keeps being offered while an area is invalid, so an empty queue shows that
    // painting validated it.
    EXPECT_FALSE(win::PeekMessage(&msg, 0, 0, 0, win::PM_NOREMOVE)); // painted: nothing left to do
    form.Hide();
    SetScreenSurface(previous);
}

} // namespace
