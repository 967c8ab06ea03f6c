#pragma once
// Switches many layers on or off at once: asks for a layer range text, enables OK only while
// its characters are valid (LayerRangeText.h) and hands it back unchanged on OK.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TKillLayersDlg : public TDorvelDialog {
public:
    explicit TKillLayersDlg(bool On);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // The entered text, after OK.
    const std::string& Range() const { return range; }

private:
    std::string range;

    ui::packs::TTeThemeGroupBox* RangeGrp = add<ui::packs::TTeThemeGroupBox>("RangeGrp", {8, 8, 270, 120});
    ui::TLabel* RangeLbl = RangeGrp->add<ui::TLabel>("RangeLbl", {10, 18, 250, 60});
    ui::packs::TTeEdit* RangeEdt = RangeGrp->add<ui::packs::TTeEdit>("RangeEdt", {10, 88, 250, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {122, 136, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {203, 136, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
