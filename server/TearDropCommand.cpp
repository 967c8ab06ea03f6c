// Teardrops at pads or at trace junctions; its yes/no settings are "Yes" or anything else, and
// the clearance rules apply unless the parameters turn them off.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

namespace {

constexpr int32_t kPadTeardrops = 0;
constexpr double kDefaultClearance = 5.0;

} // namespace

void TPlotwiseDocumentOperations::ToolsTearDrop(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t kind =
        ChoiceParameter(parameters, "TearDropType", {{"Pad", kPadTeardrops}}, 1, kPadTeardrops);
    const double lineOffset = kind == kPadTeardrops ? 0.0 : RealParameter(parameters, "LineOffsetFactor");
    const int32_t applyRules = ChoiceParameter(parameters, "ApplyClearanceRules", {{"Yes", 1}}, 0, 1);
    double trace2Trace = kDefaultClearance, trace2Pad = kDefaultClearance, pad2Pad = kDefaultClearance;
    // Absent rules apply with the default clearances; only rules asked for by name are read.
    if (ChoiceParameter(parameters, "ApplyClearanceRules", {{"Yes", 1}}, 0, 0) == 1) {
        trace2Trace = RealParameter(parameters, "Trace2TraceClearance", kDefaultClearance);
        trace2Pad = RealParameter(parameters, "Trace2PadClearance", kDefaultClearance);
        pad2Pad = RealParameter(parameters, "Pad2PadClearance", kDefaultClearance);
    }
    const int32_t deleteOld = ChoiceParameter(parameters, "DeleteOldTeardrops", {{"Yes", 1}}, 0, 1);
    DllApi::My_ID_TOOLS_TEARDROP(EngineWindowHandle(), kind, lineOffset, applyRules, trace2Trace, trace2Pad,
                                 pad2Pad, deleteOld);
}
