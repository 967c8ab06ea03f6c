#pragma once
// The layers table: name, type, draw and flash colour, on, lock and delete of every named
// layer of the current document. Storing (OK, Apply, Compress, View Layer Order) writes the
// rows straight into the engine and deletes the marked layers; the caller's flag arrays come
// back only after a successful OK.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/layers/LayerTypes.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>

namespace dialogs {

class TLayersTableDlg : public TDorvelDialog {
public:
    using TLayerFlags = std::array<int32_t, kLayerFlagCount>;
    using TLockFlags = std::array<int32_t, kLockFlagCount>;

    TLayersTableDlg(const int32_t* OffFlags, const int32_t* LockFlags, const int32_t* ClearFlags);

    bool SetState_AllControls() override;
    // OK has stored the rows already.
    bool GetState_AllControls() override { return true; }

    // The flags as the dialog holds them now, whole.
    const TLayerFlags& OffFlags() const { return offFlags; }
    const TLockFlags& LockFlags() const { return lockFlags; }
    const TLayerFlags& ClearFlags() const { return clearFlags; }
    // A signal or plane type was changed by some store of this run.
    uint8_t Changed() const { return changed; }

private:
    struct TColorPair {
        int32_t Draw = 0;
        int32_t Flash = 0;
    };

    int32_t document = 0;
    std::array<TColorPair, kLockFlagCount> colors{};
    TLayerFlags offFlags{};
    TLockFlags lockFlags{};
    TLockFlags deleteMarks{};
    TLayerFlags clearFlags{};
    uint8_t changed = 0;

    ui::packs::TAdvStringGrid* LayersGrid = add<ui::packs::TAdvStringGrid>("LayersGrid", {8, 8, 560, 330});
    ui::packs::TTeButton* ViewOrderBtn = add<ui::packs::TTeButton>("ViewOrderBtn", {8, 346, 130, 25});
    ui::packs::TTeButton* ApplyBtn = add<ui::packs::TTeButton>("ApplyBtn", {146, 346, 75, 25});
    ui::packs::TTeButton* CompressBtn = add<ui::packs::TTeButton>("CompressBtn", {229, 346, 75, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {412, 384, 75, 25});
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {493, 384, 75, 25}, ui::mrCancel);

    void SetUpGrid();
    void Load();
    void LoadLayer(int32_t layer, const std::string& name, int32_t& row);
    bool Store();
    bool NamesAreUnique() const;
    bool ConfirmDeletions() const;
    void StoreRow(int32_t row);
    void DeleteMarkedLayers();
    int32_t RowLayer(int32_t row) const;
    bool IsDataRow(int32_t row) const { return row >= 1 && RowLayer(row) > 0; }
    void UpdateOKButton(int32_t editedRow = -1, const std::string& editedType = {});
    void PickColor(int32_t col, int32_t row);
    void HeaderClick(int32_t col);
    void BoxChanged(int32_t col, int32_t row, bool checked);
    void ValidateCell(int32_t col, int32_t row, std::string& value, bool& valid);
    void Compress();
};

// The export's work: 1 when the user confirmed and storing succeeded, with the arrays and the
// changed byte written; else 0 with none of them touched.
int32_t RunLayersTableDialog(int32_t* OffFlags, int32_t* LockFlags, int32_t* ClearFlags, uint8_t* Changed);

} // namespace dialogs
