#include "dialogs/editing/selection/SpreadDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "Spread";
constexpr int32_t kSizeKind = 3;
// Twice the size per side, in 1/10000 inch: the growth across both sides.
constexpr double kAcrossBothSides = 20000;

} // namespace

TSpreadDlg::TSpreadDlg() {
    SetCaption("Spread/Reduce Size");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(324);
    SetClientHeight(137);
    // Two lines: the label keeps its width and takes the height of its lines.
    SizeLbl->SetWordWrap(true);
    SizeLbl->SetCaption(
        std::string(document.UnitsCode != 0 ? "Size(mm.): (per side)" : "Size(in.): (per side)") +
        "\n(Use (-) value for Reduction)");
    LayerLbl->SetCaption("Layer");
    DeleteOldObjChckBox->SetCaption("&Delete Old Objects");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TSpreadDlg::SetState_AllControls() {
    for (const std::string& item : LayerPickList()) LayerCbx->Items().Add(item);
    LayerCbx->SetItemIndex(0);
    DeleteOldObjChckBox->SetChecked(SettingsFile().ReadInteger(kSection, "Delete", 1) != 0);
    SpreadEdt->SetText(SettingsFile().ReadString(kSection, "Size", "0.000"));
    size = FloatFromText(SpreadEdt->Text());
    SpreadEdt->OnChange = [this](ui::TObject*) { SpreadEdtChange(); };
    return true;
}

bool TSpreadDlg::GetState_AllControls() {
    values.Layer = LayerFromPickItem(LayerCbx->Text());
    values.Delete = DeleteOldObjChckBox->Checked() ? 1 : 0;
    SettingsFile().WriteInteger(kSection, "Delete", values.Delete);
    SettingsFile().WriteString(kSection, "Size", SpreadEdt->Text());
    // Millimetres whenever the label says so, not only for code 1.
    values.Size = ToInches(size, document.UnitsCode != 0) * kAcrossBothSides;
    return true;
}

// A size of 0 would leave the objects as they are, so it cannot be confirmed.
void TSpreadDlg::SpreadEdtChange() {
    if (ValidateNumberEdit(SpreadEdt->Text(), kSizeKind, false, OKBtn)) return;
    const double typed = NumberEditValue(SpreadEdt->Text());
    if (typed != 0) size = typed;
    OKBtn->SetEnabled(typed != 0);
}

} // namespace dialogs
