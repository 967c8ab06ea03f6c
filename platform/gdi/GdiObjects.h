#pragma once
// GDI objects by handle: pens, brushes, fonts and regions live in one process-wide table of
// ids (from 1, never reused, safe from any thread). A stale or wrong-typed handle finds nothing:
// the call fails as the platform's does (0, False or RGN_ERROR) and touches no memory.
//
// Rules:
// - Selecting an object into a device context copies what it is made of, so deleting an object
//   that is still selected is safe; the device context keeps drawing with the copy.
// - Stock objects are never deleted: DeleteObject answers True and leaves them.
// - Region results follow CombineRgn: NULLREGION, SIMPLEREGION, COMPLEXREGION, RGN_ERROR.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

#include <optional>

namespace gdi {

HPEN CreatePen(int32_t style, int32_t width, COLORREF color);
HPEN CreatePenIndirect(const TLogPen& pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const TLogBrush& brush);
HFONT CreateFontIndirect(const TLogFont& font);
HGDIOBJ GetStockObject(int32_t which); // 0 for an unknown number
BOOL DeleteObject(HGDIOBJ object);
// OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_REGION, OBJ_DC; 0 for no live object.
int32_t GetObjectType(HGDIOBJ object);

// What an object is made of; none for a handle of another type or none at all.
std::optional<TLogPen> PenOf(HPEN pen);
std::optional<TLogBrush> BrushOf(HBRUSH brush);
std::optional<TLogFont> FontOf(HFONT font);
std::optional<Region> RegionOf(HRGN region);

// Regions. Coordinates are taken as they are (a region belongs to no device context).
HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateRectRgnIndirect(const TRect& r);
HRGN CreateEllipticRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateEllipticRgnIndirect(const TRect& r);
// Fewer than 3 points, or a null array, creates nothing (0).
HRGN CreatePolygonRgn(const TPoint* points, int32_t count, int32_t fillMode);
HRGN CreatePolyPolygonRgn(const TPoint* points, const int32_t* counts, int32_t polygons, int32_t fillMode);
// A region handle holding a copy of the region.
HRGN CreateRegionHandle(const Region& region);
// dest := src1 <mode> src2 (src2 unused by RGN_COPY); dest must be an existing region and may be
// one of the sources.
int32_t CombineRgn(HRGN dest, HRGN src1, HRGN src2, int32_t mode);
// The bounding box, right and bottom outside; an empty region gives (0, 0, 0, 0) and NULLREGION.
int32_t GetRgnBox(HRGN region, TRect* box);
BOOL PtInRegion(HRGN region, int32_t x, int32_t y);
// A move that would carry the region past the 32-bit range is refused (RGN_ERROR, unchanged).
int32_t OffsetRgn(HRGN region, int32_t dx, int32_t dy);
BOOL EqualRgn(HRGN a, HRGN b);
// Replaces the region's content; False for a handle that is not a region.
BOOL SetRegion(HRGN handle, const Region& region);

} // namespace gdi
