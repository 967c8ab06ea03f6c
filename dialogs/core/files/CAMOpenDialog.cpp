/*
 * Runs the platform's open dialog with settings supplied by the engine and returns the chosen
 * names to it. The constructor fetches filter, title and flags; Execute applies them, shows the
 * dialog and sends the files back only when the user confirms. The engine's flag bits reach the
 * dialog through a lookup table, added to the options it already has.
 */
#include "dialogs/core/files/CAMOpenDialog.h"

#include "camdata/TransferDirection.h"
#include "platform/win/FileSystem.h"

namespace dialogs {

// A bit without a row, such as 0x20, has no effect on the dialog.
const TOpenFlagOption kOpenFlagOptions[22] = {
    {0x1, ui::ofReadOnly},
    {0x2, ui::ofOverwritePrompt},
    {0x4, ui::ofHideReadOnly},
    {0x8, ui::ofNoChangeDir},
    {0x10, ui::ofShowHelp},
    {0x100, ui::ofNoValidate},
    {0x200, ui::ofAllowMultiSelect},
    {0x400, ui::ofExtensionDifferent},
    {0x800, ui::ofPathMustExist},
    {0x1000, ui::ofFileMustExist},
    {0x2000, ui::ofCreatePrompt},
    {0x4000, ui::ofShareAware},
    {0x8000, ui::ofNoReadOnlyReturn},
    {0x10000, ui::ofNoTestFileCreate},
    {0x20000, ui::ofNoNetworkButton},
    {0x40000, ui::ofNoLongNames},
    // The platform's dialog is explorer-style unless told otherwise, so the engine's
    // explorer flag asks for the old style.
    {0x80000, ui::ofOldStyleDialog},
    {0x100000, ui::ofNoDereferenceLinks},
    {0x400000, ui::ofEnableIncludeNotify},
    {0x800000, ui::ofEnableSizing},
    {0x2000000, ui::ofDontAddToRecent},
    {0x10000000, ui::ofForceShowHidden},
};

ui::TOpenOptions OpenOptionsFromFlags(int32_t Flags, ui::TOpenOptions Defaults) {
    ui::TOpenOptions options = Defaults;
    // Bits only add options, so a default stays on even when its flag is clear: 0x1004 adds
    // ofHideReadOnly and ofFileMustExist.
    for (const TOpenFlagOption& row : kOpenFlagOptions)
        if (Flags & row.Flag) options |= ui::Option(row.Option);
    return options;
}

TCAMOpenDialog::TCAMOpenDialog(int32_t Document) : ui::TOpenDialog(nullptr), info(Document) {
    info.Transfer(kEngineFills);
}

bool TCAMOpenDialog::Execute() {
    // Without a folder of its own the dialog opens in the current folder.
    if (InitialDir().empty()) SetInitialDir(win::GetCurrentDirectory());
    SetFilter(info.Filter);
    SetTitle(info.Title);
    SetFilterIndex(1);
    SetOptions(OpenOptionsFromFlags(info.Flags, Options()));
    if (!ui::TOpenDialog::Execute()) return false;
    // Cleared first, so a second run of the same dialog does not send the earlier files again.
    info.Files.clear();
    for (int32_t i = 0; i < Files().Count(); ++i) info.Files.push_back(Files()[i]);
    info.Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
