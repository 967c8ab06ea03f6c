/*
 * Runs the behaviour common to the flash conversion dialogs, with captions, settings keys,
 * defaults and limits taken from a description the derived dialog passes in. Loading fills the
 * controls from that description's settings section, and storing writes them back to it. Each edit
 * of a size or the tolerance rechecks that one field, records the outcome in its flag and then
 * recomputes whether OK is enabled from all the flags.
 */
#include "dialogs/editing/tools/FlashConversionDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/NumberEditValidation.h"

#include <string>

namespace dialogs {
namespace {

constexpr int32_t kToleranceKind = 1;
constexpr const char* kDeleteKey = "Delete";
constexpr const char* kLayerKey = "Layer";
constexpr const char* kToleranceKey = "Tol";
constexpr const char* kToleranceDefault = "0.002";

// A size's check may lower its kind's upper bound; the shared bound is put back at once.
bool SizeInvalid(const std::string& text, const TFlashConversionSize& size) {
    // A reference into the shared table, so lowering the bound affects the check below. With a
    // Maximum of 50, a kind that allows up to 100 is checked against 50, and "75" is refused. A
    // Maximum above the kind's own bound changes nothing.
    TNumberKindRange& range = NumberKindRanges()[size.Kind];
    const TNumberKindRange kept = range;
    if (size.Maximum < range.Maximum) range.Maximum = size.Maximum;
    const bool invalid = NumberTextInvalid(text, size.Kind);
    range = kept;
    return invalid;
}

void FillSizeCombo(TXPComboBox& combo, const TFlashConversionSize& size) {
    for (const char* item : size.Items) combo.Items().Add(item);
}

} // namespace

// Only a reference to the description is kept, so it must outlive the dialog; a temporary would
// not do.
TFlashConversionDlg::TFlashConversionDlg(const TFlashConversionKind& Kind) : kind(Kind) {
    SetCaption(kind.Caption);
    SetBorderStyle(ui::bsDialog);
    SizeGrp->SetCaption(kind.GroupCaption);
    WidthLbl->SetCaption(kind.Width.Label);
    HeightLbl->SetCaption(kind.Height.Label);
    OtherGrp->SetCaption(" &Other ");
    LayerLbl->SetCaption(kind.LayerLabel);
    ToleranceLbl->SetCaption(kind.ToleranceLabel);
    DeleteChckBox->SetCaption("Delete &Old Objects");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    FillSizeCombo(*WidthCbx, kind.Width);
    FillSizeCombo(*HeightCbx, kind.Height);
    // A change of layer changes no size, so it checks none.
    WidthCbx->OnChange = [this](ui::TObject*) { CheckWidth(); };
    HeightCbx->OnChange = [this](ui::TObject*) { CheckHeight(); };
    ToleranceEdt->OnChange = [this](ui::TObject*) { CheckTolerance(); };
}

bool TFlashConversionDlg::SetState_AllControls() {
    for (std::string& item : LayerPickList()) LayerCbx->Items().Add(std::move(item));
    // The layer starts at the first item on each run; the stored layer is not read back.
    LayerCbx->SetItemIndex(0);
    const TSettingsFile& settings = SettingsFile();
    ToleranceEdt->SetText(settings.ReadString(kind.Section, kToleranceKey, kToleranceDefault));
    WidthCbx->SetText(settings.ReadString(kind.Section, kind.Width.Key, kind.Width.Default));
    HeightCbx->SetText(settings.ReadString(kind.Section, kind.Height.Key, kind.Height.Default));
    // With nothing stored, the old objects are marked for deletion.
    deleteOld = settings.ReadInteger(kind.Section, kDeleteKey, 1);
    DeleteChckBox->SetChecked(deleteOld != 0);
    return true;
}

bool TFlashConversionDlg::GetState_AllControls() {
    // The number is taken from the text of the chosen item and is what Layer() returns afterwards;
    // before this call Layer() gives 0.
    layer = LayerFromPickItem(LayerCbx->Text());
    deleteOld = DeleteChckBox->Checked() ? 1 : 0;
    TSettingsFile& settings = SettingsFile();
    settings.WriteInteger(kind.Section, kDeleteKey, deleteOld);
    settings.WriteInteger(kind.Section, kLayerKey, layer);
    settings.WriteString(kind.Section, kToleranceKey, ToleranceEdt->Text());
    settings.WriteString(kind.Section, kind.Height.Key, HeightCbx->Text());
    settings.WriteString(kind.Section, kind.Width.Key, WidthCbx->Text());
    return true;
}

// Updates only its own flag; the other two keep their last outcome, so one valid field cannot hide
// another that is still refused.
void TFlashConversionDlg::CheckWidth() {
    widthInvalid = SizeInvalid(WidthCbx->Text(), kind.Width);
    UpdateOK();
}

void TFlashConversionDlg::CheckHeight() {
    heightInvalid = SizeInvalid(HeightCbx->Text(), kind.Height);
    UpdateOK();
}

void TFlashConversionDlg::CheckTolerance() {
    toleranceInvalid = NumberTextInvalid(ToleranceEdt->Text(), kToleranceKind);
    UpdateOK();
}

void TFlashConversionDlg::UpdateOK() {
    // Judged on both texts each time, so mending either size lifts the refusal.
    const bool bothZero = kind.BothZeroRefused && WidthCbx->Text() == "0" && HeightCbx->Text() == "0";
    OKBtn->SetEnabled(!widthInvalid && !heightInvalid && !toleranceInvalid && !bothZero);
}

} // namespace dialogs
