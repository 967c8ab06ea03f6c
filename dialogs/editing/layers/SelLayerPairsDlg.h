#pragma once
// The layers of one layer set: a multi-select list of the caller's layer names, opened at a
// screen position, with the chosen names as a comma-separated selection (at most 255
// characters). It has no close box.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

inline constexpr size_t kSelectionLimit = 255;

class TSelLayerPairsDlg : public TDorvelDialog {
public:
    TSelLayerPairsDlg(int32_t Left, int32_t Top, const std::vector<std::string>& LayerNames,
                      std::string Selection);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;
    ui::TBorderIcons GetBorderIcons() const override { return 0; }

    const std::string& Selection() const { return selection; }

private:
    int32_t left;
    int32_t top;
    const std::vector<std::string>& layerNames;
    std::string selection;
    bool selectAllNext = true;

    ui::packs::TTeListBox* LayersLB = add<ui::packs::TTeListBox>("LayersLB", {8, 8, 200, 220});
    ui::packs::TTeButton* SelectAllBtn = add<ui::packs::TTeButton>("SelectAllBtn", {8, 236, 75, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {52, 270, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {133, 270, 75, 25}, ui::mrCancel);

    void ShowNextCaption();
    void SelectAllClick();
};

// Opens the choice at (Left, Top); on OK the new selection, cut to MaxLength (and to 255), is
// in Selection and the answer is 1; else 0 with Selection untouched.
int32_t RunSelLayerPairsDialog(int32_t Left, int32_t Top, const std::vector<std::string>& LayerNames,
                               std::string& Selection, int32_t MaxLength);

} // namespace dialogs
