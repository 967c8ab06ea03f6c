/*
 * Keeps the Gerber export choices and exchanges them with the engine. Transfer moves the dialect,
 * the number format and the export flags in three calls, in either direction. The settings file is
 * handled in two parts: TGerbExptSettings stores its flags through a key table, while
 * TGerberExportInfo stores the dialect alone, so a caller wanting both must call both.
 */
#include "camdata/GerberExportInfo.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"

#include <array>
#include <utility>

namespace dialogs {
namespace {

using TField = std::pair<const char*, int32_t TGerbExptSettings::*>;
constexpr std::array<TField, 5> kExportKeys = {{
    {"Step", &TGerbExptSettings::Step},
    {"Composite", &TGerbExptSettings::Composite},
    {"Circular", &TGerbExptSettings::Circular},
    {"FireRes", &TGerbExptSettings::FireRes},
    {"Vector", &TGerbExptSettings::Vector},
}};
constexpr const char* kGerberTypeKey = "GerberType";

} // namespace

void TGerbExptSettings::LoadFromIni(std::string_view Section) {
    for (const auto& [key, field] : kExportKeys) this->*field = SettingsFile().ReadInteger(Section, key, 0);
}

void TGerbExptSettings::SaveToIni(std::string_view Section) const {
    for (const auto& [key, field] : kExportKeys) SettingsFile().WriteInteger(Section, key, this->*field);
}

TGerberExportInfo::TGerberExportInfo(int32_t Document, int32_t OptionsOnly)
    : Document(Document), OptionsOnly(OptionsOnly) {}

void TGerberExportInfo::Transfer(int32_t Direction) {
    // With OptionsOnly 1 the fields keep their initial values or whatever the caller or the
    // settings file put there.
    if (OptionsOnly == 1) return;
    CAMApi::CAMAPI_QueryDocumentData_GerberType(Direction, Document, &GerberType);
    TGerbSettings& s = Settings;
    // The order here is Type, Units, Zero, Lead, Trail, unlike the drill and mill calls. All are
    // int32_t pointers, so the compiler would not notice a swap.
    CAMApi::CAMAPI_QueryDocumentData_IntFieldsEx(Direction, Document, &s.Type, &s.Units, &s.Zero, &s.Lead,
                                                 &s.Trail);
    TGerbExptSettings& e = ExportSettings;
    CAMApi::CAMAPI_QueryDocumentData_IntFieldsGerb(Direction, Document, &e.Step, &e.Composite, &e.Circular,
                                                   &e.FireRes, &e.Vector);
}

void TGerberExportInfo::LoadFromIni(std::string_view Section) {
    GerberType = SettingsFile().ReadInteger(Section, kGerberTypeKey, kRS274);
}

void TGerberExportInfo::SaveToIni(std::string_view Section) const {
    SettingsFile().WriteInteger(Section, kGerberTypeKey, GerberType);
}

} // namespace dialogs
