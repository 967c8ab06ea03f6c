/*
 * Draws through a borrowed device context, creating font, pen and brush objects only when a
 * drawing call needs them. Changing a tool merely sets its dirty flag; the next call passes
 * through Require, which rebuilds the dirty tools that call asks for and selects them into the
 * context. Release undoes this when the canvas changes context or is destroyed.
 */
#include "platform/ui/Canvas.h"

#include "platform/gdi/GdiObjects.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/TextMeasure.h"
#include "platform/win/SystemColors.h"

namespace ui {

namespace {
int32_t PenStyleOf(TPenStyle style) {
    switch (style) {
    case psDash:
        return gdi::PS_DASH;
    case psDot:
        return gdi::PS_DOT;
    case psDashDot:
        return gdi::PS_DASHDOT;
    case psDashDotDot:
        return gdi::PS_DASHDOTDOT;
    case psClear:
        return gdi::PS_NULL;
    case psInsideFrame:
        return gdi::PS_INSIDEFRAME;
    default:
        return gdi::PS_SOLID;
    }
}
} // namespace

COLORREF ColorToRGB(TColor color) {
    // A negative value is a system colour whose index is its low byte: 0xFF00000F gives index 15.
    if (color < 0) return win::GetSysColor(int32_t(uint32_t(color) & 0xFF));
    return COLORREF(color) & 0xFFFFFF;
}

TCanvas::TCanvas() {
    Font_.OnChange = [this](TObject*) { FontDirty_ = true; };
    Pen_.OnChange = [this](TObject*) { PenDirty_ = true; };
    Brush_.OnChange = [this](TObject*) { BrushDirty_ = true; };
}

TCanvas::TCanvas(gdi::DeviceContext& dc) : TCanvas() {
    DC_ = &dc;
}

TCanvas::~TCanvas() {
    Release();
}

gdi::HDC TCanvas::Handle() {
    if (!DC_) return 0;
    return Require(true, true, true).Handle();
}

void TCanvas::SetHandle(gdi::HDC handle) {
    // Setting the handle already in use keeps the selected tools and their dirty flags as they
    // are.
    if (DC_ && handle == DC_->Handle()) return;
    Release();
    DC_ = handle ? gdi::FindDC(handle) : nullptr;
    // Release has dropped the tool objects, so each must be made again for the new context, even
    // if its settings did not change.
    FontDirty_ = PenDirty_ = BrushDirty_ = true;
}

void TCanvas::Release() {
    if (DC_) {
        // The context's own objects go back first, because GDI must not delete an object that is
        // still selected into a context.
        if (OldFont_) DC_->SelectObject(OldFont_);
        if (OldPen_) DC_->SelectObject(OldPen_);
        if (OldBrush_) DC_->SelectObject(OldBrush_);
    }
    for (gdi::HGDIOBJ h : {FontHandle_, PenHandle_, BrushHandle_})
        if (h) gdi::DeleteObject(h);
    FontHandle_ = PenHandle_ = BrushHandle_ = 0;
    OldFont_ = OldPen_ = OldBrush_ = 0;
    DC_ = nullptr;
}

gdi::DeviceContext& TCanvas::Require(bool font, bool pen, bool brush) {
    if (!DC_) throw EInvalidOperation("Canvas does not allow drawing");
    auto replace = [this](gdi::HGDIOBJ& handle, gdi::HGDIOBJ& old, gdi::HGDIOBJ made) {
        gdi::HGDIOBJ previous = DC_->SelectObject(made);
        // Only the first swap returns the context's own object. A second font change returns the
        // canvas's earlier font, which must not overwrite the saved one and is deleted below, once
        // it is no longer selected.
        if (!old) old = previous;
        if (handle) gdi::DeleteObject(handle);
        handle = made;
    };
    if (font && FontDirty_) {
        replace(FontHandle_, OldFont_, gdi::CreateFontIndirect(LogFontOf(Font_)));
        FontDirty_ = false;
    }
    if (pen && PenDirty_) {
        replace(PenHandle_, OldPen_,
                gdi::CreatePen(PenStyleOf(Pen_.Style()), Pen_.Width(), ColorToRGB(Pen_.Color())));
        PenDirty_ = false;
    }
    if (brush && BrushDirty_) {
        gdi::TLogBrush b{Brush_.Style() == bsClear ? gdi::BS_NULL : gdi::BS_SOLID,
                         ColorToRGB(Brush_.Color())};
        replace(BrushHandle_, OldBrush_, gdi::CreateBrushIndirect(b));
        BrushDirty_ = false;
    }
    // Text colours are set on every text call, not just after a font change, since the background
    // follows the brush and a call that needs only the font leaves a dirty brush waiting.
    if (font) {
        DC_->SetTextColor(ColorToRGB(Font_.Color()));
        DC_->SetBkColor(ColorToRGB(Brush_.Color()));
        DC_->SetBkMode(Brush_.Style() == bsClear ? gdi::TRANSPARENT : gdi::OPAQUE);
    }
    return *DC_;
}

TPoint TCanvas::PenPos() const {
    // Without a context this answers (0, 0) instead of throwing as the drawing calls do.
    TPoint p{};
    if (DC_) DC_->GetCurrentPositionEx(&p);
    return p;
}

TRect TCanvas::ClipRect() const {
    TRect r{};
    if (DC_) DC_->GetClipBox(&r);
    return r;
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    // No tool is needed to move, but Require still throws when there is no context.
    Require(false, false, false).MoveToEx(x, y, nullptr);
}
void TCanvas::LineTo(int32_t x, int32_t y) {
    Require(false, true, false).LineTo(x, y);
}
void TCanvas::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
    Require(false, true, true).Rectangle(l, t, r, b);
}
void TCanvas::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
    Require(false, true, true).Ellipse(l, t, r, b);
}
void TCanvas::Polygon(const std::vector<TPoint>& points) {
    Require(false, true, true).Polygon(points.data(), int32_t(points.size()));
}
void TCanvas::Polyline(const std::vector<TPoint>& points) {
    Require(false, true, false).Polyline(points.data(), int32_t(points.size()));
}
void TCanvas::FillRect(const TRect& r) {
    gdi::DeviceContext& dc = Require(false, false, true);
    // Require runs before the style check, so filling without a context throws even with a clear
    // brush.
    if (Brush_.Style() != bsClear) dc.FillRect(r, BrushHandle_);
}
void TCanvas::FrameRect(const TRect& r) {
    Require(false, false, true).FrameRect(r, BrushHandle_);
}
void TCanvas::DrawFocusRect(const TRect& r) {
    Require(false, false, false).DrawFocusRect(r);
}
TRect TCanvas::DrawEdge(const TRect& r, UINT edge) {
    TRect inner = r;
    // BF_ADJUST makes the call shrink the rectangle to the area inside the edge, which is why a
    // copy is passed.
    Require(false, false, false).DrawEdge(&inner, edge, gdi::BF_RECT | gdi::BF_ADJUST);
    return inner;
}
void TCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    Require(true, false, true).TextOut(x, y, text);
}
void TCanvas::TextRect(const TRect& r, int32_t x, int32_t y, std::string_view text) {
    UINT options = gdi::ETO_CLIPPED | (Brush_.Style() != bsClear ? gdi::ETO_OPAQUE : 0);
    Require(true, false, true).ExtTextOut(x, y, options, &r, text.data(), int32_t(text.size()), nullptr);
}
int32_t TCanvas::DrawText(std::string_view text, TRect& r, UINT format) {
    return Require(true, false, true).DrawText(text.data(), int32_t(text.size()), &r, format);
}
TSize TCanvas::TextExtent(std::string_view text) {
    return Require(true, false, false).TextExtent(text);
}

} // namespace ui
