// The object query and the grouped query: each primitive of the engine's query list described
// row by row, in the flat list or under a header row of its own.
#include "binding/CAMApi.h"
#include "camdata/ApertureList.h"
#include "camdata/MillList.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/TransferDirection.h"
#include "camdata/Units.h"
#include "panel/BeamDataReaders.h"
#include "panel/EngineText.h"
#include "panel/InfoList.h"
#include "panel/InfoReports.h"
#include "panel/ListHelpers.h"
#include "panel/PLOTWISEPanel.h"
#include "panel/ReportFormat.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plotwise {

using dialogs::TFloatPoint;

namespace {

// Beam.Kind values that the reports tell apart. Any other kind is described by its vertices alone:
// none makes a flash, one or more makes a drawn outline.
constexpr int32_t kKindPolygon = 0;
constexpr int32_t kKindCustomFlash = 9;
constexpr int32_t kKindPolygonVoid = 11;
// Compared with the absolute bulge, so it holds for both arc directions. A flatter arc gets no
// centre and radius rows, because its centre lies very far away and small errors in the bulge
// would swing it widely.
constexpr double kLeastBulge = 0.04;
using TAddRow = std::function<void(const std::string& name, const std::string& value)>;

// Takes the smaller of the array size and the general text buffer size, so that a short record
// field is not read past its end.
template <size_t N> std::string Text(const std::array<char, N>& buffer) {
    return std::string(win::BufferText(buffer.data(), std::min<size_t>(N, win::kTextBufferSize)));
}

// What the aperture dimension rows show of a record.
enum TDimensionField {
    // Each value names one source in the record, not one caption: kDiameter serves both "Diameter"
    // and "Target Size", and kYSize is also the height of a triangle. A new value needs its own
    // case in DimensionText, or its row comes out empty.
    kXSize,
    kYSize,
    kRotation,
    kOuter,
    kInner,
    kCornerWidth,
    kCornerRadius,
    kCorners,
    kDiameter,
    kSquareSize,
    kSpokeWidth,
    kSpokeCount,
    kSpokeAngle,
    kBase,
    kAirGap,
    kLineLength,
    kLineWidth,
    kRingWidth,
    kRingGap,
    kRingCount,
    kCrosshairAngle
};

// Pairs a row's caption with the record field it shows. The order inside a TDimensions list is the
// order of the rows in the report.
struct TDimension {
    const char* Label;
    TDimensionField Field;
};

using TDimensions = std::vector<TDimension>;

// Picks the dimension rows of a shape code. The lists and the table are function statics, built on
// the first call, so the returned reference stays good for the life of the program. A code outside
// the table gives the empty list, and the report then shows no dimension rows.
const TDimensions& DimensionsOfShape(int32_t shape) {
    static const TDimensions kNoneRows, kCustomRows{{"Width", kXSize}, {"Height", kYSize}},
        kSizedRows{{"Width", kXSize}, {"Height", kYSize}, {"Rotation", kRotation}},
        kDonutRows{{"Outer Diameter", kOuter}, {"Inner Diameter", kInner}},
        kOctagonRows{
            {"Width", kXSize}, {"Height", kYSize}, {"Corner Width", kCornerWidth}, {"Rotation", kRotation}},
        kRoundRows{{"Diameter", kDiameter}},
        kRoundedRows{{"Width", kXSize},
                     {"Height", kYSize},
                     {"Corner Radius", kCornerRadius},
                     {"Rounded Corners", kCorners},
                     {"Rotation", kRotation}},
        kSquareRows{{"Square Size", kSquareSize}, {"Rotation", kRotation}},
        kTargetRows{{"Target Size", kDiameter}, {"Rotation", kRotation}},
        kThermalRows{{"Outer Diameter", kOuter},    {"Inner Diameter", kInner},
                     {"Spokes Width", kSpokeWidth}, {"Spokes Number", kSpokeCount},
                     {"Spokes Angle", kSpokeAngle}, {"Rotation", kRotation}},
        kTriangleRows{{"Base", kBase}, {"Height", kYSize}, {"Rotation", kRotation}},
        kChamferedRows{{"Width", kXSize},
                       {"Height", kYSize},
                       {"Corner Width", kCornerWidth},
                       {"Chamfered Corners", kCorners},
                       {"Rotation", kRotation}},
        kDonutSquareRows{{"Outer Diameter", kOuter}, {"Inner Diameter", kInner}, {"Rotation", kRotation}},
        kButterflyRows{{"Diameter", kDiameter}, {"Rotation", kRotation}},
        kButterflySquareRows{{"Size", kSquareSize}, {"Rotation", kRotation}},
        kThermalRectRows{{"Width", kXSize},
                         {"Height", kYSize},
                         {"Spokes Width", kSpokeWidth},
                         {"Air Gap", kAirGap},
                         {"Spokes Number", kSpokeCount},
                         {"Spokes Angle", kSpokeAngle},
                         {"Rotation", kRotation}},
        kMoireRows{{"Crosshair Length", kLineLength},
                   {"Crosshair Width", kLineWidth},
                   {"Ring Width", kRingWidth},
                   {"Ring Gap", kRingGap},
                   {"Rings Number", kRingCount},
                   {"Crosshair Angle", kCrosshairAngle},
                   {"Rotation", kRotation}};
    // Index = shape code, as ApertureShapes.def names the rows of each.
#define SHAPE_LABELS(hint, report) &k##report##Rows
// Only the labels column of the shape definitions is used here; SHAPE_LABELS turns its second
// argument into the address of the matching k...Rows list. The code column is ignored, so the
// position in the file alone decides the index: entries must run from code 0 upwards without gaps.
#define APERTURE_SHAPE(code, id, name, size, params, labels, outline, board, written) labels,
    static const std::array byShape = {
#include "platform/camvyro/ApertureShapes.def"
    };
#undef APERTURE_SHAPE
#undef SHAPE_LABELS
    // The negative test comes first because the cast to size_t would turn a negative code into a
    // huge index.
    return shape >= 0 && shape < int32_t(byShape.size()) ? *byShape[size_t(shape)] : kNoneRows;
}

// Formats one dimension as "caption: value". Only sizes are scaled by f; counts are printed as
// integers and angles as they stand with one decimal. A width of 250 reads "Width: 0.0250" with
// the inch factor 0.0001 and "Width: 0.6350" with the metric factor 0.00254.
std::string DimensionText(const TDimension& dimension, const dialogs::TApertureRecord& r, double x, double y,
                          double f) {
    const auto size = [&](double value) { return Format("%s: %.4f", dimension.Label, value * f); };
    const auto count = [&](int32_t value) { return Format("%s: %d", dimension.Label, value); };
    const auto angle = [&](double value) { return Format("%s: %.1f", dimension.Label, value); };
    switch (dimension.Field) {
    case kXSize:
        // Width and height come from the caller's x and y and not from the record, since
        // AddDimensions passes them through ApertureXYSize first.
        return size(x);
    case kYSize:
        return size(y);
    case kRotation:
        return angle(r.Rotation);
    case kOuter:
        return size(r.OuterDiameter);
    case kInner:
        return size(r.InnerDiameter);
    case kCornerWidth:
        return size(r.CornerWidth);
    case kCornerRadius:
        return size(r.CornerRadius);
    case kCorners:
        return count(r.Corners);
    case kDiameter:
        return size(r.Diameter);
    case kSquareSize:
        return size(r.SquareSize);
    case kSpokeWidth:
        return size(r.SpokeWidth);
    case kSpokeCount:
        return count(r.SpokeCount);
    case kSpokeAngle:
        return angle(r.SpokeAngle);
    case kBase:
        return size(r.Base);
    case kAirGap:
        return size(r.AirGap);
    case kLineLength:
        return size(r.LineLength);
    case kLineWidth:
        return size(r.LineWidth);
    case kRingWidth:
        return size(r.RingWidth);
    case kRingGap:
        return size(r.RingGap);
    case kRingCount:
        return count(r.RingCount);
    case kCrosshairAngle:
        return angle(r.MoireRotation);
    }
    return {};
}

// Fields of a text record between successive ","; empty for one it does not have.
std::string TextField(const std::string& record, size_t field) {
    // Skips one comma per field, leaving from at the start of the wanted one. In "a,b,c" field 1
    // starts at 2 and yields "b", while field 3 runs out of commas and yields an empty text.
    size_t from = 0;
    for (size_t i = 0; i < field; ++i) {
        from = record.find(',', from);
        if (from == std::string::npos) return {};
        ++from;
    }
    // For the last field find returns npos, and the large count that results is cut by substr at
    // the end of the text.
    return record.substr(from, record.find(',', from) - from);
}

// An empty result means the draw code is no drill code; both reports then leave the "Drill Type:"
// row out.
std::string DrillTypeOfCode(int32_t drawCode) {
    switch (drawCode) {
    case 84:
        return "Drill-Circle (G84)";
    case 85:
        return "Drill-Slot (G85)";
    case 97:
        return "Drill-Text (M97)";
    case 98:
        return "Drill-Text (M98)";
    default:
        return {};
    }
}

// One primitive as the reports describe it, read from the engine's current document.
class TPrimitiveDescription {
public:
    // Reads what stays the same for the whole report: unit factor, document offset and the tool
    // table. One object therefore serves all primitives of a query, and only Read is repeated for
    // each.
    TPrimitiveDescription(int32_t document, int32_t unitsCode) : Document(document), UnitsCode(unitsCode) {
        Factor = unitsCode != 0 ? 0.00254 : 0.0001;
        CAMApi::CAMAPI_QueryDocumentData_ExtOffset(kRead, document, &OffsetX, &OffsetY);
        Tools.Transfer(dialogs::kEngineFills);
    }

    // Loads one primitive and must run before the other methods describe it. The handle and the
    // DRC switch are set before the transfer that uses them, and the tool is looked up last
    // because it needs the D-code just read. Tool 0 stands for no tool in the rows below.
    void Read(int32_t handle, bool withDrcSizes) {
        Beam.SetBeam(handle);
        Beam.SetReadDRCSizes(withDrcSizes);
        Beam.Transfer(dialogs::kEngineFills);
        Tool = dialogs::FindToolByDCode(Tools, Beam.DCode);
    }

    bool Metric() const { return UnitsCode != 0; }
    // A primitive without vertices is a flash placed at Beam.X and Beam.Y. Code on the other
    // branch may rely on at least one vertex.
    bool Flash() const { return VertexCount(Beam) == 0; }
    bool Closed() const {
        // Only a positive answer counts as yes; zero and negative results both mean no.
        return CAMApi::CAMAPI_ExecDocumentMethod_IsBeamClosed(Document, Beam.Primitive) > 0;
    }
    bool Circle() const {
        return CAMApi::CAMAPI_ExecDocumentMethod_IsBeamCircle(Document, Beam.Primitive) > 0;
    }

    // Coordinates are divided by 1000 to reach the unit of the document offset, then scaled. With
    // no offset, X = 1000000 gives 1000 * 0.0001 * 10 = 1.00000 in inches, and 1000 * 0.00254 * 10
    // = 25.400 in millimetres.
    std::string Point(TFloatPoint p) const {
        const double x = (p.X / 1000 + OffsetX) * Factor * 10, y = (p.Y / 1000 + OffsetY) * Factor * 10;
        return Format(Metric() ? "%.3f : %.3f" : "%.5f : %.5f", x, y);
    }
    // Lengths use the coordinate unit but take no offset: 1000000 gives 1000000 * 0.0001 / 100 = 1
    // inch or 25.400 mm. The caller's format applies to inches only and must take exactly one
    // double.
    std::string Length(double millionths, const char* inchFormat) const {
        return Format(Metric() ? "%.3f" : inchFormat, millionths * Factor / 100);
    }

    // The "Step:" row appears only when the engine reports a current step above 0. layerFormat
    // goes straight to snprintf, so it must take an integer and then a C string, in that order.
    void AddStepAndLayer(const TAddRow& add, const char* layerFormat) const {
        if (const int32_t step = CAMApi::CAMAPI_QueryDocumentData_StepNumber(Document); step > 0) {
            TTextBuffer name{};
            CAMApi::CAMAPI_QueryDocumentData_StepName(kRead, Document, step, name.data());
            add("Step:", TextOf(name));
        }
        add("Layer:", Format(layerFormat, Beam.Layer, LayerNameOf(Beam.Layer).c_str()));
        add("Layer Type:", LayerTypeOf(Document, Beam.Layer));
    }

    // Aperture lists are indexed from D-code 10, so D12 is entry 2. The same subtraction is needed
    // wherever a D-code is passed to an aperture query. A custom flash gets its block name, taken
    // from the aperture's custom text, as a second row.
    void AddShape(const TAddRow& add) const {
        TTextBuffer shape{};
        CAMApi::CAMAPI_QueryDocumentData_ShapeList(kRead, Beam.DCode - 10, shape.data());
        add("Dcode Shape:", TextOf(shape));
        if (Beam.Kind == kKindCustomFlash) {
            dialogs::TCustomTextBuffer custom;
            custom.Clear();
            CAMApi::CAMAPI_QueryDocumentData_CustomApt(kRead, Document, Beam.DCode - 10, custom.Data());
            add("Custom Name:", dialogs::BlockNameFromText(custom.Text()));
        }
    }

    // Width and height start as the record's extents and go through ApertureXYSize before the rows
    // are made. The name column stays empty because each text carries its own caption.
    void AddDimensions(const TAddRow& add) const {
        dialogs::TApertureRecord record;
        dialogs::TCustomTextBuffer custom;
        dialogs::ExchangeApertureRecord(Document, kRead, Beam.DCode - 10, record, custom);
        double x = record.XExtent, y = record.YExtent;
        dialogs::ApertureXYSize(record, x, y);
        for (const TDimension& dimension : DimensionsOfShape(record.Shape))
            add("", DimensionText(dimension, record, x, y, Factor));
    }

    // Draw code 1 is tested first, so a drill point is reported as such even when its kind is a
    // custom flash.
    std::string FlashType() const {
        if (Beam.DrawCode == 1) return "Drill Point";
        return Beam.Kind == kKindCustomFlash ? "Custom Flash" : "Flash";
    }

    // Shows the part text up to its first "|"; without one, find gives npos and the whole text is
    // shown. A flash with an empty part gets neither row, even if it has a reference designator.
    void AddPart(const TAddRow& add) const {
        const std::string part = Text(Beam.Part);
        if (part.empty()) return;
        add("Part:", part.substr(0, part.find('|')));
        add("RefDes:", Text(Beam.RefDes));
    }

    // The order of the tests matters: polygons and voids are named by kind before the engine is
    // asked about closure, and vertices are counted only for open outlines. An open outline of two
    // vertices is a "Line", one of three an "Open Polyline".
    std::string OutlineType() const {
        if (Beam.Kind == kKindPolygon) return "Polygon";
        if (Beam.Kind == kKindPolygonVoid) return "Polygon Void";
        if (Closed()) return "Closed Polyline";
        return VertexCount(Beam) < 3 ? "Line" : "Open Polyline";
    }

    // Step-and-repeat rows (true when the primitive is one) or else the text rows.
    void AddRepeatOrText(const TAddRow& add, const char* distanceName) const {
        // A list item marks a step-and-repeat primitive, and the early return keeps the text rows
        // from being added to it as well.
        if (Beam.ListItem > 0) {
            TTextBuffer item{};
            CAMApi::CAMAPI_QueryDocumentData_GetListItem(camvyro::kItemListStepRepeat, Document,
                                                         Beam.ListItem, item.data());
            std::vector<double> values;
            dialogs::SplitFloats(TextOf(item), ",", values, 5);
            // The item may hold fewer than five numbers. Padding with zeros keeps the fixed
            // indexes 1 to 4 below inside the vector.
            values.resize(5, 0.0);
            const double scale = UnitsCode == 1 ? dialogs::kMillimetresPerInch : 1.0;
            add("Type:", "Step/Repeat");
            add("Step:",
                Format("%d : %d", dialogs::TruncToInt32(values[1]), dialogs::TruncToInt32(values[2])));
            add(distanceName, Format("%.4f : %.4f", values[3] * scale, values[4] * scale));
            return;
        }
        // The text flag travels in the field after the composite sub-layer.
        const std::string record = Text(Beam.TextRecord);
        // A text primitive needs both a positive flag and a record with at least one comma;
        // anything else adds no rows.
        if (Beam.SkipOutline <= 0 || record.find(',') == std::string::npos) return;
        // rfind with position 0 can match only at the start, so this asks whether field 11 begins
        // with "~".
        add("Text Type:", TextField(record, 11).rfind('~', 0) == 0 ? "Text Merge" : "Text");
        const std::string font = TextField(record, 0), size = TextField(record, 5);
        // The record holds the size in inches. Metric reports convert it, so "0.1" becomes "2.540
        // mm."; inch reports show the field's text unchanged.
        if (Metric())
            add("Text Font:", Format("%s  (%.3f mm.)", font.c_str(),
                                     dialogs::FloatFromText(size) * dialogs::kMillimetresPerInch));
        else
            add("Text Font:", font + "  (" + size + " in.)");
    }

    // Adds nothing for a primitive without a tool. A drawn primitive, such as a routed path, gets
    // the tool's depth offset and stops there; only a flash goes on to the hole type.
    void AddToolRows(const TAddRow& add) const {
        if (Tool == 0) return;
        const dialogs::TNCToolRecord& tool = Tools.List.Items[size_t(Tool)];
        add("Tool #:", Format("%d  (Dcode#: %d)", Tool, Beam.DCode));
        add("Tool Size:", Format("%.4f", tool.Size * Factor));
        if (!Flash()) {
            add("Depth Offset:", Format("%.4f", tool.ZAxis * Factor));
            return;
        }
        static const char* const spans[] = {"", " - Thru Hole", " - Blind Via", " - Burried Via"};
        // Only the low byte selects the suffix, so 0x102 reads as 2, " - Blind Via". The range
        // test below keeps other values from indexing past the four entries and leaves them
        // without a suffix.
        const int32_t span = Beam.HoleSpan & 0xFF;
        add("Hole Type:", std::string(tool.Plate == 1 ? "Plated" : "Not Plated") +
                              (span >= 1 && span <= 3 ? spans[span] : ""));
    }

    // A length needs at least two vertices. Compensation is shown only for a drawn primitive with
    // a tool and draw code 0. There the sign of Beam.X selects the side, positive for left and
    // negative for right, while the amount comes from the tool; zero means none.
    void AddLengthAndCompensation(const TAddRow& add) const {
        if (VertexCount(Beam) > 1) add("Length:", Length(PolylineLength(Beam), "%.4f"));
        if (Tool == 0 || Flash() || Beam.DrawCode != 0) return;
        const double comp = Tools.List.Items[size_t(Tool)].Comp * Factor;
        add("Compensation:", Beam.X > 0   ? Format("%.4f Left", comp)
                             : Beam.X < 0 ? Format("%.4f Right", comp)
                                          : "0.0000");
    }

    // Net -1 stands for no net and adds no row. The DRC sizes are joined with commas, as in "5,8",
    // and appear only if the caller asks for them, which should agree with the flag it gave Read.
    // Empty notes add no row.
    void AddNetAndNotes(const TAddRow& add, bool withDrcSizes) const {
        if (Beam.Net != -1) add("Net:", NetName(Document, Beam.Net));
        if (withDrcSizes && !Beam.DRCSizes.empty()) {
            std::string sizes;
            for (size_t i = 0; i < Beam.DRCSizes.size(); ++i)
                sizes += (i ? "," : "") + std::to_string(Beam.DRCSizes[i]);
            add("DRC Errors:", sizes);
        }
        const std::string notes = Text(Beam.Notes);
        if (!notes.empty()) add("Notes:", notes);
    }

    // Document must stay declared before Beam: members are initialised in this order, and Beam's
    // initialiser reads it.
    int32_t Document;
    int32_t UnitsCode;
    double Factor = 0.0001;
    double OffsetX = 0, OffsetY = 0;
    dialogs::TCAMMillList Tools;
    dialogs::TBeamData Beam{Document, 0};
    int32_t Tool = 0;
};

// Walks the engine's query list: each primitive's handle, until the walk says no more follow or
// a cursor does not read.
void WalkQueryList(int32_t document, const std::function<void(int32_t handle)>& visit) {
    // Returning true asks for the next primitive, so a visitor has no means of ending the walk
    // early.
    dialogs::ForEachListPrimitive(document, kQueryList, 0, [&](int32_t handle) {
        visit(handle);
        return true;
    });
}

// Describes the geometry of a primitive that has vertices, in one of three ways: a G32 or G33
// circle, the arc at the chosen vertex, or a plain outline with that vertex's position. The caller
// must have ruled out a flash, because clamp needs count - 1 to be at least 0.
void AddDrawnObjectRows(const TPrimitiveDescription& p, const TAddRow& add, int32_t vertexIndex) {
    const dialogs::TBeamData& beam = p.Beam;
    const int32_t count = VertexCount(beam);
    // The engine names an existing vertex; another index reads the nearest one.
    const int32_t v = std::clamp(vertexIndex, 0, count - 1);
    const dialogs::TGCodeRecord& vertex = beam.GCodes.List.Items[size_t(v)];
    if (beam.DrawCode == 32 || beam.DrawCode == 33) {
        add("Type:", beam.DrawCode == 32 ? "Circle (G32)" : "Circle (G33)");
        // A circle code keeps its centre in vertex 0, whichever vertex was asked for.
        add("Cen:", p.Point(VertexPoint(beam, 0)));
    } else if (vertex.Code != 0) {
        // The closed and circle tests look at the whole primitive, while the direction comes from
        // the chosen vertex alone; a bulge of zero or more runs counter-clockwise.
        const bool circle = p.Closed() && p.Circle();
        add("Type:",
            std::string(circle ? "Circle" : "Arc") + (vertex.Bulge >= 0 ? " (C-Clockwise)" : " (Clockwise)"));
        const TFloatPoint start = ArcStartPoint(beam, v), end = ArcEndPoint(beam, v);
        if (std::fabs(vertex.Bulge) > kLeastBulge) {
            TFloatPoint centre;
            ArcCenterFromBulge(start, end, centre, vertex.Bulge);
            add("Cen:", p.Point(centre));
            add("Rad:", p.Length(dialogs::PointDistance(centre, start), "%.5f"));
        }
        // Start and end points say nothing about a full circle, so only a true arc shows them.
        if (!circle) {
            add("Start:", p.Point(start));
            add("End:", p.Point(end));
        }
    } else {
        add("Type:", p.OutlineType());
        add("Vertex:", p.Point(VertexPoint(beam, v)));
        // v counts from 0 and the row from 1: v = 0 of four vertices reads "1 of 4".
        add("Vertex (#):", Format("%d of %d", v + 1, count));
    }
    if (const std::string drill = DrillTypeOfCode(beam.DrawCode); !drill.empty()) add("Drill Type:", drill);
}

// Adds the full row set for one primitive; the order of the calls is the order of the rows. DRC
// sizes are asked for here because ObjectQueryReport reads them with the primitive.
void AddObjectRows(const TPrimitiveDescription& p, const TAddRow& add, int32_t vertexIndex) {
    const dialogs::TBeamData& beam = p.Beam;
    p.AddStepAndLayer(add, "%d - %s");
    add("Dcode No:", Format("%d", beam.DCode));
    p.AddShape(add);
    add("Dcode Dimension(s)", "");
    p.AddDimensions(add);
    if (p.Flash()) {
        add("Type:", p.FlashType());
        add("Cen Pt:", p.Point({beam.X, beam.Y}));
        p.AddPart(add);
    } else {
        AddDrawnObjectRows(p, add, vertexIndex);
    }
    p.AddRepeatOrText(add, "Distance:");
    p.AddToolRows(add);
    p.AddLengthAndCompensation(add);
    p.AddNetAndNotes(add, true);
}

// A shorter form of AddObjectRows: it gives one overall aperture size in place of the separate
// dimensions, describes a trace as a whole without picking a vertex, and leaves out the DRC sizes,
// which GroupQueryReport does not read.
void AddGroupRows(const TPrimitiveDescription& p, const TAddRow& add) {
    const dialogs::TBeamData& beam = p.Beam;
    p.AddStepAndLayer(add, "%d: %s");
    add("Dcode:", Format("%d", beam.DCode));
    p.AddShape(add);
    double x = 0, y = 0;
    CAMApi::CAMAPI_QueryDocumentData_XYList(kRead, beam.DCode - 10, &x, &y);
    add("Dcode Size:", Format("%.4f : %.4f", x * p.Factor, y * p.Factor));
    if (p.Flash()) {
        add("Drill Type:", p.FlashType());
        add("Cen Pt:", p.Point({beam.X, beam.Y}));
        p.AddPart(add);
    } else {
        std::string type;
        if (beam.DrawCode == 32 || beam.DrawCode == 33)
            type = beam.DrawCode == 32 ? "Circle (G32)" : "Circle (G33)";
        else
            type = p.Closed() && p.Circle() ? "Circle" : p.OutlineType();
        add("Trace Type:", type);
        // The prefix test covers "Circle", "Circle (G32)" and "Circle (G33)", for which a vertex
        // count is of no use.
        if (type.rfind("Circle", 0) != 0) add("Trace Vertices:", Format("%d", VertexCount(beam)));
        if (const std::string drill = DrillTypeOfCode(beam.DrawCode); !drill.empty())
            add("Drill Type:", drill);
    }
    p.AddRepeatOrText(add, "Dist:");
    p.AddToolRows(add);
    p.AddLengthAndCompensation(add);
    p.AddNetAndNotes(add, false);
}

// The query delivers the current aperture along with the units, and it is dropped here. Units
// start at 0, the code that the reports treat as inches.
int32_t ReadUnitsCode(int32_t document) {
    int32_t units = 0, aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, document, &units, &aperture);
    return units;
}

} // namespace

// Adds the rows of each queried primitive to the Info list without headers, after whatever the
// list already holds. Without a current document it does nothing. The units are read anew before
// the description is built, since its scale factor is fixed at construction.
void TInfoReports::ObjectQueryReport(int32_t vertexIndex) {
    const int32_t document = Panel.RefreshEngineDocument();
    if (document == 0) return;
    Panel.UnitsCode = ReadUnitsCode(document);
    TPrimitiveDescription primitive(document, Panel.UnitsCode);
    THourglass hourglass;
    TInfoList& info = Panel.Info();
    const TAddRow add = [&info](const std::string& name, const std::string& value) {
        info.AddReportRow(nullptr, name, kInfoFlat, value);
    };
    WalkQueryList(document, [&](int32_t handle) {
        primitive.Read(handle, true);
        AddObjectRows(primitive, add, vertexIndex);
    });
}

// Gives each primitive a numbered header row, counted from 1, and hangs its rows below that node.
// The header must be added first, because the row callback passes it as the parent.
void TInfoReports::GroupQueryReport() {
    const int32_t document = Panel.RefreshEngineDocument();
    if (document == 0) return;
    Panel.UnitsCode = ReadUnitsCode(document);
    TPrimitiveDescription primitive(document, Panel.UnitsCode);
    TInfoList& info = Panel.Info();
    int32_t object = 1;
    WalkQueryList(document, [&](int32_t handle) {
        primitive.Read(handle, false);
        ui::packs::TdxTreeListNode* header =
            info.AddReportRow(nullptr, "Object:", kInfoHeader, Format("%d", object++));
        AddGroupRows(primitive, [&](const std::string& name, const std::string& value) {
            info.AddReportRow(header, name, kInfoChild, value);
        });
    });
}

} // namespace plotwise
