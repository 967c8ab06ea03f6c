/*
 * Fills the aperture-rule combo box and runs the number-format dialog for the import dialogs.
 */
#include "dialogs/core/files/ImportDialogParts.h"

#include "dialogs/core/LibraryFiles.h"
#include "dialogs/core/library/GerbSettingsDlg.h"

#include <vector>

namespace dialogs {

namespace {
constexpr int32_t kSummaryLength = 255;
} // namespace

void FillApertureRuleCombo(TXPComboBox& Combo) {
    std::vector<std::string> rules;
    ListRuleFiles(LibraryFolder(), "APTWIZ\\*.awr", rules);
    TXPListBoxStrings& items = Combo.Items();
    items.BeginUpdate();
    // Clearing first lets the combo be filled again without duplicate entries.
    items.Clear();
    items.Add(kAutoDetectApertures);
    for (std::string& rule : rules) items.Add(std::move(rule));
    items.EndUpdate();
    Combo.SetItemIndex(0);
}

void ChangeImportSettings(const std::string& Caption, TGerbSettings& Settings, ui::TLabel& Summary) {
    std::string summary;
    // The label changes only when the dialog returns true; otherwise it keeps its old text.
    if (RunGerbSettingsDialog(Caption, Settings, summary, kSummaryLength, false)) Summary.SetCaption(summary);
}

} // namespace dialogs
