/*
 * Passes the print settings to the engine by address, so one call serves both reading and writing
 * them.
 */
#include "dialogs/core/files/PrintInfo.h"

#include "binding/CAMApi.h"

namespace dialogs {

void TPrintInfo::Transfer(int32_t Direction) {
    CAMApi::CAMAPI_QueryPrintInfo(Direction, Document, &Extents, &Color, &UserScale, &Scale, &CenterImage,
                                  &PrintHeader, &SeparatePage, &PageMode);
}

} // namespace dialogs
