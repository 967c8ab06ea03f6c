#include "platform/camvyro/LayerImport.h"

#include <cmath>
#include <map>
#include <utility>

namespace camvyro {
namespace {

constexpr double kApertureUnitsPerInch = 10000;
constexpr double kPositionUnitsPerInch = 1000000;

// Default layer colours, cycled by layer number.
constexpr int32_t kLayerColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                     0xFF00FF, 0xFFFF00, 0x0080FF, 0x808080};

double Size(double inches) {
    return inches * kApertureUnitsPerInch;
}
double Position(double inches) {
    return inches * kPositionUnitsPerInch;
}

TEngineAperture MapAperture(const ApertureRecord& r) {
    TEngineAperture a;
    a.Shape = static_cast<int32_t>(r.ShapeType);
    a.Diameter = Size(r.Diameter), a.SquareSize = Size(r.SquareSize), a.Width = Size(r.Width);
    a.Height = Size(r.Height), a.CornerRadius = Size(r.CornerRadius), a.CornerWidth = Size(r.CornerWidth);
    a.Corners = r.CornerCount, a.OuterDiameter = Size(r.OuterDiameter),
    a.InnerDiameter = Size(r.InnerDiameter);
    a.Base = Size(r.Base), a.SpokeAngle = r.SpokesAngle, a.SpokeCount = r.SpokesCount;
    a.SpokeWidth = Size(r.SpokesWidth), a.AirGap = Size(r.AirGap), a.RingWidth = Size(r.RingWidth);
    a.RingGap = Size(r.RingGap), a.RingCount = r.RingCount, a.LineWidth = Size(r.CrosshairWidth);
    a.LineLength = Size(r.CrosshairLength), a.MoireRotation = r.CrosshairAngle, a.Rotation = r.Rotation;
    a.CustomText = r.CustomText;
    switch (r.ShapeType) {
    case ApertureShapeType::Round:
    case ApertureShapeType::Undefined:
        a.XExtent = a.YExtent = a.Diameter;
        break;
    case ApertureShapeType::Donut:
        a.XExtent = a.YExtent = a.OuterDiameter;
        break;
    case ApertureShapeType::Custom:
        a.XExtent = Size(r.CustomXSize), a.YExtent = Size(r.CustomYSize);
        break;
    default:
        a.XExtent = a.Width, a.YExtent = a.Height;
    }
    return a;
}

bool SameAperture(const TEngineAperture& a, const TEngineAperture& b) {
    return a.Shape == b.Shape && a.XExtent == b.XExtent && a.YExtent == b.YExtent &&
           a.Diameter == b.Diameter && a.InnerDiameter == b.InnerDiameter && a.Rotation == b.Rotation &&
           a.CustomText == b.CustomText;
}

// Places the aperture; answers the D-code it ended up with, 0 when the table is full.
int32_t PlaceAperture(TEngineDocument& document, int32_t dcode, const TEngineAperture& aperture) {
    const int32_t wanted = dcode - 10;
    if (document.ValidAperture(wanted)) {
        TEngineAperture& slot = document.Apertures[wanted];
        if (!slot.Defined()) slot = aperture;
        if (SameAperture(slot, aperture)) return dcode;
    }
    for (int32_t index = 0; index < kApertureCount; ++index) {
        const TEngineAperture& found = std::as_const(document.Apertures)[size_t(index)];
        if (SameAperture(found, aperture)) return index + 10;
        if (!found.Defined()) {
            document.Apertures[size_t(index)] = aperture;
            return index + 10;
        }
    }
    return 0;
}

bool FreeTool(const TEngineTool& t) {
    return t.DCode == 0 && t.Size == 0;
}

bool SameTool(const TEngineTool& t, double size, int32_t plate) {
    return t.DCode != 0 && t.Size == size && t.Plate == plate;
}

// Every file's tools keep their sizes: a tool takes its own number when that slot is free or
// holds a tool of the same size, else a slot with the same tool, else the first free one.
// Answers the slot, 0 when the table is full.
int32_t ToolSlot(const TEngineDocument& document, int32_t number, double size, int32_t plate) {
    const auto fits = [&](int32_t n) {
        return FreeTool(document.Tools[n]) || SameTool(document.Tools[n], size, plate);
    };
    if (number >= 1 && number <= kToolCount && fits(number)) return number;
    for (int32_t n = 1; n <= kToolCount; ++n)
        if (SameTool(document.Tools[n], size, plate)) return n;
    for (int32_t n = 1; n <= kToolCount; ++n)
        if (FreeTool(document.Tools[n])) return n;
    return 0;
}

// Places the tool and its Round aperture (D9500 for slot 1 onwards); answers the slot or 0.
int32_t PlaceTool(TEngineDocument& document, const ToolRecord& tool) {
    const double size = Size(tool.Diameter);
    const int32_t plate = tool.Plated ? 1 : 0;
    const int32_t slot = ToolSlot(document, tool.Number, size, plate);
    if (slot == 0) return 0;
    TEngineTool& t = document.Tools[slot];
    t.Size = size;
    t.Plate = plate;
    t.DCode = kFirstDrillDCode + slot - 1;
    TEngineAperture round;
    round.Shape = static_cast<int32_t>(ApertureShapeType::Round);
    round.Diameter = round.XExtent = round.YExtent = size;
    document.Apertures[t.DCode - 10] = round;
    return slot;
}

bool IsArc(const Vertex& v) {
    return v.Code == VertexCode::ClockwiseArc || v.Code == VertexCode::CounterClockwiseArc;
}

// The reader gives each vertex the bulge of the arc that reaches it; an engine entry that starts
// an arc carries that arc's bulge itself, and the end is the next entry. A point that ends one arc
// and starts the next is two entries: the end, then the start.
std::vector<TEngineVertex> EnginePath(const std::vector<Vertex>& path) {
    constexpr int32_t kLine = 0, kArcStart = 1, kArcEnd = 2;
    std::vector<TEngineVertex> entries;
    entries.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const double x = Position(path[i].X), y = Position(path[i].Y);
        const bool ends = IsArc(path[i]), starts = i + 1 < path.size() && IsArc(path[i + 1]);
        if (ends) entries.push_back({x, y, 0, kArcEnd});
        if (starts) entries.push_back({x, y, path[i + 1].Bulge, kArcStart});
        if (!ends && !starts) entries.push_back({x, y, 0, kLine});
    }
    return entries;
}

int32_t MapKind(PrimitiveKind kind) {
    return static_cast<int32_t>(kind);
}

TEnginePrimitive MapPrimitive(const PrimitiveRecord& r, int32_t layer, int32_t dcode,
                              int32_t stepRepeatBase) {
    TEnginePrimitive p;
    p.Kind = MapKind(r.Kind);
    p.DCode = dcode;
    p.Layer = layer;
    p.ListItem = r.StepRepeatRef > 0 ? stepRepeatBase + r.StepRepeatRef : 0;
    p.Value1 = r.Polarity == PrimitivePolarity::Clear ? kClearPolarity : 0;
    p.X = Position(r.X);
    p.Y = Position(r.Y);
    p.DrawCode = r.DrawCode;
    p.Path = EnginePath(r.Vertices);
    return p;
}

std::string StepRepeatText(const StepRepeatRecord& s) {
    char text[128];
    std::snprintf(text, sizeof text, "1,%d,%d,%.6f,%.6f", s.CountX, s.CountY, s.StepX, s.StepY);
    return text;
}

int32_t FreeLayer(const TEngineDocument& document) {
    for (int32_t layer = 1; layer <= kLayerCount; ++layer)
        if (!document.Layers[layer].InUse()) return layer;
    return 0;
}

} // namespace

int32_t ImportLayer(TEngine& engine, TEngineDocument& document, const LayerRecord& record,
                    const std::string& path) {
    const int32_t layer = FreeLayer(document);
    if (layer == 0) return 0;
    TEngineLayer& l = document.Layers[layer];
    l = TEngineLayer{};
    l.Name = record.FileName.empty() ? "Layer" + std::to_string(layer) : record.FileName;
    l.TypeName = record.Kind == LayerFileKind::Drill ? "Drill Top" : "";
    l.Color = l.FlashColor = kLayerColours[layer % std::size(kLayerColours)];
    l.FileName = path;
    l.Negative = record.NegativeImage ? 1 : 0;

    std::map<int32_t, int32_t> dcodes; // the file's D-code or tool -> the document's D-code
    for (const ApertureRecord& aperture : record.Apertures)
        dcodes[aperture.DCode] = PlaceAperture(document, aperture.DCode, MapAperture(aperture));
    for (const ToolRecord& tool : record.Tools)
        if (const int32_t slot = PlaceTool(document, tool)) dcodes[tool.Number] = document.Tools[slot].DCode;
    // Entries of the step-and-repeat table count from 1: entry 0 is never referred to.
    if (!record.StepRepeats.empty() && document.StepRepeat.empty())
        document.StepRepeat.push_back(StepRepeatText({}));
    const int32_t stepRepeatBase = static_cast<int32_t>(document.StepRepeat.size()) - 1;
    for (const StepRepeatRecord& s : record.StepRepeats) document.StepRepeat.push_back(StepRepeatText(s));

    const bool drill = record.Kind == LayerFileKind::Drill;
    document.Primitives.reserve(document.Primitives.size() + record.Primitives.size());
    int32_t subLayer = 0;
    for (const PrimitiveRecord& r : record.Primitives) {
        auto it = dcodes.find(drill ? r.Tool : r.DCode);
        const int32_t dcode = it == dcodes.end() ? r.DCode : it->second;
        TEnginePrimitive p = MapPrimitive(r, layer, dcode, stepRepeatBase);
        // A change of polarity starts the next composite sub-layer: even ones are dark, odd ones clear.
        const bool clear = r.Polarity == PrimitivePolarity::Clear;
        if ((subLayer % 2 != 0) != clear) ++subLayer;
        p.Step = subLayer;
        engine.AddPrimitive(document, std::move(p));
    }
    return layer;
}

} // namespace camvyro
