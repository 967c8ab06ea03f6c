/*
 * Lets the user edit the stored defaults for Gerber import, export and quick load. The constructor
 * sets captions and wires the handlers, SetState_AllControls fills members and controls from the
 * settings file, and GetState_AllControls writes them back under the same two section names. In
 * between, the buttons work on the dialog's own copies, so the settings file keeps its old values
 * for them until GetState_AllControls runs. The tables of masks and quick flags drive creation,
 * loading and saving alike, by index.
 */
#include "dialogs/output/preferences/PrefImpExpDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/GerbOptionsDlg.h"
#include "dialogs/core/library/GerbSettingsDlg.h"
#include "dialogs/output/exportoptions/ExportOptionsExports.h"
#include "platform/win/Processes.h"

namespace dialogs {
namespace {

// Both constants are section names in the settings file. The import section is shared by
// importSettings, importOptions, the Gerber type, the masks, the quick flags and the size, so a
// new key must not clash with any of those.
constexpr const char* kImport = "GerberImportSettings";
constexpr const char* kExport = "GerberExportSettings";
constexpr int32_t kSizeKind = 1;
constexpr uint8_t kAdvancedOptionsOnly = 1;

// Key names the stored setting and, with "Edt" added, the edit control; Default is the text handed
// to the settings read as its fallback.
struct TTextKey {
    const char* Key;
    const char* Default;
    const char* Label;
};
// The position of an entry is also its index in MaskEdts, whose size of 5 in the class has to
// match. Renaming a Key makes a mask stored under the old name unreachable.
constexpr std::array<TTextKey, 5> kMasks = {{
    {"Extension", "*.GBR;*.GER;*.PHO", "Gerber"},
    {"AptExtension", "*.LST;*.APT;*.APR;*.REP", "Aperture"},
    {"NcExtension", "*.DRL;*.ROU;*.RTE;*.NC", "NC Data"},
    {"HpglExtension", "*.PLT;*.HP;*.HPG;*.HP2;*.HGL", "HPGL"},
    {"NetlistExtension", "*.NET;*.IPC", "Netlist"},
}};

struct TFlagKey {
    const char* Key;
    const char* Caption;
};
// The order gives the place on the page, two to a row, and the index in QuickChks, which has
// exactly four slots.
constexpr std::array<TFlagKey, 4> kQuickFlags = {{
    {"QuickGerb", "Load &Gerber"},
    {"QuickNc", "Load &NC Data"},
    {"QuickHpgl", "Load &HPGL"},
    {"QuickNetlist", "Load &Netlist"},
}};

// Written as plain ASCII ranges, the test does not depend on the locale. Blanks, backslashes and
// colons fail, so a mask cannot carry a folder.
bool MaskCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '*' || c == '?' || c == ';';
}

} // namespace

// For example, "*.GBR;*.GER" passes, while ".GBR" fails on its first character and "*.G R" on the
// blank.
bool ValidFileMask(std::string_view Mask) {
    if (Mask.empty() || Mask.front() == '.') return false;
    for (char c : Mask)
        if (!MaskCharacter(c)) return false;
    return true;
}

// Nothing is put between folder and file name, so the folder must bring its own trailing
// separator: "C:\CAM\" gives "NOTEPAD C:\CAM\APTHEAD.TXT". The text is cut both before and after
// the name is added, which keeps the result within kShortTextLimit.
std::string ApertureHeaderCommand(const std::string& Folder) {
    std::string command = ("NOTEPAD " + Folder).substr(0, kShortTextLimit);
    return (command + "APTHEAD.TXT").substr(0, kShortTextLimit);
}

TPrefImpExpDlg::TPrefImpExpDlg() {
    SetCaption("Preferences - Import / Export");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0); // no close box
    SetClientWidth(416);
    SetClientHeight(329);
    ImportGrp->SetCaption(" Gerber &Import (Default) ");
    ImportSettingsBtn->SetCaption("&Import Settings");
    ImportOptionsBtn->SetCaption("Advanced &Options...");
    ExportGrp->SetCaption(" Gerber &Export (Default) ");
    ExportSettingsBtn->SetCaption("&Export Settings");
    ExportOptionsBtn->SetCaption("Advanced &Options...");
    ApertureHeaderBtn->SetCaption("Aperture &Header...");
    OptionsGrp->SetCaption(" &Options ");
    OptimizeChk->SetCaption("&Optimize Exported Gerber, Drill, Rout file size.");
    ExtensionsGrp->SetCaption(" File &Extensions ");
    QuickGrp->SetCaption(" &Quick Load ");
    MaxSizeLbl->SetCaption("&Max. Size (Inches)");
    for (size_t i = 0; i < kMasks.size(); ++i) {
        // Rows are 26 apart: the last one, i = 4, starts at 124 and its edit ends at 145, just
        // inside the group's height of 150. A sixth row would need a taller group.
        const int32_t top = 20 + int32_t(i) * 26;
        ExtensionsGrp->add<ui::TLabel>(std::string("MaskLbl") + std::to_string(i), {10, top + 4, 80, 13})
            ->SetCaption(kMasks[i].Label);
        MaskEdts[i] =
            ExtensionsGrp->add<ui::packs::TTeEdit>(std::string(kMasks[i].Key) + "Edt", {100, top, 270, 21});
        // The index is captured by value, since the loop variable is gone by the time the user
        // types.
        MaskEdts[i]->OnChange = [this, i](ui::TObject*) {
            OKBtn->SetEnabled(ValidFileMask(MaskEdts[i]->Text()));
        };
    }
    for (size_t i = 0; i < kQuickFlags.size(); ++i) {
        QuickChks[i] = QuickGrp->add<ui::packs::TTeThemeCheckBox>(
            std::string(kQuickFlags[i].Key) + "Chk",
            {10 + int32_t(i % 2) * 180, 46 + int32_t(i / 2) * 20, 160, 17});
        QuickChks[i]->SetCaption(kQuickFlags[i].Caption);
    }
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    // The caption set here is more than display: GetState_AllControls derives the saved type from
    // it.
    ImportTypeBtn->OnClick = [this](ui::TObject*) { ImportTypeBtn->SetCaption(NextGerberType(importType)); };
    ExportTypeBtn->OnClick = [this](ui::TObject*) { ExportTypeBtn->SetCaption(NextGerberType(exportType)); };
    ImportSettingsBtn->OnClick = [this](ui::TObject*) {
        RunSettings("Gerber Import Settings", importSettings, *ImportSummaryLbl);
    };
    ExportSettingsBtn->OnClick = [this](ui::TObject*) {
        RunSettings("Gerber Export Settings", exportSettings, *ExportSummaryLbl);
    };
    ImportOptionsBtn->OnClick = [this](ui::TObject*) { RunGerbOptionsDialog(importOptions); };
    // The export options have no member in this dialog, unlike importOptions, and
    // GetState_AllControls writes nothing for them. The call is given the current exportType.
    ExportOptionsBtn->OnClick = [this](ui::TObject*) {
        QUILLON_RunGerberExportDialog(kAdvancedOptionsOnly, exportType);
    };
    ApertureHeaderBtn->OnClick = [this](ui::TObject*) { StartApertureHeaderEditor(); };
}

// The settings objects are loaded before ShowSummaries, which builds its texts from them. The
// fallback types, 0 for import and 1 for export, equal the members' initial values.
bool TPrefImpExpDlg::SetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    Pages->SetActivePage(ImpExpSheet);
    importSettings.LoadFromIni(kImport);
    exportSettings.LoadFromIni(kExport);
    importOptions.LoadFromIni(kImport);
    importType = settings.ReadInteger(kImport, "GerberType", 0);
    exportType = settings.ReadInteger(kExport, "GerberType", 1);
    ImportTypeBtn->SetCaption(GerberTypeName(importType));
    ExportTypeBtn->SetCaption(GerberTypeName(exportType));
    ShowSummaries();
    OptimizeChk->SetChecked(settings.ReadInteger(kExport, "Optimize", 1) != 0);
    for (size_t i = 0; i < kMasks.size(); ++i) {
        // The handler is off the edit while the stored text goes in, so loading a mask that
        // ValidFileMask rejects does not disable OK through it.
        auto handler = std::move(MaskEdts[i]->OnChange); // checked from the user's first change
        MaskEdts[i]->SetText(settings.ReadString(kImport, kMasks[i].Key, kMasks[i].Default));
        MaskEdts[i]->OnChange = std::move(handler);
    }
    MaxSizeEdt->SetText(settings.ReadString(kImport, "GerberQuickSize", "27.5"));
    // Attached after the text is set, for the same reason as with the masks. The size stays text
    // from the settings to the edit and back; it is not converted here.
    MaxSizeEdt->OnChange = [this](ui::TObject*) {
        OKBtn->SetEnabled(!NumberTextInvalid(MaxSizeEdt->Text(), kSizeKind));
    };
    // A flag with no stored value counts as on, and any nonzero value ticks the box.
    for (size_t i = 0; i < kQuickFlags.size(); ++i)
        QuickChks[i]->SetChecked(settings.ReadInteger(kImport, kQuickFlags[i].Key, 1) != 0);
    return true;
}

void TPrefImpExpDlg::ShowSummaries() {
    std::string text;
    GerbSettingsSummary(importSettings, false, text);
    ImportSummaryLbl->SetCaption(text);
    GerbSettingsSummary(exportSettings, false, text);
    ExportSummaryLbl->SetCaption(text);
}

// The dialog starts from the summary now shown and gets Settings by reference. Only a result of 1
// replaces the caption; after any other result the label stays as it was.
void TPrefImpExpDlg::RunSettings(const char* Caption, TGerbSettings& Settings, ui::TLabel& Summary) {
    std::string text = Summary.Caption();
    if (RunGerbSettingsDialog(Caption, Settings, text, int32_t(kShortTextLimit), false) == 1)
        Summary.SetCaption(text);
}

// The folder is read from the settings at each click, so a changed path takes effect without
// reopening this dialog.
void TPrefImpExpDlg::StartApertureHeaderEditor() {
    // Started without waiting; a missing editor or file is not the dialog's to report.
    win::CreateProcess(ApertureHeaderCommand(SettingsFile().ReadString("PrefGeneral", "Path", "")));
}

// The types come from the button captions, not from importType and exportType, so those captions
// must stay texts that GerberTypeFromCaption understands. Each key written here has its matching
// read in SetState_AllControls; change both together.
bool TPrefImpExpDlg::GetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    settings.WriteInteger(kImport, "GerberType", GerberTypeFromCaption(ImportTypeBtn->Caption()));
    importSettings.SaveToIni(kImport);
    for (size_t i = 0; i < kMasks.size(); ++i)
        settings.WriteString(kImport, kMasks[i].Key, MaskEdts[i]->Text());
    settings.WriteString(kImport, "GerberQuickSize", MaxSizeEdt->Text());
    importOptions.SaveToIni(kImport);
    for (size_t i = 0; i < kQuickFlags.size(); ++i)
        settings.WriteInteger(kImport, kQuickFlags[i].Key, QuickChks[i]->Checked() ? 1 : 0);
    settings.WriteInteger(kExport, "GerberType", GerberTypeFromCaption(ExportTypeBtn->Caption()));
    exportSettings.SaveToIni(kExport);
    settings.WriteInteger(kExport, "Optimize", OptimizeChk->Checked() ? 1 : 0);
    return true;
}

} // namespace dialogs
