#pragma once
// The stand-in engine's CAM database: what it keeps per document. Header-only plain data, so
// that tests reach it through the test-control interface and seed or read it directly.
//
// Units: aperture sizes and tool values in 1/10000 inch; primitive positions and vertices in
// millionths of an inch, as they are exchanged.
#include "platform/camvyro/EngineConstants.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace camvyro {

// Shape names by shape type 0 to 30; the last (empty) is no aperture.
#define APERTURE_SHAPE(code, id, name, ...) name,
inline constexpr std::array kApertureShapeNames = {
#include "platform/camvyro/ApertureShapes.def"
};
#undef APERTURE_SHAPE
inline constexpr int32_t kNoApertureShape = int32_t(kApertureShapeNames.size()) - 1;

struct TEngineLayer {
    std::string Name;     // empty: the layer is not in use
    std::string TypeName; // "Top", "Bottom", "Internal", "Drill Top" ...
    int32_t Color = 0;    // Windows colour values
    int32_t FlashColor = 0;
    int32_t Off = 0;    // 1 hidden
    int32_t Locked = 0; // 1 locked
    int32_t DrawOrder = 0;
    std::string FileName;      // the file it was loaded from
    int32_t Negative = 0;      // 1 when the layer's image is negative
    int32_t PhysicalOrder = 0; // place in the board stack, 0 for none
    bool InUse() const { return !Name.empty(); }
};

// A named layer set: a drill layer and the comma-separated layers it connects.
struct TEngineLayerSet {
    std::string Name, DrillLayer, Layers;
    friend bool operator==(const TEngineLayerSet&, const TEngineLayerSet&) = default;
};

// One aperture: the 27 exchanged fields in their exchange order, and its custom text.
struct TEngineAperture {
    double XExtent = 0, YExtent = 0;
    int32_t Shape = kNoApertureShape;
    double Diameter = 0, SquareSize = 0, Width = 0, Height = 0, CornerRadius = 0, CornerWidth = 0;
    int16_t Corners = 0;
    double OuterDiameter = 0, InnerDiameter = 0, Base = 0, SpokeAngle = 0;
    int32_t SpokeCount = 0;
    double SpokeWidth = 0, AirGap = 0, RingWidth = 0, RingGap = 0;
    int32_t RingCount = 0;
    double LineWidth = 0, LineLength = 0, MoireRotation = 0;
    uint8_t Flag = 0;
    int32_t Value1 = 0, Value2 = 0;
    double Rotation = 0;
    std::string CustomText;
    bool Defined() const { return Shape != kNoApertureShape; }
    friend bool operator==(const TEngineAperture&, const TEngineAperture&) = default;
};

// The document's aperture slots, index = D-code - 10. A document defines a few dozen of its
// 9,990 slots: they are kept in blocks, a block made on the first writable access into it, and
// a slot of a block never made reads as an undefined aperture. Reading through a const table
// makes nothing, so whole-table reads go through one.
class TEngineApertureTable {
public:
    TEngineApertureTable() = default;
    TEngineApertureTable(const TEngineApertureTable& other) { *this = other; }
    TEngineApertureTable& operator=(const TEngineApertureTable& other) {
        for (size_t b = 0; b < kBlocks; ++b)
            blocks_[b] = other.blocks_[b] ? std::make_unique<TBlock>(*other.blocks_[b]) : nullptr;
        return *this;
    }
    TEngineApertureTable(TEngineApertureTable&&) = default;
    TEngineApertureTable& operator=(TEngineApertureTable&&) = default;

    static constexpr size_t size() { return size_t(kApertureCount); }
    const TEngineAperture& operator[](size_t index) const {
        const auto& block = blocks_[index / kBlockSize];
        return block ? (*block)[index % kBlockSize] : Undefined();
    }
    TEngineAperture& operator[](size_t index) {
        auto& block = blocks_[index / kBlockSize];
        if (!block) block = std::make_unique<TBlock>();
        return (*block)[index % kBlockSize];
    }
    // Every slot in order, read only.
    class const_iterator {
    public:
        const_iterator(const TEngineApertureTable& table, size_t index) : table_(&table), index_(index) {}
        const TEngineAperture& operator*() const { return (*table_)[index_]; }
        const_iterator& operator++() { return ++index_, *this; }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const TEngineApertureTable* table_;
        size_t index_;
    };
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }
    // Every slot undefined again.
    void Clear() {
        for (auto& block : blocks_) block.reset();
    }
    friend bool operator==(const TEngineApertureTable& a, const TEngineApertureTable& b) {
        for (size_t i = 0; i < size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

private:
    static constexpr size_t kBlockSize = 32;
    static constexpr size_t kBlocks = (size_t(kApertureCount) + kBlockSize - 1) / kBlockSize;
    using TBlock = std::array<TEngineAperture, kBlockSize>;
    static const TEngineAperture& Undefined() {
        static const TEngineAperture undefined;
        return undefined;
    }
    std::array<std::unique_ptr<TBlock>, kBlocks> blocks_;
};

struct TEngineTool {
    double Size = 0, Comp = 0, Feed = 0, Speed = 0, ZAxis = 0, Tab = 0;
    int32_t Plate = 1;
    int32_t DCode = 0;
    std::string Comments = " ";
    uint8_t Used = 0;
    friend bool operator==(const TEngineTool&, const TEngineTool&) = default;
};

// One vertex of a primitive's path; Code 0 a line vertex, 1 the start and 2 the end of an arc.
struct TEngineVertex {
    double X = 0, Y = 0, Bulge = 0;
    int32_t Code = 0;
};

struct TEnginePoint {
    int32_t X = 0, Y = 0;
};

// Primitive kinds: 0, 9 and 11 are the ones the system tells apart, the others the engine's own.
inline constexpr int32_t kKindPolygon = 0;
inline constexpr int32_t kKindDraw = 1;
inline constexpr int32_t kKindArc = 2;
inline constexpr int32_t kKindFlash = 3;
inline constexpr int32_t kKindDrillHit = 4;
inline constexpr int32_t kKindDrillSlot = 5;
inline constexpr int32_t kKindCustomFlash = 9;
inline constexpr int32_t kKindPolygonVoid = 11;
inline constexpr int32_t kDrawCodeDrill = 1;
inline constexpr int32_t kDrawCodeSlot = 85;
// Value1 of a primitive drawn with clear polarity.
inline constexpr int32_t kClearPolarity = 1;

// One primitive (a beam): the fields of the exchanged record, its path and points.
struct TEnginePrimitive {
    int32_t Handle = 0; // handed out by the engine
    std::array<uint8_t, 16> Block{};
    int32_t Value1 = 0; // kClearPolarity for a clear primitive
    int32_t Kind = kKindDraw;
    int32_t DCode = 0;
    int32_t Layer = 1;
    int32_t ListItem = 0; // step-and-repeat table entry, 0 for none
    int32_t Step = 0;     // composite sub-layer
    int32_t SkipOutline = 0;
    std::string TextRecord; // up to 512 characters
    double X = 0, Y = 0;
    int32_t DrawCode = 0;
    int32_t HoleSpan = 1;
    int32_t Value2 = 0;
    std::string Notes, Part, RefDes;
    int32_t Net = -1;
    std::vector<TEngineVertex> Path;
    std::vector<TEnginePoint> Points;
    int32_t PadstackNo = -1;
    int32_t PlaneLayerNo = -1;
    // The type of the primitive's layer as CheckType answers it: 0 top and 1 bottom signal,
    // 2 inner signal, 3 plane, 5 to 7 drill, 8 and 9 overlay, 10 and 11 solder mask, 12 and 13
    // paste, 19 keep-out, 26 mechanical; Layer is then the index within that type.
    int32_t LayerType = 0;
    std::vector<int32_t> DrcSizes;
    int32_t BlockIndex = -1; // block 0 to 99 it belongs to, -1 for the main list
    bool Selected = false;
    bool Closed() const {
        return Path.size() > 2 && Path.front().X == Path.back().X && Path.front().Y == Path.back().Y;
    }
};

struct TEngineStep {
    std::string Name;
    std::vector<std::string> Inserts; // nine comma-separated integers each
    bool Nested = false;
};

// The document's step-and-repeat array as the edit array dialog exchanges it.
struct TEngineEditArray {
    int32_t UseStepRepeat = 0, Rows = 0, Columns = 0, XStep = 0, YStep = 0, ModifyMode = 0, SpacingMode = 0;
    std::array<int32_t, 4> Extents{}; // left, top, right, bottom in mils
    std::string StepText, XDistance, YDistance, XGap, YGap;
};

struct TEngineDrcError {
    int32_t Check = 0;
    std::string Text;
    bool Fixed = false;
};

struct TEngineInfoLine {
    std::string Text;
    int32_t Level = 2;
};

struct TMacroElement {
    int32_t Kind = 0; // 0 start, 1 text, 2 integer, 4 process name
    std::string Name, Value;
    friend bool operator==(const TMacroElement&, const TMacroElement&) = default;
};

// A walk over one primitive list: the positions still to come.
struct TBeamWalk {
    std::vector<int32_t> Handles;
    size_t Next = 0;
};

// The number format of Gerber output: coordinates 0 absolute, 1 incremental; units 0 inch,
// 1 millimetre; zeros 0 leading omitted, 1 trailing omitted, 2 none omitted; digits.
struct TGerberFormat {
    int32_t AbsInc = 0, Units = 0, Zero = 0, Lead = 2, Trail = 4;
};

// The options of Gerber output, as the last output command gave them.
struct TGerberOptions {
    int32_t StepRepeat = 0, Composite = 0, Circular = 0, FireResolution = 0, VectorFill = 0;
};

// The box the view shows against the artwork (the film box), thousandths of an inch.
struct TViewBoundBox {
    int32_t CornerX = 0, CornerY = 0, Width = 0, Height = 0;
};

// The files an output command is about to write: a header and folder for the dialog, and
// string lists by kind (0 output names, 1 original names, 2 layer types), each from entry 0.
struct TOutputFiles {
    std::string Header, Folder;
    std::map<int32_t, std::vector<std::string>> Lists;
};

// What the export to a PCB document and the rule reload read from the engine: tables the
// engine builds on request, seeded here. A padstack is the run of consecutive padstack
// elements of one PadstackNo; the padstacks are counted from 0 in that order.
struct TEngineStackItem {
    int32_t Kind = 0; // 0 top, 1 bottom, 2 inner signal, 3 plane
    int32_t Second = 0;
    int32_t Index = 0; // within the kind
};

struct TEngineRule {
    int32_t Field1 = 0;
    double Value1 = 0, Value2 = 0, Value3 = 0;
    std::string ScopeA, ScopeB;
};

struct TEngineSplitPlane {
    std::string Net;
    int32_t Primitive = 0;
};

struct TEnginePcbTables {
    std::vector<TEngineStackItem> Stackup;
    std::vector<int32_t> PadstackElements;                         // primitive handles
    std::vector<int32_t> BlindBuriedPadstacks;                     // PadstackNo of each blind or buried one
    std::vector<int32_t> Traces;                                   // primitive handles
    std::map<int32_t, std::string> PlaneNets;                      // plane index -> net name
    std::map<int32_t, std::vector<TEngineSplitPlane>> SplitPlanes; // plane index -> polygons
    std::map<int32_t, std::vector<TEngineRule>> Rules;             // 0 clearance, 3 width
    bool HasSolderLayer = false, HasPasteLayer = false;
    std::string PcbAddress; // the associated PCB file
    // The built tables: the split planes of one plane index and the rules of one kind.
    int32_t BuiltPlane = -1, BuiltRuleKind = -1;
    // The text of every rule file the engine was asked to load, in order.
    std::vector<std::string> LoadedRules;
    // Tables whose building answers failure: "PadStacks", "Traces", "Stackup".
    std::set<std::string> FailingBuilds;
};

// The options of NC drill and mill import and export as the last dialog handed them over.
struct TNCImportOptions {
    int32_t Lead = 2, Trail = 4, Units = 0, Zero = 0, Type = 0;
    double ToolSize = 0; // default size of tools the file does not size, document units
};
struct TNCExportOptions {
    int32_t Lead = 2, Trail = 4, Units = 0, Zero = 0, Type = 0;
    int32_t Layer = 0; // 0 all layers, k the k-th layer offered
    uint8_t Step = 0, Report = 0;
    std::string Header; // up to 512 characters
};

struct TEngineDocument {
    int32_t Handle = 0;
    int32_t PluginDocument = 0;  // the plug-in's document object, passed back in callbacks
    int32_t Units = 0;           // 0 inch, 1 mm ...
    int32_t CurrentAperture = 0; // D-code - 10
    int32_t EditorMode = 0;      // 0 CAM, else NC
    int32_t ActiveTab = 0;
    int32_t GridSnap = 0;
    int32_t CurrentLayer = 1;
    int32_t GerberType = 1;
    TGerberFormat GerberFormat;
    TGerberOptions GerberOptions;
    TOutputFiles OutputFiles;
    // The D-code pair of polygon fills, then the pair of polygon cut-outs: the top of the table,
    // where no aperture a file brings is likely to be.
    std::array<int32_t, 4> PolyApertures{9990, 9991, 9992, 9993};
    double OffsetX = 0, OffsetY = 0; // the document origin offset, mils
    bool Changed = false;
    std::string FileName;
    // The engine's root folder as GetRootDir answers it, with its trailing separator; empty
    // stands for the folder of the engine's own module.
    std::string RootFolder;
    std::map<std::string, int32_t> Switches; // view switches the state queries ask ("Fill" ...)
    std::array<TEngineLayer, kLayerCount + 1> Layers{};
    TEngineApertureTable Apertures;
    std::array<TEngineTool, kToolCount + 1> Tools{};
    int32_t SelectedTool = 0; // the NC tool the tool-adding commands use
    TNCImportOptions NCImport;
    TNCExportOptions NCExport;
    std::vector<TEnginePrimitive> Primitives;        // in list order
    std::unordered_map<int32_t, size_t> PrimitiveAt; // handle -> position
    std::vector<std::string> Blocks;                 // list 0 of GetListItem: block names
    std::vector<std::string> StepRepeat;             // list 5: from entry 1, five numbers each
    int32_t OutlineHead = 0;
    std::vector<int32_t> QueryObjects;
    std::vector<int32_t> TraceSelection;  // list 6
    std::vector<std::string> QuoteReport; // the last sales quote the engine built, a line each
    std::vector<TEngineStep> Steps;
    int32_t CurrentStep = 0;
    TEngineEditArray EditArray;
    std::array<double, 4> SelectionBounds{}; // of the selection, millionths of an inch, as answered in order
    std::vector<std::string> Nets;           // net number = index + 1
    std::vector<int32_t> ZoomedNets;         // the nets of the last zoom to nets, as the view was given them
    bool HasNetlist = false;
    std::vector<TEngineDrcError> DrcErrors;
    std::vector<TEngineInfoLine> Info;
    std::string InfoTitle;
    int32_t InfoType = 0;
    std::vector<TMacroElement> Macro;
    bool Recording = false;
    bool MacroPlaying = false;
    std::string MacroFile;
    std::map<std::pair<int32_t, int32_t>, TBeamWalk> Walks; // (list, index) -> walk
    std::vector<TEngineLayerSet> LayerSets;
    std::vector<int32_t> MultiSelection; // layer numbers by entry index, as the dialogs wrote them
    bool LayerTypesNeedCompressing = false;
    TEnginePcbTables Pcb;

    // A reader asks for one primitive several times in a row: the last position is tried first.
    TEnginePrimitive* Primitive(int32_t handle) {
        if (LastPosition < Primitives.size() && Primitives[LastPosition].Handle == handle)
            return &Primitives[LastPosition];
        auto it = PrimitiveAt.find(handle);
        if (it == PrimitiveAt.end()) return nullptr;
        LastPosition = it->second;
        return &Primitives[it->second];
    }
    size_t LastPosition = 0;
    bool ValidLayer(int32_t layer) const { return layer >= 1 && layer <= kLayerCount; }
    bool ValidAperture(int32_t index) const { return index >= 0 && index < kApertureCount; }
    bool ValidTool(int32_t tool) const { return tool >= 1 && tool <= kToolCount; }
};

} // namespace camvyro
