#pragma once
// "Edit Apertures": the aperture table of the engine's current document, one grid row per
// D-code (D10 to D9999), with shape, size, rotation and shape parameters, the block of a
// custom aperture and a preview. The table is read once when the editor is made; the grid is
// the working copy and is read back on OK, when every changed row goes to the engine.
// - Sizes show in millimetres for a metric document, else in mils or inches as the
//   preference says; a used D-code carries the degree sign in its D-code cell.
// - In import mode (the DXF import) nothing an edit or OK does makes a row the document's
//   current aperture, and no row is marked used.
// - Around the grid: go to a D-code, next undefined aperture, delete unused, the shape
//   parameters dialog, filters (all, used only, used or defined) and copy, cut and paste of
//   whole rows through a clipboard of the editor's own.
#include "dialogs/core/ApertureInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StringList.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <memory>
#include <string>

namespace dialogs {

class TAperturesDlg : public TDorvelDialog {
public:
    TAperturesDlg(uint8_t ImportMode, uint8_t RecordMacro);
    ~TAperturesDlg() override;

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const TApertureInfo& Info() const { return *info; }

private:
    enum TFilterState : uint8_t { kFilterAll, kFilterUsedOnly, kFilterUsedOrDefined };
    enum TColumn : int32_t { kDCodeCol, kShapeCol, kSizeCol, kRotationCol, kParamsCol, kColumnCount };

    std::unique_ptr<TApertureInfo> info;
    uint8_t importMode;
    std::unique_ptr<ui::TStringList> clipboard;
    std::unique_ptr<TApertElement> previewElement;
    uint8_t filterState = kFilterAll;
    int32_t nextUndefinedRow = 1;

    ui::packs::TAdvStringGrid* AperturesGrid =
        add<ui::packs::TAdvStringGrid>("AperturesGrid", {8, 8, 440, 400});
    ui::TImage* DcodeImg = add<ui::TImage>("DcodeImg", {460, 8, 100, 100});
    ui::packs::TTeButton* teNextUndefBtn = add<ui::packs::TTeButton>("teNextUndefBtn", {460, 120, 100, 25});
    ui::packs::TTeButton* teDeleteUnusedBtn =
        add<ui::packs::TTeButton>("teDeleteUnusedBtn", {460, 152, 100, 25});
    ui::packs::TTeButton* teModifyParamsBtn =
        add<ui::packs::TTeButton>("teModifyParamsBtn", {460, 184, 100, 25});
    ui::packs::TTeButton* teGotoBtn = add<ui::packs::TTeButton>("teGotoBtn", {460, 216, 100, 25});
    ui::packs::TTeEdit* teGotoEdt = add<ui::packs::TTeEdit>("teGotoEdt", {460, 248, 100, 21});
    ui::TSpeedButton* teDcodeFilterBtn = add<ui::TSpeedButton>("teDcodeFilterBtn", {8, 416, 100, 25});
    ui::packs::TTeButton* teOKBtn = add<ui::packs::TTeButton>("teOKBtn", {404, 416, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* teCancelBtn =
        add<ui::packs::TTeButton>("teCancelBtn", {485, 416, 75, 25}, ui::mrCancel);
    ui::packs::TTePopupMenu* teApertPopupMenu;
    ui::packs::TTePopupMenu* teFilterPopupMenu;
    ui::TMenuItem* teCopyItem;
    ui::TMenuItem* teCutItem;
    ui::TMenuItem* tePasteItem;
    ui::TMenuItem* AllMenuItem;
    ui::TMenuItem* UsedOnlyMenuItem;
    ui::TMenuItem* UsedDefinedMenuItem;

    // The grid and its rows.
    void SetUpGrid();
    void SetUpCommands();
    double Factor() const;
    std::string UnitsWord() const;
    bool Metric() const;
    int32_t RowApertureIndex(int32_t Row) const;
    TApertElement& RowEntry(int32_t Row);
    int32_t RowShape(int32_t Row) const;
    void FillApertureGrid();
    void ShowEntryRow(int32_t Index);
    void ReadApertureGrid();
    bool HasUndefinedAperture() const;
    void MakeCurrentWhenDefined(int32_t Row, const std::string& SizeCell);
    void RefillEntry(int32_t Row, const std::string& Shape, const std::string& Size,
                     const std::string& Params);
    void ClearApertureRow(int32_t Row);

    // Cell edits.
    void GetEditorType(int32_t Col, int32_t Row, ui::packs::TGridEditorType& Editor);
    bool CanEditCell(int32_t Row, int32_t Col) const;
    void CellValidate(int32_t Col, int32_t Row, std::string& Value, bool& Valid);
    void ShapeChanged(int32_t Row, const std::string& Shape);
    bool SizeChanged(int32_t Row, std::string& Value);
    bool RotationChanged(int32_t Row, std::string& Value);
    void SelectCustomBlock(int32_t Row, const std::string& Name);
    void GridHint(int32_t Row, int32_t Col, std::string& Hint) const;

    // The preview.
    void DrawAperturePreview(const TApertElement& Entry, int32_t Index);
    void PreviewRow(int32_t Row);

    // Commands around the grid.
    void DropCellEdit();
    void GotoBtnClick();
    void NextUndefBtnClick();
    void DeleteUnusedBtnClick();
    void ModifyParams();
    void GridKeyDown(ui::WORD& Key, ui::TShiftState Shift);
    void GridMouseDown(ui::TMouseButton Button);
    void UpdateModifyParamsBtn(int32_t Row);
    void DcodeFilterBtnClick();
    void ApplyFilter(uint8_t State);
    void CopyApertureRows();
    void CutApertureRows();
    void PasteApertureRows();
    void VisitSelectedRows(bool Cut);
    std::string RowLine(int32_t Row) const;
};

// Runs the editor on the engine's current document; 1 after OK, else 0.
int32_t RunAperturesEditor(uint8_t ImportMode, uint8_t RecordMacro);

} // namespace dialogs
