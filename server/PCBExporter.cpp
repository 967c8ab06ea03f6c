/*
 * Fills a PCB board from an engine document, mostly by creating an object, reading its record,
 * changing fields, writing it back and adding it to the board. The steps share state, so their
 * order matters: ExportOutline reads the offsets that PcbX and PcbY add, ExportNets fills the
 * NetHandles that planes and traces look up, ExportStackup places the planes that StackPlanes
 * finds, and ExportPlanes gathers the PlaneNets that AssignPlaneNets applies. Engine tables built
 * for a step are destroyed by a TOnExit, so they go even when an internal check ends the step.
 */
#include "server/PCBExporter.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapeTable.h"
#include "camdata/TransferDirection.h"
#include "host/HostUtilities.h"
#include "host/pcb/PcbGroupObjects.h"
#include "host/pcb/PcbPrimitives.h"
#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbRules.h"
#include "host/pcb/PcbScopeText.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "server/InternalCheck.h"
#include "server/OnExit.h"
#include "server/PluginProgress.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace plotwise {

using namespace host;

namespace {

constexpr int32_t kApertureTableUpperBound = 9992;
constexpr const char* kEmptyNetlist =
    "The size of the Plotwise netlist is 0. Please generate the netlist before proceeding.";
constexpr const char* kZoomProcess = "PCB:Zoom";
constexpr const char* kZoomRedraw = "Action = Redraw";
constexpr const char* kZoomDocument = "Action = Document";
constexpr int16_t kZoomParametersSize = 255;
constexpr uint8_t kStackReferenceLayer = 32;
constexpr uint8_t kFirstMechanicalLayer = 57, kLastMechanicalLayer = 72;

// Ties the engine's number for a rule kind to the board's own kind and to the printf pattern for
// rule names, whose %d takes a position counted from 1.
struct TRuleKind {
    int32_t EngineKind;
    uint8_t PcbKind;
    const char* NameFormat;
};
constexpr TRuleKind kClearanceRules{0, kRuleClearance, "Clearance_%d"};
constexpr TRuleKind kWidthRules{3, kRuleWidth, "Width_%d"};
constexpr const char* kUnsafeScope = "Rule %s is not exported: its scope %s does not read as a single term.";

// Drops the fraction toward zero, so 12.9 gives 12 and -12.9 gives -12. The value must fit 32
// bits, because casting a larger double is undefined.
int32_t Truncated(double value) {
    return int32_t(std::trunc(value));
}

std::string Text(const std::array<char, win::kTextBufferSize>& buffer) {
    return std::string(win::BufferText(buffer.data(), buffer.size()));
}

bool IsPlane(const TLayerObject& layer) {
    return IsPcbPlaneLayer(layer.LayerNumber);
}

// Stops at the first scope that fails, so a rule brings up at most one message. The rule name
// fills the first %s; the second search then finds the remaining one, which works because names
// built from NameFormat contain no %s themselves.
bool ScopesAreSingleTerms(const std::string& rule, const std::string& scopeA, const std::string& scopeB) {
    for (const std::string& scope : {scopeA, scopeB}) {
        if (IsSingleTermScope(scope)) continue;
        std::string text = kUnsafeScope;
        text.replace(text.find("%s"), 2, rule);
        text.replace(text.find("%s"), 2, "\"" + scope + "\"");
        ui::MessageDlg(text, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    return true;
}

} // namespace

// Maps an engine layer type and its index, counted from 1, to a board layer number. Inner signals
// 1 to 29 become 2 to 30 and any other index shares 31; planes 1 to 15 become 39 to 53 and any
// other index shares 54. A mechanical index out of range gives kNoPcbLayer instead of a shared
// layer.
uint8_t PcbLayerOfType(int32_t type, int32_t index) {
    switch (type) {
    case kTypeTopSignal:
        return 1;
    case kTypeBottomSignal:
        return 32;
    case kTypeInnerSignal:
        return index >= 1 && index <= 29 ? uint8_t(index + 1) : 31;
    case kTypePlane:
        return index >= 1 && index <= 15 ? uint8_t(38 + index) : 54;
    case kTypeTopOverlay:
        return 33;
    case kTypeBottomOverlay:
        return 34;
    case kTypeTopSolderMask:
        return 37;
    case kTypeBottomSolderMask:
        return 38;
    case kTypeTopPaste:
        return 35;
    case kTypeBottomPaste:
        return 36;
    case kTypeKeepOut:
        return 56;
    case kTypeMechanical:
        return index >= 1 && index <= kMechanicalLayers ? uint8_t(56 + index) : kNoPcbLayer;
    default:
        return kNoPcbLayer;
    }
}

// The range test relies on the signal and plane types being consecutive values from kTypeTopSignal
// to kTypePlane; a type inserted between them would be let into the stack.
uint8_t PcbLayerOfStackKind(int32_t kind, int32_t index) {
    return kind >= kTypeTopSignal && kind <= kTypePlane ? PcbLayerOfType(kind, index) : kNoPcbLayer;
}

// Reverses the plane case of PcbLayerOfType: layer 39 gives 1, 53 gives 15, and every other layer,
// 54 included, gives 16. The two must change together, or planes get the nets of their neighbours.
int32_t PlaneIndexOfLayer(uint8_t layer) {
    return layer >= 39 && layer <= 53 ? layer - 38 : 16;
}

// The shape's row in the table names which size field serves as the X or Y side. The field is
// scaled by 1000 in effect and truncated, so 0.25 gives 250.
int32_t ApertureSize(const dialogs::TApertureRecord& aperture, bool ySide) {
    const dialogs::TShapeRow& shape = dialogs::ShapeRow(aperture.Shape);
    return Truncated(dialogs::SizeFieldValue(aperture, ySide ? shape.BoardY : shape.BoardX) * 10000 / 10);
}

// Creating an exporter already changes the board: the constructor ends in ResetMechanicalLayers,
// which writes layer records back.
TPCBExporter::TPCBExporter(int32_t boardHandle, int32_t engineViewHandle, int32_t engineDocumentHandle)
    : Board(std::make_unique<TPcbBoard>(boardHandle)), EngineDocument(engineDocumentHandle),
      EngineView(engineViewHandle), BeamReader(std::make_unique<dialogs::TBeamData>(engineDocumentHandle, 0)),
      Apertures(std::make_unique<dialogs::TCAMApertureList>(kApertureTableUpperBound)) {
    Board->Transfer(kTransferRead);
    Apertures->Transfer(dialogs::kEngineFills);
    ResetMechanicalLayers();
}

TPCBExporter::~TPCBExporter() = default;

// Clears the used mark on layers 55 to 73, leaving out 56, the keep-out layer. Only 57 to 72, the
// mechanical layers, are disabled as well; ExportTraces enables again those that its traces refer
// to.
void TPCBExporter::ResetMechanicalLayers() {
    for (uint8_t number = 55; number <= 73; ++number) {
        if (number == 56) continue;
        TLayerObject& layer = *Board->Layer(number);
        layer.TransferLayer(kTransferRead);
        if (number >= kFirstMechanicalLayer && number <= kLastMechanicalLayer && layer.LayerEnabled == 1)
            layer.LayerEnabled = 0;
        layer.LayerUsed = 0;
        layer.TransferLayer(kTransferWrite);
    }
}

// The offset is brought to the scale of the value before the two are added, and the sum is then
// multiplied by 10. An OffsetX of 2 and a value of 500 give (2000 + 500) * 10 = 25000.
int32_t TPCBExporter::PcbX(double value) const {
    return Truncated((OffsetX * 1000 + value) * 10);
}

int32_t TPCBExporter::PcbY(double value) const {
    return Truncated((OffsetY * 1000 + value) * 10);
}

// Aperture codes start at 10, so code 10 is item 0 and code 25 is item 15. A code below 10 or past
// the end of the list gives nullptr, which callers must expect.
const dialogs::TApertureRecord* TPCBExporter::ApertureOf(int32_t dcode) const {
    const int32_t index = dcode - 10;
    const auto& items = Apertures->List.Items;
    return index >= 0 && index < int32_t(items.size()) ? &items[size_t(index)] : nullptr;
}

std::string TPCBExporter::NetName(int32_t net) const {
    std::array<char, win::kTextBufferSize> name{};
    CAMApi::CAMAPI_GetNetNameFromNetNo(EngineDocument, net, name.data());
    return Text(name);
}

// Returns the first match in the order ExportNets stored the nets. An unknown name gives 0, which
// AssignPlaneNet treats as no net, so a lookup made before ExportNets leaves objects unconnected.
int32_t TPCBExporter::FindNetHandle(const std::string& name) const {
    for (const auto& [net, handle] : NetHandles)
        if (EqualText(net, name)) return handle;
    return 0;
}

void TPCBExporter::ExportOutline() {
    if (Board->BoardOutlineHandle == 0) PcbApi_CreateBoardOutline(Board->BoardHandle);
    // Read again because the outline may have just been created: the next line needs its handle
    // from the board record.
    Board->Transfer(kTransferRead);
    TPcbBoardOutline outline(Board->BoardOutlineHandle);
    outline.Transfer(kTransferRead);
    outline.PolygonMode = 0;
    outline.PolygonByte1 = 0;
    outline.PolygonValueA = 100000;
    outline.PolygonValueB = 100000;
    outline.PolygonByteB = 4;

    int32_t minimum[2] = {}, maximum[2] = {};
    CAMApi::CAMAPI_QueryDocumentData_MinMaxLoad(dialogs::kEngineFills, EngineDocument, minimum, maximum);
    CAMApi::CAMAPI_QueryDocumentData_ExtOffset(dialogs::kEngineFills, EngineDocument, &OffsetX, &OffsetY);
    MinX = minimum[0] + Truncated(OffsetX);
    MaxX = maximum[0] + Truncated(OffsetX);
    MinY = minimum[1] + Truncated(OffsetY);
    MaxY = maximum[1] + Truncated(OffsetY);
    // The margins are applied before the conversion, so they are in the same units as the extents:
    // a minimum of 1000 with a margin of 100 converts 900.
    MinX = ToPcbCoord(double(MinX) - MarginX);
    MinY = ToPcbCoord(double(MinY) - MarginY);
    MaxX = ToPcbCoord(double(MaxX) + MarginX);
    MaxY = ToPcbCoord(double(MaxY) + MarginY);
    BoardWidth = MaxX - MinX;
    BoardHeight = MaxY - MinY;

    // Four edges need five vertices, the last repeating the first to close the rectangle. A width
    // of 300 and a height of 200 give (0,0), (300,0), (300,200), (0,200), (0,0), each then moved
    // by MinX and MinY.
    const std::array<std::pair<int32_t, int32_t>, 5> corners = {
        {{0, 0}, {BoardWidth, 0}, {BoardWidth, BoardHeight}, {0, BoardHeight}, {0, 0}}};
    outline.SegmentCount = 4;
    for (size_t i = 0; i < corners.size(); ++i) {
        outline.Vertices[i].Kind = 0;
        outline.Vertices[i].X = MinX + corners[i].first;
        outline.Vertices[i].Y = MinY + corners[i].second;
    }
    outline.Transfer(kTransferWrite);
    Board->Transfer(kTransferWrite);
    PcbApi_UpdateBoardOutline(Board->BoardHandle);
    RefreshPCBView();
}

void TPCBExporter::RefreshPCBView() {
    for (const char* parameters : {kZoomRedraw, kZoomDocument}) {
        std::string process = kZoomProcess, text = parameters;
        PcbApi_SendCommand(process.data(), text.data(), kZoomParametersSize, PcbApi_GetCurrentEditorWindow());
    }
}

void TPCBExporter::BeginBoardUpdate() {
    PcbApi_EventRouter_SendMessage(0, 0, 14, 0);
    PcbApi_EventRouter_SendMessage(0, 0, 12, Board->BoardHandle);
    PcbApi_EventRouter_SendMessage(0, 0, 7, 0);
}

void TPCBExporter::EndBoardUpdate() {
    PcbApi_EventRouter_SendMessage(0, 0, 8, 0);
    PcbApi_EventRouter_SendMessage(0, 0, 10, 0);
    PcbApi_EventRouter_SendMessage(0, 0, 11, Board->BoardHandle);
}

// Creates one board net for each engine net and remembers its handle by name for the later steps.
// An empty netlist is reported to the user but still returns true, with NetHandles left as it was.
bool TPCBExporter::ExportNets() {
    // Set up before the checks, so the nets are destroyed even when generating them fails.
    TOnExit destroy([this] { CAMApi::CAMAPI_DestroyNets(EngineDocument); });
    InternalCheck(Board->BoardHandle != 0, "Invalid board handle");
    InternalCheck(CAMApi::CAMAPI_GenerateNets(EngineDocument) == 0, "Error reading the nets from Plotwise !");
    const int32_t count = CAMApi::CAMAPI_GetNetsSize(EngineDocument);
    if (count == 0) {
        ui::MessageDlg(kEmptyNetlist, ui::mtError, {ui::mbOK}, 0);
        return true;
    }
    for (int32_t position = 0; position < count; ++position) {
        std::array<char, win::kTextBufferSize> name{};
        int32_t first = 0, second = 0;
        CAMApi::CAMAPI_GetNetByPosition(EngineDocument, position, name.data(), &first, &second);
        TPcbNet net(PcbApi_CreateObject(kPcbNet));
        net.Transfer(kTransferRead);
        net.Name = Text(name);
        net.Transfer(kTransferWrite);
        Board->AddObject(net.ObjectHandle);
        NetHandles.emplace_back(net.Name, net.ObjectHandle);
    }
    return true;
}

// Marks the layers of the engine's stackup as used and inserts them into the board's stack,
// leaving out kinds that have no place there. An empty stackup ends the step through the internal
// check.
bool TPCBExporter::ExportStackup() {
    InternalCheck(CAMApi::CAMAPI_GenerateStackup(EngineDocument) == 0,
                  "Error reading the layers stackup from Plotwise !");
    // Set up only after the stackup has been generated. The board is read again at the end because
    // the insertions below change its stack behind the record held here.
    TOnExit finish([this] {
        CAMApi::CAMAPI_DestroyStackup(EngineDocument);
        Board->Transfer(kTransferRead);
    });
    const int32_t count = CAMApi::CAMAPI_GetStackupSize(EngineDocument);
    InternalCheck(count != 0, "The layers stackup size is undefined (no layer in the stackup) !");
    for (int32_t position = 0; position < count; ++position) {
        int32_t kind = 0, second = 0, index = 0;
        CAMApi::CAMAPI_GetStackupItemByPosition(EngineDocument, position, &kind, &second, &index);
        // Only signal layers and planes have a place in the stack.
        const uint8_t number = PcbLayerOfStackKind(kind & 0xFF, index);
        if (number == kNoPcbLayer) continue;
        TLayerObject& layer = *Board->Layer(number);
        // The qualified call runs the base class transfer even if the object is an internal plane,
        // so only the common layer fields are exchanged here; ExportPlanes deals with the plane's
        // net.
        layer.TLayerObject::TransferLayer(kTransferRead);
        if (layer.LayerUsed == 0) layer.LayerUsed = 1;
        layer.TLayerObject::TransferLayer(kTransferWrite);
        PcbApi_InsertLayerInStack(Board->BoardHandle, number, kStackReferenceLayer);
    }
    return true;
}

// Collects the numbers before anything is done with them, so callers can write layer records
// without disturbing the walk through the stack.
std::vector<uint8_t> TPCBExporter::StackPlanes() {
    std::vector<uint8_t> planes;
    int32_t steps = 0;
    // A stack that loops back on itself is walked once.
    for (TLayerObject* layer = Board->FirstStackLayer(); layer && steps < kPcbLayerCount;
         layer = Board->NextStackLayer(*layer), ++steps)
        if (IsPlane(*layer)) planes.push_back(layer->LayerNumber);
    return planes;
}

// The track is deleted as soon as it has been added, so the board keeps no extra object.
// ExportPlanes does this for each plane before it reads the layer record.
void TPCBExporter::TouchLayer(uint8_t layer) {
    TPcbTrack track(PcbApi_CreateObject(kPcbTrack));
    track.Transfer(kTransferRead);
    track.Width = 100000;
    track.X = 0;
    track.Y = 0;
    track.X2 = 100000000;
    track.Y2 = 100000000;
    track.Layer = layer;
    track.Transfer(kTransferWrite);
    Board->AddObject(track.ObjectHandle);
    Board->DeleteObject(track.ObjectHandle);
}

// Goes through the polygons on one layer and gives the net to those that have none.
void TPCBExporter::AssignPlaneNet(uint8_t layer, const std::string& net) {
    const int32_t iterator = PcbApi_CreateIterator(Board->BoardHandle, kPcbPolygon, 0, layer);
    for (int32_t handle = PcbApi_GetFirstObject(iterator); handle != 0;
         handle = PcbApi_GetNextObject(iterator)) {
        TPcbPolygon polygon(handle);
        polygon.Transfer(kTransferRead);
        // A polygon that already has a net keeps it, so the nets set by ExportSplitPlane are not
        // overwritten by the net of the whole plane.
        if (polygon.PolygonMode != 0 && polygon.NetHandle == 0) polygon.NetHandle = FindNetHandle(net);
        polygon.Transfer(kTransferWrite);
    }
    PcbApi_DestroyIterator(iterator);
}

void TPCBExporter::ExportPlanes() {
    for (uint8_t number : StackPlanes()) {
        TouchLayer(number);
        std::array<char, win::kTextBufferSize> name{};
        CAMApi::CAMAPI_GetNetForPlane(EngineDocument, PlaneIndexOfLayer(number), name.data());
        TLayerObject& plane = *Board->Layer(number);
        plane.TransferLayer(kTransferRead);
        static_cast<TInternalPlane&>(plane).PlaneNetName = Text(name);
        // A plane without a net is neither written back nor added to PlaneNets, so AssignPlaneNets
        // passes over it.
        if (Text(name).empty()) continue;
        plane.LayerUsed = 1;
        plane.TransferLayer(kTransferWrite);
        PlaneNets.emplace_back(number, Text(name));
    }
}

void TPCBExporter::AssignPlaneNets() {
    for (const auto& [layer, net] : PlaneNets) AssignPlaneNet(layer, net);
}

// Copies one split plane's closed outline into a polygon on the given layer. The count is the
// smaller of the stated path length and the points really loaded, so the loop does not read past
// the list.
void TPCBExporter::ExportSplitPlane(uint8_t layer, int32_t position) {
    std::array<char, win::kTextBufferSize> net{};
    const int32_t primitive = CAMApi::CAMAPI_GetSplitPlaneByPosition(EngineDocument, position, net.data());
    InternalCheck(primitive != 0, "Invalid beam handle !");
    dialogs::TBeamData reader(EngineDocument, primitive);
    reader.Transfer(dialogs::kEngineFills);
    const auto& points = reader.GCodes.List.Items;
    const int32_t count = std::min<int32_t>(reader.PathCount, int32_t(points.size()));
    // A polygon holds at most kPcbPolygonVertices vertices: a larger split plane does not fit.
    if (count > kPcbPolygonVertices) return;
    TPcbPolygon polygon(PcbApi_CreateObject(kPcbPolygon));
    polygon.Transfer(kTransferRead);
    polygon.Layer = layer;
    polygon.NetHandle = FindNetHandle(Text(net));
    polygon.PolygonMode = 1;
    for (int32_t i = 0; i < count; ++i) {
        TPcbVertexRecord& vertex = polygon.Vertices[size_t(i)];
        vertex.Kind = 0;
        vertex.X = Truncated(points[size_t(i)].X * 10);
        vertex.Y = Truncated(points[size_t(i)].Y * 10);
    }
    polygon.SegmentCount = count;
    // Compared after truncation to whole board units, so ends that differ by less than a unit can
    // still meet. The repeated point is then taken off the count: five points whose last equals
    // the first leave SegmentCount at 4.
    const bool closed = count >= 1 && polygon.Vertices[size_t(count - 1)].X == polygon.Vertices[0].X &&
                        polygon.Vertices[size_t(count - 1)].Y == polygon.Vertices[0].Y;
    InternalCheck(closed, "Not a closed polyline !!!");
    polygon.SegmentCount = count - 1;
    polygon.Transfer(kTransferWrite);
    Board->AddObject(polygon.ObjectHandle);
}

bool TPCBExporter::ExportSplitPlanes() {
    for (uint8_t number : StackPlanes()) {
        CAMApi::CAMAPI_BuildSplitPlanes(EngineDocument, PlaneIndexOfLayer(number));
        const int32_t count = CAMApi::CAMAPI_SplitPlanesSize(EngineDocument);
        if (count < 1) continue;
        // Lives inside the loop body, so one layer's split planes are released before the next
        // layer's are built.
        TOnExit destroy([this] { CAMApi::CAMAPI_DestroySplitPlaneNets(EngineDocument); });
        for (int32_t position = 0; position < count; ++position) ExportSplitPlane(number, position);
    }
    return true;
}

// Exports clearance rules for their engine number and width rules for any other value. A refused
// rule still uses up its number, so when the second of three is skipped the names are Clearance_1
// and Clearance_3.
void TPCBExporter::ExportRulesOfKind(int32_t engineKind) {
    const TRuleKind& kind = engineKind == kClearanceRules.EngineKind ? kClearanceRules : kWidthRules;
    CAMApi::CAMAPI_BuildDRCRuleByType(EngineView, kind.EngineKind);
    TOnExit destroy([this] { CAMApi::CAMAPI_DestroyRule(EngineView); });
    const int32_t count = CAMApi::CAMAPI_GetRuleSizeByType(EngineDocument);
    for (int32_t position = 0; position < count; ++position) {
        int32_t unused = 0;
        double v1 = 0, v2 = 0, v3 = 0;
        std::array<char, win::kTextBufferSize> scopeA{}, scopeB{};
        CAMApi::CAMAPI_GetRuleByPosition(EngineDocument, position, &unused, &v1, &v2, &v3, scopeA.data(),
                                         scopeB.data());
        char name[32];
        std::snprintf(name, sizeof name, kind.NameFormat, position + 1);
        // Scopes come from imported data: one that a net name has cut open is not exported.
        if (!ScopesAreSingleTerms(name, Text(scopeA), Text(scopeB))) continue;
        TPcbRuleEx rule(PcbApi_CreateRuleObject(kind.PcbKind));
        rule.Transfer(kTransferRead);
        rule.Name = name;
        // The scopes change places: the engine's second one becomes the board's first.
        rule.Scope1Expression = Text(scopeB);
        rule.Scope2Expression = Text(scopeA);
        rule.Transfer(kTransferWrite);
        Board->AddObject(rule.ObjectHandle);
        if (kind.PcbKind == kRuleClearance) {
            // The constraint is not part of the rule record; it is written separately through the
            // handle, scaled by 10 and truncated, so 8.5 becomes 85.
            int32_t gap = Truncated(v3 * 10);
            PcbApi_QueryRuleClearanceConstraint(kTransferWrite, rule.ObjectHandle, &gap);
        } else {
            int32_t widthA = Truncated(v2 * 10), widthB = Truncated(v3 * 10), widthC = Truncated(v1 * 10);
            PcbApi_QueryRuleMaxMinWidthConstraintExt(kTransferWrite, rule.ObjectHandle, &widthA, &widthB,
                                                     &widthC);
        }
    }
}

void TPCBExporter::ExportRules() {
    ExportRulesOfKind(kClearanceRules.EngineKind);
    ExportRulesOfKind(kWidthRules.EngineKind);
}

// Turns one engine trace into separate tracks, one for each pair of neighbouring points, so four
// points give three tracks. An aperture code outside the table gives width 0, and a net that is
// not found leaves the tracks with handle 0.
void TPCBExporter::ExportTrace(int32_t position, TMechanicalLayers& mechanical) {
    const int32_t primitive = CAMApi::CAMAPI_GetTraceBeamByPosition(EngineDocument, position);
    InternalCheck(primitive != 0, "Invalid Beam handle !");
    dialogs::TBeamData reader(EngineDocument, primitive);
    reader.Transfer(dialogs::kEngineFills);
    const dialogs::TApertureRecord* aperture = ApertureOf(reader.DCode);
    const int32_t width = aperture ? ApertureSize(*aperture, false) : 0;
    // Only the low seven bits hold the type; with the eighth left in, none of the comparisons
    // below would match.
    const int32_t type = CAMApi::CAMAPI_CheckType(EngineDocument, primitive) & 0x7F;
    const bool tracked = type == kTypeTopSignal || type == kTypeBottomSignal || type == kTypeInnerSignal ||
                         type == kTypeTopOverlay || type == kTypeBottomOverlay || type == kTypeKeepOut ||
                         type == kTypeMechanical;
    // Planes, solder masks and pastes have a layer number in PcbLayerOfType but are kept out here,
    // so their traces produce no tracks.
    const uint8_t layer = tracked ? PcbLayerOfType(type, reader.Layer) : kNoPcbLayer;
    // PcbLayerOfType has accepted the index, so it lies between 1 and kMechanicalLayers. The mark
    // is set before the points are counted, so a trace too short to draw still gets its layer
    // enabled.
    if (type == kTypeMechanical && layer != kNoPcbLayer) mechanical[size_t(reader.Layer)] = true;
    const auto& points = reader.GCodes.List.Items;
    const int32_t count = std::min<int32_t>(reader.PathCount, int32_t(points.size()));
    if (layer == kNoPcbLayer || count < 2) return;
    const int32_t net = FindNetHandle(NetName(reader.Net));
    for (int32_t i = 0; i + 1 < count; ++i) {
        TPcbTrack track(PcbApi_CreateObject(kPcbTrack));
        track.Transfer(kTransferRead);
        track.NetHandle = net;
        track.Width = width;
        track.X = PcbX(points[size_t(i)].X);
        track.Y = PcbY(points[size_t(i)].Y);
        track.X2 = PcbX(points[size_t(i) + 1].X);
        track.Y2 = PcbY(points[size_t(i) + 1].Y);
        track.Layer = layer;
        track.Transfer(kTransferWrite);
        Board->AddObject(track.ObjectHandle);
    }
}

void TPCBExporter::ExportTraces() {
    InternalCheck(CAMApi::CAMAPI_CreateTraces(EngineDocument) == 0, "Can't create the traces");
    const int32_t count = CAMApi::CAMAPI_GetTracesSize(EngineDocument);
    TPluginProgress progress("Loading traces...", count);
    TMechanicalLayers mechanical{};
    // Runs even when a trace's internal check ends the loop, so mechanical layers marked so far
    // are still enabled and the engine's traces destroyed. It refers to the marks by reference and
    // must be declared after them, since locals are destroyed in reverse order. Mark 1 stands for
    // layer 57.
    TOnExit finish([&] {
        for (int32_t index = 1; index <= kMechanicalLayers; ++index) {
            if (!mechanical[size_t(index)]) continue;
            TLayerObject& layer = *Board->Layer(uint8_t(56 + index));
            layer.TransferLayer(kTransferRead);
            layer.LayerUsed = 1;
            layer.LayerEnabled = 1;
            layer.TransferLayer(kTransferWrite);
        }
        CAMApi::CAMAPI_DestroyTraces(EngineDocument);
    });
    for (int32_t position = 0; position < count; ++position) {
        ExportTrace(position, mechanical);
        progress.Step();
    }
}

} // namespace plotwise
