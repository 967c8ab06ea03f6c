// The panel callbacks the engine calls with a document handle: each finds that document's
// panel and acts on it. A handle of 0 or below, or one that names no live document, is ignored;
// no error crosses back into the engine.
#include "panel/DrcList.h"
#include "panel/InfoList.h"
#include "panel/InfoReports.h"
#include "panel/NetsList.h"
#include "panel/PLOTWISEPanel.h"
#include "panel/PanelPickers.h"
#include "panel/StepsList.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"
#include "platform/win/WinTypes.h"
#include "server/ErrorReport.h"
#include "server/PlotwiseDocument.h"

#include <string>

namespace plotwise {

namespace {

// The panel keeps at most this much of a text argument.
constexpr size_t kMaxText = win::kTextBufferSize - 1;

// Turns an engine handle into a panel and runs the action on it before returning. Because the
// action is not stored, the exports' lambdas may capture their parameters by reference.
template <class F> void OnPanel(int32_t handle, F action) {
    if (handle <= 0) return;
    try {
        TPlotwiseDocument* document = TPlotwiseDocument::FromHandle(handle);
        // The document is tested first because GetPanel needs a live object. The cast gives null
        // both for a missing panel and for a panel of another class, so the single test below
        // covers a stale handle, no panel and the wrong kind of panel.
        auto* panel = document ? dynamic_cast<TPLOTWISEPanel*>(document->GetPanel()) : nullptr;
        if (panel) action(*panel, *document);
    } catch (...) {
        // The exports return void, so the engine gets no sign that the action failed; the report
        // made here is the only trace.
        ReportCaughtException();
    }
}

// Copies first and cuts afterwards, so the argument must be zero-terminated: the limit shortens
// the result, not the scan for the end. Null gives an empty string.
std::string Text(const char* text) {
    return text ? std::string(text).substr(0, kMaxText) : std::string();
}

// The pointer must lead to two consecutive doubles, the first and second coordinate. Null gives a
// value-initialised point, so the report is still shown.
TMeasurePoint PointAt(const double* point) {
    return point ? TMeasurePoint{point[0], point[1]} : TMeasurePoint{};
}

} // namespace

// Defines one exported function whose body goes through OnPanel. The handle parameter must be
// called doc, since the macro uses that name. The parameter list comes in its own parentheses so
// that its commas stay within one macro argument; a comma in the action must likewise sit inside
// parentheses. The action is expanded inside the lambda, so conversions such as Text(title) run
// only once a panel is found, and an exception from them is caught too. The cast to void keeps
// actions that ignore document free of unused-parameter warnings.
#define PANEL_EXPORT(name, params, action)                                                                   \
    MODULE_EXPORT void name params {                                                                         \
        OnPanel(doc, [&](TPLOTWISEPanel& panel, TPlotwiseDocument& document) {                               \
            (void)document;                                                                                  \
            action;                                                                                          \
        });                                                                                                  \
    }

// The entries below differ only in how they convert arguments. Byte flags become bool by
// comparison with 0, so 1 and 255 both mean on, while tree levels pass through as numbers. Text
// arguments go through Text and are cut, except in CAMSetCoordinates, which hands over the full
// string and replaces null with an empty one. CAMGetCoordinates answers through the caller's
// buffer, which must hold win::kTextBufferSize bytes; when the handle is ignored that buffer is
// left as it was, so the caller should fill it beforehand if it reads it regardless.
PANEL_EXPORT(CAMSetLayersAlphaSort, (int32_t doc, int32_t mode), panel.SetLayersAlphaSort(mode))
PANEL_EXPORT(CAMSetInfoReport, (int32_t doc), panel.Info().RebuildInfoReport())
PANEL_EXPORT(CAMSetMacroRecording, (int32_t doc, uint8_t on), panel.SetMacroRecording(on != 0))
PANEL_EXPORT(CAMSetSelectedODBStepsItem, (int32_t doc), panel.Steps().SetSelectedODBStepsItem())
PANEL_EXPORT(CAMRedrawODBStepsTree, (int32_t doc), panel.Steps().Redraw())
PANEL_EXPORT(CAMSetODBStepsTitle, (int32_t doc, char* title), panel.Steps().SetODBStepsTitle(Text(title)))
PANEL_EXPORT(CAMDBInsertODBStepsTreeItem, (int32_t doc, char* text, uint8_t level),
             panel.Steps().InsertODBStepsTreeItem(Text(text), level))
PANEL_EXPORT(CAMRefreshODBStepsTree, (int32_t doc), panel.Steps().RefreshStepsList())
PANEL_EXPORT(CAMSetODBStepsReport, (int32_t doc), panel.Steps().ShowStepsReport())
PANEL_EXPORT(CAMSetCoordinates, (int32_t doc, char* text), panel.Pickers().SetCoordinates(text ? text : ""))
PANEL_EXPORT(CAMGetCoordinates, (int32_t doc, char* dest),
             if (dest) win::CopyToBuffer(dest, win::kTextBufferSize, panel.Pickers().Coordinates()))
PANEL_EXPORT(CAMSetCurrentSnap, (int32_t doc, int32_t index), panel.Pickers().SetCurrentSnap(index))
PANEL_EXPORT(CAMSetCurrentUnit, (int32_t doc, int32_t index), panel.Pickers().SetCurrentUnit(index))
PANEL_EXPORT(CAMSetCurrentDcode, (int32_t doc, char* text), panel.Pickers().SetCurrentDcode(Text(text)))
PANEL_EXPORT(CAMSetNetlistReport, (int32_t doc), panel.Nets().SetNetlistReport())
PANEL_EXPORT(CAMRefreshNetsTree, (int32_t doc), panel.Nets().RefreshNetsList())
PANEL_EXPORT(CAMDBInsertNetsTreeItem, (int32_t doc, char* name, char* length, uint8_t level),
             panel.Nets().InsertNetsTreeItem(Text(name), Text(length), level))
PANEL_EXPORT(CAMRedrawNetsTree, (int32_t doc), panel.Nets().Redraw())
PANEL_EXPORT(CAMClearNetsTView, (int32_t doc), panel.Nets().ClearNetsList())
PANEL_EXPORT(CAMActivateTab, (int32_t doc), panel.ActivateTab())
PANEL_EXPORT(CAMGetActiveTab, (int32_t doc), panel.GetActiveTab())
PANEL_EXPORT(CAMSetDrcErrorReport, (int32_t doc), panel.Drc().ShowDrcReport())
PANEL_EXPORT(CAMRefreshDrcTree, (int32_t doc), panel.Drc().RefreshDrcTree())
PANEL_EXPORT(CAMRedrawDrcTree, (int32_t doc), panel.Drc().Redraw())
PANEL_EXPORT(CAMDBInsertDrcTreeItem, (int32_t doc, char* text, uint8_t level),
             panel.Drc().InsertDrcTreeItem(Text(text), level))
PANEL_EXPORT(CAMSetDrcTitle, (int32_t doc, char* title), panel.Drc().SetDrcTitle(Text(title)))
PANEL_EXPORT(CAMClearDrcTView, (int32_t doc), panel.Drc().ClearDrcTView())
PANEL_EXPORT(CAMSetInfoTitle, (int32_t doc, char* title), panel.Info().SetInfoTitle(Text(title)))
PANEL_EXPORT(CAMClearODBStepsTView, (int32_t doc), panel.Steps().ClearODBStepsTView())
PANEL_EXPORT(CAMClearInfoTView, (int32_t doc), panel.Info().ClearInfoList())
PANEL_EXPORT(CAMSetAnnularRingQuery, (int32_t doc, double x, double y), panel.Reports().ShowAnnularRing(x, y))
PANEL_EXPORT(CAMSetMeasureNet2Net, (int32_t doc, double* start, double* end),
             panel.Reports().ShowMeasureNets(PointAt(start), PointAt(end)))
PANEL_EXPORT(CAMSetMeasureObject2Object, (int32_t doc, double* start, double* end),
             panel.Reports().ShowMeasureObjects(PointAt(start), PointAt(end)))
PANEL_EXPORT(CAMSetMeasurePt2Pt, (int32_t doc, double* start, double* end),
             panel.Reports().ShowMeasurePoints(PointAt(start), PointAt(end)))
PANEL_EXPORT(CAMSetNetQuery, (int32_t doc, double length), panel.Reports().ShowNetQuery(length))
PANEL_EXPORT(CAMSetQueryGroup, (int32_t doc), panel.Reports().ShowQueryGroup())
PANEL_EXPORT(CAMSetQuery, (int32_t doc, int32_t vertex), panel.Reports().ShowObjectQuery(vertex))
PANEL_EXPORT(CAMResetAllTrees, (int32_t doc), panel.ResetAllTrees())
PANEL_EXPORT(CAMSetUpdateLayerTree, (int32_t doc, uint8_t enable), panel.SetUpdateLayerTree(enable != 0))
PANEL_EXPORT(CAMPanelUpdateLayerTree, (int32_t doc), panel.PanelUpdateLayerTree(&document))

} // namespace plotwise
