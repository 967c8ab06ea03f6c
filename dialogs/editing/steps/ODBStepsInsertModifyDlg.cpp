/*
 * Edits one insert of a step, either a new one or an existing one read from the document. Both
 * setups prepare the step list, and modifying also loads the values; the values are then shown and
 * the OK button is updated. From there each edit is checked on its own and, when valid, stored in
 * the shared values, while a per-field flag array decides whether OK is available. Confirming
 * resolves the step name to a number and writes everything as insert text.
 */
#include "dialogs/editing/steps/ODBStepsInsertModifyDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/editing/steps/StepEntries.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <cmath>

namespace dialogs {
namespace {

constexpr int32_t kLengthKind = 3; // any 32-bit number, minus sign allowed
constexpr int32_t kCountKind = 4;  // 1 to 65
constexpr int32_t kRead = 1;
constexpr const char* kNoStepEntry = " ";
constexpr const char* kInvalidStep = "Invalid Step Name Selected.";
constexpr std::array kRotations = {"0", "90", "180", "270"};

} // namespace

TODBStepsInsertModifyDlg::TODBStepsInsertModifyDlg(bool Modify, int32_t ParentStep, int32_t InsertIndex)
    : modify(Modify), parentStep(ParentStep), insertIndex(InsertIndex) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption(modify ? "Modify Insert in ODB Step" : "Add Insert to ODB Step");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(316);
    SetClientHeight(239);
    StepGrp->SetCaption(" Step ");
    StepCbx->OnChange = [this](ui::TObject*) { UpdateOK(); };
    PlaceGrp->SetCaption(" Insert ");
    BaseLbl->SetCaption("Base Point");
    DistanceLbl->SetCaption("Distance");
    ArrayLbl->SetCaption("Columns/Rows");
    RotationLbl->SetCaption("Rotation");
    for (const char* rotation : kRotations) RotationCbx->Items().Add(rotation);
    RotationCbx->OnChange = [this](ui::TObject*) { values.Rotation = std::max(RotationCbx->ItemIndex(), 0); };
    MirrorChk->SetCaption("&Mirror");
    // Each handler captures its own field index, which selects both the flag and the value to
    // update.
    for (size_t field = 0; field < kFieldCount; ++field)
        Edits()[field]->OnChange = [this, field](ui::TObject*) { FieldChange(field); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TODBStepsInsertModifyDlg::SetState_AllControls() {
    modify ? SetUpModifying() : SetUpAdding();
    ShowValues();
    UpdateOK();
    return true;
}

void TODBStepsInsertModifyDlg::SetUpAdding() {
    StepCbx->Items().Add(kNoStepEntry);
    // The parent step is left out, so it cannot be chosen as an insert of itself.
    for (const TListedStep& step : ListedSteps(document))
        if (step.Number != parentStep) StepCbx->Items().Add(step.Name);
    StepCbx->SetItemIndex(0);
    // The counts start at 0, which is not an allowed count. These flags keep OK disabled until
    // both fields have received a valid number.
    invalid[kColumns] = invalid[kRows] = 1; // no copies yet
}

void TODBStepsInsertModifyDlg::SetUpModifying() {
    char text[win::kTextBufferSize] = {};
    CAMApi::CAMAPI_QueryDocumentData_DatabaseInsert(kRead, document, parentStep, insertIndex, text);
    // The values must be read before the name query below, which needs the step number from them.
    values = ReadInsertText(win::BufferText(text, sizeof text));
    char name[win::kTextBufferSize] = {};
    CAMApi::CAMAPI_QueryDocumentData_StepName(kRead, document, values.Step, name);
    // The inserted step is the only entry, so modifying cannot switch to another step.
    StepCbx->Items().Add(std::string(win::BufferText(name, sizeof name)));
    StepCbx->SetItemIndex(0);
}

void TODBStepsInsertModifyDlg::ShowValues() {
    // Setting a text can fire OnChange. Without this flag the four-decimal text would be read back
    // and cost precision: 1.234567 shows as "1.2346" but stays 1.234567 in the values unless the
    // user edits the field.
    settingTexts = true;
    BaseXEdt->SetText(FixedText(values.BaseX, 4));
    BaseYEdt->SetText(FixedText(values.BaseY, 4));
    DistXEdt->SetText(FixedText(values.DistanceX, 4));
    DistYEdt->SetText(FixedText(values.DistanceY, 4));
    ColumnsEdt->SetText(std::to_string(values.Columns));
    RowsEdt->SetText(std::to_string(values.Rows));
    settingTexts = false;
    RotationCbx->SetItemIndex(values.Rotation);
    MirrorChk->SetChecked(values.Mirror);
}

// Counts refuse a decimal point outright, since they are later cut to whole numbers and 2.5 would
// become 2.
bool TODBStepsInsertModifyDlg::FieldInvalid(size_t field) const {
    const std::string text = Edits()[field]->Text();
    if (field == kColumns || field == kRows)
        return text.find('.') != std::string::npos || NumberTextInvalid(text, kCountKind);
    // A length must still fit the insert's 32-bit millionths.
    return NumberTextInvalid(text, kLengthKind) || !LengthFitsInsert(NumberEditValue(text));
}

void TODBStepsInsertModifyDlg::FieldChange(size_t field) {
    if (settingTexts) return;
    invalid[field] = FieldInvalid(field) ? 1 : 0;
    // An invalid text leaves the last good number in place; the raised flag keeps OK disabled
    // meanwhile.
    if (!invalid[field]) {
        const double number = NumberEditValue(Edits()[field]->Text());
        // Indexed directly by field, so the first four field indexes must follow this order.
        std::array<double*, 4> lengths = {&values.BaseX, &values.BaseY, &values.DistanceX, &values.DistanceY};
        if (field == kColumns)
            values.Columns = int32_t(number);
        else if (field == kRows)
            values.Rows = int32_t(number);
        else
            *lengths[field] = number;
    }
    UpdateOK();
}

void TODBStepsInsertModifyDlg::UpdateOK() {
    bool anyInvalid = false;
    for (uint8_t flag : invalid) anyInvalid = anyInvalid || flag;
    // When adding, index 0 is the blank entry and -1 means no selection, so both block OK. When
    // modifying, index 0 is the insert's own step.
    const bool noStep = !modify && StepCbx->ItemIndex() <= 0;
    OKBtn->SetEnabled(!anyInvalid && !noStep);
}

bool TODBStepsInsertModifyDlg::GetState_AllControls() {
    // The mirror box has no change handler, so it is read here; lengths, counts and rotation are
    // already up to date.
    values.Mirror = MirrorChk->Checked();
    char name[win::kTextBufferSize] = {};
    win::CopyToBuffer(name, sizeof name, StepCbx->Text());
    const int32_t step = CAMApi::CAMAPI_ExecDocumentMethod_FindStep(document, name, 0);
    // The name has to resolve to a positive step number; otherwise the method returns false and
    // Result is not written.
    if (step <= 0) {
        ui::MessageDlg(kInvalidStep, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    values.Step = step;
    // Cut to leave room for a terminating zero in a text buffer of that size.
    Result = InsertText(values).substr(0, win::kTextBufferSize - 1);
    return true;
}

} // namespace dialogs
