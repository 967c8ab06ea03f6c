#pragma once
// "PCB Report Options...": what the engine's sales quote report holds, kept in [PcbQuote].
// Its 30 settings are one table (key, control, caption, group, default); the controls are
// made from it and OK writes every key in the table's order, the disabled boxes included.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Control.h"
#include "platform/ui/packs/ThemedControls.h"

#include <vector>

namespace dialogs {

struct TQuoteOption;

class TPCBQuoteOptionsDlg : public TDorvelDialog {
public:
    TPCBQuoteOptionsDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    struct TBoundOption {
        const TQuoteOption* Option;
        ui::TControl* Control;
    };
    std::vector<TBoundOption> options;

    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {468, 328, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {549, 328, 75, 25}, ui::mrCancel);

    void AddOptionControls();
};

} // namespace dialogs
