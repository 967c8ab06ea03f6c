#pragma once
// Reads one Gerber RS-274-X or NC drill (Excellon) file through libgerbv into plain records that
// the engine stores. Nothing of libgerbv shows through: the records own all their data.
//
// Rules, written once:
// - Lengths are inches (libgerbv's own unit), whatever the file's units; angles are degrees.
// - A failure (file missing, empty, not a Gerber or drill file, libgerbv gave no image) is a
//   result with a message, never an exception or a crash.
// - Units and format: a Gerber layer's from its MO and FS statements; a drill layer's as libgerbv
//   detected them in the header (for drills it knows only the decimal digits and zeros).
// - Apertures: standard C, R, O, P and macro apertures, in D-code order, mapped to the engine's
//   shape types by one table (ApertureTable.cpp):
//     C -> Round (Diameter), or Donut (OuterDiameter, InnerDiameter) when it has a hole;
//     R -> Rectangle (Width, Height); O -> Oblong (Width, Height); a round hole of either
//          goes into InnerDiameter;
//     P -> Octagon (Width = Height, across the flats; a round hole in InnerDiameter) when it
//          is the engine's octagon: 8 vertices with the flats on the axes (rotation 22.5
//          degrees, give or take a multiple of 45);
//     every other P (any vertex count from 3, any rotation), and a C, R or O with a
//          rectangular hole, -> Custom: the same outline as macro primitives (a regular
//          polygon, circles, centre lines) with the hole as a primitive of exposure off, named
//          POLYGON, CIRCLE, RECTANGLE or OBROUND, CustomXSize and CustomYSize its extents;
//     a P with fewer than 3 vertices -> Undefined;
//     a macro aperture -> Custom, carrying the macro's name and its primitives as libgerbv
//          evaluated them for this aperture's modifiers (see MacroPrimitive).
// - Transformations: axis select (AS), mirror (MI), offset (OF), scale (SF), image rotation (IR)
//   and image offset (IO) are applied to the coordinates (ImageTransform.h); an aperture they
//   turn, mirror or scale is drawn by a variant of its own (PrimitiveList.h). A scale that
//   differs between the axes scales round apertures and arcs by the mean of the two. Image
//   justification (IJ), layer rotation and the repeat distances of step-and-repeat are not
//   transformed.
// - Primitives come in file order (libgerbv's net list); moves (D02) are not primitives.
// - Vertex list: each vertex is one G-code move ending at (X, Y). The first vertex is the start
//   point (Code 0); every later vertex carries the segment that reaches it: Code 1 straight,
//   2 clockwise arc, 3 counter-clockwise arc, and Bulge = tan(sweep / 4), positive counter-
//   clockwise, negative clockwise, 0 for a straight segment. An arc that sweeps more than 180
//   degrees is split into two equal halves at its midpoint, so |Bulge| <= 1 and a full circle
//   (start = end) needs no infinite bulge.
// - Regions (G36/G37): each contour becomes a Polygon with the vertices the file gives (a
//   closed contour ends where it starts), every contour of a block a Polygon of its own: the
//   format fills each contour, so one that lies inside another is not a hole.
// - Drill files: the tool table lists every tool; hits are DrillHit primitives (DrawCode 1),
//   routed or G85 slots are DrillSlot primitives (DrawCode 85) with two vertices. The aperture
//   table of a drill layer is empty. libgerbv does not report plating, so every tool is plated
//   (as a new tool of the engine's table).
// - Step-and-repeat is not expanded: the layer lists each step-and-repeat block libgerbv
//   reports (more than one copy), and each primitive inside one carries its 1-based number in
//   StepRepeatRef (0 for a primitive drawn once).
// - Polarity is the layer polarity (LPD/LPC) libgerbv gives the primitive; the image polarity
//   (IPPOS/IPNEG) is the layer's.
// - Reads are serialised: libgerbv and glib's log handlers are process-wide. libgerbv's messages
//   during a read are kept for the failure message instead of going to standard error.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace camvyro {

// The engine's shape types, the indexes of ApertureShapeNames.
#define APERTURE_SHAPE(code, id, ...) id = code,
enum class ApertureShapeType : int32_t {
#include "platform/camvyro/ApertureShapes.def"
};
#undef APERTURE_SHAPE

enum class LayerFileKind : int32_t { Gerber, Drill };

enum class FileUnits : int32_t { Inch, Millimetre, Unknown };

enum class ZeroOmission : int32_t { Leading, Trailing, Explicit, Unknown };

// The coordinate format of the file as libgerbv read it (all zero when the file gives none).
struct CoordinateFormat {
    int32_t IntegerDigitsX = 0;
    int32_t DecimalDigitsX = 0;
    int32_t IntegerDigitsY = 0;
    int32_t DecimalDigitsY = 0;
    ZeroOmission Zeros = ZeroOmission::Unknown;
    bool Incremental = false;
};

// One evaluated primitive of a macro aperture: Code is the Gerber primitive code (1 circle,
// 4 outline, 5 polygon, 6 moire, 7 thermal, 20 vector line, 21 centre line, 22 lower-left line)
// and Parameters are its modifiers in the Gerber order (exposure first where the primitive has
// one), lengths in inches; constants of the macro come in single precision.
struct MacroPrimitive {
    int32_t Code = 0;
    std::vector<double> Parameters;
    bool operator==(const MacroPrimitive&) const = default;
};

// One aperture, with the field names of the engine's aperture record (lengths in inches).
struct ApertureRecord {
    int32_t DCode = 0;
    ApertureShapeType ShapeType = ApertureShapeType::NoAperture;
    double CustomXSize = 0;
    double CustomYSize = 0;
    double Rotation = 0;
    double Diameter = 0;
    double SquareSize = 0;
    double Width = 0;
    double Height = 0;
    double CornerRadius = 0;
    double CornerWidth = 0;
    int16_t CornerCount = 0;
    double OuterDiameter = 0;
    double InnerDiameter = 0;
    double Base = 0;
    double SpokesAngle = 0;
    int32_t SpokesCount = 0;
    double SpokesWidth = 0;
    double AirGap = 0;
    double RingWidth = 0;
    double RingGap = 0;
    int32_t RingCount = 0;
    double CrosshairWidth = 0;
    double CrosshairLength = 0;
    double CrosshairAngle = 0;
    // Custom (macro) apertures only.
    std::string MacroName;
    std::vector<MacroPrimitive> MacroPrimitives;
    // "NAME*" followed by the engine's items for the primitives (CustomItems.h): the engine's
    // custom-aperture text.
    std::string CustomText;
    bool operator==(const ApertureRecord&) const = default;
};

// Kinds keep the engine's numbers where it has them (0 polygon, 9 flash of a custom aperture,
// 11 polygon void).
enum class PrimitiveKind : int32_t {
    Polygon = 0,
    Draw = 1,
    Arc = 2,
    Flash = 3,
    DrillHit = 4,
    DrillSlot = 5,
    CustomFlash = 9,
    PolygonVoid = 11,
};

// The engine's draw codes of drill primitives.
constexpr int32_t kDrawCodeDrillHit = 1;
constexpr int32_t kDrawCodeDrillSlot = 85;

enum class PrimitivePolarity : int32_t { Dark, Clear };

enum class VertexCode : int32_t { Start = 0, Straight = 1, ClockwiseArc = 2, CounterClockwiseArc = 3 };

struct Vertex {
    double X = 0;
    double Y = 0;
    double Bulge = 0;
    VertexCode Code = VertexCode::Start;
    bool operator==(const Vertex&) const = default;
};

// One primitive, with the fields of the engine's primitive record that a file gives.
struct PrimitiveRecord {
    PrimitiveKind Kind = PrimitiveKind::Flash;
    int32_t DCode = 0; // the aperture of a flash, draw or arc; 0 for polygons and drill layers
    int32_t Tool = 0;  // the tool of a drill hit or slot; 0 on Gerber layers
    PrimitivePolarity Polarity = PrimitivePolarity::Dark;
    int32_t StepRepeatRef = 0; // 1-based index into LayerRecord::StepRepeats, 0 for none
    double X = 0;              // a flash or hit: its position; a path: its first vertex
    double Y = 0;
    int32_t DrawCode = 0;         // 1 drill hit, 85 drill slot, 0 otherwise
    std::vector<Vertex> Vertices; // empty for flashes and drill hits
    bool operator==(const PrimitiveRecord&) const = default;
};

struct ToolRecord {
    int32_t Number = 0;
    double Diameter = 0;
    bool Plated = true;
    bool operator==(const ToolRecord&) const = default;
};

struct StepRepeatRecord {
    int32_t CountX = 1;
    int32_t CountY = 1;
    double StepX = 0;
    double StepY = 0;
    bool operator==(const StepRepeatRecord&) const = default;
};

struct LayerRecord {
    std::string FileName; // the file's name without its folder
    LayerFileKind Kind = LayerFileKind::Gerber;
    FileUnits Units = FileUnits::Unknown;
    CoordinateFormat Format;
    bool NegativeImage = false;            // the file's image polarity (IPNEG)
    std::vector<ApertureRecord> Apertures; // in D-code order
    std::vector<ToolRecord> Tools;         // in tool-number order
    std::vector<StepRepeatRecord> StepRepeats;
    std::vector<PrimitiveRecord> Primitives;
};

struct LayerReadResult {
    std::optional<LayerRecord> Layer; // set on success
    std::string Message;              // why it failed; empty on success
    bool Succeeded() const { return Layer.has_value(); }
};

// Reads the file at path as one layer.
LayerReadResult ReadLayerFile(const std::string& path);

} // namespace camvyro
