#pragma once
// The options of a DXF/DWG export: the layers to write (every layer the engine names, all
// selected at first), the trace style and text explosion kept in [GerberDXFOut], and the
// D-code filter typed as a list. The layer flags and the filter go back to the caller on OK.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr int32_t kDXFLayerFlagCount = 501; // by layer number 0 to 500

class TDXFExportDlg : public TDorvelDialog {
public:
    explicit TDXFExportDlg(const int32_t* DCodeFilter);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    const std::vector<int32_t>& LayerFlags() const { return layerFlags; }
    const std::vector<int32_t>& DCodeFilter() const { return dcodeFilter; }

private:
    std::vector<int32_t> layerFlags;
    std::vector<int32_t> dcodeFilter;

    ui::TLabel* LayersLbl = add<ui::TLabel>("LayersLbl", {8, 8, 220, 13});
    ui::packs::TTeListBox* LayersLB = add<ui::packs::TTeListBox>("LayersLB", {8, 24, 220, 240});
    ui::packs::TTeThemeGroupBox* TraceGrp = add<ui::packs::TTeThemeGroupBox>("TraceGrp", {236, 8, 180, 96});
    ui::packs::TTeRadioButton* ZeroWidthRb =
        TraceGrp->add<ui::packs::TTeRadioButton>("ZeroWidthRb", {10, 20, 160, 17});
    ui::packs::TTeRadioButton* FilledNoCapsRb =
        TraceGrp->add<ui::packs::TTeRadioButton>("FilledNoCapsRb", {10, 44, 160, 17});
    ui::packs::TTeRadioButton* FilledCapsRb =
        TraceGrp->add<ui::packs::TTeRadioButton>("FilledCapsRb", {10, 68, 160, 17});
    ui::packs::TTeThemeCheckBox* ExplodeChk =
        add<ui::packs::TTeThemeCheckBox>("ExplodeChk", {236, 112, 180, 17});
    ui::TLabel* DcodeFilterLbl = add<ui::TLabel>("DcodeFilterLbl", {236, 140, 180, 13});
    ui::packs::TTeEdit* DcodeFilterEdt = add<ui::packs::TTeEdit>("DcodeFilterEdt", {236, 156, 180, 21});
    ui::packs::TTeButton* SaveBtn = add<ui::packs::TTeButton>("SaveBtn", {260, 240, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {341, 240, 75, 25}, ui::mrCancel);

    void DcodeFilterExit();
};

// The layer number at the head of a layer item ("L12: name"), or -1 when it has none.
int32_t DXFItemLayer(std::string_view Text);

} // namespace dialogs
