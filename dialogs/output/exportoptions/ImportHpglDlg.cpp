/*
 * Shows the stored HPGL import options and writes them back to the settings file on OK; nothing is
 * returned to a caller directly. The pen choice is saved as a number and the width as text.
 */
#include "dialogs/output/exportoptions/ImportHpglDlg.h"

#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "HPGLLOAD";
constexpr int32_t kSizeKind = 11;
// These numbers are what the PEN entry holds, so changing them would alter the meaning of settings
// already stored.
enum TPenSeparation : int32_t { kByLayers = 0, kByApertures = 1, kNoSeparation = 2 };

} // namespace

TImportHpglDlg::TImportHpglDlg() {
    SetCaption("Import HPGL / HPGL2");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(176);
    SetClientHeight(177);
    PenGrp->SetCaption("Pen Separation");
    LayersRb->SetCaption("Use &Layers");
    AperturesRb->SetCaption("Use &Apertures");
    NoneRb->SetCaption("&None");
    SizeLbl->SetCaption("Pen Width");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TImportHpglDlg::SetState_AllControls() {
    const int32_t pen = SettingsFile().ReadInteger(kSection, "PEN", kNoSeparation);
    LayersRb->SetChecked(pen == kByLayers);
    AperturesRb->SetChecked(pen == kByApertures);
    // Any number other than 0 or 1 shows as None, so exactly one button is checked; a stored 7 is
    // saved as 2.
    NoneRb->SetChecked(pen != kByLayers && pen != kByApertures);
    SizeEdt->SetText(SettingsFile().ReadString(kSection, "SIZE", "0.010"));
    numbers.Add(SizeEdt, kSizeKind);
    return true;
}

bool TImportHpglDlg::GetState_AllControls() {
    const int32_t pen = LayersRb->Checked()      ? kByLayers
                        : AperturesRb->Checked() ? kByApertures
                                                 : kNoSeparation;
    SettingsFile().WriteInteger(kSection, "PEN", pen);
    // Saved as typed, so "0.010" keeps its last zero.
    SettingsFile().WriteString(kSection, "SIZE", SizeEdt->Text());
    return true;
}

} // namespace dialogs
