#include "dialogs/core/library/DorvelDialog.h"

#include "camdata/SettingsFile.h"

namespace dialogs {

TDorvelDialog::TDorvelDialog() : host::TServerDialog(nullptr) {}

bool TDorvelDialog::RunDialog() {
    if (!SetState_AllControls()) return false;
    if (ShowModal() != ui::mrOk) return false;
    // A dialog's store is one rewrite of the settings file, however many keys it writes.
    TSettingsEditSession store(SettingsFile());
    return GetState_AllControls();
}

} // namespace dialogs
