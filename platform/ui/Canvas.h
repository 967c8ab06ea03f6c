#pragma once
// Canvases: the drawing surface of a control, a bitmap or any device context, with the
// font, pen and brush the platform's canvas keeps. Before each drawing call the canvas puts
// its current tools into the device context (text colour from the font, background from the
// brush, transparent background for a clear brush); it makes and frees the platform's objects
// for them itself and restores the context's own objects when it lets go of it.
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/GraphicsObjects.h"

#include <string_view>
#include <vector>

namespace ui {

// The RGB value of a colour; system colours are looked up now.
COLORREF ColorToRGB(TColor color);

class TCanvas : public TObject {
public:
    TCanvas();
    explicit TCanvas(gdi::DeviceContext& dc);
    ~TCanvas() override;

    // The device context's handle, 0 when the canvas has none. Asking for it puts the
    // canvas's font, pen and brush into the context first, as the platform's canvas does.
    gdi::HDC Handle();
    // Draws into the context of that handle from now on (0 lets go).
    void SetHandle(gdi::HDC handle);
    gdi::DeviceContext* Context() const { return DC_; }

    TFont& Font() { return Font_; }
    TPen& Pen() { return Pen_; }
    TBrush& Brush() { return Brush_; }
    TPoint PenPos() const;
    // The area drawing reaches, in logical coordinates.
    TRect ClipRect() const;

    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);
    // A raised or sunken edge (gdi's DrawEdge kinds), answering the rectangle inside it.
    TRect DrawEdge(const TRect& r, UINT edge);
    void TextOut(int32_t x, int32_t y, std::string_view text);
    // The text at (x, y), clipped to the rectangle, which is filled first unless the brush is clear.
    void TextRect(const TRect& r, int32_t x, int32_t y, std::string_view text);
    // DrawText with the platform's formats (DT_...); answers the text's height.
    int32_t DrawText(std::string_view text, TRect& r, UINT format);
    TSize TextExtent(std::string_view text);
    int32_t TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int32_t TextHeight(std::string_view text) { return TextExtent(text).cy; }

private:
    gdi::DeviceContext* DC_ = nullptr;
    TFont Font_;
    TPen Pen_;
    TBrush Brush_;
    gdi::HFONT FontHandle_ = 0;
    gdi::HPEN PenHandle_ = 0;
    gdi::HBRUSH BrushHandle_ = 0;
    gdi::HGDIOBJ OldFont_ = 0, OldPen_ = 0, OldBrush_ = 0;
    bool FontDirty_ = true, PenDirty_ = true, BrushDirty_ = true;

    gdi::DeviceContext& Require(bool font, bool pen, bool brush);
    void Release();
};

} // namespace ui
