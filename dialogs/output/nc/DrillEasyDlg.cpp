/*
 * Fills a layer list, shows a one-line summary of the number format and stores both choices on OK.
 * The format lives in the settings object: it is loaded from the section when the dialog opens,
 * handed to the units dialog for changes, and saved by GetState_AllControls.
 */
#include "dialogs/output/nc/DrillEasyDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/library/GerbSettingsDlg.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "DrillExport";
constexpr int32_t kSummaryLimit = 255;

} // namespace

TDrillEasyDlg::TDrillEasyDlg() {
    SetCaption("Export Drill Data");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(262);
    SetClientHeight(216);
    LayerGrpBox->SetCaption(" &Select Layer ");
    UnitsGrpBox->SetCaption(" &Units ");
    UnitsLbl->SetAlignment(ui::taRightJustify);
    UnitsLbl->SetCaption("3.4 Leading Abs Inch");
    UnitsBtn->SetCaption("&Units...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    LayerCbx->OnChange = [this](ui::TObject*) { LayerCbxChange(); };
    UnitsBtn->OnClick = [this](ui::TObject*) { UnitsBtnClick(); };
}

bool TDrillEasyDlg::SetState_AllControls() {
    LayerCbx->Items().Clear();
    // The blank first item stands for no choice. It is selected at the start, so the user has to
    // pick a layer on purpose.
    LayerCbx->Items().Add("");
    for (const std::string& item : EngineLayerItems()) LayerCbx->Items().Add(item);
    LayerCbx->SetItemIndex(0);
    // Called directly so that OK starts out disabled, whether or not setting the index reports a
    // change.
    LayerCbxChange();
    settings->LoadFromIni(kSection);
    std::string summary;
    GerbSettingsSummary(*settings, true, summary);
    UnitsLbl->SetCaption(summary);
    return true;
}

void TDrillEasyDlg::LayerCbxChange() {
    OKBtn->SetEnabled(!LayerCbx->Text().empty());
}

void TDrillEasyDlg::UnitsBtnClick() {
    std::string summary;
    // Only a result of 1 replaces the caption; after any other result the label keeps the earlier
    // summary.
    if (RunGerbSettingsDialog("NC Drill Export Settings", *settings, summary, kSummaryLimit, true) == 1)
        UnitsLbl->SetCaption(summary);
}

bool TDrillEasyDlg::GetState_AllControls() {
    // The item text, cut to kShortTextLimit, is turned back into a layer number; the list position
    // is not used.
    layer = LayerFromPickItem(LayerCbx->Text().substr(0, kShortTextLimit));
    settings->SaveToIni(kSection);
    SettingsFile().WriteInteger(kSection, "Layer", layer);
    return true;
}

} // namespace dialogs
