#pragma once
// The part centroids of the current document: every flash that names a part, listed in an
// editable grid (reference designator, centre, board side, rotation, part name) and written,
// as edited, to a fixed-width text file whose name and folder the output files dialog asks for.
#include "camdata/BeamData.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <cstdint>
#include <string>

namespace dialogs {

// The six cells of one part's row.
using TCentroidRow = std::array<std::string, 6>;

class TExportCentroidDlg : public TDorvelDialog {
public:
    TExportCentroidDlg();

    bool SetState_AllControls() override;

private:
    int32_t document = 0;
    int32_t unitsCode = 0;
    TBeamData beam{0, 0};
    uint8_t hasParts = 0;

    ui::packs::TAdvStringGrid* PartsGrid = add<ui::packs::TAdvStringGrid>("PartsGrid", {8, 8, 521, 265});
    ui::packs::TTeButton* ExportBtn = add<ui::packs::TTeButton>("ExportBtn", {8, 282, 105, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {373, 282, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {454, 282, 75, 25}, ui::mrCancel);

    void BuildGrid();
    void FillGrid();
    void AddRow(const TCentroidRow& row);
    void ExportList();
    std::string FileText() const;
};

// The row of one part: centre X and Y in millionths of an inch, the document offsets in mils,
// the part text (name, "|", board side, "|", rotation) and the reference designator.
TCentroidRow CentroidRow(double X, double Y, double OffsetX, double OffsetY, bool Millimetres,
                         std::string_view PartText, std::string_view RefDes);

} // namespace dialogs
