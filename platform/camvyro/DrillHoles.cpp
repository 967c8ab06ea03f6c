/*
 * Turns the primitives of chosen layers into a flat list of drill holes and gives each hole a tool
 * number. CollectDrillHoles passes each primitive on a wanted layer through HolesOf, which yields
 * one hit, one slot per segment or a refusal with its reason, and then adds a copy for every
 * step-and-repeat position. AssignDrillTools works on that finished list and may add tools to the
 * document, so it runs after collection. Positions stay in millionths of an inch throughout, and
 * only the step distances have to be converted from inches.
 */
#include "platform/camvyro/DrillHoles.h"

#include "platform/camvyro/gerber/GerberReader.h"

#include <cstdio>

namespace camvyro {
namespace {

constexpr double kPositionUnitsPerInch = 1000000;

struct TRepeat {
    int CountX = 1, CountY = 1;
    double StepX = 0, StepY = 0; // millionths of an inch
};

// The copies of step-and-repeat entry "1,countX,countY,stepX,stepY" (steps in inches).
TRepeat RepeatOf(const TEngineDocument& document, int32_t entry) {
    // An entry of zero or less, or one past the table, keeps the default of one copy with no step,
    // so callers can loop over the result without a special case.
    TRepeat r;
    if (entry <= 0 || size_t(entry) >= document.StepRepeat.size()) return r;
    int first = 0;
    // A text with fewer than five readable fields returns a fresh single copy, because sscanf may
    // already have filled some of r.
    if (std::sscanf(document.StepRepeat[size_t(entry)].c_str(), "%d,%d,%d,%lf,%lf", &first, &r.CountX,
                    &r.CountY, &r.StepX, &r.StepY) != 5)
        return {};
    // "1,2,3,0.5,0.25" gives 2 columns 500000 apart and 3 rows 250000 apart, six copies in all.
    r.StepX *= kPositionUnitsPerInch, r.StepY *= kPositionUnitsPerInch;
    if (r.CountX < 1) r.CountX = 1;
    if (r.CountY < 1) r.CountY = 1;
    return r;
}

// D-codes start at 10, so D12 is aperture index 2. Null covers both an index out of range and an
// aperture that is not defined.
const TEngineAperture* ApertureOf(const TEngineDocument& document, int32_t dcode) {
    const int32_t index = dcode - 10;
    return document.ValidAperture(index) && document.Apertures[size_t(index)].Defined()
               ? &document.Apertures[size_t(index)]
               : nullptr;
}

// True also guarantees that dcode - 10 is a valid index and the diameter is above zero;
// AssignDrillTools relies on both.
bool IsRound(const TEngineDocument& document, int32_t dcode) {
    const TEngineAperture* a = ApertureOf(document, dcode);
    return a && a->Shape == static_cast<int32_t>(ApertureShapeType::Round) && a->Diameter > 0;
}

struct TKindName {
    int32_t Kind;
    const char* Name;
};
constexpr TKindName kKindNames[] = {
    {kKindPolygon, "polygon"},
    {kKindDraw, "draw"},
    {kKindArc, "arc"},
    {kKindFlash, "flash"},
    {kKindDrillHit, "drill hit"},
    {kKindDrillSlot, "drill slot"},
    {kKindCustomFlash, "custom flash"},
    {kKindPolygonVoid, "polygon void"},
};

const char* KindName(int32_t kind) {
    for (const TKindName& k : kKindNames)
        if (k.Kind == kind) return k.Name;
    return "object";
}

// "layer top.gbr: the Rectangle flash (D12) at X 5.0000 Y 5.0000 inch"
std::string Described(const TEngineDocument& document, const TEnginePrimitive& p) {
    const TEngineAperture* a = ApertureOf(document, p.DCode);
    char at[96];
    std::snprintf(at, sizeof at, " at X %.4f Y %.4f inch", p.X / kPositionUnitsPerInch,
                  p.Y / kPositionUnitsPerInch);
    return "layer " + document.Layers[size_t(p.Layer)].Name + ": the " +
           (a ? std::string(kApertureShapeNames[size_t(a->Shape)]) + " " : std::string()) + KindName(p.Kind) +
           " (D" + std::to_string(p.DCode) + ")" + at;
}

// At least two vertices are needed, since slots are made between neighbours: three vertices give
// two slots, one gives none.
bool StraightPath(const TEnginePrimitive& p) {
    for (const TEngineVertex& v : p.Path)
        if (v.Bulge != 0 || v.Code != 0) return false;
    return p.Path.size() >= 2;
}

// The holes of one primitive before step and repeat: a hit, or one slot per straight segment.
bool HolesOf(const TEngineDocument& document, const TEnginePrimitive& p, std::vector<TDrillHole>& holes,
             std::string& reason) {
    const auto hit = [&] { holes.push_back({p.Layer, p.DCode, 0, p.X, p.Y, false, 0, 0}); };
    const auto slots = [&] {
        for (size_t i = 1; i < p.Path.size(); ++i)
            holes.push_back(
                {p.Layer, p.DCode, 0, p.Path[i - 1].X, p.Path[i - 1].Y, true, p.Path[i].X, p.Path[i].Y});
    };
    // Polarity is tested before the kind, so even a clear drill hit is refused.
    if (p.Value1 == kClearPolarity) {
        reason = Described(document, p) + " is clear: it cannot be drilled";
        return false;
    }
    if (p.Kind == kKindDrillHit) return hit(), true;
    if (p.Kind == kKindDrillSlot && p.Path.size() == 2) return slots(), true;
    if (p.Kind == kKindFlash && IsRound(document, p.DCode)) return hit(), true;
    if (p.Kind == kKindDraw && IsRound(document, p.DCode) && StraightPath(p)) return slots(), true;
    reason = Described(document, p) + " is not a drill hole";
    return false;
}

// An entry without a size does not count even if its D-code matches. Tool numbers start at 1,
// which leaves 0 to mean none; with several matches the lowest number wins.
int32_t ToolWithDCode(const TEngineDocument& document, int32_t dcode) {
    for (int32_t tool = 1; tool <= kToolCount; ++tool)
        if (document.Tools[size_t(tool)].Size > 0 && document.Tools[size_t(tool)].DCode == dcode) return tool;
    return 0;
}

int32_t FreeTool(const TEngineDocument& document) {
    for (int32_t tool = 1; tool <= kToolCount; ++tool)
        if (document.Tools[size_t(tool)].Size <= 0) return tool;
    return 0;
}

} // namespace

// Flags indexed by layer number give each layer once and in ascending order, however many hits it
// holds.
std::vector<int32_t> DrillLayers(const TEngineDocument& document) {
    std::vector<bool> drill(kLayerCount + 1, false);
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        drill[size_t(layer)] = document.Layers[size_t(layer)].TypeName.starts_with("Drill");
    for (const TEnginePrimitive& p : document.Primitives)
        if ((p.Kind == kKindDrillHit || p.Kind == kKindDrillSlot) && document.ValidLayer(p.Layer))
            drill[size_t(p.Layer)] = true;
    std::vector<int32_t> layers;
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        if (drill[size_t(layer)] && document.Layers[size_t(layer)].InUse()) layers.push_back(layer);
    return layers;
}

// The layer list acts as a filter: holes come out in primitive order, and repeated or invalid
// layer numbers have no effect. Holes are appended, so after a refusal the list still has those of
// earlier primitives.
bool CollectDrillHoles(const TEngineDocument& document, const std::vector<int32_t>& layers,
                       std::vector<TDrillHole>& holes, std::string& reason) {
    std::vector<bool> wanted(kLayerCount + 1, false);
    for (int32_t layer : layers)
        if (document.ValidLayer(layer)) wanted[size_t(layer)] = true;
    std::vector<TDrillHole> once;
    for (const TEnginePrimitive& p : document.Primitives) {
        if (!document.ValidLayer(p.Layer) || !wanted[size_t(p.Layer)]) continue;
        once.clear();
        if (!HolesOf(document, p, once, reason)) return false;
        const TRepeat r = RepeatOf(document, p.ListItem);
        for (int y = 0; y < r.CountY; ++y)
            for (int x = 0; x < r.CountX; ++x)
                for (TDrillHole h : once) {
                    // Copy 0,0 is the original. The end point moves along with the start so that a
                    // slot keeps its length and direction; for a hit it has no meaning.
                    const double dx = x * r.StepX, dy = y * r.StepY;
                    h.X += dx, h.Y += dy, h.EndX += dx, h.EndY += dy;
                    holes.push_back(h);
                }
    }
    return true;
}

// The table is searched again for each hole, so a tool added for one hole also serves later holes
// of the same D-code. Tools added before a failure stay in the document.
bool AssignDrillTools(TEngineDocument& document, std::vector<TDrillHole>& holes, std::string& reason) {
    for (TDrillHole& hole : holes) {
        hole.Tool = ToolWithDCode(document, hole.DCode);
        if (hole.Tool != 0) continue;
        if (!IsRound(document, hole.DCode)) {
            reason = "layer " + document.Layers[size_t(hole.Layer)].Name + ": a hole of D" +
                     std::to_string(hole.DCode) + " has no tool and no round aperture to size one";
            return false;
        }
        hole.Tool = FreeTool(document);
        if (hole.Tool == 0) {
            reason = "the tool table is full: no tool is left for D" + std::to_string(hole.DCode);
            return false;
        }
        TEngineTool& tool = document.Tools[size_t(hole.Tool)];
        // Clears whatever an entry without a size still held in its other fields.
        tool = TEngineTool{};
        // The positive diameter marks the entry as taken, so FreeTool will not hand it out again.
        tool.Size = document.Apertures[size_t(hole.DCode - 10)].Diameter;
        tool.DCode = hole.DCode;
    }
    return true;
}

} // namespace camvyro
