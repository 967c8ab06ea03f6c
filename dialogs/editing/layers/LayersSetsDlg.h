#pragma once
// The layer sets of the document: per set its name, the drill layer assigned to it and the
// signal and plane layers it spans. OK is possible only while every row is complete or empty;
// on OK the rows replace the engine's sets and the engine adjusts its drills to them.
#include "camdata/LayersOrder.h"
#include "camdata/LayersSets.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

class TLayersSetsDlg : public TDorvelDialog {
public:
    TLayersSetsDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t document = 0;
    TLayersSets sets;
    TLayersOrder order;
    std::vector<std::string> drillLayers;
    std::vector<std::string> setLayers;

    ui::packs::TAdvStringGrid* SetsGrid = add<ui::packs::TAdvStringGrid>("SetsGrid", {8, 8, 560, 240});
    ui::packs::TTeButton* InsertBtn = add<ui::packs::TTeButton>("InsertBtn", {8, 256, 130, 25});
    ui::packs::TTeButton* DeleteBtn = add<ui::packs::TTeButton>("DeleteBtn", {146, 256, 130, 25});
    ui::packs::TTeButton* SelectBtn = add<ui::packs::TTeButton>("SelectBtn", {284, 256, 130, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {412, 294, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {493, 294, 75, 25}, ui::mrCancel);

    void ReadChoices();
    void SetUpGrid();
    void NumberRow(int32_t row);
    bool RowComplete(int32_t row) const;
    bool RowEmpty(int32_t row) const;
    bool MayChoose(int32_t row) const;
    void UpdateOKButton();
    void ChooseLayers();
    void ValidateName(int32_t row, std::string& value, bool& valid);
};

} // namespace dialogs
