#pragma once
// The export of a CAM document's data into a new PCB document: one exporter per export, its
// steps run in order by ExportStepsToPCB. Everything is read from the engine through its
// document-data functions and written through the PCB object model.
//
// Units: PCB coordinates and sizes are 1/10000 mil. Engine extents (1/10000 inch) become board
// corners with ToPcbCoord; primitive positions (millionths of an inch) become
// truncate((offset x 1000 + value) x 10) with the document offset in mils; split-plane
// vertices truncate(value x 10); aperture sizes (1/10000 inch) truncate(value x 1000); rule
// values truncate(value x 10). Truncation is toward zero throughout.
#include "camdata/ApertureList.h"
#include "camdata/BeamData.h"
#include "host/pcb/PcbBoard.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {
class TPcbPad;
class TPcbRuleEx;
class TPCBObject;
} // namespace host

namespace plotwise {

// The engine's layer types the export tells apart.
enum TEngineLayerType : int32_t {
    kTypeTopSignal = 0,
    kTypeBottomSignal = 1,
    kTypeInnerSignal = 2,
    kTypePlane = 3,
    kTypeDrillFirst = 5,
    kTypeDrillLast = 7,
    kTypeTopOverlay = 8,
    kTypeBottomOverlay = 9,
    kTypeTopSolderMask = 10,
    kTypeBottomSolderMask = 11,
    kTypeTopPaste = 12,
    kTypeBottomPaste = 13,
    kTypeKeepOut = 19,
    kTypeMechanical = 26,
};
inline constexpr uint8_t kNoPcbLayer = 0;
inline constexpr int32_t kMechanicalLayers = 16;
// The mechanical layers 1 to 16 a step has used.
using TMechanicalLayers = std::array<bool, kMechanicalLayers + 1>;

// The PCB layer of a primitive of the engine type and index; kNoPcbLayer for none (drill
// types included: a drill flash is the hole of its pad or via).
uint8_t PcbLayerOfType(int32_t type, int32_t index);
// The PCB layer of a stack entry of kind 0 to 3; kNoPcbLayer for any other kind.
uint8_t PcbLayerOfStackKind(int32_t kind, int32_t index);
// The engine's plane index of a PCB plane layer: 39 to 53 give 1 to 15, every other layer 16.
int32_t PlaneIndexOfLayer(uint8_t layer);
// An aperture's size in PCB units along its X or Y side, chosen by its shape.
int32_t ApertureSize(const dialogs::TApertureRecord& aperture, bool ySide);
// The PCB pad shape code of an aperture shape type.
uint8_t PadShapeCode(int32_t shape);
struct TThermalRelief {
    int32_t ConductorWidth = 0, ConductorCount = 0, AirGap = 0;
};
TThermalRelief ThermalRelief(const dialogs::TApertureRecord& aperture);

class TPCBExporter {
public:
    TPCBExporter(int32_t boardHandle, int32_t engineViewHandle, int32_t engineDocumentHandle);
    ~TPCBExporter();

    void ExportOutline();
    void BeginBoardUpdate();
    bool ExportNets();
    bool ExportStackup();
    // Names the planes' nets; AssignPlaneNets, once the split planes exist, gives their
    // polygons without a net the plane's.
    void ExportPlanes();
    bool ExportSplitPlanes();
    void AssignPlaneNets();
    void ExportRules();
    bool ExportPadsAndVias();
    void ExportTraces();
    void EndBoardUpdate();
    void RefreshPCBView();

    // The handle of the first net of that name (without regard to case); 0 when none.
    int32_t FindNetHandle(const std::string& name) const;

    std::unique_ptr<host::TPcbBoard> Board;
    int32_t EngineDocument;
    int32_t EngineView;
    std::unique_ptr<dialogs::TBeamData> BeamReader;
    std::unique_ptr<dialogs::TCAMApertureList> Apertures;
    int32_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    int32_t BoardWidth = 0, BoardHeight = 0;
    int32_t MarginX = 250, MarginY = 250;
    double OffsetX = 0, OffsetY = 0;
    std::vector<std::pair<std::string, int32_t>> NetHandles;
    std::vector<std::pair<uint8_t, std::string>> PlaneNets; // plane layer, net name

private:
    int32_t PcbX(double value) const;
    int32_t PcbY(double value) const;
    const dialogs::TApertureRecord* ApertureOf(int32_t dcode) const;
    std::string NetName(int32_t net) const;
    std::vector<uint8_t> StackPlanes();
    void ResetMechanicalLayers();
    void TouchLayer(uint8_t layer);
    void AssignPlaneNet(uint8_t layer, const std::string& net);
    void ExportSplitPlane(uint8_t layer, int32_t position);
    void ExportRulesOfKind(int32_t engineKind);
    void ExportTrace(int32_t position, TMechanicalLayers& mechanical);

    // The pads and vias step (PCBExporterPadsAndVias.cpp).
    struct TPadstackState;
    void AddPadstackElement(TPadstackState& state, int32_t position);
    void FinishPadstackObject(TPadstackState& state);
    bool PlaneConnectRuleExists(const std::string& net);
    void ApplySolderMaskExpansion(host::TPCBObject& object, int32_t viaMaskSize);
    void ApplyPasteMaskExpansion(host::TPcbPad& pad);
};

// The larger of the top and bottom mask expansions of a pad with a full stack.
int32_t FullStackMaskExpansion(const host::TPcbPad& pad);

} // namespace plotwise
