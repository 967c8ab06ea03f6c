#include "platform/ui/ControlLook.h"
#include "platform/gdi/Raster.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/ScrollBar.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// A borderless form of 160 x 120 at the origin, so that its controls paint at their own coordinates.
struct PlainForm {
    TForm form{nullptr};
    PlainForm() {
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 160, 120);
    }
    gdi::Raster Painted() {
        gdi::Raster raster(form.Width(), form.Height());
        gdi::DeviceContext dc(raster);
        form.PaintTo(dc, 0, 0);
        return raster;
    }
};

TEST(ControlLook, CheckBoxesShowTheirStateAtAGlance) {
    struct Case {
        const char* name;
        TCheckBoxState state;
        bool enabled;
        TColor tick;   // the colour of the tick's 21 pixels
        TColor inside; // the box's inside where no tick is
    };
    const Case cases[] = {
        {"unchecked", cbUnchecked, true, clNone, clWindow},
        {"checked", cbChecked, true, clWindowText, clWindow},
        {"grayed", cbGrayed, true, clGrayText, clBtnFace},
        {"checked and disabled", cbChecked, false, clGrayText, clBtnFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainForm f;
        auto* box = f.form.add<TCheckBox>("Box", {0, 0, 97, 17});
        box->SetAllowGrayed(true);
        box->SetState(c.state);
        box->SetEnabled(c.enabled);
        gdi::Raster raster = f.Painted();
        const TRect inner{2, 4, 11, 13}; // the box is 13 x 13 at (0, 2), sunken by 2
        EXPECT_EQ(raster.Pixel(inner.Left, inner.Top), ColorToRGB(c.inside));
        for (TColor mark : {clWindowText, clGrayText})
            EXPECT_EQ(raster.CountPixels(inner, ColorToRGB(mark)), mark == c.tick ? 21 : 0);
    }
}

TEST(ControlLook, RadioButtonsShowADotOnlyWhenChecked) {
    struct Case {
        const char* name;
        bool checked;
        bool enabled;
        TColor dot;
    };
    const Case cases[] = {
        {"unchecked", false, true, clWindow},
        {"checked", true, true, clWindowText},
        {"checked and disabled", true, false, clGrayText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainForm f;
        auto* radio = f.form.add<TRadioButton>("Radio", {0, 0, 113, 17});
        radio->SetChecked(c.checked);
        radio->SetEnabled(c.enabled);
        gdi::Raster raster = f.Painted();
        // The circle is 12 x 12 at (0, 2); its dot the middle 4 x 4 less the corners.
        const TRect dot{4, 6, 8, 10};
        EXPECT_EQ(raster.CountPixels(dot, ColorToRGB(c.dot)), c.checked ? 12 : 16);
        EXPECT_EQ(raster.Pixel(3, 5), ColorToRGB(c.enabled ? clWindow : clBtnFace));
        EXPECT_EQ(raster.Pixel(0, 8), ColorToRGB(clBtnShadow)) << "the ring's dark side";
        EXPECT_EQ(raster.Pixel(11, 8), ColorToRGB(clBtnHighlight)) << "the ring's light side";
    }
}

TEST(ControlLook, ArrowsPointTheirWay) {
    struct Case {
        const char* name;
        TArrowDirection direction;
        TPoint point;      // the arrow's tip, one pixel
        TPoint besides[2]; // the pixels on either side of the tip, left blank
    };
    // In 15 x 15 the head is 7 across and 4 deep, centred.
    const Case cases[] = {
        {"down", TArrowDirection::Down, {7, 8}, {{6, 8}, {8, 8}}},
        {"up", TArrowDirection::Up, {7, 5}, {{6, 5}, {8, 5}}},
        {"left", TArrowDirection::Left, {5, 7}, {{5, 6}, {5, 8}}},
        {"right", TArrowDirection::Right, {8, 7}, {{8, 6}, {8, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi::Raster raster(15, 15);
        gdi::DeviceContext dc(raster);
        TCanvas canvas(dc);
        DrawArrow(canvas, win::Rect(0, 0, 15, 15), c.direction, true);
        const COLORREF ink = ColorToRGB(clBtnText);
        EXPECT_EQ(raster.CountPixels(win::Rect(0, 0, 15, 15), ink), 7 + 5 + 3 + 1);
        EXPECT_EQ(raster.Pixel(c.point.X, c.point.Y), ink);
        for (TPoint p : c.besides) EXPECT_NE(raster.Pixel(p.X, p.Y), ink);
    }
}

TEST(ControlLook, ComboBoxesShowTheirArrowButton) {
    PlainForm f;
    f.form.add<TComboBox>("Combo", {0, 0, 145, 21});
    gdi::Raster raster = f.Painted();
    // The button is the right 16 pixels inside the sunken edge, raised, with the arrow.
    const TRect button{127, 2, 143, 19};
    EXPECT_EQ(raster.CountPixels(button, ColorToRGB(clBtnText)), 16);
    EXPECT_EQ(raster.Pixel(128, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(raster.Pixel(60, 10), ColorToRGB(clWindow));
}

TEST(ControlLook, ScrollBarThumbsFollowThePosition) {
    struct Case {
        const char* name;
        TScrollBarKind kind;
        int32_t position;
        int32_t pageSize;
        int32_t max;
        bool enabled;
        int32_t thumbFrom, thumbTo; // along the bar; none when equal
    };
    // 100 long and 17 thick: arrow buttons of 17 at the ends, a track of 66 between them.
    const Case cases[] = {
        {"at the start", sbHorizontal, 0, 0, 100, true, 17, 34},
        {"half way", sbHorizontal, 50, 0, 100, true, 41, 58},
        {"at the end", sbHorizontal, 100, 0, 100, true, 66, 83},
        {"a page long", sbVertical, 40, 20, 99, true, 43, 56},
        {"disabled", sbHorizontal, 50, 0, 100, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainForm f;
        const bool vertical = c.kind == sbVertical;
        auto* bar = f.form.add<TScrollBar>("Bar", vertical ? TBounds{0, 0, 17, 100} : TBounds{0, 0, 100, 17});
        bar->SetKind(c.kind);
        bar->SetMax(c.max);
        bar->SetPageSize(c.pageSize);
        bar->SetPosition(c.position);
        bar->SetEnabled(c.enabled);
        gdi::Raster raster = f.Painted();
        const COLORREF track = win::RGB(233, 231, 227); // halfway between the highlight and the face
        int32_t from = 0, to = 0;
        for (int32_t along = 17; along < 83; ++along) {
            if (raster.Pixel(vertical ? 8 : along, vertical ? along : 8) == track) continue;
            if (from == to) from = along;
            to = along + 1;
        }
        EXPECT_EQ(from, c.thumbFrom);
        EXPECT_EQ(to, c.thumbTo);
        const TRect end = vertical ? TRect{0, 83, 17, 100} : TRect{83, 0, 100, 17};
        EXPECT_EQ(raster.CountPixels(end, ColorToRGB(clBtnText)), c.enabled ? 16 : 0)
            << "the arrow at the end";
    }
}

} // namespace
