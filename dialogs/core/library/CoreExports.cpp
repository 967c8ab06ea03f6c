// The exports of the dialog library core.
#include "dialogs/core/library/DocumentHandleSlot.h"
#include "platform/win/Export.h"

#include <cstdint>

MODULE_EXPORT void QUILLON_AssignDocumentHandle(int32_t handle) {
    dialogs::AssignDocumentHandle(handle);
}
