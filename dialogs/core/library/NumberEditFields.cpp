/*
 * Checks number texts and enables or disables OK to match. Each registered edit reports its
 * changes to Changed, which combines the other fields' stored flags with a fresh check of its own
 * text.
 */
#include "dialogs/core/library/NumberEditFields.h"

#include "dialogs/core/NumberEditValidation.h"

namespace dialogs {

bool ValidateNumberEdit(std::string_view Text, int32_t Kind, bool ForceDisable, ui::TControl* OKButton) {
    // The range table is indexed by Kind, so a kind outside it is passed on with an empty range
    // instead.
    if (Kind < 0 || Kind >= kNumberKindCount)
        return ValidateNumberEdit(Text, Kind, {}, ForceDisable, OKButton);
    return ValidateNumberEdit(Text, Kind, NumberKindRanges()[Kind], ForceDisable, OKButton);
}

bool ValidateNumberEdit(std::string_view Text, int32_t Kind, const TNumberKindRange& Range, bool ForceDisable,
                        ui::TControl* OKButton) {
    const bool invalid = NumberTextInvalid(Text, Kind, Range);
    // Without a button the text is still checked and answered.
    if (OKButton) OKButton->SetEnabled(!(ForceDisable || invalid));
    return invalid;
}

void TNumberEditFields::Add(ui::TCustomEdit* Edit, int32_t Kind) {
    const size_t index = fields.size();
    // A field counts as valid until its first change. The handler captures the index because a
    // growing vector moves its elements.
    fields.push_back({Edit, Kind, false});
    Edit->OnChange = [this, index](ui::TObject*) { Changed(index); };
}

bool TNumberEditFields::AnyInvalid() const {
    for (const TField& field : fields)
        if (field.Invalid) return true;
    return false;
}

void TNumberEditFields::Changed(size_t index) {
    bool othersInvalid = false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (i != index && fields[i].Invalid) othersInvalid = true;
    TField& field = fields[index];
    // With two fields, correcting one while the other is still invalid leaves OK disabled.
    field.Invalid = ValidateNumberEdit(field.Edit->Text(), field.Kind, othersInvalid, okButton);
}

} // namespace dialogs
