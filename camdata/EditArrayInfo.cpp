/*
 * Exchanges the whole array description with the engine in one call that takes the address of
 * every field, then terminates the text buffers. SetStepText fills StepText ahead of a write.
 */
#include "camdata/EditArrayInfo.h"

#include "binding/CAMApi.h"
#include "platform/win/Buffer.h"

namespace dialogs {

void TEditArrayInfo::Transfer(int32_t Direction) {
    // The engine takes the Y step before the X step.
    CAMApi::CAMAPI_QueryDocumentData_EditArrayInfo(Direction, Document, &UseStepRepeat, StepText.data(),
                                                   &Extents, &Rows, &Columns, &YStep, &XStep, &ModifyMode,
                                                   XDistanceText.data(), YDistanceText.data(), &SpacingMode,
                                                   XGapText.data(), YGapText.data());
    // The call passes no buffer sizes, so each text gets a zero in its last byte afterwards, in
    // both directions.
    for (TArrayText* text : {&StepText, &XDistanceText, &YDistanceText, &XGapText, &YGapText})
        text->back() = '\0';
}

void TEditArrayInfo::SetStepText(std::string_view Text) {
    win::CopyToBuffer(StepText.data(), kArrayTextSize, Text);
}

} // namespace dialogs
