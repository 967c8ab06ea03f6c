/*
 * Looks up the engine's current document at each transfer, then exchanges the units code and
 * current aperture with it.
 */
#include "camdata/GlobalDocumentData.h"

#include "binding/CAMApi.h"

namespace dialogs {

void TGlobalDocumentData::Transfer(int32_t Direction) {
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    CAMApi::CAMAPI_QueryDocumentData_IntFields(Direction, document, &UnitsCode, &CurrentAperture);
}

} // namespace dialogs
