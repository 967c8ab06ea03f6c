/*
 * Lists the part centroids of the current document in a grid and writes them out as text. The
 * constructor fetches the document handle and units, then FillGrid walks the primitives and turns
 * each part into cells through CentroidRow and AddRow. From there on the grid is the only copy of
 * the data: FileText reads the cells back, so edits made by the user reach the file. ExportList
 * hands the file name and folder to and from the output files dialog through the settings section.
 */
#include "dialogs/output/exportoptions/ExportCentroidDlg.h"

#include "binding/CAMApi.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "dialogs/output/exportoptions/WriteTempFilesDlg.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Buffer.h"
#include "platform/win/Paths.h"

#include <charconv>
#include <cstdio>

namespace dialogs {
namespace {

using camvyro::kListAll;
// The longest cell and the longest line, not counting the terminating zero or the line end.
constexpr size_t kMaxLine = 255;

struct TColumn {
    const char* Header;
    const char* Hint;
    const char* Format; // the column in the file
};
// The order is shared with the cells of TCentroidRow and with the two column numbers below, so
// they must change together. The widths are minimums: a longer value is not cut but pushes the
// rest of its line to the right.
constexpr std::array<TColumn, 6> kColumns = {{
    {"Ref. Des.", "Reference Designator", "%-9s"},
    {"X", "X Coordinate of the Center", "%-7s"},
    {"Y", "Y Coordinate of the Center", "%-7s"},
    {"Board Side", "Which Board Side", "%-10s"},
    {"Rotation", "Rotation", "%-8s"},
    {"Part Name", "Name Of the Part", "%-9s"},
}};
constexpr int32_t kSideColumn = 3;
constexpr int32_t kRotationColumn = 4;
const std::vector<std::string> kSides = {"Top", "Bottom", "Thru"};
const std::vector<std::string> kRotations = {"0", "90", "180", "270"};

constexpr const char* kSection = "ExportCentroid";
constexpr const char* kFilesKey = "Files";
constexpr const char* kFolderKey = "Folder";
constexpr const char* kDefaultFile = "Cam.pcf";
// What the output files dialog is filled from.
constexpr std::array<std::pair<const char*, const char*>, 5> kOutputEntries = {{
    {"Files", kDefaultFile},
    {"OriginalFiles", kDefaultFile},
    {"Types", "Part Centroid"},
    {"Header", "Part Centroid File(s):"},
    {"Folder", "Part Centroid Output"},
}};
constexpr const char* kProductLine = "PlotwiseVyro";
constexpr const char* kCreateError = "Error occurred when creating the file: ";

// The format must take exactly one string; a result over kMaxLine characters is cut.
std::string Formatted(const char* format, const std::string& value) {
    char text[kMaxLine + 1];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

std::string Coordinate(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.5f", value);
    return text;
}

// "R007" for R7, "LED002" for LED2: the prefix is everything before the first digit. A
// designator of another form (U1A, J1-2, R0) is kept as it stands, so no part loses its name.
std::string ReferenceDesignator(std::string_view refDes) {
    const size_t digits = refDes.find_first_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos) return std::string(refDes);
    const std::string_view rest = refDes.substr(digits);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // Requiring the number to reach the end of the text rejects U1A, and an overflowing number is
    // rejected by the error code. Three digits are a minimum, so R1234 stays R1234.
    if (error != std::errc() || end != rest.data() + rest.size() || number < 1) return std::string(refDes);
    char text[32];
    std::snprintf(text, sizeof text, "%.3d", number);
    return std::string(refDes.substr(0, digits)) + text;
}

} // namespace

TCentroidRow CentroidRow(double X, double Y, double OffsetX, double OffsetY, bool Millimetres,
                         std::string_view PartText, std::string_view RefDes) {
    const double scale = UnitsPerInch(Millimetres);
    TCentroidRow row;
    row[0] = ReferenceDesignator(RefDes);
    // X is brought to mils before the offset is added, then to inches, then to the output unit.
    // With X = 1500000 and an offset of 250, 1500 + 250 = 1750 mils, or 1.75 inches, written as
    // 1.75000 at a scale of 1.
    row[1] = Coordinate((X / 1000 + OffsetX) * 0.001 * scale);
    row[2] = Coordinate((Y / 1000 + OffsetY) * 0.001 * scale);
    const size_t bar = PartText.find('|');
    // Without a bar the whole text is the name, and side and rotation stay empty.
    row[5] = std::string(PartText.substr(0, bar));
    if (bar != std::string_view::npos) {
        // For "RES|Top|90" the rest is "Top|90"; its bar at index 3 splits it into side "Top" and
        // rotation "90".
        const std::string_view rest = PartText.substr(bar + 1);
        const size_t next = rest.find('|');
        row[kSideColumn] = std::string(rest.substr(0, next));
        row[kRotationColumn] = std::string(next == std::string_view::npos ? rest : rest.substr(next + 1));
    }
    return row;
}

TExportCentroidDlg::TExportCentroidDlg() {
    SetCaption("Export Part Centroids");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(537);
    SetClientHeight(315);
    ExportBtn->SetCaption("&Export List...");
    ExportBtn->OnClick = [this](ui::TObject*) { ExportList(); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    BuildGrid();
    // The handle must be known before the beam and the units query use it, and FillGrid later
    // walks the same document.
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    beam.Document = document;
    int32_t unused = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &unitsCode, &unused);
}

void TExportCentroidDlg::BuildGrid() {
    PartsGrid->SetColCount(int32_t(kColumns.size()));
    // One header row and one blank row, which AddRow fills with the first part.
    PartsGrid->SetRowCount(2);
    PartsGrid->SetFixedRows(1);
    PartsGrid->SetFixedCols(0);
    PartsGrid->SetOptions(PartsGrid->Options() | ui::packs::goEditing);
    for (int32_t col = 0; col < int32_t(kColumns.size()); ++col) {
        PartsGrid->SetCells(col, 0, kColumns[size_t(col)].Header);
        PartsGrid->SetCellHint(col, 0, kColumns[size_t(col)].Hint);
        PartsGrid->SetCellAlignment(col, 0, ui::packs::gaCenter);
    }
    PartsGrid->OnGetEditorType = [this](int32_t col, int32_t, ui::packs::TGridEditorType& editor) {
        if (col != kSideColumn && col != kRotationColumn) return;
        editor = ui::packs::edComboList;
        // The grid has a single list of combo items, so it is swapped for the column about to be
        // edited; the other columns keep their default editor.
        PartsGrid->ComboItems = col == kSideColumn ? kSides : kRotations;
    };
}

bool TExportCentroidDlg::SetState_AllControls() {
    FillGrid();
    ExportBtn->SetEnabled(hasParts != 0);
    return true;
}

void TExportCentroidDlg::FillGrid() {
    TPrimitiveWalk walk(document, kListAll);
    // A primitive number of 0 ends the walk.
    while (const int32_t primitive = walk.Next()) {
        beam.SetBeam(primitive);
        // Reads the primitive chosen by SetBeam into the beam, so the part, path count and
        // position are valid only after this call.
        beam.Transfer(kEngineFills);
        const std::string_view part = win::BufferText(beam.Part.data(), beam.Part.size());
        // Primitives with a path, and flashes without part text, are passed over.
        if (beam.PathCount != 0 || part.empty()) continue;
        double offsetX = 0, offsetY = 0;
        CAMApi::CAMAPI_QueryDocumentData_ExtOffset(kEngineFills, document, &offsetX, &offsetY);
        AddRow(CentroidRow(beam.X, beam.Y, offsetX, offsetY, unitsCode != 0, part,
                           win::BufferText(beam.RefDes.data(), beam.RefDes.size())));
    }
}

void TExportCentroidDlg::AddRow(const TCentroidRow& row) {
    // The first part goes into the blank row 1 and the count stays 2; the second raises it to 3
    // and goes into row 2. hasParts must therefore be set only after the row is placed.
    if (hasParts) PartsGrid->SetRowCount(PartsGrid->RowCount() + 1);
    const int32_t at = PartsGrid->RowCount() - 1;
    for (size_t col = 0; col < row.size(); ++col) PartsGrid->SetCells(int32_t(col), at, row[col]);
    hasParts = 1;
}

// The header row's line lays the column headers out as the data lines lay out their cells.
std::string TExportCentroidDlg::FileText() const {
    std::string text = std::string(kProductLine) + "\r\n";
    // Starts at row 0 so that the headers become the first line of the table.
    for (int32_t row = 0; row < PartsGrid->RowCount(); ++row) {
        std::string line;
        for (size_t col = 0; col < kColumns.size(); ++col) {
            if (col > 0) line += ' ';
            // "R007" is padded to nine characters, and the separating blank puts the next column
            // at the eleventh.
            line += Formatted(kColumns[col].Format, PartsGrid->Cells(int32_t(col), row));
        }
        text += line.substr(0, kMaxLine) + "\r\n";
    }
    return text;
}

// The defaults are written before the dialog is run, so each export starts from them rather than
// from the last choice. Folder and file name are joined as they are, so the folder text must bring
// its own separator.
void TExportCentroidDlg::ExportList() {
    if (!hasParts) return;
    for (const auto& [key, value] : kOutputEntries) SettingsFile().WriteString(kSection, key, value);
    auto files = CreateDorvelDialog<TWriteTempFilesDlg>(0, kWriteCentroid, 1);
    if (!files->RunDialog()) return;
    // Whole: a cut path would name another file or folder.
    const std::string path = SettingsFile().ReadString(kSection, kFolderKey, "") +
                             SettingsFile().ReadString(kSection, kFilesKey, kDefaultFile);
    std::string reason;
    // On failure the reason is shown and the grid keeps its contents, so the export can be tried
    // again.
    if (!win::WriteFileAtomically(win::ResolvePath(path), FileText(), reason))
        ui::MessageDlg(kCreateError + path + ": " + reason, ui::mtError, {ui::mbOK}, 0);
}

} // namespace dialogs
