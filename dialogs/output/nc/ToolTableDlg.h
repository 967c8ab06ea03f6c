#pragma once
// "Tool Table": the NC tools 1 to 99 of the current document in a grid, one row a tool, in
// display units (inch, or mm for any other units code). A size typed into a tool row that had
// none at load gets a Round D-code from D9500 up; each tool must refer to its own D-code. The
// table can be cleared, loaded from and saved to a mill/route table file. OK writes the
// changed tools back and re-points the objects that use a tool's D-code to a round aperture
// of the tool's size.
#include "dialogs/core/ToolTableData.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace dialogs {

class TToolTableDlg : public TDorvelDialog {
public:
    TToolTableDlg(int32_t DocHandle, uint8_t Kind);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    std::unique_ptr<TToolTableData> data;
    double factor;
    int32_t document = 0;
    std::array<uint8_t, kToolUpperBound + 1> sizeAtLoad{};
    std::vector<std::string> dcodeList;

    ui::packs::TAdvStringGrid* MillTableGrid =
        add<ui::packs::TAdvStringGrid>("MillTableGrid", {8, 8, 590, 320});
    ui::packs::TTeButton* ClearTblBtn = add<ui::packs::TTeButton>("ClearTblBtn", {8, 336, 90, 25});
    ui::packs::TTeButton* OpenBtn = add<ui::packs::TTeButton>("OpenBtn", {104, 336, 75, 25});
    ui::packs::TTeButton* SaveBtn = add<ui::packs::TTeButton>("SaveBtn", {185, 336, 75, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {442, 336, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {523, 336, 75, 25}, ui::mrCancel);

    TNCToolRecord& Tool(int32_t row) { return data->ListData.Tools.Items[size_t(row)]; }
    void SetUpGrid();
    void FillDCodeList(int32_t Last);
    void FillToolGrid();
    void ClearToolRow(int32_t row);
    void ReadToolGrid();
    void ReassignToolApertures();
    int32_t CellDCode(int32_t row) const;
    std::string DCodeItem(int32_t DCode) const;
    void LeaveCell(int32_t col, int32_t row);
    void SizeLeft(int32_t row);
    void CreateToolDCode(int32_t row, double size);

    void MillTableGridCellValidate(int32_t col, int32_t row, const std::string& value, bool& valid);
    void MillTableGridKeyDown(ui::WORD& key);
    void MillTableGridClickCell(int32_t row, int32_t col);
    void ClearTblBtnClick();
    void OpenBtnClick();
    void SaveBtnClick();
};

} // namespace dialogs
