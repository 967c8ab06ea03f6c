#include "dialogs/core/library/ExportGuard.h"

#include "host/HostMessageForm.h"

namespace dialogs {

void ShowExportError(const char* message) noexcept {
    try {
        host::ShowErrorMessage(message);
    } catch (...) {
        // The error box itself failed: nothing more can be shown.
    }
}

} // namespace dialogs
