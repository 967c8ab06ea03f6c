/*
 * Sets up the export of one layer and starts it. The constructor picks the task for the mode,
 * reads the document's number format and turns it into the factors that the writing methods use.
 * Run then fills the aperture list and hands the object to the task, directly or through the
 * progress window. Problems met while writing are left in Failure for the caller to read.
 */
#include "dialogs/output/gerber/GerberExportLogic.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "dialogs/output/gerber/ApertureNumbers.h"
#include "dialogs/output/gerber/GerberExportTasks.h"
#include "dialogs/output/gerber/GerberExports.h"
#include "platform/camvyro/EngineConstants.h"

namespace dialogs {

namespace {

constexpr const char* kExportSection = "GerberExportSettings";
using camvyro::kListLayer;

// Null for an unknown mode; both Run overloads test for it before starting a task.
TGerberTask TaskOfMode(uint8_t Mode) {
    switch (Mode) {
    case 0:
        return TGerberTasks::WriteGerberComposites;
    case 1:
        return TGerberTasks::WriteGerberFile;
    default:
        return nullptr;
    }
}

// Output units per engine unit (a millionth of an inch), by the number of decimal digits: the
// numbers written must be in the unit the format statement declares.
double ScaleOfTrail(int32_t Trail) {
    constexpr double kScales[] = {0.000001, 0.00001, 0.0001, 0.001, 0.01, 0.1, 1.0, 10.0, 100.0, 1000.0};
    constexpr int32_t kScaleCount = int32_t(sizeof kScales / sizeof kScales[0]);
    // With 4 decimals, one inch is 1000000 * 0.01 = 10000, read back as 1.0000.
    return Trail >= 0 && Trail < kScaleCount ? kScales[Trail] : 1.0;
}

} // namespace

TGerberExportLogic::TGerberExportLogic(int32_t Layer, std::string_view FileName, int32_t ArcsAsLines,
                                       int32_t FireRes, uint8_t Mode)
    : Layer(Layer), FileName(FileName.substr(0, 255)), ArcsAsLines(ArcsAsLines), FireRes(FireRes), Mode(Mode),
      RunTask(TaskOfMode(Mode)), Apertures(kApertureUpperBound) {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
    CAMApi::CAMAPI_QueryDocumentData_IntFieldsEx(1, Document, &AbsInc, &Units, &Zero, &Lead, &Trail);
    CAMApi::CAMAPI_QueryDocumentData_GetPolyApts(Document, PolyApertures.data());
    Total = CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(Document, kListLayer, Layer);
    // Comes after the format query, since it needs Units and Trail.
    ComputeScaleAndOffsets();
}

void TGerberExportLogic::ComputeScaleAndOffsets() {
    const bool metric = Units != 0;
    ApertureFactor = metric ? 0.00254 : 0.0001;
    OffsetFactor = metric ? 25400 : 1000;
    MacroScale = UnitsPerInch(metric);
    Scale = ScaleOfTrail(Trail);
    CAMApi::CAMAPI_QueryDocumentData_ExtOffset(1, Document, &ExtOffsetX, &ExtOffsetY);
    // OffsetFactor already holds the 25.4 for metric output, so the offsets must be taken before
    // Scale is multiplied by it below; otherwise they would be converted twice.
    OffsetX = ExtOffsetX * OffsetFactor * Scale;
    OffsetY = ExtOffsetY * OffsetFactor * Scale;
    if (metric) Scale *= kMillimetresPerInch;
    Optimize = SettingsFile().ReadInteger(kExportSection, "Optimize", 1);
}

bool TGerberExportLogic::AperturesWritable(TGerberTextFile& F) const {
    const std::string why = UnwritableAperture(Apertures);
    if (!why.empty()) F.Refuse(why);
    return why.empty();
}

void TGerberExportLogic::Run() {
    Apertures.Transfer(kEngineFills);
    if (!RunTask) return;
    int32_t result = 0;
    // The window gets this object as an untyped pointer and casts it back to TGerberExportLogic.
    QUILLON_RunProgressBarDialog(Mode == 0 ? 6 : 7, Total, &result, this);
}

void TGerberExportLogic::Run(IExportProgress& Progress) {
    Apertures.Transfer(kEngineFills);
    if (RunTask) RunTask(*this, Progress);
}

} // namespace dialogs
