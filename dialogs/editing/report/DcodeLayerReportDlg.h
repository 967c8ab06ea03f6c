#pragma once
// Statistics of the current document for a chosen set of layers (all, those switched on, or
// one): the D-codes used with their shape, size, flashes and draws, and per layer its image
// size, flashes and draws. Edits nothing. "Save..." writes the statistics as the report file
// in the engine's root folder (DcodeLayerReportFile.h) and has the plug-in open it.
#include "camdata/ApertureList.h"
#include "camdata/BeamData.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/report/DcodeLayerCounts.h"
#include "dialogs/editing/report/DcodeLayerReportFile.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

inline constexpr size_t kLayerOffFlagCount = 1001; // by layer number; 1 to 500 are read

class TDcodeLayerReportDlg : public TDorvelDialog {
public:
    explicit TDcodeLayerReportDlg(const int32_t* LayerOffFlags);

    bool SetState_AllControls() override;

    void LayerCbxChange();
    void SaveBtnClick();

private:
    TCAMApertureList apertures{kReportDcodeCount - 1};
    int32_t document;
    bool metric;
    TBeamData beam{document, 0};
    double scale;      // aperture sizes (1/10000 inch) to inches or millimetres
    double imageScale; // image rectangles (mils) to inches or millimetres
    std::array<int32_t, kLayerOffFlagCount> layerOff{};
    std::vector<int32_t> entryLayers; // the layer of each combo entry after the first two
    TDcodeLayerCounts counts;
    bool filling = false;

    TXPComboBox* teLayerCbx = add<TXPComboBox>("teLayerCbx", {8, 8, 220, 21});
    ui::packs::TdxTreeList* dxDcodeTList = add<ui::packs::TdxTreeList>("dxDcodeTList", {8, 36, 460, 200});
    ui::packs::TdxTreeList* dxLayerTList = add<ui::packs::TdxTreeList>("dxLayerTList", {8, 244, 460, 160});
    ui::packs::TTeButton* SaveBtn = add<ui::packs::TTeButton>("SaveBtn", {312, 412, 75, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {393, 412, 75, 25}, ui::mrOk);

    void SelectLayers();
    bool CountPrimitives();
    void FillDcodeList();
    void FillLayerList();
    void AddLayerRow(const std::string& name, const std::array<int32_t, 4>& rect,
                     TDcodeLayerCounts::TFlashesDraws layerCounts);
    TDcodeLayerReport Report(const std::string& fileName) const;
};

} // namespace dialogs
