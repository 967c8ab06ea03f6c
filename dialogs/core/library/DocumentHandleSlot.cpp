/*
 * Keeps one handle for the whole library, stored and returned as given, without checks.
 */
#include "dialogs/core/library/DocumentHandleSlot.h"

namespace dialogs {
namespace {
int32_t documentHandle = 0;
} // namespace

void AssignDocumentHandle(int32_t handle) {
    documentHandle = handle;
}

int32_t AssignedDocumentHandle() {
    return documentHandle;
}

} // namespace dialogs
