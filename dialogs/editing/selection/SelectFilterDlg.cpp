/*
 * Edits a copy of the caller's selection filter, which Filter() hands out afterwards. The
 * constructor fetches the earlier ranges, SetState_AllControls offers them and shows the given
 * filter, and GetState_AllControls copies the controls back into it. Each combo has its own
 * validity flag: a change updates that flag, then UpdateOk combines both.
 */
#include "dialogs/editing/selection/SelectFilterDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "camdata/TransferDirection.h"
#include "dialogs/editing/selection/RangeText.h"
#include "platform/win/WinTypes.h"

#include <vector>

namespace dialogs {
namespace {

constexpr int32_t kInitialBound = 10;
constexpr uint8_t kDcodeRanges = 0, kLayerRanges = 1;
// One less than the buffer size, which leaves room for the terminating zero.
constexpr size_t kRangeLength = win::kTextBufferSize - 1;

int32_t CurrentView() {
    int32_t view = 0;
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    return view;
}

// Offers the earlier ranges and selects the one the caller brought (the first when none is).
void Offer(TXPComboBox& combo, const TCAMNewStringsList& ranges, const std::string& given) {
    std::vector<std::string> texts;
    for (const TListText& entry : ranges.List.Items) texts.emplace_back(entry.View());
    for (const std::string& text : texts) combo.Items().Add(text);
    // The items were added in the order of texts, so an index into texts also fits the combo.
    combo.SetItemIndex(IndexOfDCode(texts, given));
}

std::string RangeOf(const TXPComboBox& combo) {
    return combo.Text().substr(0, kRangeLength);
}

} // namespace

// layerRanges takes its view from dcodeRanges, so dcodeRanges must stay declared before it;
// members are initialised in declaration order.
TSelectFilterDlg::TSelectFilterDlg(TSelectFilter Given)
    : filter(std::move(Given)), dcodeRanges(kInitialBound, CurrentView(), kDcodeRanges),
      layerRanges(kInitialBound, dcodeRanges.Document, kLayerRanges) {
    SetCaption("Selection Filter");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(316);
    SetClientHeight(263);
    // Four lines: the label keeps its width and takes the height of its lines.
    HelpLbl->SetWordWrap(true);
    HelpLbl->SetCaption("Enter numbers and/or ranges separated by commas.\nFor example:  1,3,5-12\n"
                        "Exclude  =  !   For example:   !10,!30-50\nALL  =  Blank");
    DcodeLbl->SetCaption("Dcode");
    LayerLbl->SetCaption("Layer");
    FilterGrp->SetCaption(" Flash/Trace Filter ");
    // The doubled "&&" shows one ampersand; the single "&" marks the shortcut letter.
    BothRadioBtn->SetCaption("&Both Flash && Trace");
    FlashRadioBtn->SetCaption("&Flash Only");
    TraceRadioBtn->SetCaption("&Trace Only");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    DcodeCbx->SetStyle(ui::csDropDown);
    LayerCbx->SetStyle(ui::csDropDown);
    // Both lists must be filled before SetState_AllControls copies their items into the combos.
    dcodeRanges.Transfer(kEngineFills);
    layerRanges.Transfer(kEngineFills);
}

bool TSelectFilterDlg::SetState_AllControls() {
    Offer(*DcodeCbx, dcodeRanges, filter.DcodeRange);
    Offer(*LayerCbx, layerRanges, filter.LayerRange);
    // Any mode other than 0 and 1 shows as traces only, so a given 7 comes back as 2.
    if (filter.Mode == 0)
        BothRadioBtn->SetChecked(true);
    else if (filter.Mode == 1)
        FlashRadioBtn->SetChecked(true);
    else
        TraceRadioBtn->SetChecked(true);
    // Bound after filling: what the engine offered is not checked, only what the user changes.
    DcodeCbx->OnChange = [this](ui::TObject*) { DcodeCbxChange(); };
    LayerCbx->OnChange = [this](ui::TObject*) { LayerCbxChange(); };
    return true;
}

bool TSelectFilterDlg::GetState_AllControls() {
    filter.DcodeRange = RangeOf(*DcodeCbx);
    filter.LayerRange = RangeOf(*LayerCbx);
    filter.Mode = BothRadioBtn->Checked() ? 0 : FlashRadioBtn->Checked() ? 1 : 2;
    return true;
}

// The flag starts as true and is set only here, so a range the user leaves alone does not block
// OK.
void TSelectFilterDlg::DcodeCbxChange() {
    dcodeValid = IsValidRangeText(DcodeCbx->Text());
    UpdateOk();
}

void TSelectFilterDlg::LayerCbxChange() {
    layerValid = IsValidRangeText(LayerCbx->Text());
    UpdateOk();
}

void TSelectFilterDlg::UpdateOk() {
    // Both flags count: correcting one range must not enable OK while the other is still wrong.
    OKBtn->SetEnabled(dcodeValid && layerValid);
}

} // namespace dialogs
