#pragma once
// The engine's selection filter: a D-code range, a layer range and flashes, traces or both.
// The engine's earlier ranges for the current view are offered in the combos; OK stays
// disabled while either typed range holds a character a range cannot have.
#include "camdata/StringsList.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>
#include <string>

namespace dialogs {

// Mode of the filter: 0 flashes and traces, 1 flashes only, 2 traces only.
struct TSelectFilter {
    int32_t Mode = 0;
    std::string DcodeRange, LayerRange;
};

class TSelectFilterDlg : public TDorvelDialog {
public:
    explicit TSelectFilterDlg(TSelectFilter Given);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;
    const TSelectFilter& Filter() const { return filter; }

private:
    TSelectFilter filter;
    TCAMNewStringsList dcodeRanges, layerRanges;
    bool dcodeValid = true, layerValid = true;

    ui::TLabel* HelpLbl = add<ui::TLabel>("HelpLbl", {8, 8, 300, 56});
    ui::TLabel* DcodeLbl = add<ui::TLabel>("DcodeLbl", {8, 76, 60, 13});
    TXPComboBox* DcodeCbx = add<TXPComboBox>("DcodeCbx", {70, 72, 238, 21});
    ui::TLabel* LayerLbl = add<ui::TLabel>("LayerLbl", {8, 104, 60, 13});
    TXPComboBox* LayerCbx = add<TXPComboBox>("LayerCbx", {70, 100, 238, 21});
    ui::packs::TTeThemeGroupBox* FilterGrp = add<ui::packs::TTeThemeGroupBox>("FilterGrp", {8, 130, 300, 90});
    ui::packs::TTeRadioButton* BothRadioBtn =
        FilterGrp->add<ui::packs::TTeRadioButton>("BothRadioBtn", {10, 18, 200, 17});
    ui::packs::TTeRadioButton* FlashRadioBtn =
        FilterGrp->add<ui::packs::TTeRadioButton>("FlashRadioBtn", {10, 42, 200, 17});
    ui::packs::TTeRadioButton* TraceRadioBtn =
        FilterGrp->add<ui::packs::TTeRadioButton>("TraceRadioBtn", {10, 66, 200, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, 230, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {233, 230, 75, 25}, ui::mrCancel);

    void DcodeCbxChange();
    void LayerCbxChange();
    void UpdateOk();
};

} // namespace dialogs
