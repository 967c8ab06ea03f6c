/*
 * Fills the milling dialog from the settings file and the current document, and turns the controls
 * back into the three public results. The constructor finds the tool to preselect,
 * SetState_AllControls needs that number to place the tool list, and GetState_AllControls keeps it
 * when the chosen text names no tool.
 */
#include "dialogs/output/nc/MillingDlg.h"

#include "dialogs/output/nc/NCToolEntries.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerPickList.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "Mill";
constexpr int32_t kSameLayerIndex = 0;
constexpr int32_t kNewLayerIndex = 1;

} // namespace

TMillingDlg::TMillingDlg() {
    // The member tools is already filled when this body starts. The current aperture is a D-code
    // less 10, so index 2 looks for the tool with D-code 12.
    ToolNumber = FindToolByDCode(*tools.MillList, tools.CurrentAperture + kDCodeOffset);
    SetCaption("Milling");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(320);
    SetClientHeight(259);
    LayerGrpBox->SetCaption(" Select &Layer");
    ToolGrpBox->SetCaption(" Select &Tool");
    DeleteChckBox->SetCaption("&Delete Old Objects");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TMillingDlg::SetState_AllControls() {
    DeleteOld = SettingsFile().ReadInteger(kSection, "Delete", 1);
    StoredLayerIndex = SettingsFile().ReadInteger(kSection, "Layer", 0);
    DeleteChckBox->SetChecked(DeleteOld != 0);
    for (const std::string& item : LayerPickList()) LayerCbx->Items().Add(item);
    LayerCbx->SetItemIndex(StoredLayerIndex);
    for (const std::string& entry : ToolEntries(*tools.MillList, tools.Divisor)) ToolCbx->Items().Add(entry);
    ToolCbx->SetItemIndex(ToolEntryPosition(*tools.MillList, ToolNumber));
    return true;
}

bool TMillingDlg::GetState_AllControls() {
    DeleteOld = DeleteChckBox->Checked() ? 1 : 0;
    const int32_t layerIndex = LayerCbx->ItemIndex();
    // Choosing a numbered layer leaves the remembered index as it was.
    if (layerIndex == kSameLayerIndex || layerIndex == kNewLayerIndex)
        SettingsFile().WriteInteger(kSection, "Layer", layerIndex);
    SettingsFile().WriteInteger(kSection, "Delete", DeleteOld);
    // No selection, index -1, counts as the same layer. From index 2 on the layer number comes
    // from the item's text, not from its position.
    if (layerIndex == kNewLayerIndex)
        TargetLayer = -1;
    else if (layerIndex <= kSameLayerIndex)
        TargetLayer = 0;
    else
        TargetLayer = LayerFromPickItem(LayerCbx->Text());
    ToolNumber = ChosenToolNumber(ToolCbx->Text(), ToolNumber);
    return true;
}

} // namespace dialogs
