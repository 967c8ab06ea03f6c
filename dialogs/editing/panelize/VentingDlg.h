#pragma once
// Venting: the pattern of thieving dots and the copper layers to vent. Every Top, Bottom,
// Internal and plane layer is offered and selected, save the vent border layer itself. On OK
// the layer flags (indexed by layer number) and the pattern go to the caller; the pattern's
// own settings are written by the fill pattern dialog only.
#include "dialogs/editing/panelize/PatternUserDlg.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace dialogs {

inline constexpr size_t kLayerFlagCount = 501;

class TVentingDlg : public TPatternUserDlg {
public:
    TVentingDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const std::array<int32_t, kLayerFlagCount>& LayerFlags() const { return layerFlags; }

private:
    std::array<int32_t, kLayerFlagCount> layerFlags{};

    ui::packs::TTeThemeGroupBox* LayersGrp =
        add<ui::packs::TTeThemeGroupBox>("LayersGrp", {140, 8, 220, 160});
    ui::packs::TTeListBox* LayersLBox =
        LayersGrp->add<ui::packs::TTeListBox>("LayersLBox", {10, 18, 200, 134});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {204, 176, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {285, 176, 75, 25}, ui::mrCancel);

    void ListVentedLayers();
};

// The layers venting applies to, with their names: those the engine offers (layer 0 to 500)
// of a copper or plane type, save the vent border layer.
std::vector<std::pair<int32_t, std::string>> VentedLayers(int32_t Document);

} // namespace dialogs
