// The import dialog's files: an aperture file loaded into the engine, and DXF settings files
// saved from the dialog and read back into it.
#include "binding/CAMApi.h"
#include "camdata/ApertureList.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/output/dxf/DxfKeywords.h"
#include "dialogs/output/dxf/DxfUnits.h"
#include "dialogs/output/dxf/OpenDxfDlg.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"

#include <array>
#include <optional>

namespace dialogs {
namespace {

constexpr const char* kApertureFilter = "Plotwise! Aperture File (*.LST) |*.LST";
constexpr const char* kSaveFilter = "Plotwise! DXF Settings (*.pds)|*.pds";
constexpr const char* kOpenFilter = "Plotwise! DXF Settings (*.pds)|*.pds|Velmora Settings(*.VM)|*.VM";
// Both format texts go to the engine as they stand, including the two spaces in the metric one.
constexpr const char* kInchFormat = "Plotwise!";
constexpr const char* kMetricFormat = "Plotwise!  Metric";
constexpr const char* kDisplayApertures = "Display aperture list?";
constexpr const char* kOpenError = "Error occurred when opening the file: ";
constexpr const char* kCreateError = "Error occurred when creating the file: ";
constexpr const char* kCustomEnd = "*";
// Merge lines of a settings file with this version or a lower one are passed through
// MergeLineWithSpread when read.
constexpr int32_t kSpreadlessVersion = 0;

// Inches, mils and microinches load an aperture file in the inch format, the rest in the metric one.
bool InchUnits(int32_t units) {
    // The codes are indexes into kDxfUnitNames: 0 is inches, 3 mils and 5 microinches. Reordering
    // that table would silently change the format chosen here.
    return units == 0 || units == 3 || units == 5;
}

// The engine keeps a custom aperture's text ended by "*", and a saved file holds it so: the end
// is added only where the file lacks it, so that a file saved and opened again keeps its texts.
std::string CustomApertureText(const std::string& text) {
    // "A1" becomes "A1*" and "A1*" stays as it is. An empty text stays empty, so an aperture
    // without a custom text does not end up with a lone "*".
    return text.empty() || text.back() == *kCustomEnd ? text : text + kCustomEnd;
}

// A custom aperture's text passes whole through the aperture list only: the short entries
// (GetCustomStr, CustomApt) cut it at 255 characters, and a pad outline of many points runs
// far past that.
std::string EngineCustomText(int32_t document, int32_t index) {
    TApertureRecord record;
    TCustomTextBuffer text;
    ExchangeApertureRecord(document, kEngineFills, index, record, text);
    return std::string(text.Text());
}

void SetEngineCustomText(int32_t document, int32_t index, const std::string& custom) {
    TApertureRecord record;
    TCustomTextBuffer text;
    // The record is fetched first because it is written back whole: the new text replaces the old
    // one, and the other fields return as the engine gave them.
    ExchangeApertureRecord(document, kEngineFills, index, record, text);
    text.Assign(custom);
    ExchangeApertureRecord(document, kEngineWrites, index, record, text);
}

bool ReadInteger(std::string_view text, int32_t& value) {
    // Surrounding blanks are removed before the conversion. The callers check the result and put 0
    // in place of a text that is no number.
    return TryIntegerFromText(TrimDxfText(text), value);
}

TDxfLayerOptions FileLayerDefaults() {
    const auto flag = [](const char* key, int32_t fallback) {
        return SettingsFile().ReadInteger(kDxfInSection, key, fallback) != 0;
    };
    // The flags are matched by position with the fields of TDxfLayerOptions, so their order
    // matters. They are read afresh at each call, so that keys just written by ReadConfiguration
    // already count for the layers that follow.
    return {flag("FillClosed", 0), flag("OutPoly", 0), flag("Pec", 1), flag("FlashRound", 1), flag("Frs", 0)};
}

} // namespace

void TOpenDxfDlg::ApertureOpenButtonClick() {
    ui::TOpenDialog dialog(this);
    dialog.SetFilter(kApertureFilter);
    if (!dialog.Execute()) return;
    std::string file = dialog.FileName();
    // The format follows the units selected at this moment, not the stored ones: with mils (3)
    // selected the inch format is used, with microns (4) the metric one.
    std::string format = InchUnits(UnitsBox->ItemIndex()) ? kInchFormat : kMetricFormat;
    // The engine takes the file at once, before the question about showing the list, and nothing
    // here takes that back if the import is cancelled later.
    CAMApi::CAMAPI_ReinitialiseApertureFile(document, file.data(), format.data());
    if (ui::MessageDlgCaption(kDisplayApertures, "", ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0) ==
        ui::mrYes)
        AperturesButtonClick();
}

std::vector<TDxfApertureLine> TOpenDxfDlg::DocumentApertures() const {
    std::vector<TDxfApertureLine> apertures;
    const int32_t count = CAMApi::CAMAPI_QueryDocumentData_XYListSize();
    for (int32_t index = 0; index < count; ++index) {
        std::array<char, win::kTextBufferSize> shape{};
        // The first argument gives the direction: 1 reads from the engine here, 0 writes to it in
        // ReadApertures.
        CAMApi::CAMAPI_QueryDocumentData_ShapeList(1, index, shape.data());
        TDxfApertureLine line;
        line.Index = index;
        line.Shape = std::string(win::BufferText(shape.data(), shape.size()));
        // Positions without a shape are skipped, so the place in the returned list can differ from
        // the aperture's number. That is why the line carries its own Index.
        if (line.Shape.empty()) continue;
        CAMApi::CAMAPI_QueryDocumentData_XYList(1, index, &line.X, &line.Y);
        line.Custom = EngineCustomText(document, index);
        apertures.push_back(std::move(line));
    }
    return apertures;
}

TDxfSettingsContent TOpenDxfDlg::SettingsContent() {
    // This must come first: LayerOptionList may still be empty or hold texts from a file, and the
    // loop below reads it at row - 1. Afterwards it has one entry for each of the LayerRows()
    // rows.
    RebuildLayerLists();
    TDxfSettingsContent content;
    content.Units = UnitsBox->ItemIndex();
    content.Scale = ScaleEdit->Text();
    for (int32_t row = 1; row <= LayerRows(); ++row)
        if (Imported(row))
            content.Layers.emplace_back(LayerNameList[size_t(row - 1)], LayerOptionList[size_t(row - 1)]);
    content.WriteMergeOnly = WriteMergeOnly;
    content.Merges = MergeDefList;
    content.Apertures = DocumentApertures();
    return content;
}

void TOpenDxfDlg::DxfSaveButtonClick() {
    ui::TSaveDialog dialog(this);
    dialog.SetFilter(kSaveFilter);
    if (!dialog.Execute()) return;
    if (!WriteDxfSettingsFile(dialog.FileName(), DxfSettingsFileLines(SettingsContent())))
        ui::MessageDlg(kCreateError + dialog.FileName(), ui::mtError, {ui::mbOK}, 0);
}

void TOpenDxfDlg::DxfOpenButtonClick() {
    ui::TOpenDialog dialog(this);
    dialog.SetFilter(kOpenFilter);
    if (!dialog.Execute()) return;
    const std::optional<std::vector<std::string>> lines = ReadDxfSettingsFile(dialog.FileName());
    // The file is read before anything is changed, so one that cannot be opened leaves the dialog
    // and the settings as they were.
    if (!lines) {
        ui::MessageDlg(kOpenError + dialog.FileName(), ui::mtError, {ui::mbOK}, 0);
        return;
    }
    // A file without a configuration section has no VERSION either: it is not read as the
    // version of the file opened before it.
    SettingsVersion = 0;
    ReadSettings(DxfSettingsSections(*lines));
}

void TOpenDxfDlg::ReadSettings(const std::vector<TDxfSection>& Sections) {
    // Sections take effect in file order, and later ones lean on earlier ones: layers and merges
    // use the SettingsVersion and layers also the "DXFIn" keys that the configuration sets, and
    // apertures look at MergeDefList. A layer section ahead of the configuration would be read as
    // version 0.
    for (const TDxfSection& section : Sections) {
        switch (section.Kind) {
        case TDxfSectionKind::Configuration:
            ReadConfiguration(section.Lines);
            break;
        case TDxfSectionKind::Layer:
            ReadLayers(section.Lines);
            break;
        case TDxfSectionKind::Merge:
            ReadMerges(section.Lines);
            break;
        case TDxfSectionKind::Aperture:
            ReadApertures(section.Lines);
            break;
        case TDxfSectionKind::Color:
        case TDxfSectionKind::Unknown:
            break;
        }
    }
}

void TOpenDxfDlg::ReadConfiguration(const std::vector<std::string>& Lines) {
    SettingsVersion = 0;
    for (const std::string& line : Lines) {
        const size_t colon = line.find(':');
        // Lines without a colon or with an unknown keyword are passed over, and the rest of the
        // section is still read.
        if (colon == std::string::npos) continue;
        const std::string name = line.substr(0, colon);
        const std::string value(DxfValueAfterColon(line));
        const TDxfKeyword* keyword = FindDxfKeyword(name);
        if (!keyword) continue;
        // Some keywords have no key in the settings file; kNoDxfInKey marks them, and their values
        // are not stored there.
        if (keyword->Key != kNoDxfInKey) SettingsFile().WriteString(kDxfInSection, keyword->Key, value);
        int32_t number = 0;
        if (name == "SCALE") ScaleEdit->SetText(value);
        if (name == "VERSION") SettingsVersion = ReadInteger(value, number) ? number : 0;
        // "UNITS:3" selects mils. A value that is no number counts as 0, and a number outside the
        // table, such as 9, also selects the first item.
        if (name == "UNITS") FillDxfUnitsBox(*UnitsBox, ReadInteger(value, number) ? number : 0);
    }
}

void TOpenDxfDlg::ReadLayers(const std::vector<std::string>& Lines) {
    // A blank line names no layer: taken as one it would shift every name and options line
    // after it, and hand the engine a name its lists cannot carry.
    std::vector<std::string> lines;
    for (const std::string& line : Lines)
        if (!TrimDxfText(line).empty()) lines.emplace_back(TrimDxfText(line));
    const TDxfLayerOptions fileDefaults = FileLayerDefaults();
    LayerNameList.clear();
    LayerOptionList.clear();
    // Lines come in pairs, a name and then its options. Rounding up counts a last name that lacks
    // its options: 5 lines give (5 + 1) / 2 = 3 layers, and the third is parsed with an empty
    // options text.
    ClearGrid((lines.size() + 1) / 2);
    for (size_t at = 0; at < lines.size(); at += 2) {
        const std::string options = at + 1 < lines.size() ? lines[at + 1] : std::string();
        LayerNameList.push_back(lines[at]);
        LayerOptionList.push_back(options);
        // The size after the push is the row number, so the first layer lands in row 1, below the
        // heading. The file's order is kept; names are not sorted here as those of a drawing are.
        ShowLayer(int32_t(LayerNameList.size()), LayerNameList.back(),
                  ParseDxfLayerOptions(options, SettingsVersion, fileDefaults));
    }
}

void TOpenDxfDlg::ReadMerges(const std::vector<std::string>& Lines) {
    // A section with no lines leaves the present definitions alone, while one with just its first
    // line empties the list.
    if (Lines.empty()) return;
    int32_t writeMergeOnly = 0;
    // The first line holds the write-merge-only value after its colon; the definitions start with
    // the second line.
    WriteMergeOnly =
        uint8_t(ReadInteger(DxfValueAfterColon(Lines.front()), writeMergeOnly) ? writeMergeOnly : 0);
    MergeDefList.clear();
    for (size_t i = 1; i < Lines.size(); ++i)
        MergeDefList.push_back(SettingsVersion <= kSpreadlessVersion ? MergeLineWithSpread(Lines[i])
                                                                     : Lines[i]);
}

void TOpenDxfDlg::ReadApertures(const std::vector<std::string>& Lines) const {
    if (!MergeDefList.empty()) CAMApi::CAMAPI_QueryDocumentData_BlkUsedClear(document);
    for (const std::string& text : Lines) {
        // A line that cannot be parsed is skipped and the others still reach the engine.
        std::optional<TDxfApertureLine> line = ParseDxfApertureLine(text);
        if (!line) continue;
        CAMApi::CAMAPI_QueryDocumentData_ShapeList(0, line->Index, line->Shape.data());
        CAMApi::CAMAPI_QueryDocumentData_XYList(0, line->Index, &line->X, &line->Y);
        // This also runs for an empty custom text, which clears a text the engine held for that
        // aperture before.
        SetEngineCustomText(document, line->Index, CustomApertureText(line->Custom));
        if (line->Custom.empty()) continue;
        // The label uses the text as the file has it, without the end mark added above: "PAD" at
        // index 12 gives "PAD - 12", while the engine's aperture text becomes "PAD*".
        std::string block = line->Custom + " - " + std::to_string(line->Index);
        CAMApi::CAMAPI_QueryDocumentData_BlkUsedAdd(document, block.data());
    }
}

} // namespace dialogs
