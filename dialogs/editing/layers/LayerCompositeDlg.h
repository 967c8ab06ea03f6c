#pragma once
// The composite editor: the new layer's name and polarity and up to 500 member rows of layer,
// sense and spread. The caller gives the offered layer names, the definition and a mode, and
// reads the definition back after OK:
//   mode 1 (the default) takes member names as chosen;
//   mode 2 does so too and first asks before the offered "C" layers it lists are removed;
//   any other mode keeps only the part after the first blank of each member ("L12: outline").
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/layers/CompositeDefinition.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>
#include <vector>

namespace dialogs {

class TLayerCompositeDlg : public TDorvelDialog {
public:
    TLayerCompositeDlg();

    int32_t Mode = 1;

    // Comma-separated names; empty items are skipped. An empty list leaves the names as they were.
    void SetLayerNames(std::string_view List);
    void SetDefinition(std::string_view Name, std::string_view Definition);
    // Answers the number of member rows; the name is cut to MaxLength.
    int32_t GetDefinition(std::string& Name, size_t MaxLength, std::string& Definition) const;

private:
    std::vector<std::string> offeredNames;
    std::vector<std::string> senses{kDarkSense, kClearSense};
    bool settingDefinition = false;
    bool shownNegative = false; // the polarity the senses were last turned for

    ui::TLabel* NameLbl = add<ui::TLabel>("NameLbl", {8, 12, 90, 13});
    ui::packs::TTeEdit* NameEdt = add<ui::packs::TTeEdit>("NameEdt", {100, 8, 180, 21});
    ui::packs::TTeRadioButton* PositiveRB = add<ui::packs::TTeRadioButton>("PositiveRB", {8, 38, 130, 17});
    ui::packs::TTeRadioButton* NegativeRB = add<ui::packs::TTeRadioButton>("NegativeRB", {150, 38, 130, 17});
    ui::packs::TAdvStringGrid* MembersGrid = add<ui::packs::TAdvStringGrid>("MembersGrid", {8, 62, 360, 260});
    ui::TLabel* ReasonLbl = add<ui::TLabel>("ReasonLbl", {8, 335, 196, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {212, 330, 75, 25});
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {293, 330, 75, 25}, ui::mrCancel);

    TCompositeRecipe Recipe() const;
    void PolarityClick();
    void TurnSensesOver();
    std::string UnreadableText(int32_t editedRow = 0, const std::string& editedSpread = {}) const;
    void UpdateOKButton(int32_t editedRow = 0, const std::string& editedSpread = {});
    void OKBtnClick();
    void StripPickListPrefixes();
    bool ConfirmRemoval();
};

} // namespace dialogs
