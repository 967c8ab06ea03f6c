// The pads-and-vias step of the export: each padstack of the engine becomes one PCB pad, or one
// via when the engine calls it blind or buried, with its mask expansions and, for thermal
// flashes on planes, a plane-connection rule of its net.
#include "binding/CAMApi.h"
#include "camdata/ApertureShapeTable.h"
#include "camdata/TransferDirection.h"
#include "host/pcb/PcbPad.h"
#include "host/pcb/PcbPrimitives.h"
#include "host/pcb/PcbProcs.h"
#include "host/pcb/PcbRules.h"
#include "host/pcb/PcbScopeText.h"
#include "server/InternalCheck.h"
#include "server/OnExit.h"
#include "server/PCBExporter.h"
#include "server/PluginProgress.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plotwise {

using namespace host;

namespace {

// These are entry numbers in the pad cache. A value and its mode are separate entries, so
// SetCacheValues sets them together.
constexpr int32_t kMaskExpansionValue = 8, kMaskExpansionMode = 15;
constexpr int32_t kPasteExpansionValue = 7, kPasteExpansionMode = 14;
constexpr int32_t kExpansionFromRule = 2;

// The value must fit 32 bits once truncated, because C++ leaves a larger conversion undefined. The
// limit is about 214,748 mils at 10000 units per mil.
int32_t Truncated(double value) {
    return int32_t(std::trunc(value));
}

bool IsThermalAperture(const dialogs::TApertureRecord& aperture) {
    return dialogs::ShapeRow(aperture.Shape).ThermalRelief;
}

// The arrays are indexed by PCB layer number, and mask and paste layers use them as well as
// copper. The expansion steps later read entries 35 to 38 to compare the openings with the copper.
void SetPadLayer(TPcbPad& pad, uint8_t layer, const dialogs::TApertureRecord& aperture) {
    pad.ShapeOnLayer[layer] = PadShapeCode(aperture.Shape);
    pad.SizeXOnLayer[layer] = ApertureSize(aperture, false);
    pad.SizeYOnLayer[layer] = ApertureSize(aperture, true);
}

// The cache is read first so that the write returns its other entries unchanged. The handle may
// also be a via's, since the solder mask step passes either kind of object.
void SetCacheValues(int32_t pad, int32_t valueNumber, int32_t value, int32_t modeNumber) {
    TPcbPadCache cache;
    PcbApi_QueryPadCache(kTransferRead, pad, cache);
    cache.Value(valueNumber) = value;
    cache.Value(modeNumber) = kExpansionFromRule;
    PcbApi_QueryPadCache(kTransferWrite, pad, cache);
}

} // namespace

uint8_t PadShapeCode(int32_t shape) {
    return dialogs::ShapeRow(shape).PadShape;
}

TThermalRelief ThermalRelief(const dialogs::TApertureRecord& aperture) {
    TThermalRelief relief;
    // A custom shape takes its relief from its X extent alone, with the inner edge assumed at
    // three quarters of it. An extent of 80 gives (80 - 60) / 2 x 1000 = 10000, or 1 mil, for both
    // the conductor width and the gap.
    if (aperture.Shape == dialogs::kShapeCustom) {
        const double x = aperture.XExtent;
        relief.ConductorCount = 4;
        relief.ConductorWidth = relief.AirGap = Truncated((x - 0.75 * x) / 2 * 1000);
        return relief;
    }
    relief.ConductorWidth = Truncated(aperture.SpokeWidth * 1000);
    relief.ConductorCount = aperture.SpokeCount;
    // The gap is the ring's width on one side, hence the halving: diameters of 80 and 60 give
    // 10000.
    relief.AirGap = Truncated((aperture.OuterDiameter - aperture.InnerDiameter) / 2 * 1000);
    return relief;
}

// The result is the whole size difference, not the expansion per side, so the caller halves it. A
// side without a mask opening counts as 0.
int32_t FullStackMaskExpansion(const TPcbPad& pad) {
    auto side = [&pad](uint8_t mask, uint8_t copper) {
        if (pad.SizeXOnLayer[mask] == 0 || pad.SizeYOnLayer[mask] == 0) return 0;
        return std::max(pad.SizeXOnLayer[mask] - pad.SizeXOnLayer[copper],
                        pad.SizeYOnLayer[mask] - pad.SizeYOnLayer[copper]);
    };
    const int32_t top = side(37, 1), bottom = side(38, 32);
    // When just one side has a difference it wins even if negative. With -40000 on top and 0 at
    // the bottom the answer is -40000, where a plain maximum would lose it and return 0.
    if ((top == 0) != (bottom == 0)) return top != 0 ? top : bottom;
    return std::max(top, bottom);
}

// What is carried from one element to the next while a padstack is being assembled. Object owns
// the pad or via; Pad and Via are typed pointers into it, and only the one matching its kind is
// set.
struct TPCBExporter::TPadstackState {
    int32_t Current = -1; // the padstack number
    std::unique_ptr<TPCBObject> Object;
    TPcbPad* Pad = nullptr;
    TPcbVia* Via = nullptr;
    // The index of the next padstack to open, which the engine's padstack queries take. It differs
    // from Current, the number read from the elements, and it stays in step only while the
    // elements of a padstack arrive together.
    int32_t Counter = 0;
    int32_t Element = 0;
    int32_t Size = 0;
    // True until the padstack's first signal-layer element has given the object its position.
    bool First = false;
    int32_t ViaMaskSize = 0;
    // A plane-connection rule already on the board whose widths and expansion still wait for the
    // drill element, because they depend on the hole size.
    int32_t PendingRule = 0;
    dialogs::TApertureRecord PendingAperture;
    // Without any such layer in the document the matching expansion step is skipped. Otherwise a
    // missing opening would be taken for one of size 0.
    bool HasSolder = false, HasPaste = false;
};

bool TPCBExporter::ExportPadsAndVias() {
    // Registered before the stacks are created, so the engine's padstack data is released however
    // the function is left.
    TOnExit destroy([this] { CAMApi::CAMAPI_DestroyPadStacks(EngineDocument); });
    InternalCheck(CAMApi::CAMAPI_CreatePadStacks(EngineDocument) == 0, "Can't create the pad stack(s)");
    const int32_t count = CAMApi::CAMAPI_GetPadstackSize(EngineDocument);
    TPluginProgress progress("Loading padstacks...", count);
    TPadstackState state;
    state.HasSolder = CAMApi::CAMAPI_ExistsAnySolderLayer(EngineDocument) != 0;
    state.HasPaste = CAMApi::CAMAPI_ExistsAnyPasteLayer(EngineDocument) != 0;
    for (int32_t position = 0; position < count; ++position) {
        const int32_t primitive = CAMApi::CAMAPI_GetBeamByPosition(EngineDocument, position);
        InternalCheck(primitive != 0, "Invalid Beam Handle");
        progress.Step();
        // AddPadstackElement takes its data from BeamReader, so the reader must hold this
        // primitive before the call.
        BeamReader->SetBeam(primitive);
        BeamReader->Transfer(dialogs::kEngineFills);
        AddPadstackElement(state, primitive);
    }
    // A padstack is otherwise finished when the next one begins, so the last one has to be
    // finished here.
    if (state.Object) FinishPadstackObject(state);
    return true;
}

// Adds one engine element to the open pad or via. A change of padstack number finishes the open
// object and starts another; the element's layer type then decides whether it supplies copper, a
// hole, a mask or paste opening, or a thermal connection.
void TPCBExporter::AddPadstackElement(TPadstackState& state, int32_t primitive) {
    const dialogs::TBeamData& beam = *BeamReader;
    if (beam.PadstackNo != state.Current) {
        if (state.Object) FinishPadstackObject(state);
        state.Current = beam.PadstackNo;
        state.Size = CAMApi::CAMAPI_GetPadstackSizeEx(EngineDocument, state.Counter);
        if (CAMApi::CAMAPI_IsBlindBurriedVia(EngineDocument, state.Counter) != 0) {
            auto via = std::make_unique<TPcbVia>(PcbApi_CreateObject(kPcbVia));
            state.Via = via.get(), state.Pad = nullptr;
            state.Object = std::move(via);
        } else {
            auto pad = std::make_unique<TPcbPad>(PcbApi_CreateObject(kPcbPad));
            state.Pad = pad.get(), state.Via = nullptr;
            state.Object = std::move(pad);
        }
        state.Object->Transfer(kTransferRead);
        state.First = true;
        state.Element = 0;
        state.PendingRule = 0;
        // Each via's mask opening is its own.
        state.ViaMaskSize = 0;
        ++state.Counter;
    }
    ++state.Element;
    TPCBObject& object = *state.Object;
    // The first element whose net is found decides the net; later elements do not change it.
    if (object.NetHandle == 0) object.NetHandle = FindNetHandle(NetName(beam.Net));

    const dialogs::TApertureRecord* found = ApertureOf(beam.DCode);
    // An unknown D-code yields a default record, so the branches below need no null test.
    const dialogs::TApertureRecord aperture = found ? *found : dialogs::TApertureRecord{};
    const int32_t type = CAMApi::CAMAPI_CheckType(EngineDocument, primitive) & 0x7F;
    uint8_t layer = PcbLayerOfType(type, beam.Layer);
    // On a via, the first element sets the start layer and each later plane or signal element
    // overwrites the end layer, so the last one stands.
    if (type == kTypePlane && state.Via) {
        (state.Element == 1 ? state.Via->StartLayer : state.Via->EndLayer) = layer;
    } else if (type >= kTypeDrillFirst && type <= kTypeDrillLast) {
        object.SetHoleSize(Truncated(aperture.Diameter * 10000 / 10));
        // The hole is now known, so the waiting rule can be completed. The read keeps the rule's
        // style, which is written back unchanged.
        if (state.PendingRule != 0) {
            uint8_t style = 0;
            int32_t expansion = 0, width = 0, conductors = 0, gap = 0;
            PcbApi_QueryRulePowerPlaneConnectStyleRule(kTransferRead, state.PendingRule, &style, &expansion,
                                                       &width, &conductors, &gap);
            const TThermalRelief relief = ThermalRelief(state.PendingAperture);
            width = relief.ConductorWidth, conductors = relief.ConductorCount, gap = relief.AirGap;
            // What remains of the flash on each side after the hole and both gaps. A size of
            // 600000, a hole of 320000 and a gap of 40000 give (600000 - 320000 - 80000) / 2 =
            // 100000.
            expansion = (ApertureSize(state.PendingAperture, false) - object.GetHoleSize() - 2 * gap) / 2;
            PcbApi_QueryRulePowerPlaneConnectStyleRule(kTransferWrite, state.PendingRule, &style, &expansion,
                                                       &width, &conductors, &gap);
            state.PendingRule = 0;
        }
        layer = kNoPcbLayer;
    } else if (type == kTypeTopSolderMask || type == kTypeBottomSolderMask) {
        if (state.Pad) SetPadLayer(*state.Pad, layer, aperture);
        if (state.Via) state.ViaMaskSize = ApertureSize(aperture, false);
    } else if (type == kTypeTopPaste || type == kTypeBottomPaste) {
        if (state.Pad) SetPadLayer(*state.Pad, layer, aperture);
    }

    if (IsSignalLayer(layer)) {
        // The first signal element fixes the position and stack mode. It also clears the hole, so
        // a drill element must come after it for its size to last. The mode has to be set before
        // the size branches below, which test it.
        if (state.First) {
            object.X = PcbX(beam.X);
            object.Y = PcbY(beam.Y);
            object.SetHoleSize(0);
            if (state.Pad) state.Pad->SetStackMode(state.Size >= 2 ? kStackModeFull : kStackModeSimple);
            state.First = false;
        }
        if (state.Via) {
            state.Via->Size = ApertureSize(aperture, false);
            (state.Element == 1 ? state.Via->StartLayer : state.Via->EndLayer) = layer;
        } else if (state.Pad->StackMode == kStackModeSimple) {
            state.Pad->Layer = layer;
            state.Pad->Shape = PadShapeCode(aperture.Shape);
            state.Pad->SizeX = ApertureSize(aperture, false);
            state.Pad->SizeY = ApertureSize(aperture, true);
        } else {
            SetPadLayer(*state.Pad, layer, aperture);
        }
    }

    if (IsPcbPlaneLayer(layer) && IsThermalAperture(aperture)) {
        const std::string net = NetName(beam.Net);
        const int32_t netHandle = FindNetHandle(net);
        // One rule is made per net, and the first thermal flash found sets its values. Adding the
        // rule to the board is what lets the next search find it.
        if (netHandle == object.NetHandle && !PlaneConnectRuleExists(net)) {
            TPcbRuleEx rule(PcbApi_CreateRuleObject(kRulePlaneConnect));
            rule.Transfer(kTransferRead);
            rule.Name = net;
            rule.Scope1Expression = NetScopeExpression(net);
            rule.Scope2Expression.clear();
            rule.NetHandle = netHandle;
            rule.Transfer(kTransferWrite);
            Board->AddObject(rule.ObjectHandle);
            state.PendingRule = rule.ObjectHandle;
            state.PendingAperture = aperture;
        }
    }
}

// Writes the open object to the PCB, applies the mask expansions and adds it to the board. The
// expansions go to the PCB object through its handle, so the sizes are written first. Clearing the
// state afterwards keeps Pad and Via from pointing at a deleted object.
void TPCBExporter::FinishPadstackObject(TPadstackState& state) {
    TPCBObject& object = *state.Object;
    object.Transfer(kTransferWrite);
    if (state.HasSolder) ApplySolderMaskExpansion(object, state.ViaMaskSize);
    if (state.HasPaste && state.Pad) ApplyPasteMaskExpansion(*state.Pad);
    object.Transfer(kTransferWrite);
    Board->AddObject(object.ObjectHandle);
    state.Object.reset();
    state.Pad = nullptr;
    state.Via = nullptr;
}

// Rules are matched by kind and by name, which must equal the net's name exactly, including case.
// The iterator is destroyed whether or not a match ends the loop early.
bool TPCBExporter::PlaneConnectRuleExists(const std::string& net) {
    bool exists = false;
    const int32_t iterator = PcbApi_CreateIterator(Board->BoardHandle, kPcbRule, 0, 0);
    for (int32_t handle = PcbApi_GetFirstObject(iterator); handle != 0 && !exists;
         handle = PcbApi_GetNextObject(iterator)) {
        TPcbRuleEx rule(handle);
        rule.Transfer(kTransferRead);
        exists = rule.RuleKind == kRulePlaneConnect && rule.Name == net;
    }
    PcbApi_DestroyIterator(iterator);
    return exists;
}

void TPCBExporter::ApplySolderMaskExpansion(TPCBObject& object, int32_t viaMaskSize) {
    int32_t expansion = 0, smaller = 0;
    if (auto* pad = dynamic_cast<TPcbPad*>(&object); pad && pad->StackMode == kStackModeSimple) {
        if (pad->SizeX <= 0 || pad->SizeY <= 0 || (pad->Layer != 1 && pad->Layer != 32)) return;
        const uint8_t mask = pad->Layer == 1 ? 37 : 38;
        // Only the X side is compared: an opening of 700000 over a pad of 600000 gives 50000 per
        // side.
        expansion = (pad->SizeXOnLayer[mask] - pad->SizeX) / 2;
        if (expansion == 0) return;
        smaller = std::min(pad->SizeX, pad->SizeY);
    } else if (pad) {
        if (pad->ShapeOnLayer[1] == 0 && pad->ShapeOnLayer[32] == 0) return;
        // Unlike the simple pad and via branches, a zero expansion does not return here and is
        // written to the cache.
        expansion = FullStackMaskExpansion(*pad) / 2;
        smaller = std::max(std::min(pad->SizeXOnLayer[1], pad->SizeYOnLayer[1]),
                           std::min(pad->SizeXOnLayer[32], pad->SizeYOnLayer[32]));
    } else if (auto* via = dynamic_cast<TPcbVia*>(&object)) {
        // A via that neither starts nor ends on layer 1 or 32 reaches no outer surface, so it gets
        // no mask expansion.
        const bool outer =
            via->StartLayer == 1 || via->StartLayer == 32 || via->EndLayer == 1 || via->EndLayer == 32;
        if (!outer) return;
        expansion = (viaMaskSize - via->Size) / 2;
        if (expansion == 0) return;
        smaller = via->Size;
    } else {
        return;
    }
    if (expansion < 0 && -expansion >= smaller) {
        object.SetCovered(true);
        object.Transfer(kTransferWrite);
        return;
    }
    SetCacheValues(object.ObjectHandle, kMaskExpansionValue, expansion, kMaskExpansionMode);
}

void TPCBExporter::ApplyPasteMaskExpansion(TPcbPad& pad) {
    if (pad.StackMode != kStackModeSimple || pad.SizeX <= 0 || pad.SizeY <= 0 ||
        (pad.Layer != 1 && pad.Layer != 32))
        return;
    const uint8_t paste = pad.Layer == 1 ? 35 : 36;
    // The tighter direction decides. Paste of 560000 by 280000 on a pad of 600000 by 300000
    // differs by -40000 and -20000, which gives -20000 per side. A paste size of 0 by 0 on that
    // pad gives -300000, which closes the opening.
    const int32_t expansion =
        std::min(pad.SizeXOnLayer[paste] - pad.SizeX, pad.SizeYOnLayer[paste] - pad.SizeY) / 2;
    SetCacheValues(pad.ObjectHandle, kPasteExpansionValue, expansion, kPasteExpansionMode);
}

} // namespace plotwise
