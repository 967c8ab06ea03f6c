/*
 * Lists, reads, changes, measures and removes the primitives of a document, which callers name by
 * integer handles. ListHandles turns a list number and an index into handles for the entries that
 * walk, count or remove. GetFirstBeamEx stores such a list as a walk in the document, and
 * GetNextBeamEx hands out its handles, so the first must be called before the second with the same
 * list and index. The data entries look a primitive up and move its fields in the direction of the
 * mode, while the extents entries gather vertices in TBounds and scale them to the unit they
 * answer in.
 */
#include "platform/camvyro/BeamBehaviour.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace camvyro {
namespace {

// One null stands for both an unknown document and a primitive that the document does not have.
TEnginePrimitive* PrimitiveOf(int32_t document, int32_t primitive) {
    TEngineDocument* found = DocumentOf(document);
    return found ? found->Primitive(primitive) : nullptr;
}

// Handle 17 becomes "17|1"; handle 0, meaning no primitive, becomes "0|0".
void WriteCursor(char* cursor, int32_t primitive) {
    WriteText(cursor, primitive ? std::to_string(primitive) + "|1" : std::string("0|0"));
}

int32_t CursorPrimitive(const char* cursor) {
    const std::string text = ReadText(cursor);
    int32_t primitive = 0;
    // The number ends at the first character that is no digit, so "17|1" gives 17. A text that
    // does not start with a number leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), primitive);
    return primitive;
}

// Bounds of a primitive's position and path, millionths of an inch.
struct TBounds {
    // The sides start inverted, so the first point added sets all four.
    double Left = INFINITY, Bottom = INFINITY, Right = -INFINITY, Top = -INFINITY;
    void Add(double x, double y) {
        Left = std::min(Left, x), Right = std::max(Right, x), Bottom = std::min(Bottom, y),
        Top = std::max(Top, y);
    }
    void Add(const TEnginePrimitive& p) {
        // The primitive's own position counts only when it has no path. The bounds are those of
        // the vertices themselves; bulges and aperture sizes do not widen them.
        if (p.Path.empty()) Add(p.X, p.Y);
        for (const TEngineVertex& v : p.Path) Add(v.X, v.Y);
    }
    // A single point has Left equal to Right and so is not empty.
    bool Empty() const { return Left > Right; }
};

// Converts millionths of an inch by the divisor: 1000 gives mils, 100 gives 1/10000 inch, 1 keeps
// the unit. In the default rounding mode halves go to the even number, so 2500 by 1000 gives 2 and
// 3500 gives 4.
int32_t Scaled(double value, double divisor) {
    return static_cast<int32_t>(std::nearbyint(value / divisor));
}

} // namespace

// The query, trace and outline lists are kept by the document and answered as stored; the others
// are found by a pass over the primitives and come in their order. The index matters for the layer
// and block lists alone. An unknown list number gives an empty list.
std::vector<int32_t> TBeamBehaviour::ListHandles(const TEngineDocument& document, int32_t list,
                                                 int32_t index) {
    std::vector<int32_t> handles;
    if (list == kListQuery) return document.QueryObjects;
    if (list == kListTrace) return document.TraceSelection;
    if (list == kListOutline) {
        // An outline head of 0 means there is none, so this list has one handle at most.
        if (document.OutlineHead) handles.push_back(document.OutlineHead);
        return handles;
    }
    for (const TEnginePrimitive& p : document.Primitives) {
        // A BlockIndex below 0 marks a primitive outside blocks. The lists of all primitives and
        // of a layer leave out what belongs to a block, whereas the selection takes selected
        // primitives wherever they are.
        const bool inList = (list == kListAll && p.BlockIndex < 0) ||
                            (list == kListSelection && p.Selected) ||
                            (list == kListLayer && p.BlockIndex < 0 && p.Layer == index) ||
                            (list == kListBlock && p.BlockIndex == index);
        if (inList) handles.push_back(p.Handle);
    }
    return handles;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetFirstBeamEx(int32_t handle, int32_t list, int32_t index) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Walks are keyed by list and index, so walks over different lists can run side by side, while
    // a second start on the same pair begins that walk anew.
    TBeamWalk& walk = document->Walks[{list, index}];
    // The handles are copied at this moment; deselecting primitives during a walk over the
    // selection does not change what it hands out.
    walk.Handles = ListHandles(*document, list, index);
    walk.Next = 0;
    return walk.Handles.empty() ? 0 : walk.Handles.front();
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetNextBeamEx(int32_t handle, int32_t list, int32_t index,
                                                               char* cursor) {
    TEngineDocument* document = DocumentOf(handle);
    // The default iterator for a missing document is just a filler; the tests below check the
    // document first and so never use it.
    auto walk = document ? document->Walks.find({list, index}) : decltype(document->Walks.end()){};
    int32_t next = 0;
    // A walk that was not started and one that has run out look the same: handle 0 and cursor
    // "0|0".
    if (document && walk != document->Walks.end() && walk->second.Next < walk->second.Handles.size())
        next = walk->second.Handles[walk->second.Next++];
    // The cursor is output only here. The place in the list is kept in the walk, not read back
    // from the text.
    WriteCursor(cursor, next);
    return next;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetNextBeamEx_(int32_t handle, int32_t list) {
    char cursor[win::kTextBufferSize];
    // Continues the walk with index 0, so it must have been started with that index; the cursor
    // text is dropped.
    return CAMAPI_QueryDocumentData_GetNextBeamEx(handle, list, 0, cursor);
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetHeadBeam(int32_t handle, int32_t list, int32_t index) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Looks the list up afresh and leaves a running walk where it is, unlike GetFirstBeamEx.
    const std::vector<int32_t> handles = ListHandles(*document, list, index);
    return handles.empty() ? 0 : handles.front();
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetLastBeamEx(int32_t handle, int32_t list, int32_t index) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    const std::vector<int32_t> handles = ListHandles(*document, list, index);
    return handles.empty() ? 0 : handles.back();
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetPrevBeamEx(int32_t handle, int32_t list, int32_t index,
                                                               char* cursor) {
    TEngineDocument* document = DocumentOf(handle);
    int32_t previous = 0;
    if (document) {
        const std::vector<int32_t> handles = ListHandles(*document, list, index);
        // Here the cursor is input as well: its handle is looked up in a fresh list and the text
        // is then replaced by the predecessor. With handles 4, 7, 9 and cursor "9|1" the calls
        // answer 7, then 4, then 0 with "0|0". A handle that has left the list also ends the walk.
        auto at = std::find(handles.begin(), handles.end(), CursorPrimitive(cursor));
        if (at != handles.end() && at != handles.begin()) previous = *(at - 1);
    }
    WriteCursor(cursor, previous);
    return previous;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetBeamCount(int32_t handle, int32_t list, int32_t index) {
    TEngineDocument* document = DocumentOf(handle);
    return document ? static_cast<int32_t>(ListHandles(*document, list, index).size()) : 0;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetBeamData(int32_t primitive, int32_t* data) {
    // No document is given, so the handle is looked up through the engine.
    TEnginePrimitive* found = Engine().FindPrimitive(primitive);
    if (!found) return 0;
    Exchange(kRead, data, found->DCode);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData(int32_t mode, int32_t document, int32_t primitive,
                                             uint8_t* block, int32_t* value1, int32_t* kind, int32_t* dcode,
                                             int32_t* layer, int32_t* listItem, int32_t* step,
                                             int32_t* skipOutline, char* textRecord, double* x, double* y,
                                             int32_t* pathCount, int32_t* drawCode, int32_t* holeSpan,
                                             int32_t* value2, char* notes, char* part, char* refDes,
                                             int32_t* net) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    if (!p) return 0;
    // The caller's block must have room for as many bytes as the record's Block has, in both
    // directions.
    if (block) {
        if (mode == kRead)
            std::copy(p->Block.begin(), p->Block.end(), block);
        else
            std::copy(block, block + p->Block.size(), p->Block.begin());
    }
    Exchange(mode, value1, p->Value1);
    Exchange(mode, kind, p->Kind);
    Exchange(mode, dcode, p->DCode);
    Exchange(mode, layer, p->Layer);
    Exchange(mode, listItem, p->ListItem);
    Exchange(mode, step, p->Step);
    Exchange(mode, skipOutline, p->SkipOutline);
    ExchangeText(mode, textRecord, p->TextRecord, 513);
    Exchange(mode, x, p->X);
    Exchange(mode, y, p->Y);
    // The count goes through a local because the path's size cannot be written directly.
    int32_t count = static_cast<int32_t>(p->Path.size());
    Exchange(mode, pathCount, count);
    // A written count resizes the path: a smaller one drops vertices from the end, a larger one
    // adds default vertices for GCodeList to fill. The clamp turns -5 into 0 and stops at 1048576,
    // so a bad count cannot ask for a huge path.
    if (mode == kWrite) p->Path.resize(static_cast<size_t>(std::clamp(count, 0, 1 << 20)));
    Exchange(mode, drawCode, p->DrawCode);
    Exchange(mode, holeSpan, p->HoleSpan);
    Exchange(mode, value2, p->Value2);
    ExchangeText(mode, notes, p->Notes);
    ExchangeText(mode, part, p->Part);
    ExchangeText(mode, refDes, p->RefDes);
    Exchange(mode, net, p->Net);
    // The document is known to exist here, since the primitive was found through it. The notice
    // comes after the last field, so listeners meet the finished record.
    if (mode == kWrite) Engine().NotifyChanged(*DocumentOf(document));
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData_GCodeList(int32_t mode, int32_t document, int32_t primitive,
                                                       int32_t index, double* x, double* y, double* bulge,
                                                       int32_t* code) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    // A vertex must exist before it can be written: set the path count through QueryBeamData
    // first, then fill the vertices one by one.
    if (!p || index < 0 || static_cast<size_t>(index) >= p->Path.size()) return 0;
    TEngineVertex& vertex = p->Path[static_cast<size_t>(index)];
    Exchange(mode, x, vertex.X);
    Exchange(mode, y, vertex.Y);
    Exchange(mode, bulge, vertex.Bulge);
    Exchange(mode, code, vertex.Code);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData_PointsList(int32_t mode, int32_t document, int32_t primitive,
                                                        int32_t index, int32_t* x, int32_t* y) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    if (!p || index < 0 || static_cast<size_t>(index) >= p->Path.size()) return 0;
    // Points follow the path: a primitive without its own points answers its vertices, and
    // gets points of its own only when one is written.
    const size_t at = static_cast<size_t>(index);
    // Scaling by 1 only rounds the vertex to a whole number; the unit stays.
    if (at >= p->Points.size() && mode == kRead) {
        int32_t px = Scaled(p->Path[at].X, 1), py = Scaled(p->Path[at].Y, 1);
        Exchange(kRead, x, px);
        Exchange(kRead, y, py);
        return 1;
    }
    // Fills the gap up to the index from the path, so that no point is left undefined. With one
    // point present, a write at index 3 first adds points 1, 2 and 3 from their vertices and then
    // overwrites point 3. The range check above keeps Path[i] valid.
    for (size_t i = p->Points.size(); i <= at; ++i)
        p->Points.push_back({Scaled(p->Path[i].X, 1), Scaled(p->Path[i].Y, 1)});
    TEnginePoint& point = p->Points[static_cast<size_t>(index)];
    Exchange(mode, x, point.X);
    Exchange(mode, y, point.Y);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData_DRCSize(int32_t, int32_t document, int32_t primitive) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    // The number of sizes that ADRC can be asked for, with indexes from 0 to one less.
    return p ? static_cast<int32_t>(p->DrcSizes.size()) : 0;
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData_ADRC(int32_t, int32_t document, int32_t primitive,
                                                  int32_t index) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    if (!p || index < 0 || static_cast<size_t>(index) >= p->DrcSizes.size()) return 0;
    // A stored size of 0 looks the same to the caller as a missing primitive or an index out of
    // range.
    return p->DrcSizes[static_cast<size_t>(index)];
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData_PadstackNo(int32_t document, int32_t primitive) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    return p ? p->PadstackNo : 0;
}

int32_t TBeamBehaviour::CAMAPI_QueryBeamData_IntPlaneLayerNo(int32_t document, int32_t primitive) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    return p ? p->PlaneLayerNo : 0;
}

int32_t TBeamBehaviour::CAMAPI_CheckType(int32_t document, int32_t primitive) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    // Answers the low eight bits alone: a layer type of 0x0103 gives 3.
    return p ? (p->LayerType & 0xFF) : 0;
}

int32_t TBeamBehaviour::CAMAPI_ExecDocumentMethod_IsBeamClosed(int32_t document, int32_t primitive) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    return p && p->Closed() ? 1 : 0;
}

int32_t TBeamBehaviour::CAMAPI_ExecDocumentMethod_IsBeamCircle(int32_t document, int32_t primitive) {
    TEnginePrimitive* p = PrimitiveOf(document, primitive);
    // With fewer than two vertices there is no segment, and the test for arcs below would pass on
    // an empty range.
    if (!p || p->Path.size() < 2) return 0;
    // The ends must coincide exactly, without a tolerance. The bulge of the first vertex is left
    // out of the test that follows.
    const bool closed = p->Path.front().X == p->Path.back().X && p->Path.front().Y == p->Path.back().Y;
    const bool allArcs =
        std::all_of(p->Path.begin() + 1, p->Path.end(), [](const TEngineVertex& v) { return v.Bulge != 0; });
    return closed && allArcs ? 1 : 0;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetBeamData_BeamRect(int32_t primitive, int32_t* rect) {
    TEnginePrimitive* p = Engine().FindPrimitive(primitive);
    if (!p || !rect) return 0;
    TBounds bounds;
    // Adds at least the primitive's position, so the bounds cannot be empty and the scaling gets
    // finite numbers. A Left of 1500000 is answered as 1500.
    bounds.Add(*p);
    // Left, top, right, bottom in mils, top the smaller Y as in every engine rectangle.
    rect[0] = Scaled(bounds.Left, 1000), rect[1] = Scaled(bounds.Bottom, 1000);
    rect[2] = Scaled(bounds.Right, 1000), rect[3] = Scaled(bounds.Top, 1000);
    return 1;
}

namespace {

// The extents of the document's primitives outside blocks that pass the test, as x1, y1, x2,
// y2 in mils; all zero when none passes.
template <class Test> int32_t WriteExtents(int32_t handle, int32_t* rect, Test passes) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !rect) return 0;
    TBounds bounds;
    for (const TEnginePrimitive& p : document->Primitives)
        if (p.BlockIndex < 0 && passes(*document, p)) bounds.Add(p);
    // Without this the infinities of empty bounds would reach the conversion to int32_t, which has
    // no defined result for them. The call still answers 1.
    if (bounds.Empty()) bounds = TBounds{0, 0, 0, 0};
    rect[0] = Scaled(bounds.Left, 1000), rect[1] = Scaled(bounds.Bottom, 1000);
    rect[2] = Scaled(bounds.Right, 1000), rect[3] = Scaled(bounds.Top, 1000);
    return 1;
}

} // namespace

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_RectList(int32_t handle, int32_t layer, int32_t* rect) {
    return WriteExtents(handle, rect, [layer](const TEngineDocument&, const TEnginePrimitive& p) {
        // Layer 0 stands for all layers.
        return layer == 0 || p.Layer == layer;
    });
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetDisplayExtents(int32_t handle, int32_t* rect) {
    return WriteExtents(handle, rect, [](const TEngineDocument& document, const TEnginePrimitive& p) {
        // The layer number is checked before it is used as a subscript; primitives on a layer that
        // is not valid do not count as displayed.
        return document.ValidLayer(p.Layer) && document.Layers[size_t(p.Layer)].Off == 0;
    });
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_MinMaxLoad(int32_t, int32_t handle, int32_t* minimum,
                                                            int32_t* maximum) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || !minimum || !maximum) return 0;
    TBounds bounds;
    // Counts the primitives inside blocks too, which WriteExtents leaves out.
    for (const TEnginePrimitive& p : document->Primitives) bounds.Add(p);
    if (bounds.Empty()) bounds = TBounds{0, 0, 0, 0};
    // Engine units: 1/10000 inch.
    minimum[0] = Scaled(bounds.Left, 100), minimum[1] = Scaled(bounds.Bottom, 100);
    // The corners go into two arrays of two numbers each, X first. A Right of 1000000, one inch,
    // gives 10000.
    maximum[0] = Scaled(bounds.Right, 100), maximum[1] = Scaled(bounds.Top, 100);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_ExtOffset(int32_t, int32_t handle, double* x, double* y) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    Exchange(kRead, x, document->OffsetX);
    Exchange(kRead, y, document->OffsetY);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_FindBeam(int32_t handle, int32_t primitive, int32_t,
                                                          int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    auto it = document ? document->PrimitiveAt.find(primitive) : decltype(document->PrimitiveAt.end()){};
    // Positions count from 1, which leaves 0 free for not found. It is the same count that
    // BeamRemoveAt takes.
    return document && it != document->PrimitiveAt.end() ? static_cast<int32_t>(it->second) + 1 : 0;
}

void TBeamBehaviour::CAMAPI_QueryDocumentData_BeamRemoveAt(int32_t handle, int32_t position, int32_t,
                                                           int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    // Position 1 is the first primitive, so 0 and anything past the size are refused before 1 is
    // subtracted.
    if (!document || position < 1 || static_cast<size_t>(position) > document->Primitives.size()) return;
    Engine().RemovePrimitives(*document, {document->Primitives[static_cast<size_t>(position - 1)].Handle});
    Engine().NotifyChanged(*document);
}

void TBeamBehaviour::CAMAPI_QueryDocumentData_BeamRemoveAll(int32_t handle, int32_t list, int32_t) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return;
    // Selection, query and trace lists are merely emptied and their primitives stay in the
    // document. For the other lists the primitives themselves are removed; the layer and block
    // lists are taken with index 0.
    if (list == kListSelection)
        for (TEnginePrimitive& p : document->Primitives) p.Selected = false;
    else if (list == kListQuery)
        document->QueryObjects.clear();
    else if (list == kListTrace)
        document->TraceSelection.clear();
    else
        Engine().RemovePrimitives(*document, ListHandles(*document, list, 0));
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetListItem(int32_t selector, int32_t handle, int32_t index,
                                                             char* item) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document || index < 0) return 0;
    const std::vector<std::string>* list = selector == kItemListBlocks       ? &document->Blocks
                                           : selector == kItemListStepRepeat ? &document->StepRepeat
                                                                             : nullptr;
    // The index counts from 0. A selector that names neither list ends here as well.
    if (!list || static_cast<size_t>(index) >= list->size()) return 0;
    // A block's text is a custom aperture's, read into a buffer of that size.
    WriteText(item, (*list)[static_cast<size_t>(index)],
              selector == kItemListBlocks ? kCustomApertureTextSize : win::kTextBufferSize);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetListUB(int32_t list, int32_t handle, int32_t* upper) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    const size_t size = list == kItemListBlocks       ? document->Blocks.size()
                        : list == kItemListStepRepeat ? document->StepRepeat.size()
                                                      : 0;
    // Answers the last valid index for GetListItem: three items give 2, an empty list gives -1.
    // The size is cast before 1 is subtracted, since an unsigned 0 would wrap around. A list
    // number that is not known also gives -1, and the call still answers 1.
    int32_t value = static_cast<int32_t>(size) - 1;
    Exchange(kRead, upper, value);
    return 1;
}

int32_t TBeamBehaviour::CAMAPI_QueryDocumentData_GetCompFlag(int32_t handle, int32_t layer) {
    TEngineDocument* document = DocumentOf(handle);
    int32_t upper = -1;
    if (!document) return upper;
    // Finds the highest Step on the layer, primitives inside blocks included: steps 0, 2 and 1
    // give 2. A layer without primitives answers -1, as an unknown document does.
    for (const TEnginePrimitive& p : document->Primitives)
        if (p.Layer == layer) upper = std::max(upper, p.Step);
    return upper;
}

} // namespace camvyro
