/*
 * Lets the user choose how polylines are joined and keeps the choices in the settings. The
 * constructor fetches the document and its units, SetState_AllControls loads the stored choices,
 * and GetState_AllControls stores them and fills the values for the caller. The tolerance exists
 * twice: as the combo's text, which is what gets stored, and as a number updated on each accepted
 * change, which is what gets converted.
 */
#include "dialogs/editing/selection/PolylineProDlg.h"

#include "binding/CAMApi.h"
#include "camdata/GlobalDocumentData.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/selection/ToolDocument.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "PolyPRO";
constexpr int32_t kToleranceKind = 1;
constexpr const char* kTolerances[] = {"0.0001", "0.001", "0.002", "0.005", "0.010"};

} // namespace

TPolylineProDlg::TPolylineProDlg() {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    TGlobalDocumentData data;
    // The transfer is what fills data, so UnitsCode can only be read after it.
    data.Transfer(kEngineFills);
    unitsCode = data.UnitsCode;
    SetCaption("Join & Fix Polylines");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(332);
    SetClientHeight(169);
    JoinGrp->SetCaption(" Join Method ");
    FuzzyRadioBtn->SetCaption("&Fuzzy");
    IntersectRadioBtn->SetCaption("&Intersection");
    ToleranceLbl->SetCaption("Tolerance:");
    DisplayErrChckBox->SetCaption("Display &Open Boundary Marker(s)");
    FillChckBox->SetCaption("&Fill Closed Boundary(s)");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    ToleranceCbx->SetStyle(ui::csDropDown);
    for (const char* item : kTolerances) ToleranceCbx->Items().Add(item);
}

bool TPolylineProDlg::SetState_AllControls() {
    const TSettingsFile& settings = SettingsFile();
    const std::string stored = settings.ReadString(kSection, "Tol", "0.002");
    // Texts are compared, not numbers: "0.002" selects index 2, and the first item stands when no
    // text is equal.
    int32_t index = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kTolerances)); ++i)
        if (stored == kTolerances[i]) index = i;
    ToleranceCbx->SetItemIndex(index);
    // Taken here because the change handler is not bound yet; without it an untouched combo would
    // leave the tolerance at 0.
    tolerance = FloatFromText(ToleranceCbx->Text());
    // Any stored value other than 0 means intersection.
    if (settings.ReadInteger(kSection, "Join", 1) == 0)
        FuzzyRadioBtn->SetChecked(true);
    else
        IntersectRadioBtn->SetChecked(true);
    DisplayErrChckBox->SetChecked(settings.ReadInteger(kSection, "DisplayErr", 1) != 0);
    FillChckBox->SetChecked(settings.ReadInteger(kSection, "Fcb", 0) != 0);
    ToleranceCbx->OnChange = [this](ui::TObject*) { ToleranceCbxChange(); };
    return true;
}

bool TPolylineProDlg::GetState_AllControls() {
    values.Join = FuzzyRadioBtn->Checked() ? 0 : 1;
    values.Display = DisplayErrChckBox->Checked() ? 1 : 0;
    values.Fill = FillChckBox->Checked() ? 1 : 0;
    TSettingsFile& settings = SettingsFile();
    settings.WriteInteger(kSection, "DisplayErr", values.Display);
    settings.WriteInteger(kSection, "Fcb", values.Fill);
    settings.WriteInteger(kSection, "Join", values.Join);
    settings.WriteString(kSection, "Tol", ToleranceCbx->Text());
    // The caller gets millionths of an inch whatever the document's units: 0.002 inch gives 2000.
    values.Tolerance = ToInches(tolerance, unitsCode > 0) * 1e6;
    values.NewLayer = CAMApi::CAMAPI_QueryDocumentData_FindEmptyLayer(document, 1);
    return true;
}

// The number is taken over only when the check answers false; otherwise tolerance keeps its
// previous value.
void TPolylineProDlg::ToleranceCbxChange() {
    if (!ValidateNumberEdit(ToleranceCbx->Text(), kToleranceKind, false, OKBtn))
        tolerance = NumberEditValue(ToleranceCbx->Text());
}

} // namespace dialogs
