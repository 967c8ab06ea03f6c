#pragma once
// The base of every dialog of the library and its run protocol:
//   1. SetState_AllControls copies the dialog's data into its controls; false means the
//      dialog is not shown at all.
//   2. The dialog is shown modally.
//   3. Only on OK (mrOk) does GetState_AllControls copy the controls back and store them;
//      its answer is the dialog's result. Cancel and the close box read nothing. Its writes
//      to the settings file are made as one (TSettingsEditSession).
// Every dialog is created without an owner (the platform's main window owns its window) and
// lives for one export call.
#include "host/ServerDialog.h"

#include <memory>
#include <utility>

namespace dialogs {

class TDorvelDialog : public host::TServerDialog {
public:
    TDorvelDialog();

    virtual bool SetState_AllControls() { return true; }
    virtual bool RunDialog();
    virtual bool GetState_AllControls() { return true; }
};

// Every dialog of the library is made here: complete, themed and placed before it is run.
template <class T, class... A> std::unique_ptr<T> CreateDorvelDialog(A&&... args) {
    return host::CreateServerDialog<T>(std::forward<A>(args)...);
}

// An export's answer for a run: 1 when RunDialog answered true, else 0.
inline int32_t ExportResult(bool confirmed) {
    return confirmed ? 1 : 0;
}

} // namespace dialogs
