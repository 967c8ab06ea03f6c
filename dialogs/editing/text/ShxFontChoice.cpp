/*
 * Runs an open dialog limited to .shx files and cuts the picked path down to the file name, which
 * callers keep as a style name.
 */
#include "dialogs/editing/text/ShxFontChoice.h"

#include "camdata/QuillonUtils.h"
#include "platform/ui/FileDialog.h"

namespace dialogs {

std::optional<std::string> ChooseShxFont(const std::string& Folder) {
    ui::TOpenDialog dialog(nullptr);
    dialog.SetFilter("AutoCAD Text/Shape File (*.shx)|*.shx");
    dialog.SetDefaultExt("shx");
    dialog.SetOptions(ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
    if (!Folder.empty()) dialog.SetInitialDir(Folder);
    // An empty optional tells the caller to keep the font it has.
    if (!dialog.Execute()) return std::nullopt;
    std::string name;
    FileNamePart(dialog.FileName(), 1, name);
    return name;
}

} // namespace dialogs
