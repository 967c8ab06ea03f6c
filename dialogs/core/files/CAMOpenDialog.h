#pragma once
// The engine's open-file dialog: filter, title and options come from the engine (its flags
// are the operating system's open-dialog flags); the files chosen go back to it one by one.
#include "dialogs/core/files/OpenDialogInfo.h"
#include "platform/ui/FileDialog.h"

namespace dialogs {

// The operating system's flag that turns on each option of the platform's open dialog.
struct TOpenFlagOption {
    int32_t Flag;
    ui::TOpenOption Option;
};
extern const TOpenFlagOption kOpenFlagOptions[22];

// The options the flags turn on, over the dialog's defaults.
ui::TOpenOptions OpenOptionsFromFlags(int32_t Flags, ui::TOpenOptions Defaults);

class TCAMOpenDialog : public ui::TOpenDialog {
public:
    explicit TCAMOpenDialog(int32_t Document);

    // True when the user chose files; they are then handed to the engine.
    bool Execute() override;
    const TOpenDialogInfo& Info() const { return info; }

private:
    TOpenDialogInfo info;
};

} // namespace dialogs
