#pragma once
// The layer draw order: the named layers in the order the engine draws them (a layer drawn
// later covers the ones before), read from the top or from the bottom of the list, rearranged
// by drag and drop, with the current layer optionally drawn last. On OK every layer 1 to 500
// gets a position: the listed ones 1 to k in list order, the others k+1 upwards by number.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/layers/LayerTypes.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"

#include <array>
#include <string>
#include <vector>

namespace dialogs {

inline constexpr const char* kPrefGeneralSection = "PrefGeneral";

class TLayersSortDlg : public TDorvelDialog {
public:
    TLayersSortDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t document = 0;
    int32_t currentLayer = 0;
    bool currentLast = true;
    int32_t direction = 0; // 0 top to bottom, 1 bottom to top
    // The current layer stays pinned at the drawn-last end: decided once, when the dialog opens.
    bool currentApart = false;
    std::array<int32_t, kLayerFlagCount> positions{};
    std::vector<std::string> rowTexts;
    std::vector<std::string> rowTypes;

    ui::packs::TTeThemeGroupBox* DrawFromGrp =
        add<ui::packs::TTeThemeGroupBox>("DrawFromGrp", {8, 8, 150, 64});
    ui::packs::TTeRadioButton* TopToBottomRB =
        DrawFromGrp->add<ui::packs::TTeRadioButton>("TopToBottomRB", {10, 18, 130, 17});
    ui::packs::TTeRadioButton* BottomToTopRB =
        DrawFromGrp->add<ui::packs::TTeRadioButton>("BottomToTopRB", {10, 40, 130, 17});
    ui::packs::TTeThemeGroupBox* CurrentLayerGrp =
        add<ui::packs::TTeThemeGroupBox>("CurrentLayerGrp", {166, 8, 170, 64});
    ui::packs::TTeThemeCheckBox* CurrentLastCB =
        CurrentLayerGrp->add<ui::packs::TTeThemeCheckBox>("CurrentLastCB", {10, 28, 150, 17});
    ui::packs::TdxTreeList* LayersTList = add<ui::packs::TdxTreeList>("LayersTList", {8, 80, 328, 300});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {180, 390, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {261, 390, 75, 25}, ui::mrCancel);

    bool TopToBottom() const { return direction == 0; }
    std::string LayerName(int32_t layer) const;
    std::string LayerType(int32_t layer) const;
    void BuildRows();
    void AddPositionRow(int32_t position);
    void AddRow(int32_t layer, const std::string& name);
    void ShowRows();
    bool MayDrag(const ui::packs::TdxTreeListNode* source, const ui::packs::TdxTreeListNode* target) const;
    void MoveRow(ui::packs::TdxTreeListNode* source, ui::packs::TdxTreeListNode* target);
    void StorePositions();
};

// 1 when the user confirmed and the order was written, else 0.
int32_t RunLayersSortDialog();

} // namespace dialogs
