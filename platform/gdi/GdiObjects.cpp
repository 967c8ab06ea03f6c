/*
 * Keeps pens, brushes, fonts, regions and device context pointers in one table under one mutex,
 * and builds the handle functions on it. Creators check their arguments and add a value; readers
 * take a copy out or look at the object under the lock. Functions that change a region work on a
 * copy and store the result under the same handle. The lock is held for a single table call at a
 * time, not for a whole sequence of them.
 */
#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ObjectTable.h"

#include <climits>
#include <map>
#include <mutex>
#include <variant>

namespace gdi {

namespace {

using Object = std::variant<TLogPen, TLogBrush, TLogFont, Region, DeviceContext*>;

// The value is owned by the table, except for a device context, where it is only a pointer.
struct Entry {
    Object object;
    bool stock = false;
};

class ObjectTable {
public:
    // The table is built on first use, and the language makes that initialization thread-safe, so
    // the stock objects exist before any handle can be looked up.
    static ObjectTable& Instance() {
        static ObjectTable table;
        return table;
    }

    HGDIOBJ Add(Object object, bool stock = false) {
        std::lock_guard lock(mutex_);
        // The counter only goes up, so the handle of a deleted object can't come to name a newer
        // one.
        HGDIOBJ id = nextId_++;
        entries_.emplace(id, Entry{std::move(object), stock});
        return id;
    }

    BOOL Remove(HGDIOBJ id) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        // Device contexts can't be deleted this way; they leave through RemoveDC.
        if (it == entries_.end() || std::holds_alternative<DeviceContext*>(it->second.object))
            return win::False;
        if (!it->second.stock) entries_.erase(it);
        return win::True;
    }

    void RemoveDC(HDC id) {
        std::lock_guard lock(mutex_);
        // Erases whatever the id names without checking its type or the stock flag, so it must get
        // only ids from RegisterDC. An unknown id changes nothing.
        entries_.erase(id);
    }

    // Hands out a copy, which stays valid after the lock is released even if another thread
    // deletes the object. For a device context only the pointer is copied.
    template <typename T> std::optional<T> Get(HGDIOBJ id) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&it->second.object)) return *value;
        return std::nullopt;
    }

    // Runs fn on the object in place (no copy), under the lock; false when there is none of type T.
    template <typename T, typename Fn> bool Visit(HGDIOBJ id, Fn&& fn) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end()) return false;
        const T* value = std::get_if<T>(&it->second.object);
        if (value == nullptr) return false;
        // The callback must not call back into the table, since the mutex isn't recursive, nor
        // keep the reference once it returns.
        fn(*value);
        return true;
    }

    bool SetRegion(HRGN id, Region region) {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        if (it == entries_.end() || !std::holds_alternative<Region>(it->second.object)) return false;
        // Only the content changes; the id and the stock flag stay.
        it->second.object = std::move(region);
        return true;
    }

    int32_t TypeOf(HGDIOBJ id) {
        // Indexed by the variant's alternative, so the order must match that of Object, and a new
        // alternative needs an entry here.
        static constexpr int32_t kTypes[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_REGION, OBJ_DC};
        std::lock_guard lock(mutex_);
        auto it = entries_.find(id);
        return it == entries_.end() ? 0 : kTypes[it->second.object.index()];
    }

    // Needs no lock: the stock map is filled in the constructor and only read afterwards.
    HGDIOBJ Stock(int32_t which) const {
        auto it = stock_.find(which);
        return it == stock_.end() ? 0 : it->second;
    }

private:
    ObjectTable() {
        const std::pair<int32_t, Object> stock[] = {
            {WHITE_BRUSH, TLogBrush{BS_SOLID, 0xFFFFFF}},
            {LTGRAY_BRUSH, TLogBrush{BS_SOLID, 0xC0C0C0}},
            {GRAY_BRUSH, TLogBrush{BS_SOLID, 0x808080}},
            {DKGRAY_BRUSH, TLogBrush{BS_SOLID, 0x404040}},
            {BLACK_BRUSH, TLogBrush{BS_SOLID, 0x000000}},
            {NULL_BRUSH, TLogBrush{BS_NULL, 0}},
            {WHITE_PEN, TLogPen{PS_SOLID, 1, 0xFFFFFF}},
            {BLACK_PEN, TLogPen{PS_SOLID, 1, 0x000000}},
            {NULL_PEN, TLogPen{PS_NULL, 1, 0}},
            {SYSTEM_FONT, TLogFont{-11, FW_BOLD, false, false, false, "System"}},
            {DEFAULT_GUI_FONT, TLogFont{}},
        };
        // The 11 stock objects take the ids 1 to 11, so the first object created later gets 12.
        for (const auto& [which, object] : stock) stock_[which] = AddUnlocked(object);
    }

    HGDIOBJ AddUnlocked(Object object) {
        HGDIOBJ id = nextId_++;
        entries_.emplace(id, Entry{std::move(object), true});
        return id;
    }

    std::mutex mutex_;
    std::map<HGDIOBJ, Entry> entries_;
    std::map<int32_t, HGDIOBJ> stock_;
    // Starts at 1 because 0 is the answer for no object.
    HGDIOBJ nextId_ = 1;
};

ObjectTable& Table() {
    return ObjectTable::Instance();
}

HRGN AddRegion(Region region) {
    return Table().Add(std::move(region));
}

} // namespace

// The table doesn't own the device context. It must be unregistered before it is destroyed, or
// FindDC would go on returning its pointer.
HDC RegisterDC(DeviceContext* dc) {
    return Table().Add(dc);
}
void UnregisterDC(HDC dc) {
    Table().RemoveDC(dc);
}

DeviceContext* FindDC(HDC dc) {
    return Table().Get<DeviceContext*>(dc).value_or(nullptr);
}

HPEN CreatePen(int32_t style, int32_t width, COLORREF color) {
    return CreatePenIndirect({style, width, color});
}

HPEN CreatePenIndirect(const TLogPen& pen) {
    if (pen.lopnStyle < PS_SOLID || pen.lopnStyle > PS_INSIDEFRAME) return 0;
    // Keeps the lower 24 bits of the color: 0x02FF8040 is stored as 0xFF8040.
    return Table().Add(TLogPen{pen.lopnStyle, pen.lopnWidth, pen.lopnColor & 0xFFFFFF});
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return Table().Add(TLogBrush{BS_SOLID, color & 0xFFFFFF});
}

HBRUSH CreateBrushIndirect(const TLogBrush& brush) {
    if (brush.lbStyle != BS_SOLID && brush.lbStyle != BS_NULL) return 0;
    return Table().Add(TLogBrush{brush.lbStyle, brush.lbColor & 0xFFFFFF});
}

HFONT CreateFontIndirect(const TLogFont& font) {
    return Table().Add(font);
}
HGDIOBJ GetStockObject(int32_t which) {
    return Table().Stock(which);
}
BOOL DeleteObject(HGDIOBJ object) {
    return Table().Remove(object);
}
int32_t GetObjectType(HGDIOBJ object) {
    return Table().TypeOf(object);
}

std::optional<TLogPen> PenOf(HPEN pen) {
    return Table().Get<TLogPen>(pen);
}
std::optional<TLogBrush> BrushOf(HBRUSH brush) {
    return Table().Get<TLogBrush>(brush);
}
std::optional<TLogFont> FontOf(HFONT font) {
    return Table().Get<TLogFont>(font);
}
std::optional<Region> RegionOf(HRGN region) {
    return Table().Get<Region>(region);
}

HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return AddRegion(Region::FromRect({left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const TRect& r) {
    return AddRegion(Region::FromRect(r));
}

HRGN CreateEllipticRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return AddRegion(Region::FromEllipse({left, top, right, bottom}));
}

HRGN CreateEllipticRgnIndirect(const TRect& r) {
    return AddRegion(Region::FromEllipse(r));
}

HRGN CreatePolygonRgn(const TPoint* points, int32_t count, int32_t fillMode) {
    // The single count serves as an array of one, so both functions share the same checks.
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

HRGN CreatePolyPolygonRgn(const TPoint* points, const int32_t* counts, int32_t polygons, int32_t fillMode) {
    if (points == nullptr || counts == nullptr || polygons < 1) return 0;
    if (fillMode != ALTERNATE && fillMode != WINDING) return 0;
    std::vector<std::vector<TPoint>> shapes;
    for (int32_t i = 0; i < polygons; ++i) {
        // Polygons lie one after another in the point array: with counts 3 and 4 the second starts
        // at point 3. A count that is too small ends the call before anything is added to the
        // table.
        if (counts[i] < 3) return 0;
        shapes.emplace_back(points, points + counts[i]);
        points += counts[i];
    }
    return AddRegion(Region::FromPolygons(shapes, fillMode));
}

HRGN CreateRegionHandle(const Region& region) {
    return AddRegion(region);
}

int32_t CombineRgn(HRGN dest, HRGN src1, HRGN src2, int32_t mode) {
    if (mode < RGN_AND || mode > RGN_COPY) return RGN_ERROR;
    std::optional<Region> a = RegionOf(src1);
    // For RGN_COPY an empty region stands in for the second source, so that handle need not be
    // valid.
    std::optional<Region> b = mode == RGN_COPY ? Region() : RegionOf(src2);
    if (!a || !b || GetObjectType(dest) != OBJ_REGION) return RGN_ERROR;
    // Both sources are copies, so writing to a destination that is also a source does no harm.
    Region result = Region::Combine(*a, *b, mode);
    // Read before the region is moved into the table. SetRegion checks the destination again, as
    // another thread may have deleted it meanwhile.
    int32_t kind = result.Kind();
    return Table().SetRegion(dest, std::move(result)) ? kind : RGN_ERROR;
}

int32_t GetRgnBox(HRGN region, TRect* box) {
    if (box == nullptr) return RGN_ERROR;
    // Stays the answer if no region is found; the caller's box is then left untouched.
    int32_t kind = RGN_ERROR;
    Table().Visit<Region>(region, [&](const Region& r) {
        *box = r.Box();
        kind = r.Kind();
    });
    return kind;
}

BOOL PtInRegion(HRGN region, int32_t x, int32_t y) {
    bool inside = false;
    Table().Visit<Region>(region, [&](const Region& r) { inside = r.Contains({x, y}); });
    return win::ToBool(inside);
}

int32_t OffsetRgn(HRGN region, int32_t dx, int32_t dy) {
    std::optional<Region> r = RegionOf(region);
    if (!r) return RGN_ERROR;
    TRect box = r->Box();
    // The sums are made in 64 bits so that they can't overflow before the check: a right edge of
    // 2147483647 moved by 1 is refused. An empty region has no edges to check.
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!r->IsEmpty() && !(fits(int64_t(box.Left) + dx) && fits(int64_t(box.Right) + dx) &&
                           fits(int64_t(box.Top) + dy) && fits(int64_t(box.Bottom) + dy))) {
        return RGN_ERROR;
    }
    r->Offset(dx, dy);
    int32_t kind = r->Kind();
    return Table().SetRegion(region, std::move(*r)) ? kind : RGN_ERROR;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    // Both are copied out because nested visits would lock the same mutex twice. An invalid handle
    // equals nothing, not even itself.
    std::optional<Region> ra = RegionOf(a), rb = RegionOf(b);
    return win::ToBool(ra && rb && *ra == *rb);
}

BOOL SetRegion(HRGN handle, const Region& region) {
    return win::ToBool(Table().SetRegion(handle, region));
}

} // namespace gdi
