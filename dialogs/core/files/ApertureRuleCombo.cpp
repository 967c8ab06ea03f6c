/*
 * Refills an aperture-rule combo box with the auto-detect entry followed by the rule files found
 * under the library folder.
 */
#include "dialogs/core/files/ApertureRuleCombo.h"

#include "dialogs/core/LibraryFiles.h"

#include <string>
#include <vector>

namespace dialogs {

void FillApertureRuleCombo(TXPComboBox& Combo) {
    std::vector<std::string> rules;
    ListRuleFiles(LibraryFolder(), "APTWIZ\\*.awr", rules);
    TXPListBoxStrings& items = Combo.Items();
    items.BeginUpdate();
    items.Clear();
    // Added before the rules so that index 0, chosen below, is auto-detection.
    items.Add(kAutoDetectApertures);
    for (std::string& rule : rules) items.Add(std::move(rule));
    items.EndUpdate();
    Combo.SetItemIndex(0);
}

} // namespace dialogs
