#pragma once
// Numeric edit fields checked on every change (NumberEditValidation.h for the kinds).
//
// ValidateNumberEdit checks one text: OK is disabled when ForceDisable is set or the text is
// invalid, else enabled; the answer is the text's own invalidity either way.
//
// TNumberEditFields is the convention of a dialog with several such fields: each keeps its own
// invalid flag, and a change of one checks it with ForceDisable = the flags of all the others,
// so OK is enabled exactly while every field is valid.
#include "dialogs/core/NumberEditValidation.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace dialogs {

bool ValidateNumberEdit(std::string_view Text, int32_t Kind, bool ForceDisable, ui::TControl* OKButton);
// The same with a range of the caller's (lengths in the document's units, say).
bool ValidateNumberEdit(std::string_view Text, int32_t Kind, const TNumberKindRange& Range, bool ForceDisable,
                        ui::TControl* OKButton);

class TNumberEditFields {
public:
    explicit TNumberEditFields(ui::TControl* OKButton) : okButton(OKButton) {}

    // Checks the field on each change of its text (its OnChange).
    void Add(ui::TCustomEdit* Edit, int32_t Kind);
    bool AnyInvalid() const;

private:
    struct TField {
        ui::TCustomEdit* Edit;
        int32_t Kind;
        bool Invalid;
    };
    ui::TControl* okButton;
    std::vector<TField> fields;

    void Changed(size_t index);
};

} // namespace dialogs
