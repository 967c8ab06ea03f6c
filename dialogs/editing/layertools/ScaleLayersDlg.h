#pragma once
// "Scale Layers": an X and a Y percentage per named layer, handed back as factors
// (percentage / 100) at the layers' indices of the caller's two arrays of 501 doubles;
// indices of layers not listed are left alone.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>
#include <vector>

namespace dialogs {

inline constexpr size_t kLayerFactorCount = 501;

class TScaleLayersDlg : public TDorvelDialog {
public:
    TScaleLayersDlg(double* XFactors, double* YFactors);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t document = 0;
    double* xFactors;
    double* yFactors;
    std::vector<int32_t> rowLayers; // the layer of each data row

    ui::packs::TAdvStringGrid* ScaleGrid = add<ui::packs::TAdvStringGrid>("ScaleGrid", {8, 8, 330, 300});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {182, 316, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {263, 316, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
