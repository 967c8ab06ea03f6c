/*
 * Produces the Info tab's reports from engine data and from values handed in by the caller. Most
 * entry points first pass through StartFlatReport, which refreshes the cached document, sets flat
 * mode and shows the tab, and they stop if there is no document. Rows then go through TInfoList,
 * so that the list and the engine's Info lines receive the same text. The point, object and net
 * measurements all end in AddMeasureRows.
 */
#include "panel/InfoReports.h"

#include "binding/CAMApi.h"
#include "camdata/BeamData.h"
#include "camdata/TransferDirection.h"
#include "panel/InfoList.h"
#include "panel/PLOTWISEPanel.h"
#include "panel/ReportFormat.h"

namespace plotwise {

namespace {

constexpr double kDegreesPerRadian = 57.2957795;

} // namespace

// False means no document; the list mode and the selected tab are then left as they were. Callers
// must check it before they use CachedEngineDocument.
bool TInfoReports::StartFlatReport() {
    if (Panel.RefreshEngineDocument() == 0) return false;
    Panel.Info().SetFlatMode();
    Panel.SelectTab(kTabInfo);
    return true;
}

void TInfoReports::ShowObjectQuery(int32_t vertexIndex) {
    Panel.SelectTab(kTabInfo);
    Panel.Info().SetFlatMode();
    ObjectQueryReport(vertexIndex);
}

void TInfoReports::ShowQueryGroup() {
    Panel.SelectTab(kTabInfo);
    TInfoList& info = Panel.Info();
    info.SetGroupedMode();
    info.List().BeginUpdate();
    GroupQueryReport();
    info.List().EndUpdate();
}

void TInfoReports::ShowNetQuery(double length) {
    if (!StartFlatReport()) return;
    const int32_t document = Panel.CachedEngineDocument;
    dialogs::TBeamData beam(document, CAMApi::CAMAPI_QueryDocumentData_GetHeadBeam(document, kQueryList, 0));
    // Net and Layer below are read from this object, so the transfer has to come first. Only the
    // first beam of the query list, index 0, is looked at; the length comes from the caller and is
    // printed unscaled.
    beam.Transfer(dialogs::kEngineFills);
    TInfoList& info = Panel.Info();
    info.AddReportRow(nullptr, "Net:", kInfoFlat, NetName(document, beam.Net));
    info.AddReportRow(nullptr, "Length:", kInfoFlat, Format("%.3f", length));
    info.AddReportRow(nullptr, "Layer:", kInfoFlat,
                      Format("%d: %s", beam.Layer, LayerNameOf(beam.Layer).c_str()));
    info.AddReportRow(nullptr, "Layer Type:", kInfoFlat, LayerTypeOf(document, beam.Layer));
}

void TInfoReports::AddMeasureRows(TMeasurePoint start, TMeasurePoint end, bool overwrite) {
    int32_t aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(1, Panel.CachedEngineDocument, &Panel.UnitsCode, &aperture);
    // Points are in mils, so the factor gives millimetres for a nonzero units code and inches for
    // zero: 1000 mils become 25.4 or 1.0.
    const double s = Panel.UnitsCode != 0 ? 0.0254 : 0.001;
    const double distance = dialogs::PointDistance(start, end);
    const double angle = dialogs::VectorAngle(start, end) * kDegreesPerRadian;
    double offsetX = 0, offsetY = 0;
    CAMApi::CAMAPI_QueryDocumentData_ExtOffset(1, Panel.CachedEngineDocument, &offsetX, &offsetY);
    // The offset is added to the two points only. In the X and Y distances it would cancel out;
    // these keep their sign, so an end left of the start gives a negative X distance.
    const std::pair<const char*, std::string> rows[] = {
        {"Distance:", Format("%.6f", distance * s)},
        {"Angle:", Format("%.3f", angle)},
        {"Start Pt:", Format("%.5f : %.5f", (start.X + offsetX) * s, (start.Y + offsetY) * s)},
        {"End Pt:", Format("%.5f : %.5f", (end.X + offsetX) * s, (end.Y + offsetY) * s)},
        {"X Distance:", Format("%.5f", (end.X - start.X) * s)},
        {"Y Distance:", Format("%.5f", (end.Y - start.Y) * s)},
    };
    TInfoList& info = Panel.Info();
    ui::packs::TdxTreeList& list = info.List();
    if (overwrite && list.Count() > 0) {
        // The rows already shown are written over in place; what finds no row is dropped.
        ui::packs::TdxTreeListNode* row = list.TopNode();
        for (const auto& [name, value] : rows) {
            if (!row) break;
            row->SetStrings(0, name);
            row->SetStrings(1, value);
            // Overwriting bypasses AddReportRow, so the engine line has to be sent here as well.
            info.SendInfoLine(name, value, kInfoRowLevel);
            row = row->GetNextSibling();
        }
    } else {
        for (const auto& [name, value] : rows) info.AddReportRow(nullptr, name, kInfoFlat, value);
    }
    list.Invalidate();
}

void TInfoReports::ShowMeasurePoints(TMeasurePoint start, TMeasurePoint end) {
    if (StartFlatReport()) AddMeasureRows(start, end, true);
}

// Four zero coordinates stand for touching; two equal points elsewhere, such as 5,5 and 5,5, do
// not count. The touch text goes out without a "|", so on reload it becomes a name with an empty
// value. The measurement rows follow in both cases, added below existing rows instead of over
// them.
void TInfoReports::MeasureWithTouch(TMeasurePoint start, TMeasurePoint end, const char* touch) {
    if (!StartFlatReport()) return;
    if (start.X == 0 && start.Y == 0 && end.X == 0 && end.Y == 0) {
        TInfoList& info = Panel.Info();
        info.AddInfoRow(nullptr, touch, kInfoFlat, "");
        info.SendInfoText(touch, kInfoRowLevel);
        info.List().Invalidate();
    }
    AddMeasureRows(start, end, false);
}

void TInfoReports::ShowMeasureObjects(TMeasurePoint start, TMeasurePoint end) {
    MeasureWithTouch(start, end, "Objects Touch!");
}

void TInfoReports::ShowMeasureNets(TMeasurePoint start, TMeasurePoint end) {
    MeasureWithTouch(start, end, "Nets Touch!");
}

void TInfoReports::ShowAnnularRing(double x, double y) {
    if (!StartFlatReport()) return;
    TInfoList& info = Panel.Info();
    info.AddReportRow(nullptr, "Annular Ring X:", kInfoFlat, Format("%.5f", x));
    info.AddReportRow(nullptr, "Annular Ring Y:", kInfoFlat, Format("%.5f", y));
    info.List().Invalidate();
}

} // namespace plotwise
