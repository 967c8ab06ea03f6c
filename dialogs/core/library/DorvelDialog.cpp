#include "dialogs/core/library/DorvelDialog.h"

namespace dialogs {

TDorvelDialog::TDorvelDialog() : host::TServerDialog(nullptr) {}

bool TDorvelDialog::RunDialog() {
    if (!SetState_AllControls()) return false;
    if (ShowModal() != ui::mrOk) return false;
    return GetState_AllControls();
}

} // namespace dialogs
