#pragma once
// A device context: the drawing state of the platform (pen, brush, font, colours, modes,
// mapping, clip, current position, path) over a back end (Surface.h) it does not own.
//
// Coordinates. Calls take logical coordinates and map them (Mapping.h); rectangles leave out
// their right and bottom edges, after mapping and normalising. Device (0, 0) is the top-left of
// the context's area on the surface, and nothing is drawn outside that area (a window's part of
// a shared surface). Text metrics and widths are device pixels whatever the mapping
// (FontMetrics.h); text is placed at the mapped reference point.
//
// Rules kept from the platform:
// - A new context has the stock black pen, white brush and DEFAULT_GUI_FONT, black text on a
//   white, OPAQUE background, TA_LEFT | TA_TOP, ALTERNATE fill, MM_TEXT, no clip, position (0, 0).
// - SelectObject answers the previous object of that type (0 when the handle is not a live
//   pen, brush, font or region, and then nothing changes); a region is selected as the clip
//   (SelectClipRgn) and answers the kind of the new clip.
// - Setters of colours and modes answer the previous value; an unknown mode is refused
//   (0 answered, nothing changed).
// - SaveDC answers the new depth (1, 2, ...); RestoreDC(n) goes back to the state saved at
//   depth n (n > 0) or |n| levels up (n < 0), dropping the later saves; anything else fails.
//   A save holds objects, colours, modes, mapping, clip and current position; not the path.
// - Between BeginPath and EndPath, lines, polygons, rectangles, ellipses and arcs add figures
//   to the path (in device coordinates, as the platform keeps them) and draw nothing. FillPath,
//   StrokePath, StrokeAndFillPath and PathToRegion need an ended path and use it up; they
//   close open figures for filling. Text is not added to paths.
// - The clip is held in device coordinates: SelectClipRgn takes a device region (0 removes the
//   clip), IntersectClipRect and ExcludeClipRect take logical rectangles. FillRgn and PaintRgn
//   take their region in logical coordinates, mapping every rectangle of it.
// - Arcs, pies and chords run counter-clockwise on the screen from the start radial to the
//   end radial; equal radials give the whole ellipse.
// - FillRect, FrameRect and FillRgn with a brush that is not live draw nothing and answer 0.
// - DrawEdge draws one-pixel rings, outer then inner, on the sides asked for (left and top in
//   the first colour, right and bottom in the second), recorded as FillRect operations, in the
//   system colours (win::GetSysColor): raised outer 3D light / 3D dark shadow, sunken outer
//   3D shadow / 3D highlight, raised inner 3D highlight / 3D shadow, sunken inner 3D dark
//   shadow / 3D light; BF_FLAT: outer 3D shadow, inner 3D face; BF_MONO: outer window frame,
//   inner window. BF_MIDDLE fills the rest with 3D face; BF_ADJUST leaves the rectangle inside
//   the rings.
//
// DrawText: alignment (DT_LEFT, DT_CENTER, DT_RIGHT), DT_VCENTER and DT_BOTTOM (single line
// only), DT_SINGLELINE (line breaks drawn as they are), otherwise lines break at "\r\n", "\n"
// or "\r" and with DT_WORDBREAK also between words where a line would pass the right edge (a
// word longer than the width is broken between characters); DT_EXPANDTABS (tab stops every 8
// average character widths), "&" underlines the next character and "&&" draws one "&" unless
// DT_NOPREFIX (DT_HIDEPREFIX drops the underline but keeps the rule); the text is clipped to
// the rectangle unless DT_NOCLIP. Lines are the font's height apart (plus the external leading
// with DT_EXTERNALLEADING); an empty text is one empty line. DT_CALCRECT draws nothing and sets
// the rectangle's right to left + the widest line (blanks ending it not counted) and bottom to
// top + the height. The answer is the height of the text (with DT_VCENTER or DT_BOTTOM: the
// offset from the top to the text's bottom), 0 on failure.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gdi {

// GetDeviceCaps indices.
inline constexpr int32_t HORZSIZE = 4; // millimetres
inline constexpr int32_t VERTSIZE = 6;
inline constexpr int32_t HORZRES = 8; // pixels of the area
inline constexpr int32_t VERTRES = 10;
inline constexpr int32_t BITSPIXEL = 12;  // 32
inline constexpr int32_t LOGPIXELSX = 88; // 96
inline constexpr int32_t LOGPIXELSY = 90;

class DeviceContext {
public:
    // The whole surface (for the recorder: unbounded).
    explicit DeviceContext(Surface& surface);
    // The area of the surface that this context draws into, in surface pixels.
    DeviceContext(Surface& surface, const TRect& area);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    HDC Handle() const { return handle_; }
    Surface& Target() const { return surface_; }
    TRect Area() const { return area_; }
    int32_t GetDeviceCaps(int32_t index) const;

    // Objects, colours and modes.
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ GetCurrentObject(int32_t objectType) const; // OBJ_PEN, OBJ_BRUSH, OBJ_FONT
    const TLogPen& CurrentPen() const;
    const TLogBrush& CurrentBrush() const;
    const TLogFont& CurrentFont() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int32_t SetBkMode(int32_t mode);
    int32_t GetBkMode() const;
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const;
    int32_t SetPolyFillMode(int32_t mode);
    int32_t GetPolyFillMode() const;
    // On a 32-bit device every colour is its own nearest; the high byte is dropped.
    COLORREF GetNearestColor(COLORREF color) const;
    int32_t SaveDC();
    BOOL RestoreDC(int32_t saved);

    // Mapping.
    int32_t SetMapMode(int32_t mode);
    int32_t GetMapMode() const;
    BOOL SetWindowOrgEx(int32_t x, int32_t y, TPoint* previous);
    BOOL SetViewportOrgEx(int32_t x, int32_t y, TPoint* previous);
    BOOL SetWindowExtEx(int32_t cx, int32_t cy, TSize* previous);
    BOOL SetViewportExtEx(int32_t cx, int32_t cy, TSize* previous);
    BOOL OffsetWindowOrgEx(int32_t dx, int32_t dy, TPoint* previous);
    BOOL OffsetViewportOrgEx(int32_t dx, int32_t dy, TPoint* previous);
    BOOL GetWindowOrgEx(TPoint* origin) const;
    BOOL GetViewportOrgEx(TPoint* origin) const;
    BOOL GetWindowExtEx(TSize* extent) const;
    BOOL GetViewportExtEx(TSize* extent) const;
    BOOL LPtoDP(TPoint* points, int32_t count) const;
    BOOL DPtoLP(TPoint* points, int32_t count) const;
    const Mapping& GetMapping() const;

    // Clipping. Results are region kinds (RGN_ERROR on failure).
    int32_t SelectClipRgn(HRGN region);
    int32_t IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t ExcludeClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The box of what can be drawn (clip and area), in logical coordinates.
    int32_t GetClipBox(TRect* box) const;
    // Copies the clip into the region: 1, or 0 when there is no clip, -1 on failure.
    int32_t GetClipRgn(HRGN region) const;

    // Lines and shapes.
    BOOL MoveToEx(int32_t x, int32_t y, TPoint* previous);
    BOOL LineTo(int32_t x, int32_t y);
    BOOL GetCurrentPositionEx(TPoint* position) const;
    BOOL Polyline(const TPoint* points, int32_t count);
    BOOL Polygon(const TPoint* points, int32_t count);
    BOOL PolyPolygon(const TPoint* points, const int32_t* counts, int32_t polygons);
    BOOL Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    BOOL Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    BOOL Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd);
    BOOL Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd);
    BOOL Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
               int32_t xEnd, int32_t yEnd);
    int32_t FillRect(const TRect& rect, HBRUSH brush);
    int32_t FrameRect(const TRect& rect, HBRUSH brush);
    BOOL DrawFocusRect(const TRect& rect);
    BOOL DrawEdge(TRect* rect, UINT edge, UINT flags);
    BOOL FillRgn(HRGN region, HBRUSH brush);
    BOOL PaintRgn(HRGN region);

    // Paths.
    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL FillPath();
    BOOL StrokePath();
    BOOL StrokeAndFillPath();
    // The path as a device region by the fill mode (a new handle), 0 without an ended path.
    HRGN PathToRegion();

    // Text. A count of -1 takes the text up to its terminating zero.
    BOOL TextOut(int32_t x, int32_t y, const char* text, int32_t count);
    BOOL TextOut(int32_t x, int32_t y, std::string_view text);
    // dx, when given, holds the advance of every character instead of its width.
    BOOL ExtTextOut(int32_t x, int32_t y, UINT options, const TRect* rect, const char* text, int32_t count,
                    const int32_t* dx);
    BOOL GetTextExtentPoint32(const char* text, int32_t count, TSize* size) const;
    TSize TextExtent(std::string_view text) const;
    BOOL GetTextMetrics(TTextMetric* metrics) const;
    int32_t DrawText(const char* text, int32_t count, TRect* rect, UINT format);

    struct State;

private:
    bool Recording() const;
    // What may be drawn on, in device coordinates: the area, cut by the clip.
    Region Visible() const;
    void Emit(DrawOp op) const;
    std::vector<TPoint> ToDevice(const TPoint* points, int32_t count) const;
    Region ToDevice(const Region& logical) const;
    TLogPen DevicePen() const;
    // Adds the pen (and, when filled, the brush and fill mode) and emits.
    void EmitShape(DrawOp op, bool filled) const;
    BOOL ArcShape(DrawKind kind, const TRect& box, TPoint start, TPoint end);
    int32_t BrushRect(DrawKind kind, const TRect& rect, HBRUSH brush);
    BOOL FillRegionWith(HRGN region, const TLogBrush& brush);
    struct EdgeColour {
        COLORREF TopLeft;
        COLORREF BottomRight;
    };
    void EdgeRing(TRect& r, EdgeColour colours, UINT flags) const;
    // The ended path's figures, using the path up; none without an ended path.
    std::optional<std::vector<std::vector<TPoint>>> TakePath();
    BOOL EmitText(TPoint deviceOrigin, std::string_view text, std::vector<int32_t> advances,
                  std::optional<TRect> opaque, std::optional<TRect> clip, int32_t underline);

    Surface& surface_;
    TRect area_;
    bool bounded_;
    HDC handle_ = 0;
    std::unique_ptr<State> state_;
    std::vector<State> saved_;
    struct PathState;
    std::unique_ptr<PathState> path_;
};

// The live device context of a handle, or null.
DeviceContext* FindDC(HDC dc);

} // namespace gdi
