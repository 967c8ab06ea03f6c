#pragma once
// The physical order of the layers: beside each layer's logical (loading) place its place in
// the stack-up, chosen from 1 to N. It is written only when every layer has a place and no two
// share one; otherwise the dialog says so and writes nothing.
#include "camdata/LayersOrder.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

class TLayersOrderDlg : public TDorvelDialog {
public:
    TLayersOrderDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t document = 0;
    TLayersOrder order;
    bool allNumbers = true;
    bool duplicates = false;
    std::vector<std::string> places;

    ui::packs::TAdvStringGrid* OrderGrid = add<ui::packs::TAdvStringGrid>("OrderGrid", {8, 8, 440, 300});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {292, 316, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {373, 316, 75, 25}, ui::mrCancel);

    void SetUpGrid();
    void UpdateOKButton();
};

} // namespace dialogs
