/*
 * Asks for a layer range text and keeps it for the caller to read after the run. Each edit
 * rechecks the characters and switches OK accordingly, so GetState_AllControls can take the text
 * over without a check of its own.
 */
#include "dialogs/editing/layertools/KillLayersDlg.h"

#include "camdata/QuillonUtils.h"
#include "dialogs/editing/layertools/LayerRangeText.h"

namespace dialogs {
namespace {
constexpr const char* kOnCaption = "Set Layers ON";
constexpr const char* kOffCaption = "Set Layers OFF";
constexpr const char* kRangeHelp = "Enter numbers and/or ranges separated by commas.\r\n"
                                   "For example:  1,3,5-12\r\n"
                                   "Exclude  =  !   For example:   !10,!30-50\r\n"
                                   "ALL  =  Blank";
} // namespace

TKillLayersDlg::TKillLayersDlg(bool On) {
    SetCaption(On ? kOnCaption : kOffCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(286);
    SetClientHeight(169);
    // With automatic sizing off, the label keeps its fixed bounds above the edit box whatever the
    // length of the help text.
    RangeLbl->SetAutoSize(false);
    RangeLbl->SetCaption(kRangeHelp);
    RangeEdt->SetMaxLength(int32_t(kShortTextLimit));
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    RangeEdt->OnChange = [this](ui::TObject*) { OKBtn->SetEnabled(LayerRangeTextValid(RangeEdt->Text())); };
}

bool TKillLayersDlg::SetState_AllControls() {
    // An empty text is valid and stands for all layers.
    RangeEdt->SetText("");
    return true;
}

bool TKillLayersDlg::GetState_AllControls() {
    range = RangeEdt->Text();
    return true;
}

} // namespace dialogs
