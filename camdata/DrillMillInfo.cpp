/*
 * Carries the drill and mill options between dialog objects and the engine, with Direction
 * deciding in every Transfer which side fills the fields. The import and tool-choice objects also
 * exchange document data; the tool list is fetched but not sent back from here. The export object
 * keeps its Step and Report flags in a settings section as well.
 */
#include "camdata/DrillMillInfo.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "platform/win/Buffer.h"

namespace dialogs {
namespace {

constexpr const char* kStepKey = "Step";
constexpr const char* kReportKey = "Report";

} // namespace

void TDrillMillImportInfo::Transfer(int32_t Direction) {
    DocumentData.Transfer(Direction);
    TGerbSettings& s = Settings;
    CAMApi::CAMAPI_QueryDrillMillImportInfo(Direction, Document, &s.Lead, &s.Trail, &s.Units, &s.Zero,
                                            &s.Type, &ToolSize);
}

void TMillAddInfo::Transfer(int32_t Direction) {
    CAMApi::CAMAPI_Query_DrillMillToolNumber(Direction, Document, &ToolNumber);
    // A write ends here, so an aperture chosen with SetCurrentAperture goes out through a separate
    // DocumentData.Transfer.
    if (Direction != kEngineFills) return;
    DocumentData.Transfer(Direction);
    MillList.Transfer(Direction);
}

void TMillAddInfo::SetCurrentAperture(int32_t ToolNumber) {
    // List items are indexed by tool number; a number outside the list leaves the current aperture
    // as it was.
    if (ToolNumber < 0 || ToolNumber >= MillList.List.Count()) return;
    DocumentData.CurrentAperture = MillList.List.Items[ToolNumber].DCode - 10;
}

void TDrillMillExportInfo::Transfer(int32_t Direction) {
    TGerbSettings& s = Settings;
    CAMApi::CAMAPI_QueryDrillMillExportInfo(Direction, Document, &s.Lead, &s.Trail, &s.Units, &s.Zero,
                                            &s.Type, &Layer, &Step, &Report, Header.data());
    // The engine gets a bare pointer, so the last byte is zeroed to keep the header terminated.
    Header.back() = '\0';
    if (Direction == kEngineFills) MillList.Transfer(Direction);
}

void TDrillMillExportInfo::SetHeader(std::string_view Text) {
    win::CopyToBuffer(Header.data(), Header.size(), Text);
}

void TDrillMillExportInfo::LoadFromIni(std::string_view Section, bool WithReport) {
    // A stored 1 means on; other numbers, such as 2 or -1, read as 0.
    Step = SettingsFile().ReadInteger(Section, kStepKey, 0) == 1 ? 1 : 0;
    if (WithReport) Report = SettingsFile().ReadInteger(Section, kReportKey, 1) == 1 ? 1 : 0;
}

void TDrillMillExportInfo::SaveToIni(std::string_view Section, bool WithReport) const {
    SettingsFile().WriteInteger(Section, kStepKey, Step ? 1 : 0);
    if (WithReport) SettingsFile().WriteInteger(Section, kReportKey, Report ? 1 : 0);
}

} // namespace dialogs
